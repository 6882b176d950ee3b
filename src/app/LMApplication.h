#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

class IZovManager;
class LMRepository;
class NotificationManager;
class ZovImageArchiver;
class ZovInterface;
class ZovPrintQueue;

// The application object and service hub. Every subsystem reaches the
// services through it: the repository (settings, borders, ICC profiles), the
// printer manager, the printer interface, the print queue and the archive of
// printed images.
//
// Services can be handed in before StartBaseServices (tests, other
// start-ups): a service already set is used as it is and not created again.
// The application takes over what it is given.
class LMApplication : public QApplication
{
    Q_OBJECT

public:
    LMApplication(int &argc, char **argv);
    ~LMApplication() override;

    // The running application object, or null when there is none or it is
    // of another class.
    static LMApplication *getLMApplication();

    // Creates the repository and loads or creates the settings and borders.
    bool Initialize();
    // Installs the translation of the settings' language from the folder
    // "translations" beside the program.
    bool LoadTranslations();
    // Makes the folders ("prints" with "archive" and "queue" in it, "txt"
    // beside it) and creates, in this order, the printer manager, the
    // printer interface (and initialises USB), the print queue and the
    // archiver, then runs the first printer refresh and starts the refresh
    // timer. Returns the printer manager's Initialize() result.
    bool StartBaseServices();

    // Null before the service exists (and once it has been destroyed).
    LMRepository *GetRepository() const;
    IZovManager *GetZovManager() const;
    ZovInterface *GetZovInterface() const;
    ZovPrintQueue *GetPrintQueue() const;
    ZovImageArchiver *GetImageArchiver() const;

    void SetRepository(LMRepository *repository);
    void SetZovManager(IZovManager *manager);
    void SetZovInterface(ZovInterface *zovInterface);
    void SetPrintQueue(ZovPrintQueue *printQueue);
    void SetImageArchiver(ZovImageArchiver *archiver);

    // E-mail notifications (paper alerts, daily mail, test mail); null
    // before the service exists. The application takes over what it is given.
    NotificationManager *GetNotificationManager() const;
    void SetNotificationManager(NotificationManager *manager);

    // Pause the printer refresh and the print queue (firmware updates) and
    // let them go on again.
    void Pause();
    void Run();

    // Lets the work under way (printer query, print run, firmware update)
    // end, within the time given, and drops the results not yet handled.
    // The destructor calls it before the services are destroyed.
    bool WaitForPrinterWork(int timeoutMilliseconds);
    void SetQuitWaitTimeout(int milliseconds) { m_quitWaitTimeout = milliseconds; }

    // Folders under the program's directory.
    static QString GetBaseFolderPath();
    static QString GetArchiveFolderPath();
    static QString GetQueueFolderPath();
    static QString GetTxtFolderPath();

    static const QString s_baseFolderName;
    static const QString s_archiveFolderName;
    static const QString s_queueFolderName;
    static const QString s_txtFolderName;
    static const QString s_translationsFolderName;
    static const QString s_tempFolderPath;
    // The longest a quit waits for printer work (a firmware update may poll
    // its printer for minutes).
    static constexpr int s_defaultQuitWaitTimeout = 15 * 60 * 1000;

protected:
    // Logs any exception thrown while an event is delivered.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void installMetricsSource();

    QPointer<LMRepository> m_repository;
    QPointer<IZovManager> m_zovManager;
    QPointer<ZovInterface> m_zovInterface;
    QPointer<ZovPrintQueue> m_printQueue;
    QPointer<ZovImageArchiver> m_imageArchiver;
    QPointer<NotificationManager> m_notificationManager;
    int m_quitWaitTimeout = s_defaultQuitWaitTimeout;
};
