/*
 * Renders the colour, ICM, settings and e-mail alert tabs against a repository made in a temporary
 * program folder. That folder is given the language and region lists, a copy of the system sRGB
 * profile for each printer key, and a few edited settings. The colour and ICM tabs keep working
 * after they are built, so events are pumped until they report idle before each picture is taken.
 * Each tab sits in its own block and is destroyed before the next one.
 */
#include "RenderRegistry.h"

#include "ColorSettingTab.h"
#include "EmailAlertSettingTab.h"
#include "IcmSettingTab.h"
#include "LMRepository.h"
#include "PrinterMutex.h"
#include "PrintersColorProfile.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "SettingsSettingTab.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

// A repository of its own in a temporary program folder, with one free
// profile per printer key and a few edited settings.
struct RenderStation
{
    QTemporaryDir folder;
    // Held by pointer so the repository is built after Repository::Create in the constructor body;
    // a plain member would be built before it. It is declared after the folder, so it is destroyed
    // first.
    std::unique_ptr<LMRepository> repository;

    RenderStation()
    {
        Repository::Create(folder.path());
        // QFile::copy does nothing when the source is missing or the target exists, and its result
        // is not checked.
        for (const char *list : {"languages.txt", "regions.txt"})
            QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(list)),
                        QDir(folder.path()).filePath(QString::fromLatin1(list)));
        repository = std::make_unique<LMRepository>();
        repository->Initialize();
        const QString profile = QStringLiteral("/usr/share/color/icc/sRGB.icc");
        // Each key gets a folder of its own under the colour profiles folder, holding the profile
        // as <key>_sRGB.icc; without the system file the folders stay empty.
        for (const QString &key : PrintersColorProfile::AllKeys()) {
            const QString dir = QDir(repository->GetColorProfilesFolderPath()).filePath(key);
            QDir().mkpath(dir);
            QFile::copy(profile, QDir(dir).filePath(key + QStringLiteral("_sRGB.icc")));
        }
        SettingsModel *s = repository->GetSettings();
        s->SetLanguage(QStringLiteral("en_US"));
        s->SetRGB(ColorRGBSetting(12, -8, 0));
        s->SetSmtpHost(QStringLiteral("smtp.example.com"));
        s->SetSmtpUser(QStringLiteral("station"));
        s->SetSmtpPassword(QStringLiteral("secret"));
        s->SetAlertSendSmtpSender(QStringLiteral("station@example.com"));
        s->SetAlertSendSmtpRecipients({QStringLiteral("lab@example.com"), QStringLiteral("shop@example.com")});
        // The edited values are saved so that tabs reading the stored settings see them.
        repository->SaveSettings(s);
    }
};

// Pumps events every 20 ms until busy() is false or 30 s have passed, and does not report which
// one happened, so a render after a timeout shows the tab still busy.
template <typename Busy>
void waitWhile(Busy busy)
{
    QDeadlineTimer deadline(30000);
    while (busy() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

} // namespace

ZOV_RENDER("colors")
{
    RenderStation station;
    {
        ColorSettingTab tab(station.repository.get(), PrinterMutex::Get());
        tab.resize(800, 370);
        waitWhile([&tab] { return tab.IsPreviewRunning(); });
        render::SaveStyled(&tab, QStringLiteral("colors-tab"));
    }
    {
        IcmSettingTab tab(station.repository.get());
        tab.resize(800, 370);
        waitWhile([&tab] { return tab.IsBusy(); });
        render::SaveStyled(&tab, QStringLiteral("colors-icm-tab"));
    }
    {
        SettingsSettingTab tab(station.repository.get(), nullptr, SettingsSettingTab::Actions());
        tab.resize(800, 370);
        render::SaveStyled(&tab, QStringLiteral("colors-settings-tab"));
    }
    {
        EmailAlertSettingTab tab(station.repository.get(), nullptr);
        tab.resize(800, 370);
        render::SaveStyled(&tab, QStringLiteral("colors-email-tab"));
    }
}
