/*
 * Copies the UTF-8 bytes of Qt text into a new core string via stringx_create.
 */
#include "QtUtils.h"

#include "stringx.h"

char *QtUtils::QStringToStringx(const QString &text)
{
    return stringx_create(text.toUtf8().constData());
}
