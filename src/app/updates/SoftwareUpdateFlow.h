#pragma once

#include "UpdateFetcher.h"
#include "VerifiedUnpack.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

class QCoreApplication;
class QProcess;
class QTemporaryDir;
class QTimer;

// The station's own update: fetch "latestInfo.txt" of the software update
// folder; when it names a newer version than the running one, fetch the
// archive and its signature, check the signature and what it vouches for
// (the software folder, the announced version, newer than the running one)
// and unpack into a private folder (on a worker). The archive holds the
// Debian package "update.deb"; once verified it is kept as
// "zovlumo_<version>.deb" in the folder "updates" of the station's folder,
// where the operator finds it, and the operator is asked whether to install
// it now. Installing first asks the desktop which application opens Debian
// packages (xdg-mime, whose answer is read up to a few KiB); only when that
// is a known package installer is the package handed to it (xdg-open). Both
// run as child programs with a time-out, never waited for on the GUI
// thread. What the opener is given is not the kept package but a copy of
// it, made after the query through one descriptor into a hand-over folder
// of this run in the temporary location ("zovlumo-update-" and six
// letters), its digest taken from the bytes as they are copied and
// compared with the verified one, and made read-only: a change of the kept
// package at any time after its check never reaches the installer. The
// folder outlives the station (the installer reads it after the station
// quit); a later start removes it a day after its run ended. The station
// quits only once
// the opener answered that the installer took the package: xdg-open ends
// with 0 whenever it started any program, and an archive manager or a
// browser that opens the package installs nothing. When no installer took
// it, the station keeps running and tells the operator the command that
// installs the kept package.
//
// The folder "updates" must be a folder of its own (not a link), the
// station's user's, that no one else can write into; otherwise nothing is
// kept or handed over from it. The package is kept and flushed to the disk
// on a worker, and right before it is handed over it is checked again (on a
// worker): a file of its own in that folder, with the digest it had when
// it was verified.
//
// A kept package stays until it is installed (a station that runs its
// version or a newer one removes it) or a newer verified one replaces it.
//
// The flow belongs to the application, so a package that is ready stays
// ready while the station runs, whether or not the options dialog is open.
class SoftwareUpdateFlow : public QObject
{
    Q_OBJECT

public:
    // HandingOver: the default application is asked for or the opener
    // runs, the package still ready; HandedOver: an installer took it and
    // the station is quitting.
    enum Stage { Idle, CheckingInfo, Downloading, Verifying, Ready, HandingOver, HandedOver };
    Q_ENUM(Stage)

    explicit SoftwareUpdateFlow(QObject *parent = nullptr);
    ~SoftwareUpdateFlow() override;

    // The application's flow, made on first use; null without an application.
    static SoftwareUpdateFlow *ForApplication(QCoreApplication *app);

    // Hands a package file to the system's installer at once; true when it
    // was taken (a stand-in for the opener program).
    using Installer = std::function<bool(const QUrl &package)>;
    // nullptr restores the opener program.
    static void SetInstaller(Installer installer);
    // The program that opens the package with the desktop's installer, run
    // with the arguments and the package's path; it answers with its exit
    // code (0: a program took it). An empty program restores "xdg-open".
    static void SetOpener(const QString &program, const QStringList &arguments = {});
    // How long the opener may take to answer before the station stops
    // waiting for it; 0 or below restores the default.
    static void SetOpenerTimeout(int ms);
    static constexpr int s_defaultOpenerTimeoutMs = 30000;
    // The program that names the desktop's default application for Debian
    // packages: the desktop entry's name on the first line of its output
    // (several may be named, separated by ';': the first counts). Run with
    // the arguments; an empty program restores "xdg-mime query default
    // application/vnd.debian.binary-package". How long it may take: 0 or
    // below is the default.
    static void SetDefaultQuery(const QString &program, const QStringList &arguments = {}, int timeoutMs = 0);
    static constexpr int s_defaultQueryTimeoutMs = 15000;
    // Whether the desktop entry is one of the package installers that
    // install a Debian package they are opened with.
    static bool IsPackageInstaller(const QString &desktopEntry);
    static const QStringList s_packageInstallers;
    // What ends the station after a hand-over; nullptr restores
    // QCoreApplication::quit.
    static void SetQuitHandler(std::function<void()> handler);

    // Starts the check; false (nothing started) while a step runs or a
    // package is ready.
    bool Check();
    // Hands the ready package over; once a program took it the station
    // quits. False when no package is ready or it is not newer than the
    // running version; true once the hand-over started: the package is
    // checked, the default application asked and the opener run (the stage
    // is HandingOver meanwhile), and when nothing took it the station runs
    // on and the operator is told why.
    bool Install();

    Stage CurrentStage() const { return m_stage; }
    bool IsPackageReady() const { return m_stage == Ready || m_stage == HandingOver; }
    QString PackagePath() const { return m_packagePath; }
    QString ReadyVersion() const { return m_readyVersion; }

    UpdateFetcher *Fetcher() { return &m_fetcher; }

    // The folder of kept packages: "updates" in the station's folder; empty
    // before the station's folders are known.
    static QString PackageFolder();
    // Removes from the folder what an earlier run left: unpack folders, and
    // packages of the running version or an older one (installed).
    static void RemoveSettledPackages();
    // Whether the folder of kept packages may be used: a folder (not a
    // link) of the station's user that no one else can write into, made
    // (mode 0700) when missing and `create`; a folder of the user's that
    // others may enter is made private. False with why (for the operator).
    static bool CheckPackageFolder(bool create, QString *why);
    // The most the default application's query may answer on each output.
    static constexpr qint64 s_queryOutputLimit = 4096;

    // What the operator reads when a hand-over did not end the station: no
    // installer took the package, or the installer did not confirm in time
    // (it may still open); each with the command that installs the package.
    struct Message
    {
        QString text;
        QString informativeText;
    };
    static Message NotHandedOverMessage(const QString &packagePath);
    static Message NoAnswerMessage(const QString &packagePath);

    static const QString s_packageFileName;
    // Empty when the unpacked update archive in the folder holds the
    // package (s_packageFileName) as the station takes it, a file of its
    // own of the station's user; otherwise why not, for the operator. The
    // publisher's tool asks the same of an archive before it is published.
    static QString UnpackedPackageRefusal(const QString &folder);
    static const QString s_packageFolderName;

signals:
    void stageChanged(SoftwareUpdateFlow::Stage stage);
    // bytesTotal below 1: the server announced no length.
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private slots:
    void onInfoFetched(QString text);
    void onPackageFetched(QString archivePath, QString signaturePath);
    void onFetchFailed(UpdateFetcher::Step step, QString errorString, bool connectionProblem);
    void onUnpacked();
    void onHandOverChecked();

private:
    void setStage(Stage stage);
    void dropPackage();
    // Removes the downloads' folder on a worker: the archive in it may be
    // hundreds of megabytes, which take long to delete.
    void dropDownloads();
    // The verified and kept package (on a worker): where it is kept and its
    // digest, or why it could not be kept.
    struct Kept
    {
        VerifiedUnpack unpacked;
        QString path;
        QByteArray sha256;
        QString why;
    };
    static Kept keepPackage(const VerifiedUnpack &unpacked, const QString &package);
    // How a child program ended.
    struct ChildAnswer
    {
        bool exited = false;    // ended on its own, with exitCode
        bool timedOut = false;  // still running when its time was up
        int exitCode = -1;
        QString output;         // the first line of its output, when kept
        QString how;            // for the log
    };
    // The package checked right before the hand-over and, unless an
    // installer stand-in takes it, the default application asked for (on a
    // worker).
    struct HandOverCheck
    {
        QString refused;        // why the kept package is not handed over
        bool queried = false;
        ChildAnswer query;
        QString copy;           // the verified copy the opener is given
        int hold = -1;          // the hold of the copy's folder (TempFolder)
    };
    // The verified copy of the package in a new hand-over folder and the
    // hold of that folder (*hold), or empty with why not in `refused` (and
    // nothing held).
    static QString copyForHandOver(const QString &package, const QByteArray &sha256,
                                   const std::shared_ptr<std::atomic<bool>> &stop, QString *refused, int *hold);
    // Removes the copy's folder (when nothing took it) and lets go of its
    // hold, on a worker.
    void dropHandOverCopy();
    // query: the program and its arguments; empty: none is run.
    static HandOverCheck checkHandOver(const QString &package, const QByteArray &sha256, const QStringList &query,
                                       int queryTimeoutMs, std::shared_ptr<std::atomic<bool>> stop);
    void runChild(const QString &program, const QStringList &arguments, int timeoutMs,
                  std::function<void(const ChildAnswer &)> done);
    void startOpener();
    enum HandOver { Taken, NotTaken, NoAnswer };
    void onOpenerAnswered(HandOver result, const QString &how);

    UpdateFetcher m_fetcher;
    Stage m_stage = Idle;
    QString m_offeredVersion;
    QString m_readyVersion;
    QString m_packagePath;
    // Downloads (inside the process's temporary folder).
    std::unique_ptr<QTemporaryDir> m_downloads;
    // The unpacked archive: a private folder inside the package folder, so
    // the package moves out of it in one rename.
    std::unique_ptr<QTemporaryDir> m_unpacked;
    QByteArray m_packageSha256;
    // The copy handed to the opener, in its hand-over folder.
    QString m_handOverCopy;
    int m_handOverHold = -1;
    QFutureWatcher<Kept> m_unpackWatcher;
    QFutureWatcher<HandOverCheck> m_handOverWatcher;
    // Set when the flow goes: a query still running is ended.
    std::shared_ptr<std::atomic<bool>> m_stopping = std::make_shared<std::atomic<bool>>(false);
    QProcess *m_opener = nullptr;
    QTimer *m_openerTimer = nullptr;
};
