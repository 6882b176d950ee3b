#include "PreparedFileRecord.h"

#include "DurableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace {
QMutex s_mutex;
const QString s_suffix = QStringLiteral(".left");

int readLeft(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const int left = QString::fromLatin1(file.readAll()).trimmed().toInt(&ok);
    return ok && left >= 0 ? left : -1;
}
} // namespace

QString PreparedFileRecord::RecordPath(const QString &preparedPath)
{
    const QFileInfo info(preparedPath);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + s_suffix;
}

bool PreparedFileRecord::IsRecordName(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char('.')) && fileName.endsWith(s_suffix);
}

int PreparedFileRecord::PrintsLeft(const QString &preparedPath)
{
    QMutexLocker locker(&s_mutex);
    return readLeft(RecordPath(preparedPath));
}

bool PreparedFileRecord::SetPrintsLeft(const QString &preparedPath, int left)
{
    QMutexLocker locker(&s_mutex);
    return DurableFile::WriteAtomically(RecordPath(preparedPath), QByteArray::number(qMax(0, left)) + '\n');
}

bool PreparedFileRecord::CountPrinted(const QString &preparedPath)
{
    QMutexLocker locker(&s_mutex);
    const QString record = RecordPath(preparedPath);
    const int left = readLeft(record);
    if (left < 0)
        return false;
    return DurableFile::WriteAtomically(record, QByteArray::number(qMax(0, left - 1)) + '\n');
}

void PreparedFileRecord::Remove(const QString &preparedPath)
{
    QMutexLocker locker(&s_mutex);
    QFile::remove(RecordPath(preparedPath));
}
