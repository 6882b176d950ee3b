/*
 * Builds the wait box: a word-wrapped message at the top and a progress bar below it, in a fixed
 * 200 x 80 frameless window that blocks input to all other windows while it is shown.
 */
#include "PleaseWaitDialog.h"

#include "StationStyle.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

PleaseWaitDialog::PleaseWaitDialog(QString message, QWidget *parent)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    Q_UNUSED(parent);
    setObjectName(QStringLiteral("PleaseWaitDialog"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(200, 80);
    // Without a parent nothing is inherited: the box carries the station's look itself.
    setStyleSheet(StationStyle::MainStyleSheet() + StationStyle::WindowRule(QStringLiteral("PleaseWaitDialog")));

    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(message, this);
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    auto *bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("progressBar"));
    bar->setMinimum(0);
    // Both limits at 0 make the bar a busy indicator, with no value to update.
    bar->setMaximum(0);
    layout->addWidget(label, 1, Qt::AlignTop);
    // With stretch factors 1 and 5, the bar's row takes most of the spare height.
    layout->addWidget(bar, 5, Qt::AlignCenter);
}

PleaseWaitDialog::~PleaseWaitDialog()
{
    qDebug() << "PleaseWaitDialog::~PleaseWaitDialog";
}
