/*
 * Builds the language and region lists from list files in the program's folder. listPath joins a
 * file name onto Repository::GetAppDirectory, and ReadList splits that file into pairs. Each
 * getter then wraps the pairs in its own entry type, keeping file order and any duplicates.
 */
#include "LanguageHelper.h"

#include "FileSystemHelper.h"
#include "Repository.h"

#include <QFile>
#include <QRegularExpression>

QList<QPair<QString, QString>> LanguageHelper::ReadList(const QString &path)
{
    QList<QPair<QString, QString>> entries;
    if (path.isEmpty())
        return entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString text = QString::fromUtf8(file.readAll());

    // Never destroyed: a worker may use it while the process exits.

    static const QRegularExpression &lineEnd = *new QRegularExpression(QStringLiteral("\\n|\\r\\n|\\r"));
    // Lines may end in LF, CRLF or CR. A CRLF ending counts as one break, because the "\r\n"
    // alternative matches at the CR before a lone "\r" is tried, so no name keeps a trailing CR.
    const QStringList lines = text.split(lineEnd, Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(';'), Qt::KeepEmptyParts);
        // KeepEmptyParts keeps empty fields in the count. "it_IT;" gives two parts (the second
        // empty) and is kept, while "a;b;c" gives three and is dropped.
        if (parts.size() == 2)
            entries.append(qMakePair(parts.at(0), parts.at(1)));
    }
    return entries;
}

namespace {
QString listPath(const char *fileName)
{
    const QString appDirectory = Repository::GetAppDirectory();
    // An unknown program folder gives an empty path, and ReadList turns that into an empty list
    // without touching the disk.
    if (appDirectory.isEmpty())
        return QString();
    return FileSystemHelper::PathCombine(appDirectory, QString::fromLatin1(fileName));
}
} // namespace

QList<Language> LanguageHelper::GetAvailableLanguages()
{
    QList<Language> languages;
    const auto entries = ReadList(listPath(s_languagesFileName));
    for (const auto &entry : entries)
        languages.append(Language(entry.first, entry.second));
    return languages;
}

QList<Region> LanguageHelper::GetAvailableRegions()
{
    QList<Region> regions;
    const auto entries = ReadList(listPath(s_regionsFileName));
    for (const auto &entry : entries)
        regions.append(Region(entry.first, entry.second));
    return regions;
}
