#pragma once

#include <QString>
#include <QStringList>

// What the file "data.xml" of an unpacked firmware package names: the main
// firmware file and the colour-control data files, each relative to the
// package folder. The first element "Firmware" of the document (at any
// depth) gives the main file in its attribute "File"; each of its child
// elements names one colour-control data file in its attribute "File".
struct FirmwareData
{
    QString firmwareFile;
    QStringList colorDataFiles;

    // Empty when the file is missing, not well-formed, or has no "Firmware"
    // element.
    static FirmwareData Parse(const QString &path);
};

// The files of an unpacked, verified firmware package, checked to be
// flashable.
struct FirmwarePackage
{
    QString firmwarePath;
    QStringList colorDataPaths;

    // Resolves the names of the package's "data.xml" inside the folder. False
    // (with the reason) when "data.xml" names no main file, when a name
    // would lead outside the folder, or when a named file is not a regular
    // file in it.
    static bool Resolve(const QString &folder, FirmwarePackage *package, QString *reason);

    static const QString s_dataXmlFileName;
};
