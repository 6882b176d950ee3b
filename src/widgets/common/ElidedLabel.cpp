#include "ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent, Qt::TextElideMode mode)
    : QLabel(parent)
    , m_fullText(text)
    , m_mode(mode)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setToolTip(m_fullText);
    QLabel::setText(m_fullText);
}

void ElidedLabel::SetFullText(const QString &text)
{
    m_fullText = text;
    setToolTip(m_fullText);
    updateShownText();
}

QSize ElidedLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    hint.setWidth(fontMetrics().horizontalAdvance(QChar(0x2026)) + margins.left() + margins.right());
    return hint;
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateShownText();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A style sheet can change the font and the padding after construction.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateShownText();
}

void ElidedLabel::updateShownText()
{
    const QString shown = fontMetrics().elidedText(m_fullText, m_mode, qMax(0, contentsRect().width()));
    if (shown != text())
        QLabel::setText(shown);
}
