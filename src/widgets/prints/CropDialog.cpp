/*
 * Builds a frameless, fixed-size dialog holding a graphics view of one photo's CropScene and a row
 * of back, reset and save buttons. The scene gets its geometry only in the first resizeEvent, once
 * the view has its laid-out size, and is attached to the view there. Save writes the scene's
 * frame, converted to source pixels, into the PhotoItem and marks the photo as manually cropped.
 * Back asks first whenever the frame was changed.
 */
#include "CropDialog.h"

#include "StationStyle.h"

#include "CropScene.h"
#include "PhotoItem.h"
#include "QMessageBoxHelper.h"

#include <QDebug>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

CropDialog::CropDialog(PhotoItem *item, QWidget *parent)
    : QDialog(parent)
    , m_photoItem(item)
{
    qDebug() << "CropDialog::CropDialog";
    // The scene is made without a parent and given the view as parent below. The view, a child of
    // this dialog, then deletes it.
    m_scene = new CropScene(item, nullptr);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Inside the main window (960 x 540 at most), over which it opens.
    setFixedSize(s_dialogWidth, s_dialogHeight);
    setStyleSheet(StationStyle::WindowRule(QStringLiteral("CropDialog")));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    m_view = new QGraphicsView(this);
    m_view->setObjectName(QStringLiteral("cropView"));
    m_view->setStyleSheet(QStringLiteral("background-color: %1").arg(QLatin1String(StationStyle::WindowBackground)));
    m_view->setFrameShape(QFrame::NoFrame);
    m_scene->setParent(m_view);
    layout->addWidget(m_view, 1);

    auto *buttons = new QHBoxLayout();
    const QString buttonStyle =
        StationStyle::IconButtonSheet(StationStyle::WindowBackground, StationStyle::MainButtonHover);
    // Each button is described by object name, icon resource and slot, so one loop builds all
    // three from left to right.
    const struct
    {
        const char *name;
        const char *icon;
        void (CropDialog::*slot)(bool);
    } buttonList[] = {
        {"backButton", ":/images/Back200.png", &CropDialog::onCancelButtonClicked},
        {"resetButton", ":/images/Reset200.png", &CropDialog::onResetButtonClicked},
        {"saveButton", ":/images/Check200.png", &CropDialog::onSaveButtonClicked},
    };
    for (const auto &entry : buttonList) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        button->setIconSize(QSize(32, 32));
        button->setStyleSheet(buttonStyle);
        // Without autoDefault, Enter does not press whichever of these buttons has focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, entry.slot);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons, 0);
}

CropDialog::~CropDialog()
{
    qDebug() << "CropDialog::~CropDialog";
}

void CropDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    qDebug() << "CropDialog::resizeEvent";
    // Initialize runs only once, so later resize events do not rebuild the picture or the frame.
    if (!m_scene->IsInitialized()) {
        m_scene->Initialize(m_view->size());
        m_view->setScene(m_scene);
    }
}

void CropDialog::saveCrop()
{
    // GetCrop scales the frame from scene pixels back to source-image pixels before it is stored.
    m_photoItem->SetCropRect(m_scene->GetCrop());
    m_photoItem->SetIsManualCropped(true);
}

void CropDialog::onSaveButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "CropDialog::onSaveButtonClicked";
    saveCrop();
    close();
}

void CropDialog::onResetButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "CropDialog::onResetButtonClicked";
    m_scene->CenterCrop();
}

void CropDialog::onCancelButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "CropDialog::onCancelButtonClicked";
    // An unchanged frame closes at once without asking. CenterCrop never sets the changed flag, so
    // a reset alone does not cause a prompt.
    if (!m_scene->IsCropChanged()) {
        close();
        return;
    }
    // Save stores the frame and closes, and Discard only closes.
    switch (QMessageBoxHelper::ShowSaveDiscardDialog(QStringLiteral("The crop has been modified."),
                                                     QStringLiteral("Do you want to save your changes?"))) {
    case QMessageBox::Save:
        saveCrop();
        close();
        break;
    case QMessageBox::Discard:
        close();
        break;
    // Any other answer leaves the crop dialog open with the frame as it is.
    default:
        break;
    }
}
