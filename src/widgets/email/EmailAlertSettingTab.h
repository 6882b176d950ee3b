#pragma once

#include "ISettingTab.h"
#include "NotificationManager.h"

#include <QFutureWatcher>
#include <QStringList>

class LMRepository;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class SettingsModel;

// The e-mail settings of the notification manager in three sections, each
// saved on its own: the SMTP account, the paper alert mails and the daily
// status mail; and the test mail, sent on a worker with the stored account.
class EmailAlertSettingTab : public ISettingTab
{
    Q_OBJECT

public:
    // The repository gives and saves the settings (none: defaults shown,
    // nothing saved); the notification manager sends the test mail.
    EmailAlertSettingTab(LMRepository *repository, NotificationManager *notifications, QWidget *parent = nullptr);
    ~EmailAlertSettingTab() override;

    QString GetTabName() override;

    // A recipients field: split at ";", every address trimmed, empty parts
    // dropped.
    static QStringList ParseRecipients(const QString &text);
    // The port field: empty gives 0; `ok` is false for anything that is not
    // a whole number from 0 to 65535.
    static int ParsePort(const QString &text, bool &ok);

    bool IsTestMailRunning() const { return m_testMailRunning; }

    // Kept for callers of the old interface: the fields are read once.
    void updateGUI();

signals:
    // The test mail ended; `sent`: the server accepted it.
    void testMailFinished(bool sent);

private slots:
    void onSaveSmtpSettingsClicked(bool checked);
    void onSaveAlertEmailSettingsClicked(bool checked);
    void onTestEmailClicked(bool checked);
    void onSaveScheduledEmailSettingsClicked(bool checked);
    void onCloseButtonClicked(bool checked);
    void onTestMailFinished();

private:
    bool save();

    LMRepository *m_repository = nullptr;
    SettingsModel *m_settings = nullptr;
    SettingsModel *m_ownSettings = nullptr;
    NotificationManager *m_notifications = nullptr;

    QLineEdit *m_hostEdit = nullptr;
    QLineEdit *m_portEdit = nullptr;
    QLineEdit *m_userEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QComboBox *m_alertEnabledCombo = nullptr;
    QComboBox *m_alertPaperErrorCombo = nullptr;
    QSpinBox *m_alertPaperWarningSpin = nullptr;
    QLineEdit *m_alertSenderEdit = nullptr;
    QLineEdit *m_alertRecipientsEdit = nullptr;
    QComboBox *m_scheduledEnabledCombo = nullptr;
    QTimeEdit *m_scheduledTimeEdit = nullptr;
    QSpinBox *m_scheduledRetrySpin = nullptr;
    QLineEdit *m_scheduledSenderEdit = nullptr;
    QLineEdit *m_scheduledRecipientsEdit = nullptr;
    QPushButton *m_testEmailButton = nullptr;

    QFutureWatcher<NotificationManager::TestMailResult> *m_testMailWatcher = nullptr;
    // From the click until the result has been shown.
    bool m_testMailRunning = false;
};
