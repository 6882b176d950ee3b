#pragma once

#include <QLabel>

// A one-line label for texts that can be longer than the room it has (names,
// versions, states): it takes the width its layout gives it, not the width
// of its text, and shows a text too long for it shortened with an ellipsis,
// never cut off. text() stays the whole text, which is also the tooltip;
// ShownText() is what is drawn at the present width. Names keep their start
// and their end readable with Qt::ElideMiddle.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString &text = QString(), QWidget *parent = nullptr,
                         Qt::TextElideMode mode = Qt::ElideRight);

    // The text as shown at the label's present width.
    QString ShownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    Qt::TextElideMode m_mode;
};
