/*
 * Reports a start failure: the reason goes to the debug log, then, if showBox, into an alert
 * headed by the translated Text().
 */
#include "StartupReport.h"

#include "LogManager.h"
#include "QMessageBoxHelper.h"

#include <QCoreApplication>
#include <QGuiApplication>

QString StartupReport::Text()
{
    return QCoreApplication::translate("StartupReport", "ZOV Lumo cannot start.");
}

bool StartupReport::HasVisibleScreen()
{
    const QString platform = QGuiApplication::platformName();
    // Only these two platform plugins count as screenless; any other platform name returns true.
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void StartupReport::CannotStart(const QString &reason, bool showBox)
{
    debugLogManager().Log(QStringLiteral("Station cannot start: ") + reason);
    if (showBox)
        QMessageBoxHelper::ShowSimpleAlert(Text(), reason);
}
