#pragma once

#include <QString>

// Holder of the program's directory: the folder that holds the program file.
// Every path beside the program is built from GetAppDirectory(), never from
// QCoreApplication::applicationDirPath() directly, so tests can point the
// program at a folder of their own.
class Repository
{
public:
    // Records the folder of the running program. Needs the application object.
    static void Create();
    // Records the given folder instead (tests, tools). The path is made
    // absolute and cleaned (no trailing separator).
    static void Create(const QString &appDirectory);

    // The recorded folder; empty before Create().
    static QString GetAppDirectory();

private:
    // Kept for the whole process, also while static objects are destroyed at
    // exit: a worker thread that still logs then may read it.
    static QString &AppDirectory();
};
