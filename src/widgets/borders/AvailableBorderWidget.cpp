#include "AvailableBorderWidget.h"

#include "StationStyle.h"

#include "BorderModel.h"
#include "DoubleSize.h"
#include "FileSystemHelper.h"
#include "LMRepository.h"
#include "SizeUtils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QToolButton>
#include <QtDebug>

AvailableBorderWidget::AvailableBorderWidget(BorderModel *border, ZovEnums::ZovMediaSize size,
                                             LMRepository *repository, QWidget *parent)
    : QWidget(parent)
    , m_border(border)
    , m_mediaSize(size)
{
    setMaximumHeight(75);
    setStyleSheet(QStringLiteral("background-color: %1").arg(QLatin1String(StationStyle::GroupBackground)));
    auto *layout = new QHBoxLayout(this);

    auto *box = new QCheckBox(tr("Enabled"), this);
    box->setObjectName(QStringLiteral("enabledCheckBox"));
    box->setStyleSheet(QStringLiteral("spacing: 10px"));
    box->setChecked(m_border && m_border->IsEnabled());
    m_enabledCheckBox = box;
    // Connected only now, so building the row fires nothing.
    connect(box, &QCheckBox::stateChanged, this, &AvailableBorderWidget::onBorderEnabledChanged);

    const QString folder = repository && m_border ? repository->GetBorderCompletePath(size, m_border->Name())
                                                  : QString();
    auto *name = new QLabel(m_border ? m_border->Name() : QString(), this);
    name->setObjectName(QStringLiteral("nameLabel"));

    auto *horizontalPreview = new QToolButton(this);
    horizontalPreview->setObjectName(QStringLiteral("horizontalPreview"));
    auto *verticalPreview = new QToolButton(this);
    verticalPreview->setObjectName(QStringLiteral("verticalPreview"));
    if (m_border) {
        setupBorderPreview(horizontalPreview, FileSystemHelper::PathCombine(folder, m_border->HorizontalImagePath()));
        setupBorderPreview(verticalPreview, FileSystemHelper::PathCombine(folder, m_border->VerticalImagePath()));
    }

    auto *edit = new QPushButton(this);
    edit->setObjectName(QStringLiteral("editButton"));
    edit->setStyleSheet(StationStyle::IconButtonSheet(StationStyle::RowButton, StationStyle::PageBackground));
    edit->setMaximumSize(32, 32);
    edit->setIcon(QIcon(QStringLiteral(":/images/Edit200.png")));
    edit->setIconSize(QSize(32, 32));
    edit->setToolTip(tr("Edit"));
    connect(edit, &QPushButton::clicked, this, &AvailableBorderWidget::onEditButtonClicked);

    auto *remove = new QPushButton(this);
    remove->setObjectName(QStringLiteral("removeButton"));
    remove->setStyleSheet(
        StationStyle::IconButtonSheet(StationStyle::RowButton, StationStyle::PageBackground, StationStyle::DangerPressed));
    remove->setMaximumSize(32, 32);
    remove->setIcon(QIcon(QStringLiteral(":/images/Delete200.png")));
    remove->setIconSize(QSize(32, 32));
    remove->setToolTip(tr("Remove"));
    connect(remove, &QPushButton::clicked, this, &AvailableBorderWidget::onRemoveButtonClicked);

    layout->addWidget(box);
    layout->addWidget(name);
    layout->addWidget(horizontalPreview);
    layout->addWidget(verticalPreview);
    layout->addWidget(edit);
    layout->addWidget(remove);
}

AvailableBorderWidget::~AvailableBorderWidget()
{
    qDebug() << "AvailableBorderWidget::~AvailableBorderWidget";
}

void AvailableBorderWidget::addToButtonGroup(QButtonGroup *group)
{
    if (group)
        group->addButton(m_enabledCheckBox, -1);
}

void AvailableBorderWidget::uncheckBorder()
{
    if (m_border)
        m_border->SetEnabled(false);
    showRecordState();
}

void AvailableBorderWidget::showRecordState()
{
    const QSignalBlocker blocker(m_enabledCheckBox);
    m_enabledCheckBox->setChecked(m_border && m_border->IsEnabled());
}

void AvailableBorderWidget::setupBorderPreview(QToolButton *button, const QString &path)
{
    if (!button)
        return;
    button->setStyleSheet(QStringLiteral("border: none; background-color: %1").arg(QLatin1String(StationStyle::PageBackground)));
    const QPixmap pixmap(path);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(SizeUtils::GetInnerSize(DoubleSize(pixmap.size()), DoubleSize(45, 45)).toQSize());
    button->setFixedSize(45, 45);
}

void AvailableBorderWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void AvailableBorderWidget::onBorderEnabledChanged(int state)
{
    qDebug() << "AvailableBorderWidget::onBorderEnableChanged " << state;
    if (m_border)
        m_border->SetEnabled(state == Qt::Checked);
    emit borderEnabledChange(m_enabledCheckBox, state == Qt::Checked);
}

void AvailableBorderWidget::onEditButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "AvailableBorderWidget::onEditButtonClicked";
    emit editButtonClicked(m_border);
}

void AvailableBorderWidget::onRemoveButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "AvailableBorderWidget::onRemoveButtonClicked";
    emit removeButtonClicked(m_border);
}
