/*
 * Wraps one repeating QTimer for a single print size and re-emits each of its ticks as timeout()
 * with that size as an int.
 */
#include "MediaSizeTimer.h"

#include <QTimer>

MediaSizeTimer::MediaSizeTimer(QObject *parent, ZovEnums::ZovMediaSize mediaSize)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_mediaSize(mediaSize)
{
    m_timer->setSingleShot(false);
    connect(m_timer, &QTimer::timeout, this, [this] { emit timeout(static_cast<int>(m_mediaSize)); });
}

void MediaSizeTimer::Start(int milliseconds)
{
    // Negative intervals are clamped to 0.
    m_timer->start(qMax(0, milliseconds));
}

void MediaSizeTimer::Stop()
{
    m_timer->stop();
}

bool MediaSizeTimer::IsActive() const
{
    return m_timer->isActive();
}
