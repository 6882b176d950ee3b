/*
 * Builds the about page: a product line from the application's name and version, install and check
 * buttons, a progress bar and label, and a back bar. What shows depends only on the flow's stage
 * through ShowStage. updateGUI calls it at construction, on stageChanged and after each button
 * press. Download progress arrives separately through onDownloadUpdateProgress and only sets the
 * bar and label. With no flow, or once the QPointer has been cleared, the tab shows Idle and the
 * check button stays disabled.
 */
#include "AboutSettingTab.h"

#include "StationStyle.h"
#include "WidgetsHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

AboutSettingTab::AboutSettingTab(SoftwareUpdateFlow *flow, QWidget *parent)
    : ISettingTab(parent)
    , m_flow(flow)
{
    // The page stacks the content layout above the back bar, so the back bar stays at the bottom.
    auto *page = new QVBoxLayout(this);
    auto *inner = new QVBoxLayout;

    // Widgets here have no parent yet; they are reparented to the tab when inner is added to the
    // page layout installed on this.
    m_productLabel = new QLabel(tr("%1 version %2\nCopyright ZOV. All rights reserved.")
                                    .arg(QCoreApplication::applicationName(),
                                         QCoreApplication::applicationVersion()));
    m_productLabel->setObjectName(QStringLiteral("productLabel"));
    m_productLabel->setAlignment(Qt::AlignCenter);
    m_productLabel->setStyleSheet(QStringLiteral("QLabel { font-size: 14pt; }"));

    m_installButton = new QPushButton(tr("Install updates now"));
    m_installButton->setObjectName(QStringLiteral("installButton"));
    m_installButton->setFixedHeight(50);
    m_checkButton = new QPushButton(tr("Check for updates"));
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    m_checkButton->setFixedHeight(50);
    // Real buttons, centred under the product line, as wide as the longer
    // of their texts.
    for (QPushButton *button : {m_installButton, m_checkButton}) {
        button->setStyleSheet(StationStyle::TextButtonSheet());
        button->setMinimumWidth(260);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setFixedHeight(25);
    m_progressBar->setTextVisible(false);
    m_progressLabel = new QLabel;
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    m_progressLabel->setFixedHeight(25);
    m_progressLabel->setAlignment(Qt::AlignCenter);

    inner->addWidget(m_productLabel);
    inner->addSpacing(10);
    inner->addWidget(m_installButton, 0, Qt::AlignHCenter);
    inner->addWidget(m_checkButton, 0, Qt::AlignHCenter);
    inner->addWidget(m_progressBar);
    inner->addWidget(m_progressLabel);
    // The stretch takes the free height, keeping the content at the top and the back bar at the
    // bottom.
    inner->addStretch(1);
    page->addLayout(inner);

    QPushButton *backButton = WidgetsHelper::BackButton(QStringLiteral("backButton"));
    page->addLayout(WidgetsHelper::BackBar(backButton));

    connect(m_installButton, &QPushButton::clicked, this, &AboutSettingTab::onInstallUpdatesClicked);
    connect(m_checkButton, &QPushButton::clicked, this, &AboutSettingTab::onCheckForUpdatesButtonClicked);
    connect(backButton, &QPushButton::clicked, this, &AboutSettingTab::onCloseButtonclicked);
    if (m_flow) {
        connect(m_flow, &SoftwareUpdateFlow::stageChanged, this, &AboutSettingTab::updateGUI);
        connect(m_flow, &SoftwareUpdateFlow::downloadProgress, this, &AboutSettingTab::onDownloadUpdateProgress);
    }
    // The first display follows the flow's current stage, which may already be past Idle when the
    // tab opens.
    updateGUI();
}

AboutSettingTab::~AboutSettingTab() = default;

QString AboutSettingTab::GetTabName()
{
    return tr("about_tab_name");
}

void AboutSettingTab::updateGUI()
{
    // m_flow is a QPointer, so a destroyed flow reads as null here and the tab shows Idle.
    ShowStage(m_flow ? m_flow->CurrentStage() : SoftwareUpdateFlow::Idle);
}

void AboutSettingTab::ShowStage(SoftwareUpdateFlow::Stage stage)
{
    // HandingOver falls in both ready and handingOver: the install button stays visible but
    // disabled while a busy bar runs; Ready shows it enabled with the bar hidden and reset.
    const bool ready = stage == SoftwareUpdateFlow::Ready || stage == SoftwareUpdateFlow::HandingOver;
    const bool downloading = stage == SoftwareUpdateFlow::Downloading || stage == SoftwareUpdateFlow::Verifying;
    const bool handingOver = stage == SoftwareUpdateFlow::HandingOver || stage == SoftwareUpdateFlow::HandedOver;
    m_installButton->setVisible(ready);
    // One hand-over at a time; the installer's answer is awaited.
    m_installButton->setEnabled(stage == SoftwareUpdateFlow::Ready);
    // Visible only in stages outside all three groups, Idle among them; it is enabled only in Idle
    // with a flow, so any other such stage shows it greyed out.
    m_checkButton->setVisible(!ready && !downloading && !handingOver);
    m_checkButton->setEnabled(m_flow && stage == SoftwareUpdateFlow::Idle);
    m_progressBar->setVisible(downloading || handingOver);
    m_progressLabel->setVisible(downloading || handingOver);
    if (stage == SoftwareUpdateFlow::Verifying) {
        // Range 0 to 0 turns the bar into a busy indicator with no percentage.
        m_progressBar->setRange(0, 0);
        m_progressLabel->setText(tr("Checking the update..."));
    } else if (stage == SoftwareUpdateFlow::HandingOver) {
        m_progressBar->setRange(0, 0);
        m_progressLabel->setText(tr("Opening the package installer..."));
    } else if (stage == SoftwareUpdateFlow::HandedOver) {
        m_progressBar->setRange(0, 0);
        m_progressLabel->setText(tr("The installer has the update; the station is closing..."));
    } else if (!downloading) {
        m_progressBar->setRange(0, 100);
        m_progressBar->setValue(0);
        m_progressLabel->clear();
    }
}

void AboutSettingTab::onCheckForUpdatesButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "AboutSettingTab::onCheckForUpdatesButtonClicked";
    if (m_flow)
        m_flow->Check();
    // Refreshes from the flow's current stage directly rather than relying only on stageChanged.
    updateGUI();
}

void AboutSettingTab::onInstallUpdatesClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "AboutSettingTab::onInstallUpdatesClicked";
    if (m_flow)
        m_flow->Install();
    updateGUI();
}

void AboutSettingTab::onDownloadUpdateProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    // A total of zero or less means the size is unknown; it also keeps the division below from
    // running by zero.
    if (bytesTotal <= 0) {
        // No announced length: a busy bar instead of a percentage.
        m_progressBar->setRange(0, 0);
        m_progressLabel->setText(tr("Downloading update..."));
        return;
    }
    // Computed in double and truncated: 512 of 2048 bytes gives 25, and 2047 of 2048 gives 99, not
    // 100.
    const int percent = static_cast<int>(double(bytesReceived) / double(bytesTotal) * 100.0);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(percent);
    m_progressLabel->setText(tr("Downloading update %1%").arg(percent));
}

void AboutSettingTab::onCloseButtonclicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "AboutSettingTab::onCloseButtonclicked";
    // The tab does not close itself; the containing options dialog handles this signal.
    emit closeOptionsPopup();
}
