#pragma once

#include <QObject>

class QWidget;

// Input widgets (spin boxes, time edits, combo boxes, sliders) take the
// mouse wheel only while they have the keyboard focus. Unfocused, the wheel
// scrolls the page around them instead of changing a value that the pointer
// merely passes over; the wheel never gives them the focus.
//
// One filter on the application does this for every window; Install() puts
// it there (once, whoever calls first) and is called where windows and tabs
// are set up.
class WheelGuard : public QObject
{
    Q_OBJECT

public:
    static void Install();
    static bool IsInstalled();

    // Whether `widget` is an input widget the rule applies to.
    static bool IsGuarded(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelGuard(QObject *parent);
};
