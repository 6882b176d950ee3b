/*
 * Builds a frameless secondary dialog that shows the event registry as plain text in a read-only
 * view, with a back button under it that closes the dialog. The file is read once, in the
 * constructor, so events recorded while the dialog is open do not appear until it is built again.
 */
#include "EventRegistryViewerDialog.h"

#include "EventRegistry.h"
#include "WidgetsHelper.h"

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

EventRegistryViewerDialog::EventRegistryViewerDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    WidgetsHelper::SetUpSecondaryDialog(this, QStringLiteral("EventRegistryViewerDialog"));

    auto *outer = new QVBoxLayout(this);
    auto *inner = new QVBoxLayout;
    auto *title = new QLabel(tr("Event registry"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    inner->addWidget(title);
    auto *view = new QTextEdit(this);
    view->setObjectName(QStringLiteral("txtRegistry"));
    view->setReadOnly(true);
    // The registry is plain text: a line that looks like markup stays as it is.
    // Read from the same file the registry writes to.
    view->setPlainText(ReadRegistry(EventRegistry::GetFilePath()));
    inner->addWidget(view);
    outer->addLayout(inner);

    QPushButton *back = WidgetsHelper::BackButton(QStringLiteral("btnBack"), this);
    // Not auto-default: the button taking the focus does not make it the dialog's default, so
    // Return alone does not close the dialog.
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &EventRegistryViewerDialog::onCloseButtonClicked);
    outer->addLayout(WidgetsHelper::BackBar(back));
}

QString EventRegistryViewerDialog::ReadRegistry(const QString &path)
{
    QFile file(path);
    // No file yet means no event recorded yet.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

EventRegistryViewerDialog::~EventRegistryViewerDialog()
{
    qDebug() << "EventRegistryViewerDialog::~EventRegistryViewerDialog";
}

void EventRegistryViewerDialog::onCloseButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "EventRegistryViewerDialog::onCloseButtonClicked";
    close();
}
