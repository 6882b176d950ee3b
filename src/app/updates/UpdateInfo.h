#pragma once

#include <QString>

// The info file "latestInfo.txt" of an update folder on the update server:
// "<version>;<archive file name>". The text before the first ";" is the
// version, the text after the last ";" the archive's name (the whole text
// for both when there is no ";"); both are trimmed of surrounding white
// space.
struct UpdateInfo
{
    QString version;
    QString archiveName;

    static UpdateInfo Parse(const QString &text);

    // The archive name is one plain file name of the update folder (not
    // empty, no folder separator, no "..", no control character).
    bool HasValidArchiveName() const;
    static bool IsPlainFileName(const QString &name);

    // The version as a decimal number (firmware versions); 0 when it is none.
    double NumericVersion() const;

    // Compares dotted versions part by part as numbers ("1.10" is above
    // "1.9"); the shorter one is filled with zeros, a part that is not a
    // number counts as 0. -1, 0 or 1.
    static int VersionCompare(const QString &a, const QString &b);
};
