#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QSlider;

// A horizontal slider with a title on its left and its value on its right,
// its groove filled with a colour. The value label shows the slider's value
// divided by the divide factor (gamma is edited in hundredths).
class ColoredSlider : public QWidget
{
    Q_OBJECT

public:
    ColoredSlider(const QString &color, const QString &title, int min, int max, int value,
                  QWidget *parent = nullptr);
    ColoredSlider(const QString &color, const QString &title, QWidget *parent = nullptr);
    ~ColoredSlider() override;

    int Value() const;
    void SetValue(int value);
    // Range, value and divide factor at once; the label follows.
    void Reset(int min, int max, int value, int divideFactor);
    void SetDivideFactor(int divideFactor);
    int DivideFactor() const { return m_divideFactor; }

    // What a column of sliders shares, so that their grooves stand one under
    // the other: the width the title needs, the width the widest value of
    // the current range needs, and both set at once for this slider.
    int TitleWidthHint() const;
    int ValueWidthHint() const;
    void SetColumnWidths(int titleWidth, int valueWidth);

    QString Title() const;
    QString ValueText() const;
    QSlider *Slider() const { return m_slider; }

signals:
    void valueChanged(int value);
    void sliderReleased();

private slots:
    void onSliderValueChanged(int value);
    void onSliderReleased();

private:
    void updateValueLabel();
    QString valueText(int value) const;

    QLabel *m_titleLabel = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_valueLabel = nullptr;
    int m_divideFactor = 1;
};
