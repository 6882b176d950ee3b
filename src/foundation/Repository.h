#pragma once

#include <QString>

// Holder of the program's two folders, decided once at start-up:
//  - the program's directory, the folder that holds the program file, with
//    what ships beside it (languages.txt, regions.txt, translations,
//    icc_root, icc_packages, imagemagick/bin); GetAppDirectory();
//  - the station's folder, where it keeps its work: the watch folders
//    ("prints", with the queue and the archive), the repository, "txt" and
//    the station lock; GetDataDirectory().
// Run from a folder it may write (a build tree, a copied or unpacked
// station) both are that folder. An installed station (its folder holds the
// marker file s_installMarkerFileName, or the user may not write there)
// keeps its work in the folder "ZovLumo" of the user's home instead.
// Every such path is built from these two, never from
// QCoreApplication::applicationDirPath() directly, so tests can point the
// program at folders of their own.
class Repository
{
public:
    // Records the folder of the running program and decides the station's
    // folder from it and the user's home. Needs the application object.
    static void Create();
    // Records the given folder as both (tests, tools). The path is made
    // absolute and cleaned (no trailing separator).
    static void Create(const QString &appDirectory);
    // Records the two folders as given (made absolute and cleaned).
    static void Create(const QString &appDirectory, const QString &dataDirectory);

    // The program's directory; empty before Create().
    static QString GetAppDirectory();
    // The station's folder of work; empty before Create().
    static QString GetDataDirectory();

    // The station's folder for a program in appDirectory: the folder itself
    // when it is writable and holds no install marker, otherwise the folder
    // s_userFolderName in homeDirectory.
    static QString ChooseDataDirectory(const QString &appDirectory, const QString &homeDirectory);

    // The file a package installs beside the program.
    static const QString s_installMarkerFileName;
    // The station's folder in the user's home for an installed station.
    static const QString s_userFolderName;

private:
    // Kept for the whole process, also while static objects are destroyed at
    // exit: a worker thread that still logs then may read them.
    static QString &AppDirectory();
    static QString &DataDirectory();
};
