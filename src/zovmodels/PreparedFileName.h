#pragma once

#include "ZovEnums.h"

#include <QString>

// The name of a prepared print file in "queue", for both roads (watch
// folders and printing by hand): "<name>_<size name>.jpg", <name> being the
// source file's name without its extension in which every character other
// than a letter, a digit, a blank or one of "-_.()" has become "_" (the name
// goes to the image tools of the page composition). The n-th choice, for a
// name already taken, is "<name>-<n>_<size name>.jpg".
//
// A name never takes more than the bytes given (UTF-8, as the file system
// counts them). A longer <name> keeps its beginning, cut between two
// characters, followed by "-" and eight hexadecimal digits of a hash of the
// whole source file name: two long names that begin alike still get names
// of their own, and both stay readable.
class PreparedFileName
{
public:
    static QString Make(const QString &sourceFileName, const QString &sizeName, int choice, int maxBytes);
    // The choice under which the source file's print file takes the name
    // (1 for its own name, n for "-<n>"), or 0 when it never does.
    static int ChoiceOf(const QString &preparedName, const QString &sourceFileName, const QString &sizeName,
                        int maxBytes);
    // The most bytes a prepared file's name may take in the folder: the file
    // system's limit less room for the names made from it (the hidden
    // ".<name>.left" record beside it, the time stamp "yyyyMMddT-HHmmss-zzz_"
    // in front of it in the archive, the "-<n>" of a copy set aside).
    static int MaxBytes(const QString &folder);
    // The print size a prepared file's name ends with ("_<size name>.jpg",
    // inches or centimetres, the longest that fits), or ZovEnums::Null;
    // `tail` (optional) gets that ending.
    static ZovEnums::ZovMediaSize SizeOf(const QString &fileName, QString *tail = nullptr);
    static constexpr int s_derivedNameBytes = 24;
    // Hexadecimal digits of the hash that marks a shortened name.
    static constexpr int s_hashDigits = 8;
};
