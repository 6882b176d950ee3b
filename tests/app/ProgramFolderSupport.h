#pragma once

// A program folder of its own for the station started as a child process:
// the emulated build with its libraries and the lists staged beside it,
// copied from the build's bin folder, and the child's environment.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>

namespace ProgramFolderSupport {

// Copies a file (one already at the target is kept) or a folder's files.
inline bool CopyTree(const QString &from, const QString &to)
{
    if (QFileInfo(from).isFile())
        return QDir().mkpath(QFileInfo(to).absolutePath()) && (QFile::exists(to) || QFile::copy(from, to));
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// The emulated program, the image libraries and the language and region
// lists, from the bin folder into the program folder.
inline bool StageEmulatedProgram(const QString &binFolder, const QString &programFolder)
{
    for (const char *file : {"zovlumo-emulated", "libvelkfx.so", "libtarnfx.so", "languages.txt", "regions.txt"}) {
        if (!CopyTree(binFolder + QLatin1Char('/') + QLatin1String(file),
                      programFolder + QLatin1Char('/') + QLatin1String(file)))
            return false;
    }
    return QFile::setPermissions(programFolder + QStringLiteral("/zovlumo-emulated"),
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The environment of a station started as a child process: offscreen, its
// logs under `dataHome`, its printers emulated from the scenario file, the
// pages they print written into `pages`.
inline QProcessEnvironment StationEnvironment(const QString &dataHome, const QString &scenario, const QString &pages)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("ZOVEMU_SCENARIO"), scenario);
    env.insert(QStringLiteral("ZOVEMU_OUTPUT_DIR"), pages);
    return env;
}

} // namespace ProgramFolderSupport
