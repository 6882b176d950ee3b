#pragma once

#include <QString>

// Base of the commands that turn one image file into another.
class ImageCommand
{
public:
    virtual ~ImageCommand() = default;
    // Reads the input file and writes the result to the output path (which
    // may be the same path). The base class does nothing and returns false.
    virtual bool Apply(const QString &inputPath, const QString &outputPath)
    {
        Q_UNUSED(inputPath);
        Q_UNUSED(outputPath);
        return false;
    }
};
