#pragma once

#include <QString>
#include <QStringList>

// Puts the images of one border record into the record's folder without
// ever replacing a file there. Each image is first copied under a temporary
// name and then renamed to a free name that starts with its orientation
// ("horizontal_frame.png", "vertical_frame.png", "horizontal_frame-2.png"
// when that one is taken), so the two orientations never share a file and
// the image a record uses now stays until the new one has been saved.
//
// Until Commit() the object remembers what it put in; Rollback() (also run
// by the destructor when nothing was committed) removes it again, with the
// folder when this object created it.
class BorderImageFiles
{
public:
    explicit BorderImageFiles(const QString &folder);
    ~BorderImageFiles();

    BorderImageFiles(const BorderImageFiles &) = delete;
    BorderImageFiles &operator=(const BorderImageFiles &) = delete;

    // Makes the folder (with missing parents) when it is not there.
    bool PrepareFolder();
    // Copies the file into the folder under the wanted name, or under a free
    // variant of it ("name-2.png" ...) when that is taken; returns the stored
    // file name, or an empty string when the copy failed (nothing is left
    // behind then).
    QString Add(const QString &sourcePath, const QString &wantedName);
    // The name an imported file is stored under: "<prefix>_<file name>".
    static QString ImportName(const QString &prefix, const QString &sourcePath);
    // Keeps everything added.
    void Commit();
    // Removes everything added since the last commit.
    void Rollback();

    QString Folder() const { return m_folder; }
    QStringList AddedFiles() const { return m_added; }

    static const QString s_horizontalPrefix;
    static const QString s_verticalPrefix;

private:
    QString freeName(const QString &wantedName) const;

    QString m_folder;
    bool m_createdFolder = false;
    QStringList m_added;
};
