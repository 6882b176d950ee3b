/*
 * Moves printed image files into a dated archive under a fixed root. The public Archive reads the
 * clock once and passes that moment to the overload, which makes the day and size folder and then
 * moves the file there under a timestamp-prefixed name. A free helper returns the text after a
 * name's last dot.
 */
#include "ZovImageArchiver.h"

#include "FileSystemHelper.h"

ZovImageArchiver::ZovImageArchiver(QObject *parent, QString root)
    : QObject(parent)
    , m_root(std::move(root))
{
}

bool ZovImageArchiver::Archive(QString filePath, ZovEnums::ZovMediaSize media)
{
    return Archive(filePath, media, QDateTime::currentDateTime());
}

bool ZovImageArchiver::Archive(const QString &filePath, ZovEnums::ZovMediaSize media, const QDateTime &now)
{
    const QString folder = FileSystemHelper::PathCombine(m_root, now.toString(QStringLiteral("yyyy.MM.dd")),
                                                         ZovEnums::ZovMediaSizeToString(media));
    if (!FileSystemHelper::CreateDirectory(folder))
        return false;
    // The milliseconds in the prefix keep same-named files moved within one second apart.
    const QString name = now.toString(QStringLiteral("yyyyMMddT-HHmmss-zzz")) + QLatin1Char('_')
                         + FileSystemHelper::GetFileNameFromPath(filePath);
    return FileSystemHelper::MoveFile(filePath, FileSystemHelper::PathCombine(folder, name));
}

QString withoutExtension(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}
