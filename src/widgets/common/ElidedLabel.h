#pragma once

#include <QLabel>

// A one-line label that takes the width its layout gives it, not the width
// of its text, and shows a text too long for it elided ("Name…"), never
// cut off; text() stays the whole text, which is also the tooltip.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // The text as shown at the label's present width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
