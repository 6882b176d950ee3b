#pragma once

#include <QWidget>

class QLabel;
class ZovPrinter;

// One row of the main window's printer list: model, state, installed media
// and remaining prints on a colour that tells whether the printer is ready
// (green), low on paper (yellow) or in error (red), always of the state the
// row shows; under them, when the
// printer has one, its note (what the operator must do), wrapped across the
// row. Follows its printer live.
class PrinterDashboardLineWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *s_readyStyle = "background-color:#9AFF7C;";
    static constexpr const char *s_lowMediaStyle = "background-color:#F6FF30;";
    static constexpr const char *s_errorStyle = "background-color:#ff6666;";
    // The printer is not owned; printer objects live as long as the program.
    explicit PrinterDashboardLineWidget(ZovPrinter *printer, QWidget *parent = nullptr);
    ~PrinterDashboardLineWidget() override;

    ZovPrinter *Printer() const { return m_printer; }

    // The row style for a state and remaining prints against the warning
    // threshold: red in error, else green, or yellow at or under the
    // threshold.
    static const char *StyleFor(int state, int remainingPrints, int warningThreshold);

signals:
    void clicked(ZovPrinter *printer);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onPrinterUpdated();

private:
    ZovPrinter *m_printer;
    QLabel *m_model;
    QLabel *m_state;
    QLabel *m_media;
    QLabel *m_remaining;
    QLabel *m_note;
};
