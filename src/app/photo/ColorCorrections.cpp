/*
 * Fills a ColorCorrections value from the settings model, and tests whether a set of values leaves
 * every pixel unchanged. ImageMagickHelper uses that test to skip the external tool.
 */
#include "ColorCorrections.h"

#include "SettingsModel.h"

ColorCorrections ColorCorrections::FromSettings(const SettingsModel &settings)
{
    ColorCorrections c;
    const ColorRGBSetting gamma = settings.Gamma();
    const ColorRGBSetting brightness = settings.Brightness();
    const ColorRGBSetting contrast = settings.Contrast();
    const ColorRGBSetting rgb = settings.RGB();
    c.GammaRed = gamma.r;
    c.GammaGreen = gamma.g;
    c.GammaBlue = gamma.b;
    // For fractional settings, static_cast truncates toward zero: -2.7 becomes -2 and 3.9 becomes
    // 3.
    c.BrightnessRed = static_cast<int>(brightness.r);
    c.BrightnessGreen = static_cast<int>(brightness.g);
    c.BrightnessBlue = static_cast<int>(brightness.b);
    c.ContrastRed = static_cast<int>(contrast.r);
    c.ContrastGreen = static_cast<int>(contrast.g);
    c.ContrastBlue = static_cast<int>(contrast.b);
    c.RgbOffsetRed = static_cast<int>(rgb.r);
    c.RgbOffsetGreen = static_cast<int>(rgb.g);
    c.RgbOffsetBlue = static_cast<int>(rgb.b);
    c.Saturation = settings.Saturation();
    c.Sharpness = settings.Sharpness();
    c.UseAutoCorrection = settings.IsUseAutoCorrection();
    return c;
}

bool ColorCorrections::IsNeutral() const
{
    // Brightness and offset are tested as a sum because the tool only ever gets their sum per
    // channel, so brightness 5 with offset -5 is neutral. Gamma is compared exactly, so 0.9999 is
    // not neutral.
    return GammaRed == 1.0 && GammaGreen == 1.0 && GammaBlue == 1.0 && BrightnessRed + RgbOffsetRed == 0
        && BrightnessGreen + RgbOffsetGreen == 0 && BrightnessBlue + RgbOffsetBlue == 0 && ContrastRed == 0
        && ContrastGreen == 0 && ContrastBlue == 0 && Saturation == 100 && Sharpness == 0;
}
