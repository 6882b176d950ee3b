#pragma once

#include <QMainWindow>
#include <QStringList>

class ZovPrinter;

namespace Ui {
class MainWindow;
}

// The station's one top-level window: a coloured row per printer, the print
// status with Pause and Play, and the buttons that open the options dialog,
// the software summary and the event registry. Image files dropped on it go
// to the options dialog's prints tab.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The delay between a drop and the opening of the options dialog.
    static constexpr int s_dropDelayMilliseconds = 50;

public slots:
    void OpenOptions(QStringList files = QStringList());
    void OpenPrinterSummaryPopup(ZovPrinter *printer);
    // Runs once while the program quits (connected to aboutToQuit).
    void onClosing();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void refreshPrinters();
    void onPrinterClicked(ZovPrinter *printer);

    void on_btnOpenOptions_clicked();
    void on_btnOpenPrints_clicked();
    void on_btnOpenSoftwareSummary_clicked();
    void on_btnOpenEventRegistry_clicked();
    void on_btnPause_clicked();
    void on_btnPlay_clicked();
    void on_btnMinimizeApp_clicked();
    void on_btnCloseApp_clicked();

private:
    enum class Display { Running, Stopped, NoPrinter };
    void setDisplay(Display display);

    Ui::MainWindow *ui;
    // Set by Pause, cleared by Play: the operator stopped the sending.
    bool m_printingPaused = false;
};
