#pragma once

#include <QLabel>

// A label that paints nothing (keeps its place in a layout).
class FixedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FixedLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit FixedLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void paintEvent(QPaintEvent *event) override;
};
