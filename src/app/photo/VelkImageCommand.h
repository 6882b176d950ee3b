#pragma once

#include "ImageCommand.h"

#include <QImage>

// The automatic enhancement of the velkfx library (contrast stretch and
// transfer enhancement) applied to one image file or one image in memory.
// The parameters are fixed by the constructor.
class VelkImageCommand : public ImageCommand
{
public:
    VelkImageCommand();

    // Loads the input, enhances it and saves the result to the output path
    // (format by its suffix, quality 100). True only when the enhancement
    // succeeded and the result was written; on any failure the output file
    // is left as it was.
    bool Apply(const QString &inputPath, const QString &outputPath) override;
    // Enhances the image in place; it comes back as 24-bit RGB. False, with
    // the image unchanged, when it is empty or the library reports an error.
    bool ApplyToImage(QImage &image) const;

private:
    int m_colorCorrectionOn;
    float m_contrastLowClip;
    int m_contrastStretchOn;
    float m_contrastHighClip;
    int m_fillLightOn;
    float m_fillLight;
    int m_sharpenOn;
    float m_sharpen;
    float m_transferA;
    int m_transferRadius;
    float m_transferB;
};
