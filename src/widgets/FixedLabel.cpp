/*
 * A QLabel whose paint handler draws nothing, so its text never shows while its size still counts
 * in layouts.
 */
#include "FixedLabel.h"

FixedLabel::FixedLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

FixedLabel::FixedLabel(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
}

void FixedLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
}
