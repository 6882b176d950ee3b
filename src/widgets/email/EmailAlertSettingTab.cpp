/*
 * Builds the e-mail tab once from the settings model and writes back one section per save button.
 * The constructor loads every stored value into its widget. Each save slot copies its own
 * section's widgets into the shared SettingsModel and calls save, which hands the whole model to
 * the repository. The test mail is a future from the notification manager; a QFutureWatcher
 * delivers its end to onTestMailFinished, which restores the button and reports the outcome.
 */
#include "EmailAlertSettingTab.h"

#include "StationStyle.h"

#include "LMRepository.h"
#include "NotificationManager.h"
#include "QMessageBoxHelper.h"
#include "SettingsModel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Minimum width for the fields of the scrolled form; the SMTP grid's edits get an empty sheet
// instead.
const char *const kFieldStyle = "min-width: 200px;";

// The cursor goes back to position 0 after setText, so a long value shows its start rather than
// its end.
QLineEdit *lineEdit(const QString &name, const QString &text, const char *style, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setStyleSheet(QString::fromLatin1(style));
    edit->setText(text);
    edit->setCursorPosition(0);
    return edit;
}

// The items carry false and true as data, so saving reads currentData().toBool() whatever the
// translated words are; findData selects the item that matches value.
QComboBox *noYesCombo(const QString &name, bool value, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItem(EmailAlertSettingTab::tr("No"), false);
    combo->addItem(EmailAlertSettingTab::tr("Yes"), true);
    combo->setCurrentIndex(combo->findData(value));
    return combo;
}

// Range 0 to 999: setValue clamps a stored value outside it, and saving then writes the clamped
// value back.
QSpinBox *spinBox(const QString &name, int value, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, 999);
    spin->setValue(value);
    spin->setStyleSheet(QString::fromLatin1(kFieldStyle));
    return spin;
}

QPushButton *textButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setStyleSheet(StationStyle::TextButtonSheet());
    // As wide as its text, also as a field of a form.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QLabel *title(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(StationStyle::HeadingSheet());
    return label;
}

} // namespace

EmailAlertSettingTab::EmailAlertSettingTab(LMRepository *repository, NotificationManager *notifications,
                                           QWidget *parent)
    : ISettingTab(parent)
    , m_repository(repository)
    , m_notifications(notifications)
{
    qDebug() << "EmailAlertSettingTab::EmailAlertSettingTab";
    // Without a repository, or when it gives no settings, the tab works on its own model, reset to
    // the e-mail alert defaults and parented to the tab.
    m_settings = repository ? repository->GetSettings() : nullptr;
    if (!m_settings) {
        m_ownSettings = new SettingsModel(this);
        m_ownSettings->ResetEmailAlert();
        m_settings = m_ownSettings;
    }

    auto *mainLayout = new QVBoxLayout(this);

    // SMTP account.
    mainLayout->addWidget(title(tr("SMTP settings"), this));
    auto *grid = new QGridLayout();
    m_hostEdit = lineEdit(QStringLiteral("smtpHostLineEdit"), m_settings->SmtpHost(), "", this);
    m_userEdit = lineEdit(QStringLiteral("smtpUserLineEdit"), m_settings->SmtpUser(), "", this);
    // Shows the port as its number; an empty field is saved as 0 again by ParsePort.
    m_portEdit = lineEdit(QStringLiteral("smtpPortLineEdit"), QString::number(m_settings->SmtpPort()),
                          "", this);
    // The validator limits what can be typed, yet an empty or unfinished value can still reach the
    // save, so onSaveSmtpSettingsClicked checks it again with ParsePort.
    m_portEdit->setValidator(new QIntValidator(0, 65535, m_portEdit));
    m_passwordEdit =
        lineEdit(QStringLiteral("smtpPasswordLineEdit"), m_settings->SmtpPassword(), "", this);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    QPushButton *saveSmtp = textButton(tr("Save settings"), QStringLiteral("saveSmtpButton"), this);
    // Labels sit in columns 0 and 2 and fields in columns 1 and 3, with the save button alone in
    // column 4 of the first row.
    grid->addWidget(new QLabel(tr("SMTP host"), this), 0, 0);
    grid->addWidget(m_hostEdit, 0, 1);
    grid->addWidget(new QLabel(tr("SMTP username"), this), 0, 2);
    grid->addWidget(m_userEdit, 0, 3);
    grid->addWidget(saveSmtp, 0, 4);
    grid->addWidget(new QLabel(tr("SMTP port"), this), 1, 0);
    grid->addWidget(m_portEdit, 1, 1);
    grid->addWidget(new QLabel(tr("SMTP password"), this), 1, 2);
    grid->addWidget(m_passwordEdit, 1, 3);
    // Stretch 1 here against 3 for the scroll area splits the spare height one to three.
    mainLayout->addLayout(grid, 1);

    // Alert and daily mails, scrolled.
    auto *scroll = new QScrollArea(this);
    // Resizable: the form is stretched to the area, and scroll bars appear only when it needs more
    // room than the area has.
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(StationStyle::PageScrollSheet());
    auto *content = new QWidget(scroll);
    auto *form = new QFormLayout(content);

    form->addRow(title(tr("Alert Emails"), content));
    m_alertEnabledCombo = noYesCombo(QStringLiteral("alertEnabledComboBox"), m_settings->IsAlertSendEnabled(), content);
    m_alertPaperErrorCombo =
        noYesCombo(QStringLiteral("alertPaperErrorComboBox"), m_settings->IsAlertSendPaperError(), content);
    m_alertPaperWarningSpin =
        spinBox(QStringLiteral("alertPaperWarningSpinBox"), m_settings->AlertSendPaperWarning(), content);
    m_alertSenderEdit =
        lineEdit(QStringLiteral("alertSenderLineEdit"), m_settings->AlertSendSmtpSender(), kFieldStyle, content);
    // The list is shown joined with ';', the separator ParseRecipients splits at, so an unchanged
    // field saves the same list.
    m_alertRecipientsEdit = lineEdit(QStringLiteral("alertRecipientsLineEdit"),
                                     m_settings->AlertSendSmtpRecipients().join(QLatin1Char(';')), kFieldStyle,
                                     content);
    form->addRow(tr("Enabled"), m_alertEnabledCombo);
    form->addRow(tr("Paper finishing - Error"), m_alertPaperErrorCombo);
    form->addRow(tr("Paper finishing - Warning"), m_alertPaperWarningSpin);
    form->addRow(tr("Sender Email"), m_alertSenderEdit);
    form->addRow(tr("Recipients Emails (separated by ;)"), m_alertRecipientsEdit);
    m_testEmailButton = textButton(tr("Test email"), QStringLiteral("testEmailButton"), content);
    QPushButton *saveAlert = textButton(tr("Save settings"), QStringLiteral("saveAlertButton"), content);
    // Both buttons go on one row: the test button in the label column and the save button in the
    // field column.
    form->addRow(m_testEmailButton, saveAlert);

    form->addRow(title(tr("Scheduled Emails"), content));
    m_scheduledEnabledCombo =
        noYesCombo(QStringLiteral("scheduledEnabledComboBox"), m_settings->IsScheduleSendEnabled(), content);
    m_scheduledTimeEdit = new QTimeEdit(m_settings->ScheduledSendTime(), content);
    m_scheduledTimeEdit->setObjectName(QStringLiteral("scheduledTimeEdit"));
    m_scheduledTimeEdit->setStyleSheet(QString::fromLatin1(kFieldStyle));
    m_scheduledRetrySpin =
        spinBox(QStringLiteral("scheduledRetrySpinBox"), m_settings->ScheduledSendRetryTime(), content);
    m_scheduledSenderEdit = lineEdit(QStringLiteral("scheduledSenderLineEdit"),
                                     m_settings->ScheduledSendSmtpSender(), kFieldStyle, content);
    m_scheduledRecipientsEdit = lineEdit(QStringLiteral("scheduledRecipientsLineEdit"),
                                         m_settings->ScheduledSendSmtpRecipients().join(QLatin1Char(';')),
                                         kFieldStyle, content);
    form->addRow(tr("Enabled"), m_scheduledEnabledCombo);
    form->addRow(tr("Scheduled Time"), m_scheduledTimeEdit);
    form->addRow(tr("Retry Time (min)"), m_scheduledRetrySpin);
    form->addRow(tr("Sender Email"), m_scheduledSenderEdit);
    form->addRow(tr("Recipients Emails (separated by ;)"), m_scheduledRecipientsEdit);
    QPushButton *saveScheduled = textButton(tr("Save settings"), QStringLiteral("saveScheduledButton"), content);
    form->addRow(saveScheduled);

    // The form layout was set on content when it was created; the layout must exist before
    // setWidget, or the content stays invisible. The area then owns content.
    scroll->setWidget(content);
    mainLayout->addWidget(scroll, 3);

    auto *buttons = new QHBoxLayout();
    auto *back = new QPushButton(this);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(QIcon(QStringLiteral(":/images/Back200.png")));
    back->setIconSize(QSize(32, 32));
    buttons->addWidget(back);
    // The stretch after the back button keeps it at the left edge.
    buttons->addStretch(1);
    mainLayout->addLayout(buttons);

    // The watcher is parented to the tab, and one watcher serves every test mail because
    // m_testMailRunning allows only one at a time.
    m_testMailWatcher = new QFutureWatcher<NotificationManager::TestMailResult>(this);
    connect(m_testMailWatcher, &QFutureWatcher<NotificationManager::TestMailResult>::finished, this,
            &EmailAlertSettingTab::onTestMailFinished);

    // Each save button stores only its own section's widgets, but save always hands over the whole
    // model.
    connect(saveSmtp, &QPushButton::clicked, this, &EmailAlertSettingTab::onSaveSmtpSettingsClicked);
    connect(saveAlert, &QPushButton::clicked, this, &EmailAlertSettingTab::onSaveAlertEmailSettingsClicked);
    connect(m_testEmailButton, &QPushButton::clicked, this, &EmailAlertSettingTab::onTestEmailClicked);
    connect(saveScheduled, &QPushButton::clicked, this, &EmailAlertSettingTab::onSaveScheduledEmailSettingsClicked);
    connect(back, &QPushButton::clicked, this, &EmailAlertSettingTab::onCloseButtonClicked);
}

EmailAlertSettingTab::~EmailAlertSettingTab()
{
    qDebug() << "EmailAlertSettingTab::~EmailAlertSettingTab";
}

QString EmailAlertSettingTab::GetTabName()
{
    // The text is a key; without a translation loaded, the tab shows it as written.
    return tr("email_alert_tab_name");
}

void EmailAlertSettingTab::updateGUI()
{
}

// For example, " a@x ; ;b@y" gives a@x and b@y; an empty field gives an empty list, because split
// yields one empty part, which is dropped.
QStringList EmailAlertSettingTab::ParseRecipients(const QString &text)
{
    QStringList result;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        const QString address = part.trimmed();
        if (!address.isEmpty())
            result << address;
    }
    return result;
}

// For example, " 25 " gives 25 with ok true, while "25a" or "70000" give 0 with ok false.
int EmailAlertSettingTab::ParsePort(const QString &text, bool &ok)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        ok = true;
        return 0;
    }
    // Base 10 only, so "0x19" is refused rather than read as 25.
    const int port = trimmed.toInt(&ok, 10);
    if (!ok || port < 0 || port > 65535) {
        ok = false;
        return 0;
    }
    return port;
}

bool EmailAlertSettingTab::save()
{
    // False without a repository, so in that case every save reports failure.
    return m_repository && m_repository->SaveSettings(m_settings);
}

void EmailAlertSettingTab::onSaveSmtpSettingsClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EmailAlertSettingTab::onSaveSmtpSettingsClicked";
    bool portOk = false;
    // A bad port stops the whole SMTP save, and none of the four values reach the model.
    const int port = ParsePort(m_portEdit->text(), portOk);
    if (!portOk) {
        QMessageBoxHelper::ShowSimpleAlert(tr("The SMTP port must be a whole number from 0 to 65535"));
        return;
    }
    // Host and user are trimmed, so spaces typed around them are not stored.
    m_settings->SetSmtpHost(m_hostEdit->text().trimmed());
    m_settings->SetSmtpPort(port);
    m_settings->SetSmtpUser(m_userEdit->text().trimmed());
    // Typed exactly: spaces may belong to a password.
    m_settings->SetSmtpPassword(m_passwordEdit->text());
    QMessageBoxHelper::ShowSimpleAlert(save() ? tr("SMTP settings saved successfully")
                                              : tr("Failed to save SMPT settings"));
}

void EmailAlertSettingTab::onSaveAlertEmailSettingsClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EmailAlertSettingTab::onSaveAlertEmailSettingsClicked";
    m_settings->SetAlertSendEnabled(m_alertEnabledCombo->currentData().toBool());
    m_settings->SetAlertSendPaperError(m_alertPaperErrorCombo->currentData().toBool());
    m_settings->SetAlertSendPaperWarning(m_alertPaperWarningSpin->value());
    m_settings->SetAlertSendSmtpSender(m_alertSenderEdit->text().trimmed());
    // Saves the parsed list, so a field holding only separators or spaces stores no recipients.
    m_settings->SetAlertSendSmtpRecipients(ParseRecipients(m_alertRecipientsEdit->text()));
    QMessageBoxHelper::ShowSimpleAlert(save() ? tr("Alert emails settings saved successfully")
                                              : tr("Failed to save alert emails settings"));
}

void EmailAlertSettingTab::onSaveScheduledEmailSettingsClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EmailAlertSettingTab::onSaveScheduledEmailSettingsClicked";
    // The retry minutes come from the spin box and are already within 0 to 999.
    m_settings->SetScheduledSendEnabled(m_scheduledEnabledCombo->currentData().toBool());
    m_settings->SetScheduledSendTime(m_scheduledTimeEdit->time());
    m_settings->SetScheduledSendRetryTime(m_scheduledRetrySpin->value());
    m_settings->SetScheduledSendSmtpSender(m_scheduledSenderEdit->text().trimmed());
    m_settings->SetScheduledSendSmtpRecipients(ParseRecipients(m_scheduledRecipientsEdit->text()));
    QMessageBoxHelper::ShowSimpleAlert(save() ? tr("Scheduled emails settings saved successfully")
                                              : tr("Failed to save scheduled emails settings"));
}

void EmailAlertSettingTab::onTestEmailClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EmailAlertSettingTab::onTestEmailClicked";
    // Only one test mail runs at a time; handing the single watcher a new future would drop the
    // first one's result.
    if (m_testMailRunning)
        return;
    // Without a notification manager, the failure is reported at once and the signal still fires,
    // so every click that is not ignored ends in one testMailFinished.
    if (!m_notifications) {
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to sent test mail"));
        emit testMailFinished(false);
        return;
    }
    // The mail goes out with the stored account on a worker; the window
    // stays usable and shows that it is busy until the server has answered.
    m_testEmailButton->setEnabled(false);
    m_testEmailButton->setText(tr("Sending..."));
    setCursor(Qt::BusyCursor);
    m_testMailRunning = true;
    // The flag is set before the future is handed over, so it is already true whenever finished is
    // delivered.
    m_testMailWatcher->setFuture(m_notifications->SendTestEmailAsync());
}

void EmailAlertSettingTab::onTestMailFinished()
{
    m_testMailRunning = false;
    NotificationManager::TestMailResult result;
    // isValid and resultCount guard result(); a future with no result leaves result
    // default-constructed.
    if (m_testMailWatcher->future().isValid() && m_testMailWatcher->future().resultCount() > 0)
        result = m_testMailWatcher->result();
    const bool sent = result.sent;
    qDebug() << "EmailAlertSettingTab::onTestMailFinished sent:" << sent << result.failure;
    // Undoes each change made in onTestEmailClicked, whatever the outcome.
    unsetCursor();
    m_testEmailButton->setText(tr("Test email"));
    m_testEmailButton->setEnabled(true);
    if (sent) {
        QMessageBoxHelper::ShowSimpleAlert(tr("Test email sent successfully"));
    } else {
        // The SMTP step and the server's answer under the usual line, so the
        // operator can tell a wrong password from a wrong port.
        QString message = tr("Failed to sent test mail");
        // With no failure text, only the usual line is shown.
        if (!result.failure.isEmpty())
            message += QLatin1Char('\n') + result.failure;
        QMessageBoxHelper::ShowSimpleAlert(message);
    }
    // Emitted after the message, on success and failure alike.
    emit testMailFinished(sent);
}

void EmailAlertSettingTab::onCloseButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EmailAlertSettingTab::onCloseButtonClicked";
    // The tab closes nothing itself; whoever listens to closeOptionsPopup does the closing.
    emit closeOptionsPopup();
}
