#pragma once

// Shared by the widget tests that look at what the operator reads: the
// station's translations installed for a test's scope, and the contrast of
// text against the background it is painted on.

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cmath>

namespace ReadingTest {

// The relative luminance and contrast ratio of the web content guidelines.
inline double luminance(const QColor &colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour most pixels of `area` have in the picture: the background.
inline QColor dominantColour(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// A file staged beside the test program, as beside the station's.
inline QString programFile(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// The codes of the languages the station ships (languages.txt beside the
// program); empty when the list is missing.
inline QStringList shippedLanguages()
{
    QStringList codes;
    QFile list(programFile(QStringLiteral("languages.txt")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return codes;
    while (!list.atEnd()) {
        const QString code = QString::fromUtf8(list.readLine()).trimmed().section(QLatin1Char(';'), 0, 0);
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}

// The station's translation of a language installed for the test's scope.
struct InstalledLanguage
{
    QTranslator translator;
    bool loaded = false;

    explicit InstalledLanguage(const QString &language)
    {
        loaded = translator.load(programFile(QStringLiteral("translations/lmapp_%1.qm").arg(language)));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~InstalledLanguage() { QCoreApplication::removeTranslator(&translator); }
};

} // namespace ReadingTest
