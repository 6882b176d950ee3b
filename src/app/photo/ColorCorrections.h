#pragma once

class SettingsModel;

// Colour correction values handed to the ImageMagick colour correction, and
// whether the automatic (Velk) enhancement runs before it. A plain value
// record: workers get their own copy.
struct ColorCorrections
{
    double GammaRed = 1.0;
    double GammaGreen = 1.0;
    double GammaBlue = 1.0;
    int BrightnessRed = 0;
    int BrightnessGreen = 0;
    int BrightnessBlue = 0;
    int ContrastRed = 0;
    int ContrastGreen = 0;
    int ContrastBlue = 0;
    int RgbOffsetRed = 0;
    int RgbOffsetGreen = 0;
    int RgbOffsetBlue = 0;
    int Saturation = 100;
    int Sharpness = 0;
    // Not passed to the tool: tells the crop and the colour preview to run
    // the Velk enhancement first.
    bool UseAutoCorrection = true;

    // The values of the settings: gamma as stored, brightness, contrast and
    // offsets with their fractions dropped, saturation and sharpness as
    // stored, the automatic-correction flag.
    static ColorCorrections FromSettings(const SettingsModel &settings);

    // True when the values change no pixel: gamma 1, brightness plus
    // offset 0 and contrast 0 on every channel, saturation 100, sharpness 0
    // (the automatic-correction flag is not looked at).
    bool IsNeutral() const;
};
