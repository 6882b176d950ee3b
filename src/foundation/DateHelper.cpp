/*
 * Only an exact, case-sensitive match of "it_IT" picks the day-first format.
 */
#include "DateHelper.h"

QString DateHelper::GetFormatFromLanguage(const QString &languageCode)
{
    if (languageCode == QLatin1String("it_IT"))
        return QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("MM/dd/yyyy");
}
