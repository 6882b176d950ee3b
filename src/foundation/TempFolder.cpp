#include "TempFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>
#include <QtDebug>

namespace {

QTemporaryDir &folder()
{
    // Made once, thread-safely; removed by its destructor at exit.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zovlumo-XXXXXX"));
    return dir;
}

} // namespace

QString TempFolder::Path()
{
    QTemporaryDir &dir = folder();
    if (!dir.isValid()) {
        qWarning() << "TempFolder::Path temporary folder not created:" << dir.errorString();
        return QString();
    }
    return dir.path();
}

QString TempFolder::NewFilePath(const QString &suffix)
{
    const QString path = Path();
    if (path.isEmpty())
        return QString();
    return path + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix;
}
