/*
 * Main window that shows one PrinterDashboardLineWidget row per printer from the IZovManager. The
 * rows are rebuilt by refreshPrinters at construction and on every printersChanged signal. Pause
 * and Play set m_printingPaused, update the status label and buttons through setDisplay, and ask
 * LMApplication to pause or resume; refreshPrinters reads the same flag, so a rebuild keeps the
 * paused display. Buttons and row clicks open modal dialogs with exec(). Dropped files are turned
 * into local paths and handed to OpenOptions from a timer. onClosing empties the application's
 * queue and cancels the manager and the print queue.
 */
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "EventRegistryViewerDialog.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "OptionsContainerDialog.h"
#include "PrinterDashboardLineWidget.h"
#include "QMessageBoxHelper.h"
#include "SoftwareSummaryDialog.h"
#include "StationStyle.h"
#include "WheelGuard.h"
#include "WidgetsHelper.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"
#include "ZovPrinterSummaryDialog.h"

#include <QApplication>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    // For this window and every dialog opened from it.
    WheelGuard::Install();
    // setupUi must run before any ui-> access below, since it creates those widgets.
    ui->setupUi(this);
    ui->btnMinimizeApp->hide();
    ui->btnCloseApp->hide();
    // Many printers scroll inside the column instead of growing the window
    // past its maximum; the column shows the window's own background.
    ui->printersContainer->setAutoFillBackground(false);
    setStyleSheet(StationStyle::MainStyleSheet());
    // The message boxes open without parent: they get the station's look
    // from here, the window that carries it.
    QMessageBoxHelper::SetStyleSheet(StationStyle::MessageBoxStyleSheet());
    StationStyle::FadeDisabledIcons(this);
    setAcceptDrops(true);
    resize(960, 540);
    // Called once directly so the rows and status exist at start; the connection below covers
    // every later change.
    refreshPrinters();
    if (LMApplication *app = LMApplication::getLMApplication()) {
        if (IZovManager *manager = app->GetZovManager())
            connect(manager, &IZovManager::printersChanged, this, &MainWindow::refreshPrinters);
    }
}

MainWindow::~MainWindow()
{
    qDebug() << "MainWindow::~MainWindow";
    delete ui;
}

void MainWindow::setDisplay(Display display)
{
    // Each state sets the label and enables at most one of Pause and Play, so the operator can
    // only switch to the other state; NoPrinter disables both.
    switch (display) {
    case Display::Running:
        ui->lblLmStatus->setText(tr("Running"));
        ui->btnPause->setEnabled(true);
        ui->btnPlay->setEnabled(false);
        break;
    case Display::Stopped:
        ui->lblLmStatus->setText(tr("Stopped"));
        ui->btnPause->setEnabled(false);
        ui->btnPlay->setEnabled(true);
        break;
    case Display::NoPrinter:
        ui->lblLmStatus->setText(tr("No printers detected"));
        ui->btnPause->setEnabled(false);
        ui->btnPlay->setEnabled(false);
        break;
    }
}

void MainWindow::refreshPrinters()
{
    qDebug() << "MainWindow::refreshPrinters";
    // Empties the column first, rows and trailing spacer alike, so repeated refreshes do not pile
    // up rows.
    WidgetsHelper::ClearLayout(ui->printersLayout);

    LMApplication *app = LMApplication::getLMApplication();
    IZovManager *manager = app ? app->GetZovManager() : nullptr;
    // A missing application or manager gives an empty list, which leads to the NoPrinter display.
    const QList<ZovPrinter *> printers = manager ? manager->GetPrinters() : QList<ZovPrinter *>();

    // Printers never leave the manager's list, so after Pause the list is
    // never empty: the stopped display stays until Play.
    if (printers.isEmpty())
        setDisplay(Display::NoPrinter);
    else
        setDisplay(m_printingPaused ? Display::Stopped : Display::Running);

    for (ZovPrinter *printer : printers) {
        // Created without a parent; addWidget below reparents it to the column's widget, which
        // then owns it.
        auto *row = new PrinterDashboardLineWidget(printer);
        // Queued: the details dialog runs its own event loop, during which a
        // refresh may delete this row.
        connect(row, &PrinterDashboardLineWidget::clicked, this, &MainWindow::onPrinterClicked, Qt::QueuedConnection);
        ui->printersLayout->addWidget(row);
    }
    // The expanding spacer after the last row keeps the rows packed at the top.
    ui->printersLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void MainWindow::OpenOptions(QStringList files)
{
    qDebug() << "MainWindow::OpenOptions";
    // exec() blocks until the dialog closes; files is empty when opened from a button and holds
    // the dropped paths after a drop.
    OptionsContainerDialog dialog(files, this);
    dialog.exec();
}

void MainWindow::OpenPrinterSummaryPopup(ZovPrinter *printer)
{
    qDebug() << "MainWindow::OpenPrinterSummaryPopup";
    ZovPrinterSummaryDialog dialog(printer, this);
    dialog.exec();
}

void MainWindow::onPrinterClicked(ZovPrinter *printer)
{
    qDebug() << "MainWindow::onPrinterClicked";
    OpenPrinterSummaryPopup(printer);
}

void MainWindow::on_btnOpenOptions_clicked()
{
    qDebug() << "MainWindow::on_btnOpenOptions_clicked";
    OpenOptions();
}

// Same as the options button: opens the options dialog with no files.
void MainWindow::on_btnOpenPrints_clicked()
{
    qDebug() << "MainWindow::on_btnOpenPrints_clicked";
    OpenOptions();
}

void MainWindow::on_btnOpenSoftwareSummary_clicked()
{
    qDebug() << "MainWindow::on_btnOpenSoftwareSummary_clicked";
    SoftwareSummaryDialog dialog(this);
    dialog.exec();
}

void MainWindow::on_btnOpenEventRegistry_clicked()
{
    qDebug() << "MainWindow::on_btnOpenEventRegistry_clicked";
    EventRegistryViewerDialog dialog(this);
    dialog.exec();
}

void MainWindow::on_btnPause_clicked()
{
    qDebug() << "MainWindow::on_btnPause_clicked";
    // The flag is set before anything else so any later refreshPrinters shows Stopped rather than
    // Running.
    m_printingPaused = true;
    setDisplay(Display::Stopped);
    if (LMApplication *app = LMApplication::getLMApplication())
        app->PausePrinting();
}

void MainWindow::on_btnPlay_clicked()
{
    qDebug() << "MainWindow::on_btnPlay_clicked";
    // Cleared so later refreshes show Running again, provided printers exist.
    m_printingPaused = false;
    setDisplay(Display::Running);
    if (LMApplication *app = LMApplication::getLMApplication())
        app->ResumePrinting();
}

void MainWindow::on_btnMinimizeApp_clicked()
{
    qDebug() << "MainWindow::on_btnMinimizeApp_clicked";
    setWindowState(Qt::WindowMinimized);
}

void MainWindow::on_btnCloseApp_clicked()
{
    qDebug() << "MainWindow::on_btnCloseApp_clicked";
    close();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    qDebug() << "MainWindow::dragEnterEvent";
    // No drop while a modal dialog is open: a second one must not stack on it.
    if (event->mimeData()->hasUrls() && !QApplication::activeModalWidget())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    qDebug() << "MainWindow::dropEvent";
    // Every URL is added, including non-file ones, for which toLocalFile gives an empty string.
    QStringList files;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        qDebug() << "MainWindow::dropEvent Dropped file:" << path;
        files << path;
    }
    // Accepting tells the source the drop succeeded, before the dialog is scheduled.
    event->acceptProposedAction();
    // The modal dialog opens from the event loop, after the drop has ended.
    QTimer::singleShot(s_dropDelayMilliseconds, Qt::PreciseTimer, this, [this, files] { OpenOptions(files); });
}

// Runs nothing without an application; otherwise the queue is cleaned first, then the manager and
// the print queue are cancelled, each skipped when null.
void MainWindow::onClosing()
{
    qDebug() << "MainWindow::onClosing";
    LMApplication *app = LMApplication::getLMApplication();
    if (!app)
        return;
    app->CleanQueue();
    if (IZovManager *manager = app->GetZovManager())
        manager->Cancel();
    if (ZovPrintQueue *queue = app->GetPrintQueue())
        queue->Cancel();
}
