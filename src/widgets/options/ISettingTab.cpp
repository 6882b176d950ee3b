#include "ISettingTab.h"

#include "StationStyle.h"
#include "WheelGuard.h"

#include <QPainter>
#include <QStyleOption>

ISettingTab::ISettingTab(QWidget *parent)
    : QWidget(parent)
{
    // Values on a page change only where the operator has clicked.
    WheelGuard::Install();
    setStyleSheet(TabStyleSheet());
}

ISettingTab::~ISettingTab() = default;

QString ISettingTab::GetTabName()
{
    return QString();
}

QString ISettingTab::TabStyleSheet()
{
    const QLatin1String page(StationStyle::PageBackground);
    return QStringLiteral("ISettingTab { background-color: %1; } QLabel { background-color: %1; } "
                          "QCheckBox { background-color: %1; } QPushButton { background-color: %1; } "
                          "QPushButton:hover { background-color: %2; } "
                          "QPushButton:pressed { background-color: %3; }")
        .arg(page, QLatin1String(StationStyle::PageButtonHover), QLatin1String(StationStyle::Pressed));
}

void ISettingTab::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // A plain QWidget subclass paints its style-sheet background only when
    // asked to draw the widget primitive itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ISettingTab::onSettingsChanged()
{
}

void ISettingTab::onBordersChanged()
{
}
