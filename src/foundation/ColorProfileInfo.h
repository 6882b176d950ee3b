#pragma once

#include <QDateTime>
#include <QString>

// What the image tool reports of one ICC profile file.
struct ColorProfileInfo
{
    QString ImageName;
    QString IccDescription;
    QDateTime Created;
    QDateTime Modified;
};
