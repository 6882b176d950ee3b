#pragma once

#include <QLabel>
#include <QString>

// A one-line label for names that can be longer than the room it has: the
// name is shortened with an ellipsis (in the middle by default, so that its
// start and its end stay readable) and the whole name is its tooltip. It
// never asks for more width than an ellipsis.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr, Qt::TextElideMode mode = Qt::ElideMiddle);

    // The whole text; text() is what is shown.
    QString FullText() const { return m_fullText; }
    void SetFullText(const QString &text);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateShownText();

    QString m_fullText;
    Qt::TextElideMode m_mode;
};
