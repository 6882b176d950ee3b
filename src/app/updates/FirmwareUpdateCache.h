#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

// The file "txt/lastFirmwareUpdateCache.txt": the date of the last firmware
// update of each printer (serial number to date) made from this station, as
// a Qt data stream of version 16 (the format the station has always
// written, big-endian): the entry count, then per entry the serial number
// and the date as a Julian day number.
class FirmwareUpdateCache
{
public:
    using Table = QHash<QString, QDate>;

    // The cache beside the program (folder "txt").
    static QString DefaultPath();

    // Fills *table from the file. False (and *table empty) when the file
    // cannot be opened or is damaged.
    static bool Read(const QString &path, Table *table);
    // Writes the whole table; the old file is replaced only by a complete
    // new one, flushed to the disk (a durable write: never on the window's
    // thread). The folder is not made here.
    static bool Write(const QString &path, const Table &table);

    static QByteArray Serialize(const Table &table);
    static bool Deserialize(const QByteArray &bytes, Table *table);

    static const QString s_fileName;
};
