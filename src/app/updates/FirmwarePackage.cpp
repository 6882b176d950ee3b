#include "FirmwarePackage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

const QString FirmwarePackage::s_dataXmlFileName = QStringLiteral("data.xml");

FirmwareData FirmwareData::Parse(const QString &path)
{
    FirmwareData data;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "FirmwareData::Parse cannot open" << path;
        return data;
    }
    QDomDocument document;
    if (!document.setContent(&file)) {
        qDebug() << "FirmwareData::Parse parsing error" << path;
        return data;
    }
    const QDomNodeList firmwareNodes = document.elementsByTagName(QStringLiteral("Firmware"));
    if (firmwareNodes.isEmpty())
        return data;
    const QDomElement firmware = firmwareNodes.item(0).toElement();
    data.firmwareFile = firmware.attribute(QStringLiteral("File"));
    for (QDomElement child = firmware.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        data.colorDataFiles.append(child.attribute(QStringLiteral("File")));
    return data;
}

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FirmwarePackage", text);
}

// The file inside the folder that the name gives, or empty when the name
// leads outside it or is not a regular file there.
QString fileInside(const QDir &folder, const QString &name)
{
    if (name.trimmed().isEmpty() || QDir::isAbsolutePath(name))
        return QString();
    const QString root = QFileInfo(folder.absolutePath()).canonicalFilePath();
    const QFileInfo info(folder.absoluteFilePath(name));
    if (info.isSymLink() || !info.isFile())
        return QString();
    const QString canonical = info.canonicalFilePath();
    if (root.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        return QString();
    return canonical;
}

} // namespace

bool FirmwarePackage::Resolve(const QString &folder, FirmwarePackage *package, QString *reason)
{
    const QDir dir(folder);
    const FirmwareData data = FirmwareData::Parse(dir.filePath(s_dataXmlFileName));
    if (data.firmwareFile.trimmed().isEmpty()) {
        if (reason)
            *reason = tr("The firmware package names no firmware file");
        return false;
    }
    FirmwarePackage result;
    result.firmwarePath = fileInside(dir, data.firmwareFile);
    if (result.firmwarePath.isEmpty()) {
        if (reason)
            *reason = tr("The firmware package does not hold its firmware file");
        return false;
    }
    for (const QString &name : data.colorDataFiles) {
        const QString path = fileInside(dir, name);
        if (path.isEmpty()) {
            if (reason)
                *reason = tr("The firmware package does not hold the colour data file \"%1\"").arg(name);
            return false;
        }
        result.colorDataPaths.append(path);
    }
    if (package)
        *package = result;
    return true;
}
