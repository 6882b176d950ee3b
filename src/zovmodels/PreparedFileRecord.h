#pragma once

#include <QString>

// How many prints a prepared print file still owes, kept on disk beside it
// (a hidden file ".<name>.left" in the same folder, flushed at every
// change). It is written when the file is prepared (copies times the parts
// of a split size), lowered at once for every page that reached a printer,
// and removed when the printed file has been archived or deleted. A file
// whose record says 0 has printed everything and is never printed again; a
// file without record is one of an older run or of manual printing. Safe to
// use from any thread.
class PreparedFileRecord
{
public:
    // -1 when the file has no record.
    static int PrintsLeft(const QString &preparedPath);
    static bool SetPrintsLeft(const QString &preparedPath, int left);
    // Lowers the count by one (not below 0); false when there is no record.
    static bool CountPrinted(const QString &preparedPath);
    static void Remove(const QString &preparedPath);
    static QString RecordPath(const QString &preparedPath);
    // True for a record's own file name.
    static bool IsRecordName(const QString &fileName);
};
