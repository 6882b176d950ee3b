/*
 * resizeEvent shrinks the font and then grows it, one point at a time, testing each step with
 * fits, and calls setFont once at the end.
 */
#include "StretchedLabel.h"

#include <QDebug>
#include <QFontMetrics>
#include <QResizeEvent>

StretchedLabel::StretchedLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
    // With the Ignored policy, the layout decides the size and the font adapts to it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

StretchedLabel::StretchedLabel(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

bool StretchedLabel::fits(const QFont &font, const QRect &area) const
{
    // Only the height is compared, because wrapping holds the text to the area's width.
    const QRect needed = QFontMetrics(font).boundingRect(area, Qt::TextWordWrap | int(alignment()), text());
    return needed.height() <= area.height();
}

void StretchedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);

    const QRect area = contentsRect();
    QFont current = font();
    // A font set in pixels reports pointSize -1, so it starts at 1 point.
    int size = qBound(1, current.pointSize() > 0 ? current.pointSize() : 1, s_maximumPointSize);
    current.setPointSize(size);

    while (!fits(current, area) && size > 1) {
        --size;
        current.setPointSize(size);
    }
    if (size == 1 && !fits(current, area))
        qDebug() << "Font cannot be made smaller!";

    // For example, if 12 points is too tall and 10 fits, growing tries 11, which fails, and 10 is
    // set.
    while (size < s_maximumPointSize) {
        QFont bigger = current;
        bigger.setPointSize(size + 1);
        if (!fits(bigger, area))
            break;
        ++size;
        current = bigger;
    }
    setFont(current);
}
