/*
 * Parses the update folder's info text and checks its archive name and versions, all as pure
 * functions of strings.
 */
#include "UpdateInfo.h"

#include <QStringList>

UpdateInfo UpdateInfo::Parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    UpdateInfo info;
    // split always gives at least one part, so first() and last() are safe even on empty text;
    // "2.1;x;a.zip" gives version "2.1" and archive "a.zip".
    info.version = parts.first().trimmed();
    info.archiveName = parts.last().trimmed();
    return info;
}

bool UpdateInfo::IsPlainFileName(const QString &name)
{
    // contains("..") also refuses names such as "a..zip".
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String(".."))
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

bool UpdateInfo::HasValidArchiveName() const
{
    return IsPlainFileName(archiveName);
}

double UpdateInfo::NumericVersion() const
{
    bool ok = false;
    const double value = version.toDouble(&ok);
    // "1.2.3", for example, does not parse as a double and gives 0.0.
    return ok ? value : 0.0;
}

int UpdateInfo::VersionCompare(const QString &a, const QString &b)
{
    QStringList left = a.split(QLatin1Char('.'));
    QStringList right = b.split(QLatin1Char('.'));
    // The padding makes "1.2" and "1.2.0" compare equal.
    while (left.size() < right.size())
        left.append(QStringLiteral("0"));
    while (right.size() < left.size())
        right.append(QStringLiteral("0"));
    for (int i = 0; i < left.size(); ++i) {
        // A part that is not a number reads as 0.
        const qulonglong l = left.at(i).trimmed().toULongLong();
        const qulonglong r = right.at(i).trimmed().toULongLong();
        if (l < r)
            return -1;
        if (l > r)
            return 1;
    }
    return 0;
}
