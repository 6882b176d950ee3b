#pragma once

#include <QString>

// Bridges between Qt values and the printer core's records.
class QtUtils
{
public:
    // A new heap string of the printer core holding the text's UTF-8 bytes;
    // the receiver owns it (stringx_destroy, or the record that takes it).
    static char *QStringToStringx(const QString &text);
};
