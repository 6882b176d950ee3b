#pragma once

#include <QString>

// Date display formats by language.
class DateHelper
{
public:
    // "dd/MM/yyyy" for "it_IT", "MM/dd/yyyy" for every other code.
    static QString GetFormatFromLanguage(const QString &languageCode);
};
