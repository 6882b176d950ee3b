#pragma once

#include "Language.h"
#include "Region.h"

#include <QList>
#include <QString>

// Reads the language and region lists shipped beside the program: UTF-8
// text, one "code;name" entry per line. Blank lines and lines without exactly
// one ";" are skipped; nothing is trimmed. A missing file gives an empty list.
// The files are read anew on every call.
class LanguageHelper
{
public:
    static constexpr const char *s_languagesFileName = "languages.txt";
    static constexpr const char *s_regionsFileName = "regions.txt";

    static QList<Language> GetAvailableLanguages();
    static QList<Region> GetAvailableRegions();

    // The (code, name) pairs of one list file.
    static QList<QPair<QString, QString>> ReadList(const QString &path);
};
