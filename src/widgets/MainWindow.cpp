#include "MainWindow.h"

#include "IZovManager.h"
#include "LMApplication.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include <QDebug>
#include <QLabel>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_printers(new QLabel(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setStyleSheet(QStringLiteral("MainWindow { background: #383838; } QLabel { color: white; padding: 12px; }"));
    m_printers->setObjectName(QStringLiteral("lblPrinters"));
    m_printers->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(m_printers);
    resize(640, 360);
    if (LMApplication *app = LMApplication::getLMApplication()) {
        if (IZovManager *manager = app->GetZovManager())
            connect(manager, &IZovManager::printersQueried, this, &MainWindow::refreshPrinters);
    }
    refreshPrinters();
}

MainWindow::~MainWindow()
{
    qDebug() << "MainWindow::~MainWindow";
}

void MainWindow::refreshPrinters()
{
    LMApplication *app = LMApplication::getLMApplication();
    IZovManager *manager = app ? app->GetZovManager() : nullptr;
    const QList<ZovPrinter *> printers = manager ? manager->GetPrinters() : QList<ZovPrinter *>();
    if (printers.isEmpty()) {
        m_printers->setText(tr("No printer connected"));
        return;
    }
    QStringList lines;
    for (const ZovPrinter *printer : printers) {
        lines << QStringLiteral("%1  %2  %3  %4  %5")
                     .arg(printer->GetReadableDeviceName(), printer->SerialNumber(),
                          ZovEnums::ZovPrinterStateToString(printer->State()),
                          printer->GetReadableInstalledMediaSize(), QString::number(printer->RemainingPrints()));
    }
    m_printers->setText(lines.join(QLatin1Char('\n')));
}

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
