#pragma once

#include <QMetaType>

// Value of one colour setting per channel (gamma, brightness, contrast,
// offset). In the settings file it is written as the attributes "r", "g"
// and "b" of its element.
class ColorRGBSetting
{
public:
    ColorRGBSetting() = default;
    ColorRGBSetting(double red, double green, double blue)
        : r(red), g(green), b(blue)
    {
    }
    ColorRGBSetting(const ColorRGBSetting &other) = default;
    ColorRGBSetting &operator=(const ColorRGBSetting &other) = default;
    ~ColorRGBSetting() = default;

    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

Q_DECLARE_METATYPE(ColorRGBSetting)
