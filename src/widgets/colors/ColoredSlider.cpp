/*
 * Builds one slider row: a title label, a QSlider whose groove is painted in the given colour, and
 * a value label kept in step with the slider. Positions stay integers, while the value label shows
 * the position divided by the divide factor, so a shown value can be fractional. The widget's own
 * signals pass on the inner slider's valueChanged and sliderReleased. The width hints and
 * SetColumnWidths let a caller give several rows equal label columns.
 */
#include "ColoredSlider.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QtDebug>

ColoredSlider::ColoredSlider(const QString &color, const QString &title, int min, int max, int value,
                             QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);

    m_titleLabel = new QLabel(title, this);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("coloredSliderSlider"));
    m_slider->setStyleSheet(QStringLiteral("QSlider { background: transparent; } "
                                           "QSlider::groove:horizontal { height: 10px; margin: 2px 0; "
                                           "background: %1; } "
                                           "QSlider::handle:horizontal { background: white; width: 24px; "
                                           "border-radius: 2px; margin: -4px 0; }")
                                .arg(color));
    m_valueLabel = new QLabel(this);
    // The stretches 1, 4 and 1 give the slider four times each label's share of spare room, until
    // SetColumnWidths fixes the label widths.
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_slider, 4);
    layout->addWidget(m_valueLabel, 1);

    // Range and value are set before the connections, so the initial value emits nothing through
    // this widget; the explicit updateValueLabel below fills the label instead.
    m_slider->setMinimum(min);
    m_slider->setMaximum(max);
    m_slider->setValue(value);
    connect(m_slider, &QSlider::valueChanged, this, &ColoredSlider::onSliderValueChanged);
    connect(m_slider, &QSlider::sliderReleased, this, &ColoredSlider::onSliderReleased);
    m_divideFactor = 1;
    updateValueLabel();
}

ColoredSlider::ColoredSlider(const QString &color, const QString &title, QWidget *parent)
    : ColoredSlider(color, title, 0, 100, 0, parent)
{
}

ColoredSlider::~ColoredSlider()
{
    qDebug() << "ColoredSlider::~ColoredSlider";
}

int ColoredSlider::Value() const
{
    return m_slider->value();
}

void ColoredSlider::SetValue(int value)
{
    m_slider->setValue(value);
}

void ColoredSlider::Reset(int min, int max, int value, int divideFactor)
{
    // setMinimum and setMaximum can clamp the current value, and any change emits valueChanged,
    // which relabels with the old factor; the final updateValueLabel redraws the label with the
    // new one.
    m_slider->setMinimum(min);
    m_slider->setMaximum(max);
    m_slider->setValue(value);
    // A factor of zero or below becomes 1, so valueText never divides by zero.
    m_divideFactor = divideFactor > 0 ? divideFactor : 1;
    updateValueLabel();
}

void ColoredSlider::SetDivideFactor(int divideFactor)
{
    m_divideFactor = divideFactor > 0 ? divideFactor : 1;
    updateValueLabel();
}

QString ColoredSlider::Title() const
{
    return m_titleLabel->text();
}

QString ColoredSlider::ValueText() const
{
    return m_valueLabel->text();
}

int ColoredSlider::TitleWidthHint() const
{
    // Polishing first applies the style and font, so the hint measures the text as it will be
    // drawn.
    m_titleLabel->ensurePolished();
    return m_titleLabel->sizeHint().width();
}

int ColoredSlider::ValueWidthHint() const
{
    m_valueLabel->ensurePolished();
    const QFontMetrics metrics = m_valueLabel->fontMetrics();
    int widest = 0;
    // Measures every position of the range, one text each. For example, a range of 0 to 250 with
    // factor 100 measures "0" through "2.5", and the widest text wins.
    for (int value = m_slider->minimum(); value <= m_slider->maximum(); ++value)
        widest = qMax(widest, metrics.horizontalAdvance(valueText(value)));
    // The label's own room around its text.
    const int around = m_valueLabel->sizeHint().width() - metrics.horizontalAdvance(m_valueLabel->text());
    // The label's hint less its current text width is the room it keeps around any text; it is
    // clamped at zero so it never shrinks the result.
    return widest + qMax(0, around);
}

void ColoredSlider::SetColumnWidths(int titleWidth, int valueWidth)
{
    m_titleLabel->setFixedWidth(titleWidth);
    m_valueLabel->setFixedWidth(valueWidth);
}

QString ColoredSlider::valueText(int value) const
{
    // The 'g' format with 6 significant digits drops trailing zeros: position 150 shows "1.5" with
    // factor 100 and "150" with factor 1.
    return QString::number(double(value) / m_divideFactor, 'g', 6);
}

void ColoredSlider::updateValueLabel()
{
    m_valueLabel->setText(valueText(m_slider->value()));
}

void ColoredSlider::onSliderValueChanged(int value)
{
    // The label is updated before the signal, so a receiver that reads ValueText already sees the
    // new text.
    updateValueLabel();
    emit valueChanged(value);
}

void ColoredSlider::onSliderReleased()
{
    qDebug() << "ColoredSlider::onSliderReleased";
    emit sliderReleased();
}
