#pragma once

// Shared by the setting-tab tests: a station folder of its own under the
// application object, message boxes and file dialogs answered by the test,
// and helpers for the settings file.

#include "FileDialogHelper.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "QMessageBoxHelper.h"
#include "Repository.h"
#include "SettingsModel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

namespace TabTest {

// Points the program at a temporary folder and loads the repository there.
inline bool startStation(LMApplication *app, const QTemporaryDir &folder)
{
    if (!app || !folder.isValid())
        return false;
    Repository::Create(folder.path());
    Mapper::Initialize();
    QDir().mkpath(QDir(folder.path()).filePath(QStringLiteral("txt")));
    for (const char *list : {"languages.txt", "regions.txt"}) {
        const QString source = QDir(QStringLiteral(ZOV_TEST_BIN_DIR)).filePath(QString::fromLatin1(list));
        QFile::copy(source, QDir(folder.path()).filePath(QString::fromLatin1(list)));
    }
    return app->Initialize();
}

inline LMRepository *repository()
{
    return LMApplication::getLMApplication()->GetRepository();
}

inline SettingsModel *settings()
{
    return repository()->GetSettings();
}

inline QByteArray settingsFileBytes()
{
    QFile file(repository()->GetSettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every message box with `answer` (or its default button) and
// records it.
class Messages
{
public:
    explicit Messages(QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&m_log, answer));
    }
    ~Messages() { QMessageBoxHelper::SetResponder(nullptr); }
    Messages(const Messages &) = delete;
    Messages &operator=(const Messages &) = delete;

    const QList<QMessageBoxHelper::Request> &log() const { return m_log; }
    QStringList texts() const
    {
        QStringList list;
        for (const QMessageBoxHelper::Request &r : m_log)
            list << r.text;
        return list;
    }

private:
    QList<QMessageBoxHelper::Request> m_log;
};

// Answers every file dialog with `paths` and records it.
class FileDialogs
{
public:
    explicit FileDialogs(const QStringList &paths)
    {
        FileDialogHelper::SetResponder(FileDialogHelper::Recorder(&m_log, paths));
    }
    ~FileDialogs() { FileDialogHelper::SetResponder(nullptr); }
    FileDialogs(const FileDialogs &) = delete;
    FileDialogs &operator=(const FileDialogs &) = delete;

    const QList<FileDialogHelper::Request> &log() const { return m_log; }

private:
    QList<FileDialogHelper::Request> m_log;
};

// Makes the settings file impossible to write (a plain file stands where
// its folder was) for as long as the object lives; works also for root.
class UnwritableSettings
{
public:
    UnwritableSettings()
        : m_folder(repository()->GetSettingsFolderPath())
        , m_moved(m_folder + QStringLiteral(".away"))
    {
        m_ok = QDir().rename(m_folder, m_moved);
        QFile blocker(m_folder);
        m_ok = m_ok && blocker.open(QIODevice::WriteOnly);
    }
    ~UnwritableSettings()
    {
        QFile::remove(m_folder);
        QDir().rename(m_moved, m_folder);
    }
    UnwritableSettings(const UnwritableSettings &) = delete;
    UnwritableSettings &operator=(const UnwritableSettings &) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_folder;
    QString m_moved;
    bool m_ok = false;
};

// Keeps every log line of the program for the test to look at, from
// Start() to Stop(); lines other than debug lines go on to the handler that
// was there before.
class LogCapture
{
public:
    static void Start() { previous() = qInstallMessageHandler(&LogCapture::handle); }
    static void Stop() { qInstallMessageHandler(previous()); }
    static QStringList Lines()
    {
        QMutexLocker locker(&mutex());
        return lines();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        {
            QMutexLocker locker(&mutex());
            lines() << text;
        }
        if (type != QtDebugMsg && previous())
            previous()(type, context, text);
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList &lines()
    {
        static QStringList l;
        return l;
    }
};

template <typename T>
T *child(QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

inline bool click(QWidget *parent, const QString &name)
{
    auto *button = parent->findChild<QAbstractButton *>(name);
    if (!button)
        return false;
    button->click();
    return true;
}

// A slider handle dragged to `value` and let go.
inline void dragAndRelease(QSlider *slider, int value)
{
    slider->setSliderDown(true);
    slider->setValue(value);
    slider->setSliderDown(false);
}

} // namespace TabTest
