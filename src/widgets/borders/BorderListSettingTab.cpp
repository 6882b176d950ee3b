#include "BorderListSettingTab.h"

#include "StationStyle.h"

#include "AvailableBorderWidget.h"
#include "BorderModel.h"
#include "EditBorderDialog.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "QMessageBoxHelper.h"
#include "WidgetsHelper.h"
#include "ZovPrinter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <memory>

BorderListSettingTab::BorderListSettingTab(const BorderServices &services, bool partialMatte, QWidget *parent)
    : ISettingTab(parent)
    , m_services(services)
    , m_partialMatte(partialMatte)
{
    qDebug() << (partialMatte ? "PartialMatteSettingsTab::PartialMatteSettingsTab"
                              : "BordersSettingTab::BordersSettingTab");

    auto *pageLayout = new QVBoxLayout(this);
    auto *inner = new QVBoxLayout();
    pageLayout->addLayout(inner);

    auto *top = new QHBoxLayout();
    top->setAlignment(Qt::AlignLeft);
    top->addWidget(new QLabel(tr("Select Print Size"), this));
    m_printSizeCombo = new QComboBox(this);
    m_printSizeCombo->setObjectName(QStringLiteral("printSizeCombo"));
    // Room for the longest size name ("4x6_2IN"), whichever sizes are listed.
    m_printSizeCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_printSizeCombo->setMinimumContentsLength(8);
    top->addWidget(m_printSizeCombo);
    inner->addLayout(top);
    populateFormats();
    // Connected once filled, so the initial empty entry fires nothing.
    connect(m_printSizeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BorderListSettingTab::onPrintSizeComboChanged);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(StationStyle::ContentBoxSheet());
    auto *content = new QWidget(scroll);
    m_bordersLayout = new QVBoxLayout(content);
    m_bordersLayout->setAlignment(Qt::AlignTop);
    scroll->setWidget(content);
    inner->addWidget(scroll);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(false);

    auto *bottom = new QHBoxLayout();
    auto *back = new QPushButton(this);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(QIcon(QStringLiteral(":/images/Back200.png")));
    back->setIconSize(QSize(32, 32));
    back->setToolTip(tr("Back"));
    connect(back, &QPushButton::clicked, this, &BorderListSettingTab::onCloseButtonClicked);
    bottom->addWidget(back);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_addButton = new QPushButton(this);
    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_addButton->setIcon(QIcon(QStringLiteral(":/images/Download200.png")));
    m_addButton->setIconSize(QSize(32, 32));
    m_addButton->setToolTip(tr("Add"));
    m_addButton->setEnabled(false);
    connect(m_addButton, &QPushButton::clicked, this, &BorderListSettingTab::onAddBorderButtonClicked);
    bottom->addWidget(m_addButton);
    inner->addLayout(bottom);
}

BorderListSettingTab::~BorderListSettingTab() = default;

bool BorderListSettingTab::isPageKind(const BorderModel *border) const
{
    return border && border->IsPartialMattePattern() == m_partialMatte;
}

QString BorderListSettingTab::removalQuestion() const
{
    return m_partialMatte ? tr("Are you sure you want to remove this pattern?")
                          : tr("Are you sure you want to remove this border?");
}

void BorderListSettingTab::populateFormats()
{
    QList<ZovEnums::ZovMediaSize> sizes;
    const LMRepository::BordersMap *map = m_services.Repository ? m_services.Repository->GetBorders() : nullptr;
    if (map && m_services.Printers) {
        // Printers that stopped answering stay in the list: their sizes count.
        for (const ZovPrinter *printer : m_services.Printers->GetPrinters()) {
            for (const ZovEnums::ZovMediaSize size : printer->GetSupportedMediaSizes()) {
                if (m_partialMatte && ZovEnums::IsDuplex(size))
                    continue;
                if (map->contains(size) && !sizes.contains(size))
                    sizes.append(size);
            }
        }
    }
    std::sort(sizes.begin(), sizes.end());

    m_printSizeCombo->addItem(QString(), -1);
    for (const ZovEnums::ZovMediaSize size : std::as_const(sizes))
        m_printSizeCombo->addItem(ZovEnums::ZovMediaSizeToString(size), int(size));
}

void BorderListSettingTab::onPrintSizeComboChanged(int index)
{
    qDebug() << "BorderListSettingTab::onPrintSizeComboChanged" << index;
    m_mediaSize = m_printSizeCombo->itemData(index, Qt::UserRole).toInt();
    clearRows();
    if (m_mediaSize != -1)
        loadRows();
    m_addButton->setEnabled(m_mediaSize != -1);
}

void BorderListSettingTab::clearRows()
{
    // The old rows go at the next turn of the event loop: their boxes leave
    // the group now, so no click reaches a row that is on its way out.
    for (AvailableBorderWidget *row : std::as_const(m_rows))
        m_buttonGroup->removeButton(row->EnabledBox());
    m_rows.clear();
    WidgetsHelper::ClearLayout(m_bordersLayout);
}

void BorderListSettingTab::loadRows()
{
    if (!m_services.Repository || !m_services.Repository->GetBorders() || m_mediaSize == -1)
        return;
    const ZovEnums::ZovMediaSize size = ZovEnums::ZovMediaSize(m_mediaSize);
    QWidget *content = m_bordersLayout->parentWidget();
    for (BorderModel *border : m_services.Repository->GetBorders()->value(size)) {
        if (!isPageKind(border))
            continue;
        auto *row = new AvailableBorderWidget(border, size, m_services.Repository, content);
        row->addToButtonGroup(m_buttonGroup);
        connect(row, &AvailableBorderWidget::editButtonClicked, this, &BorderListSettingTab::onEditButtonClicked);
        connect(row, &AvailableBorderWidget::removeButtonClicked, this, &BorderListSettingTab::onRemoveButtonClicked);
        connect(row, &AvailableBorderWidget::borderEnabledChange, this, &BorderListSettingTab::onBorderButtonToggled);
        m_bordersLayout->addWidget(row);
        m_rows.append(row);
    }
}

void BorderListSettingTab::reloadRows()
{
    clearRows();
    loadRows();
}

void BorderListSettingTab::onBorderButtonToggled(QAbstractButton *button, bool checked)
{
    qDebug() << "BorderListSettingTab::onBorderButtonToggled" << checked;
    if (!m_services.Repository || !m_services.Repository->GetBorders() || m_mediaSize == -1)
        return;

    // The states as they were before this click (the row has already stored
    // the new one), to put back when the save fails.
    QList<QPair<AvailableBorderWidget *, bool>> before;
    for (AvailableBorderWidget *row : std::as_const(m_rows)) {
        const bool clicked = row->EnabledBox() == button;
        before.append({row, clicked ? !checked : row->Border()->IsEnabled()});
    }
    if (checked) {
        for (AvailableBorderWidget *row : std::as_const(m_rows)) {
            if (row->EnabledBox() != button && row->Border()->IsEnabled())
                row->uncheckBorder();
        }
    }

    const ZovEnums::ZovMediaSize size = ZovEnums::ZovMediaSize(m_mediaSize);
    if (!m_services.Repository->SaveBorders(m_services.Repository->GetBorders()->value(size), size)) {
        for (const auto &entry : std::as_const(before)) {
            entry.first->Border()->SetEnabled(entry.second);
            entry.first->showRecordState();
        }
        QMessageBoxHelper::ShowSimpleAlert(tr("The borders could not be saved"));
    }
}

void BorderListSettingTab::onEditButtonClicked(BorderModel *border)
{
    qDebug() << "BorderListSettingTab::onEditButtonClicked";
    if (!border || m_mediaSize == -1)
        return;
    EditBorderDialog dialog(border, ZovEnums::ZovMediaSize(m_mediaSize), m_services.Repository, this);
    if (dialog.exec() == QDialog::Accepted)
        reloadRows();
}

void BorderListSettingTab::onAddBorderButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "BorderListSettingTab::onAddBorderButtonClicked";
    if (m_mediaSize == -1 || !m_services.Repository)
        return;
    // Borders and patterns share the size's file, which holds a bounded
    // number of them: past it the next start could not read the file.
    const LMRepository::BordersMap *borders = m_services.Repository->GetBorders();
    if (borders && borders->value(ZovEnums::ZovMediaSize(m_mediaSize)).size() >= LMRepository::s_maxBordersPerSize) {
        QMessageBoxHelper::ShowSimpleAlert(tr("This format already has %1 borders and patterns, the most it can "
                                              "hold. Remove one to add another.")
                                               .arg(LMRepository::s_maxBordersPerSize));
        return;
    }
    // So do all formats together: a start reads them all.
    if (m_services.Repository->BordersInAll() >= LMRepository::s_maxBordersInAll) {
        QMessageBoxHelper::ShowSimpleAlert(tr("The formats already have %1 borders and patterns together, the most "
                                              "the station holds. Remove one of any format to add another.")
                                               .arg(LMRepository::s_maxBordersInAll));
        return;
    }
    auto record = std::make_unique<BorderModel>(QString(), nullptr);
    record->SetIsPartialMattePattern(m_partialMatte);
    EditBorderDialog dialog(record.get(), ZovEnums::ZovMediaSize(m_mediaSize), m_services.Repository, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The editor put the record into the size's list: the map owns it.
        record.release();
        reloadRows();
    }
}

void BorderListSettingTab::onRemoveButtonClicked(BorderModel *border)
{
    qDebug() << "BorderListSettingTab::onRemoveButtonClicked";
    LMRepository *repository = m_services.Repository;
    if (!border || m_mediaSize == -1 || !repository || !repository->GetBorders())
        return;
    if (QMessageBoxHelper::ShowYesNoDialog(removalQuestion()) != QMessageBox::Yes)
        return;

    const ZovEnums::ZovMediaSize size = ZovEnums::ZovMediaSize(m_mediaSize);
    LMRepository::BordersMap *map = repository->GetBorders();
    const QList<BorderModel *> original = map->value(size);
    QList<BorderModel *> list = original;
    list.removeAll(border);
    // The map changes first, so whoever follows bordersChanged() sees the
    // list without the record.
    map->insert(size, list);
    if (!repository->SaveBorders(list, size)) {
        map->insert(size, original);
        QMessageBoxHelper::ShowSimpleAlert(tr("The borders could not be saved"));
        return;
    }
    // Only once the list without it is saved do the images go.
    if (!repository->DeleteBorderFromFileSystem(border, size))
        qWarning() << "BorderListSettingTab::onRemoveButtonClicked folder not removed for" << border->Name();
    border->deleteLater();
    reloadRows();
}

void BorderListSettingTab::onCloseButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "BorderListSettingTab::onCloseButtonClicked";
    emit closeOptionsPopup();
}
