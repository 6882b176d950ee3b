#pragma once

#include <QLabel>

// A label whose font follows its size: on every resize the point size goes
// down while the word-wrapped text is taller than the label and up while the
// next size still fits, between 1 and s_maximumPointSize points.
class StretchedLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int s_maximumPointSize = 72;

    explicit StretchedLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit StretchedLabel(const QString &text, QWidget *parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool fits(const QFont &font, const QRect &area) const;
};
