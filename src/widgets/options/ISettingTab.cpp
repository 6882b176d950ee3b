#include "ISettingTab.h"

#include <QPainter>
#include <QStyleOption>

ISettingTab::ISettingTab(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(TabStyleSheet());
}

ISettingTab::~ISettingTab() = default;

QString ISettingTab::GetTabName()
{
    return QString();
}

QString ISettingTab::TabStyleSheet()
{
    return QStringLiteral("ISettingTab { background-color: #707070; } QLabel { background-color: #707070; } "
                          "QCheckBox { background-color: #707070; } QPushButton { background-color: #707070; } "
                          "QPushButton:hover { background-color: #626262; } "
                          "QPushButton:pressed { background-color: #085eaa; }");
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
