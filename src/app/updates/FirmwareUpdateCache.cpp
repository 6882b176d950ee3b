#include "FirmwareUpdateCache.h"

#include "DurableFile.h"
#include "FileSystemHelper.h"
#include "LMApplication.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QStringList>

#include <algorithm>

const QString FirmwareUpdateCache::s_fileName = QStringLiteral("lastFirmwareUpdateCache.txt");

namespace {
constexpr QDataStream::Version s_streamVersion = QDataStream::Qt_5_4; // 16
}

QString FirmwareUpdateCache::DefaultPath()
{
    return FileSystemHelper::PathCombine(LMApplication::GetTxtFolderPath(), s_fileName);
}

QByteArray FirmwareUpdateCache::Serialize(const Table &table)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(s_streamVersion);
    // The entries' order carries no meaning; sorted, the same table always
    // gives the same bytes.
    QStringList keys = table.keys();
    std::sort(keys.begin(), keys.end());
    stream << quint32(keys.size());
    for (const QString &key : keys)
        stream << key << table.value(key);
    return bytes;
}

bool FirmwareUpdateCache::Deserialize(const QByteArray &bytes, Table *table)
{
    table->clear();
    QDataStream stream(bytes);
    stream.setVersion(s_streamVersion);
    quint32 count = 0;
    stream >> count;
    Table read;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString key;
        QDate date;
        stream >> key >> date;
        if (stream.status() == QDataStream::Ok)
            read.insert(key, date);
    }
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    *table = read;
    return true;
}

bool FirmwareUpdateCache::Read(const QString &path, Table *table)
{
    table->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "FirmwareUpdateCache::Read cannot open" << path << file.errorString();
        return false;
    }
    if (!Deserialize(file.readAll(), table)) {
        qDebug() << "FirmwareUpdateCache::Read damaged cache" << path;
        return false;
    }
    for (auto it = table->cbegin(); it != table->cend(); ++it)
        qDebug() << "FirmwareUpdateCache::Read" << it.key() << it.value();
    return true;
}

bool FirmwareUpdateCache::Write(const QString &path, const Table &table)
{
    // Through a temporary beside it that the next start removes when a stop
    // cuts the write short (DurableFile's), flushed before it replaces the
    // old file.
    QString error;
    if (!DurableFile::WriteAtomically(path, Serialize(table), &error)) {
        qDebug() << "FirmwareUpdateCache::Write cannot write" << path << error;
        return false;
    }
    return true;
}
