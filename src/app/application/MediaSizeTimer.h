#pragma once

#include "ZovEnums.h"

#include <QObject>

class QTimer;

// The hold timer of one multicut print size: jobs of that size wait until
// no further job of the size has arrived for the configured time. Every
// tick emits timeout() with the print size.
class MediaSizeTimer : public QObject
{
    Q_OBJECT

public:
    MediaSizeTimer(QObject *parent, ZovEnums::ZovMediaSize mediaSize);

    // Starts the timer, or restarts it with the full interval when it runs.
    void Start(int milliseconds);
    void Stop();
    bool IsActive() const;
    ZovEnums::ZovMediaSize MediaSize() const { return m_mediaSize; }

signals:
    void timeout(int MediaSize);

private:
    QTimer *m_timer = nullptr;
    ZovEnums::ZovMediaSize m_mediaSize = ZovEnums::Null;
};
