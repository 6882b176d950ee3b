#include "OptionsContainerDialog.h"

#include "ISettingTab.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "SettingTabFactory.h"
#include "StationStyle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The prints tab's own operation that acts like its Print button; reached by
// name so the dialog does not depend on the tab's class.
const char *const s_printOperation = "triggerPrintButtonClick";
// The prints tab's own question whether the dialog may close, by name too.
const char *const s_closeQuestion = "canCloseOptions";

bool isReturn(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

OptionsContainerDialog::OptionsContainerDialog(QStringList files, QWidget *parent)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_files(files)
{
    qDebug() << "OptionsContainerDialog::OptionsContainerDialog";
    setObjectName(QStringLiteral("OptionsContainerDialog"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(tr("Settings"));
    resize(s_dialogWidth, s_dialogHeight);
    setFixedSize(s_dialogWidth, s_dialogHeight);
    if (parent)
        move(parent->x() + parent->width() / 2 - 400, parent->y() + parent->height() / 2 - 184);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    // Every tab stays in sight at the dialog's fixed width, in every
    // language: long titles are shortened (fitTabTitles) rather than pushed
    // behind scroll buttons; the tab bar's own shortening is the fallback.
    QTabBar *bar = m_tabs->tabBar();
    bar->setUsesScrollButtons(false);
    bar->setElideMode(Qt::ElideRight);
    bar->setExpanding(false);
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &OptionsContainerDialog::onTabChanged);

    LMApplication *app = LMApplication::getLMApplication();
    LMRepository *repository = app ? app->GetRepository() : nullptr;
    for (int index = 0; index < SettingTabFactory::TabCount; ++index) {
        ISettingTab *tab = SettingTabFactory::Create(index, index == SettingTabFactory::Prints ? files : QStringList());
        if (!tab)
            continue;
        connect(tab, &ISettingTab::closeOptionsPopup, this, &OptionsContainerDialog::onClose);
        if (index == SettingTabFactory::Prints && repository) {
            // By name: the prints tab declares its own slots of these names.
            connect(repository, SIGNAL(settingsChanged()), tab, SLOT(onSettingsChanged()));
            connect(repository, SIGNAL(bordersChanged()), tab, SLOT(onBordersChanged()));
        }
        const int added = m_tabs->addTab(tab, tab->GetTabName());
        // The title may be shortened to fit; the whole one is at hand.
        m_tabs->setTabToolTip(added, tab->GetTabName());
        m_titles << tab->GetTabName();
    }
    m_tabs->adjustSize();
    setStyleSheet(StationStyle::WindowRule(QStringLiteral("OptionsContainerDialog")));

    dropAutoDefault();
    // Return must reach Print even when a button of the tab has the focus
    // (buttons take the focus when clicked), so keys are looked at before
    // the focused widget sees them.
    qApp->installEventFilter(this);
}

OptionsContainerDialog::~OptionsContainerDialog()
{
    qApp->removeEventFilter(this);
    qDebug() << "OptionsContainerDialog::~OptionsContainerDialog";
}

ISettingTab *OptionsContainerDialog::Tab(int index) const
{
    return qobject_cast<ISettingTab *>(m_tabs->widget(index));
}

void OptionsContainerDialog::dropAutoDefault()
{
    // No tab button becomes the dialog's default: Return never presses
    // whichever button happens to have the focus.
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        button->setAutoDefault(false);
}

void OptionsContainerDialog::fitTabTitles()
{
    QTabBar *bar = m_tabs->tabBar();
    bar->ensurePolished();
    const int count = qMin(bar->count(), int(m_titles.size()));
    if (count == 0)
        return;
    for (int i = 0; i < count; ++i)
        bar->setTabText(i, m_titles.at(i));
    const QFontMetrics metrics = bar->fontMetrics();
    QList<int> widths;
    int textTotal = 0;
    for (int i = 0; i < count; ++i) {
        widths << metrics.horizontalAdvance(m_titles.at(i));
        textTotal += widths.last();
    }
    // The room the titles have: the bar's width less every tab's padding
    // (a couple of pixels kept spare against rounding).
    const int padding = bar->sizeHint().width() - textTotal;
    const int room = width() - padding - 2;
    if (textTotal <= room)
        return;
    // Only the longest titles give way: every title is cut to the same
    // largest width with which all fit, the shorter ones stay whole.
    QList<int> sorted = widths;
    std::sort(sorted.begin(), sorted.end());
    int cap = 0;
    int before = 0;
    for (int k = 0; k < count; ++k) {
        const int rest = count - k;
        if (before + sorted.at(k) * rest > room) {
            cap = (room - before) / rest;
            break;
        }
        before += sorted.at(k);
    }
    for (int i = 0; i < count; ++i) {
        if (widths.at(i) > cap)
            bar->setTabText(i, metrics.elidedText(m_titles.at(i), Qt::ElideRight, cap));
    }
}

void OptionsContainerDialog::showEvent(QShowEvent *event)
{
    dropAutoDefault();
    fitTabTitles();
    QDialog::showEvent(event);
}

bool OptionsContainerDialog::routeToPrint(const QKeyEvent *event)
{
    if (!isReturn(event) || m_tabs->currentIndex() != SettingTabFactory::Prints)
        return false;
    QWidget *tab = m_tabs->currentWidget();
    if (!tab || tab->metaObject()->indexOfMethod(QMetaObject::normalizedSignature("triggerPrintButtonClick()")) < 0)
        return false;
    qDebug() << "OptionsContainerDialog::keyPressEvent Return on the prints tab";
    return QMetaObject::invokeMethod(tab, s_printOperation, Qt::DirectConnection);
}

bool OptionsContainerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Only keys meant for a widget of this dialog itself (not of a dialog
        // opened from it).
        if (widget != this && widget->window() == this && routeToPrint(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsContainerDialog::keyPressEvent(QKeyEvent *event)
{
    if (routeToPrint(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool OptionsContainerDialog::printsTabAllowsClose()
{
    QWidget *tab = m_tabs->widget(SettingTabFactory::Prints);
    if (!tab || tab->metaObject()->indexOfMethod(QMetaObject::normalizedSignature("canCloseOptions()")) < 0)
        return true;
    bool allowed = true;
    if (!QMetaObject::invokeMethod(tab, s_closeQuestion, Qt::DirectConnection, Q_RETURN_ARG(bool, allowed)))
        return true;
    qDebug() << "OptionsContainerDialog::printsTabAllowsClose" << allowed;
    return allowed;
}

void OptionsContainerDialog::reject()
{
    if (!printsTabAllowsClose())
        return;
    QDialog::reject();
}

void OptionsContainerDialog::closeEvent(QCloseEvent *event)
{
    // A dialog's close goes through reject(), which asks the prints tab;
    // the close is refused when the dialog is still up afterwards.
    if (!isVisible()) {
        event->accept();
        return;
    }
    reject();
    if (isVisible())
        event->ignore();
    else
        event->accept();
}

void OptionsContainerDialog::onTabChanged(int index)
{
    qDebug() << "OptionsContainerDialog::onTabChanged index: " << index;
}

void OptionsContainerDialog::onClose()
{
    qDebug() << "OptionsContainerDialog::onClose";
    close();
}
