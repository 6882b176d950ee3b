#pragma once

#include <QMainWindow>

class QLabel;

// The station's main window. For now it shows one line per printer (state,
// media, remaining prints); on quit it tidies the print-file folder and asks
// the running printer query and print run to cancel.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

public slots:
    // Runs once while the program quits (connected to aboutToQuit).
    void onClosing();

private slots:
    void refreshPrinters();

private:
    QLabel *m_printers = nullptr;
};
