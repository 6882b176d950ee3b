/*
 * Routes every file and folder request either to an installed responder or to the matching static
 * QFileDialog call, and turns each answer into a list of paths. The public getters build a
 * Request, ask() decides who answers, and the single-path getters take the first entry, so a
 * cancelled dialog and an empty responder answer both come back as an empty string. One mutex
 * guards the process-wide responder.
 */
#include "FileDialogHelper.h"

#include <QFileDialog>
#include <QList>
#include <QMutex>

namespace {
QMutex s_responderMutex;
FileDialogHelper::Responder &responder()
{
    // Allocated once and never deleted, so it outlives static destruction and can still be used by
    // code that runs while the process exits.
    static FileDialogHelper::Responder *const instance = new FileDialogHelper::Responder();
    return *instance;
}

FileDialogHelper::Request makeRequest(FileDialogHelper::Kind kind, const QString &caption,
                                      const QString &directory, const QString &filter)
{
    FileDialogHelper::Request request;
    request.kind = kind;
    request.caption = caption;
    request.directory = directory;
    request.filter = filter;
    return request;
}

QString first(const QStringList &list)
{
    // An empty list (a cancel) gives an empty string; when there are several paths, only the first
    // is kept.
    return list.isEmpty() ? QString() : list.first();
}
} // namespace

QString FileDialogHelper::GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                          const QString &filter)
{
    return first(ask(parent, makeRequest(Kind::OpenFile, caption, directory, filter)));
}

QStringList FileDialogHelper::GetOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                               const QString &filter)
{
    return ask(parent, makeRequest(Kind::OpenFiles, caption, directory, filter));
}

QString FileDialogHelper::GetSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                          const QString &filter)
{
    return first(ask(parent, makeRequest(Kind::SaveFile, caption, directory, filter)));
}

QString FileDialogHelper::GetExistingDirectory(QWidget *parent, const QString &caption, const QString &directory)
{
    return first(ask(parent, makeRequest(Kind::ExistingFolder, caption, directory, QString())));
}

void FileDialogHelper::SetResponder(Responder r)
{
    QMutexLocker locker(&s_responderMutex);
    responder() = std::move(r);
}

FileDialogHelper::Responder FileDialogHelper::Recorder(QList<Request> *log, const QStringList &answer)
{
    // The lambda holds the log pointer and its own copy of answer; with a null log it only
    // answers.
    return [log, answer](const Request &request) {
        if (log)
            log->append(request);
        return answer;
    };
}

QStringList FileDialogHelper::ask(QWidget *parent, const Request &request)
{
    // The responder is copied under the lock and called after the lock is released, so a responder
    // that blocks or calls SetResponder neither holds nor deadlocks on the mutex.
    Responder r;
    {
        QMutexLocker locker(&s_responderMutex);
        r = responder();
    }
    if (r)
        return r(request);
    switch (request.kind) {
    case Kind::OpenFile: {
        const QString path = QFileDialog::getOpenFileName(parent, request.caption, request.directory, request.filter);
        // QFileDialog returns an empty string on cancel; it becomes an empty list so that dialogs
        // and responders answer alike.
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
    case Kind::OpenFiles:
        return QFileDialog::getOpenFileNames(parent, request.caption, request.directory, request.filter);
    case Kind::SaveFile: {
        const QString path = QFileDialog::getSaveFileName(parent, request.caption, request.directory, request.filter);
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
    case Kind::ExistingFolder: {
        const QString path = QFileDialog::getExistingDirectory(parent, request.caption, request.directory);
        return path.isEmpty() ? QStringList() : QStringList{path};
    }
    }
    return {};
}
