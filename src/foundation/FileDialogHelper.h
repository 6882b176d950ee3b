#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The program's file and folder choosers. Like QMessageBoxHelper, a
// responder can be installed (tests, anything that must not block): every
// request then goes to it instead of a dialog, and its answer is returned as
// the chosen paths (empty: the user cancelled).
class FileDialogHelper
{
public:
    enum class Kind { OpenFile, OpenFiles, SaveFile, ExistingFolder };

    struct Request
    {
        Kind kind = Kind::OpenFile;
        QString caption;
        QString directory;
        QString filter;
    };

    using Responder = std::function<QStringList(const Request &request)>;

    static QString GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory = QString(),
                                   const QString &filter = QString());
    static QStringList GetOpenFileNames(QWidget *parent, const QString &caption,
                                        const QString &directory = QString(), const QString &filter = QString());
    static QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &directory = QString(),
                                   const QString &filter = QString());
    static QString GetExistingDirectory(QWidget *parent, const QString &caption,
                                        const QString &directory = QString());

    // nullptr restores the real dialogs.
    static void SetResponder(Responder responder);
    // A responder that appends every request to *log and answers `answer`.
    // *log must outlive its use.
    static Responder Recorder(QList<Request> *log, const QStringList &answer);

private:
    static QStringList ask(QWidget *parent, const Request &request);
};
