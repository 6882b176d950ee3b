#include "PrinterDashboardLineWidget.h"

#include "LMApplication.h"
#include "LMRepository.h"
#include "SettingsModel.h"
#include "ZovEnums.h"
#include "ZovPrinter.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

// Black text on the row's light colour; `padding` around it.
QLabel *makeLabel(QWidget *parent, const QString &name, const char *padding = "5px")
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: black; padding: %1;").arg(QLatin1String(padding)));
    return label;
}

int warningThreshold()
{
    LMApplication *app = LMApplication::getLMApplication();
    LMRepository *repository = app ? app->GetRepository() : nullptr;
    SettingsModel *settings = repository ? repository->GetSettings() : nullptr;
    return settings ? settings->MinRemainingPrintsWarning() : 0;
}

} // namespace

PrinterDashboardLineWidget::PrinterDashboardLineWidget(ZovPrinter *printer, QWidget *parent)
    : QWidget(parent)
    , m_printer(printer)
    , m_model(makeLabel(this, QStringLiteral("lblModel")))
    , m_state(makeLabel(this, QStringLiteral("lblState")))
    , m_media(makeLabel(this, QStringLiteral("lblMedia")))
    , m_remaining(makeLabel(this, QStringLiteral("lblRemaining")))
    // Right under the columns, as close to them as to the row's bottom.
    , m_note(makeLabel(this, QStringLiteral("lblNote"), "0 5px 5px 5px"))
{
    setObjectName(QStringLiteral("PrinterDashboardLineWidget"));
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(m_model, 1);
    columns->addWidget(m_state, 2);
    columns->addWidget(m_media, 1, Qt::AlignRight);
    columns->addWidget(m_remaining, 1, Qt::AlignRight);
    // The note is a sentence: on a line of its own across the whole row,
    // wrapped at its words, it is read whole in every language and leaves
    // the columns where the other rows have them.
    m_note->setWordWrap(true);
    m_note->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(columns);
    layout->addWidget(m_note);
    onPrinterUpdated();
    connect(m_printer, &ZovPrinter::updated, this, &PrinterDashboardLineWidget::onPrinterUpdated);
}

PrinterDashboardLineWidget::~PrinterDashboardLineWidget()
{
    qDebug() << "PrinterDashboardLineWidget::~PrinterDashboardLineWidget";
}

const char *PrinterDashboardLineWidget::StyleFor(int state, int remainingPrints, int threshold)
{
    // From the state shown beside it alone: a printer that works (idle,
    // printing, cooling, in standby) is green, or yellow when its paper runs
    // low; one in error is red. Nothing of an earlier state stays, so a
    // printer that prints again after an error never shows on red.
    if (state >= 1000)
        return s_errorStyle;
    return remainingPrints > threshold ? s_readyStyle : s_lowMediaStyle;
}

void PrinterDashboardLineWidget::onPrinterUpdated()
{
    qDebug() << "PrinterDashboardLineWidget::onPrinterUpdated";
    // The state is read once: its text and its colour are of the same one.
    const ZovEnums::ZovPrinterState state = m_printer->State();
    const int remaining = m_printer->RemainingPrints();
    m_model->setText(m_printer->GetReadableDeviceName());
    m_state->setText(ZovEnums::ZovPrinterStateToString(state));
    m_note->setText(m_printer->Note());
    m_note->setVisible(!m_printer->Note().isEmpty());
    m_media->setText(m_printer->GetReadableInstalledMediaSize());
    m_remaining->setText(QString::number(remaining));
    setStyleSheet(QLatin1String(StyleFor(state, remaining, warningThreshold())));
}

void PrinterDashboardLineWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    qDebug() << "PrinterDashboardLineWidget::mousePressEvent";
    emit clicked(m_printer);
}

void PrinterDashboardLineWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // A plain widget subclass paints its style-sheet background only when it
    // draws the widget primitive itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
