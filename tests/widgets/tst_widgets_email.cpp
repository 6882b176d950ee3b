// The e-mail alerts tab: how the fields are read back, what each section's
// save touches, and the test mail, sent on a worker to a real aiosmtpd
// server on 127.0.0.1.

#include "EmailAlertSettingTab.h"
#include "MailTestSupport.h"
#include "NotificationManager.h"
#include "TabTestSupport.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using namespace TabTest;

namespace {

const QString kPassword = QStringLiteral(" pa55 word ");

} // namespace

class TestEmailTab : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<NotificationManager> m_notifications;

    std::unique_ptr<EmailAlertSettingTab> openTab()
    {
        return std::make_unique<EmailAlertSettingTab>(repository(), m_notifications.get());
    }
    static QLineEdit *edit(EmailAlertSettingTab *tab, const char *name)
    {
        return tab->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    void storeAccount(quint16 port)
    {
        settings()->SetSmtpHost(QStringLiteral("127.0.0.1"));
        settings()->SetSmtpPort(port);
        settings()->SetSmtpUser(QStringLiteral("station"));
        settings()->SetSmtpPassword(kPassword);
        settings()->SetAlertSendSmtpSender(QStringLiteral("station@example.com"));
        settings()->SetAlertSendSmtpRecipients({QStringLiteral("lab@example.com"), QStringLiteral("shop@example.com")});
        QVERIFY(repository()->SaveSettings(settings()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startStation(LMApplication::getLMApplication(), m_folder));
        settings()->SetLanguage(QStringLiteral("en_US"));
        m_notifications = std::make_unique<NotificationManager>(repository(), LMApplication::getLMApplication()->GetZovManager());
        m_notifications->SetSmtpStepTimeout(1500);
        connect(repository(), &LMRepository::settingsChanged, m_notifications.get(),
                &NotificationManager::onSettingsChanged);
        m_notifications->Initialize();
        LogCapture::Start();
    }

    void cleanupTestCase()
    {
        LogCapture::Stop();
        m_notifications.reset();
    }

    void init()
    {
        settings()->ResetEmailAlert();
        settings()->SetAlertSendSmtpRecipients({});
        settings()->SetScheduledSendSmtpRecipients({});
        QVERIFY(repository()->SaveSettings(settings()));
    }

    void cleanup()
    {
        // The password never reaches a log line.
        for (const QString &line : LogCapture::Lines())
            QVERIFY2(!line.contains(kPassword.trimmed()), qPrintable(line));
    }

    void recipients_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("one") << "a@x.it" << QStringList{"a@x.it"};
        QTest::newRow("spaces and empty parts") << " a@x.it;;b@y.it ; " << QStringList{"a@x.it", "b@y.it"};
        QTest::newRow("space after separator") << "a@x.it; b@y.it" << QStringList{"a@x.it", "b@y.it"};
        QTest::newRow("separators only") << " ; ;;" << QStringList();
    }

    void recipients()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, stored);
        QCOMPARE(EmailAlertSettingTab::ParseRecipients(text), stored);

        auto tab = openTab();
        edit(tab.get(), "alertRecipientsLineEdit")->setText(text);
        edit(tab.get(), "scheduledRecipientsLineEdit")->setText(text);
        Messages messages;
        QVERIFY(click(tab.get(), QStringLiteral("saveAlertButton")));
        QVERIFY(click(tab.get(), QStringLiteral("saveScheduledButton")));
        QCOMPARE(messages.texts(), QStringList({QStringLiteral("Alert emails settings saved successfully"),
                                                QStringLiteral("Scheduled emails settings saved successfully")}));
        QVERIFY(repository()->ReloadSettings());
        QCOMPARE(settings()->AlertSendSmtpRecipients(), stored);
        QCOMPARE(settings()->ScheduledSendSmtpRecipients(), stored);
        // Shown joined, without spaces.
        auto again = openTab();
        QCOMPARE(edit(again.get(), "alertRecipientsLineEdit")->text(), stored.join(QLatin1Char(';')));
    }

    void port_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("port");
        QTest::newRow("empty") << "" << true << 0;
        QTest::newRow("587") << "587" << true << 587;
        QTest::newRow("blanks around") << " 25 " << true << 25;
        QTest::newRow("highest") << "65535" << true << 65535;
        QTest::newRow("too high") << "65536" << false << 0;
        QTest::newRow("letters") << "2a5" << false << 0;
        QTest::newRow("negative") << "-1" << false << 0;
    }

    void port()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, port);
        bool parsed = !ok;
        QCOMPARE(EmailAlertSettingTab::ParsePort(text, parsed), port);
        QCOMPARE(parsed, ok);
    }

    void portFieldTakesNoLetters()
    {
        auto tab = openTab();
        QLineEdit *portEdit = edit(tab.get(), "smtpPortLineEdit");
        QCOMPARE(portEdit->text(), QStringLiteral("465"));
        portEdit->clear();
        QTest::keyClicks(portEdit, QStringLiteral("2x5"));
        QCOMPARE(portEdit->text(), QStringLiteral("25"));
        portEdit->clear();
        // Above 65535 the field takes the digits, but they are not saved.
        QTest::keyClicks(portEdit, QStringLiteral("99999"));
        Messages messages;
        QVERIFY(click(tab.get(), QStringLiteral("saveSmtpButton")));
        QCOMPARE(messages.texts(),
                 QStringList{QStringLiteral("The SMTP port must be a whole number from 0 to 65535")});
        QCOMPARE(settings()->SmtpPort(), 465);
    }

    void smtpSectionSavesItsOwnFields()
    {
        auto tab = openTab();
        edit(tab.get(), "smtpHostLineEdit")->setText(QStringLiteral("  smtp.example.com "));
        edit(tab.get(), "smtpPortLineEdit")->setText(QString());
        edit(tab.get(), "smtpUserLineEdit")->setText(QStringLiteral(" station "));
        edit(tab.get(), "smtpPasswordLineEdit")->setText(kPassword);
        QCOMPARE(edit(tab.get(), "smtpPasswordLineEdit")->echoMode(), QLineEdit::Password);
        // Edits of the other sections stay unsaved.
        edit(tab.get(), "alertSenderLineEdit")->setText(QStringLiteral("other@example.com"));
        tab->findChild<QComboBox *>(QStringLiteral("scheduledEnabledComboBox"))->setCurrentIndex(1);

        Messages messages;
        QVERIFY(click(tab.get(), QStringLiteral("saveSmtpButton")));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("SMTP settings saved successfully")});
        QVERIFY(repository()->ReloadSettings());
        QCOMPARE(settings()->SmtpHost(), QStringLiteral("smtp.example.com"));
        QCOMPARE(settings()->SmtpPort(), 0);
        QCOMPARE(settings()->SmtpUser(), QStringLiteral("station"));
        QCOMPARE(settings()->SmtpPassword(), kPassword);
        QCOMPARE(settings()->AlertSendSmtpSender(), QString());
        QVERIFY(!settings()->IsScheduleSendEnabled());

        // A failed write says so.
        UnwritableSettings blocked;
        QVERIFY(blocked.ok());
        QVERIFY(click(tab.get(), QStringLiteral("saveSmtpButton")));
        QVERIFY(click(tab.get(), QStringLiteral("saveAlertButton")));
        QVERIFY(click(tab.get(), QStringLiteral("saveScheduledButton")));
        QCOMPARE(messages.texts().mid(1), QStringList({QStringLiteral("Failed to save SMPT settings"),
                                                       QStringLiteral("Failed to save alert emails settings"),
                                                       QStringLiteral("Failed to save scheduled emails settings")}));
    }

    void scheduledSectionAndLimits()
    {
        settings()->SetAlertSendPaperWarning(1500);
        settings()->SetScheduledSendRetryTime(1200);
        auto tab = openTab();
        QCOMPARE(tab->findChild<QSpinBox *>(QStringLiteral("alertPaperWarningSpinBox"))->value(), 999);
        QCOMPARE(tab->findChild<QSpinBox *>(QStringLiteral("scheduledRetrySpinBox"))->value(), 999);
        tab->findChild<QComboBox *>(QStringLiteral("scheduledEnabledComboBox"))->setCurrentIndex(1);
        tab->findChild<QTimeEdit *>(QStringLiteral("scheduledTimeEdit"))->setTime(QTime(7, 45));
        edit(tab.get(), "scheduledSenderLineEdit")->setText(QStringLiteral(" daily@example.com "));
        Messages messages;
        QVERIFY(click(tab.get(), QStringLiteral("saveScheduledButton")));
        QVERIFY(settings()->IsScheduleSendEnabled());
        QCOMPARE(settings()->ScheduledSendTime(), QTime(7, 45));
        QCOMPARE(settings()->ScheduledSendRetryTime(), 999);
        QCOMPARE(settings()->ScheduledSendSmtpSender(), QStringLiteral("daily@example.com"));
        // The alert section was not saved.
        QCOMPARE(settings()->AlertSendPaperWarning(), 1500);
        // The notification manager follows the saved change.
        QVERIFY(m_notifications->DailyTimer()->isActive());
    }

    void testMailReachesTheServer()
    {
        QTemporaryDir maildir;
        TestServerProcess server;
        QVERIFY(TabTest::startSmtpServer(server, maildir.path()));
        storeAccount(server.port());

        auto tab = openTab();
        // Unsaved field edits do not change the account the test uses.
        edit(tab.get(), "smtpHostLineEdit")->setText(QStringLiteral("nowhere.invalid"));
        Messages messages;
        QSignalSpy finished(tab.get(), &EmailAlertSettingTab::testMailFinished);
        auto *button = tab->findChild<QPushButton *>(QStringLiteral("testEmailButton"));
        button->click();
        QVERIFY(tab->IsTestMailRunning());
        QVERIFY(!button->isEnabled());
        QVERIFY(finished.wait(ZOV_TEST_HANG_MS));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(button->isEnabled());
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Test email sent successfully")});

        QFile mail(QDir(maildir.path()).filePath(QStringLiteral("mail-1.json")));
        QVERIFY(mail.open(QIODevice::ReadOnly));
        const QJsonObject json = QJsonDocument::fromJson(mail.readAll()).object();
        const QString text = QString::fromUtf8(QJsonDocument(json).toJson());
        QVERIFY2(text.contains(QStringLiteral("lab@example.com")) && text.contains(QStringLiteral("shop@example.com")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("ZOV Lumo - Test Mail")));
    }

    void testMailDoesNotFreezeTheWindow()
    {
        QTemporaryDir maildir;
        TestServerProcess server;
        QVERIFY(TabTest::startSmtpServer(server, maildir.path(), {QStringLiteral("--stall"), QStringLiteral("greeting")}));
        storeAccount(server.port());

        auto tab = openTab();
        Messages messages;
        QSignalSpy finished(tab.get(), &EmailAlertSettingTab::testMailFinished);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(50);
        QElapsedTimer clock;
        clock.start();
        tab->findChild<QPushButton *>(QStringLiteral("testEmailButton"))->click();
        // The click returned while the mail still waits for the server.
        QCOMPARE(finished.count(), 0);
        // A second click while it runs starts nothing more.
        tab->findChild<QPushButton *>(QStringLiteral("testEmailButton"))->click();
        QVERIFY(finished.wait(ZOV_TEST_HANG_MS));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        // The silent server made every step wait its time-out, while the
        // window's event loop kept running.
        QVERIFY(clock.elapsed() >= 1500);
        QVERIFY(ticks >= 20);
        QCOMPARE(messages.texts().size(), 1);
        QCOMPARE(messages.texts().first().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Failed to sent test mail"));
    }

    void noNotificationManagerGivesTheFailure()
    {
        EmailAlertSettingTab tab(repository(), nullptr);
        Messages messages;
        QVERIFY(click(&tab, QStringLiteral("testEmailButton")));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Failed to sent test mail")});
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
    TestEmailTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_email.moc"
