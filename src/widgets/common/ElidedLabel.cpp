/*
 * Paints a QLabel's text itself, elided to the width of its contents rectangle. The label reports
 * a minimum width of one ellipsis, so a layout can shrink it as far as it needs.
 */
#include "ElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent, Qt::TextElideMode mode)
    : QLabel(text, parent)
    , m_mode(mode)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // An ignored horizontal policy stops the text length from setting the label's width.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    setToolTip(text);
}

QString ElidedLabel::ShownText() const
{
    // qMax keeps the width from going negative before the label has a size.
    return fontMetrics().elidedText(text(), m_mode, qMax(0, contentsRect().width()));
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Never more than an ellipsis wide: the text gives way, not the layout.
    QSize hint = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    hint.setWidth(fontMetrics().horizontalAdvance(QChar(0x2026)) + margins.left() + margins.right());
    return hint;
}

bool ElidedLabel::event(QEvent *event)
{
    // The tooltip follows the text (QLabel has no signal for a new text).
    if (event->type() == QEvent::ToolTip && toolTip() != text())
        setToolTip(text());
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // PE_Widget draws the background that the style or a style sheet gives, because QLabel's own
    // painting is not used.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), ShownText(),
                          foregroundRole());
}
