#include "WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

QPointer<WheelGuard> &instance()
{
    static QPointer<WheelGuard> guard;
    return guard;
}

// The scroll area the widget sits in, if any.
QAbstractScrollArea *enclosingScrollArea(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            return area;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void takeNoWheelFocus(QWidget *widget)
{
    // A wheel turned over the widget must not focus it first.
    if (WheelGuard::IsGuarded(widget) && widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

WheelGuard::WheelGuard(QObject *parent)
    : QObject(parent)
{
}

void WheelGuard::Install()
{
    if (instance() || !qApp)
        return;
    instance() = new WheelGuard(qApp);
    qApp->installEventFilter(instance());
    // Widgets polished before now get the focus policy here.
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        takeNoWheelFocus(widget);
}

bool WheelGuard::IsInstalled()
{
    return !instance().isNull();
}

bool WheelGuard::IsGuarded(const QWidget *widget)
{
    if (!widget)
        return false;
    if (qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget))
        return true;
    // Scroll bars are there to be wheeled.
    return qobject_cast<const QAbstractSlider *>(widget) && !qobject_cast<const QScrollBar *>(widget);
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Polish)
        return QObject::eventFilter(watched, event);
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    if (!IsGuarded(widget))
        return QObject::eventFilter(watched, event);

    if (type == QEvent::Polish) {
        takeNoWheelFocus(widget);
        return QObject::eventFilter(watched, event);
    }

    if (widget->hasFocus())
        return QObject::eventFilter(watched, event);

    auto *wheel = static_cast<QWheelEvent *>(event);
    if (QAbstractScrollArea *area = enclosingScrollArea(widget)) {
        QWidget *viewport = area->viewport();
        const QPointF global = wheel->globalPosition();
        QWheelEvent page(viewport->mapFromGlobal(global), global, wheel->pixelDelta(), wheel->angleDelta(),
                         wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
        QCoreApplication::sendEvent(viewport, &page);
        wheel->accept();
        return true;
    }
    // Nowhere to scroll: the widget does not take it; a real wheel goes on
    // to the widgets around it.
    wheel->ignore();
    return true;
}
