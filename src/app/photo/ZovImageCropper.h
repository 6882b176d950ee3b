#pragma once

#include "ZovCropItem.h"
#include "ZovCropResult.h"
#include "ZovEnums.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class LMRepository;

// The crop queue of the watch-folder road. Each accepted file gets a photo
// item (with the print size's product, standard border and partial-matte
// pattern); a crop starts whenever a worker is free (at most
// MaxParallelCrops at once, the number of cores by default): at once when a
// file is added or a crop ends, and on every tick. Every finished crop, good
// or failed, is reported with cropFinished on the owning (GUI) thread, in
// the order the files were added. Each crop puts its print file in place
// with its record and deletes its source itself (PreparedFileRecord::
// Commit), so a result not yet reported, or never reported because the
// station stopped, loses nothing and prints nothing twice.
//
// A source path is refused while it is among the paths accepted since the
// queue was last idle (nothing waiting, nothing cropping): a file dropped
// again while other files are still in work is taken only after the queue
// has emptied.
class ZovImageCropper : public QObject
{
    Q_OBJECT

public:
    // The repository gives each photo its print size's border, pattern and
    // the colour corrections of the settings; without one, photos are
    // cropped plain.
    explicit ZovImageCropper(LMRepository *repository, QObject *parent = nullptr);
    ~ZovImageCropper() override;

    // Queues one crop of `source` into `target` for the print size; the
    // fourth argument is not used. False when the source was refused.
    bool AddImage(const QString &source, const QString &target, ZovEnums::ZovMediaSize size,
                  const QString &folder = QString());

    // A copy of the item; kept for callers of the old interface.
    ZovCropItem CropImage(ZovCropItem item) { return item; }

    // Targets of the crops waiting or running (a new target must not take
    // one of these names).
    QStringList GetPendingTargets() const;
    bool IsTargetPending(const QString &target) const;
    // Whether the source path would be refused now.
    bool IsSourceAccepted(const QString &source) const { return m_acceptedNames.contains(source); }
    int WaitingCount() const { return int(m_waiting.size()); }
    int RunningCount() const { return int(m_running.size()); }
    bool IsIdle() const { return m_waiting.isEmpty() && m_running.isEmpty(); }

    // The tick interval (500 ms; tests shorten it). Takes effect at the
    // next start of the timer.
    void SetTickInterval(int milliseconds) { m_tickInterval = milliseconds; }
    int TickInterval() const { return m_tickInterval; }
    static const int s_defaultTickInterval = 500;
    // Crops running at once (the number of cores by default); 0 starts
    // none: the crops wait until the count is raised.
    void SetMaxParallelCrops(int count);
    int MaxParallelCrops() const { return m_maxParallel; }
    // The prints a print file of the size owes, asked when its crop starts
    // (see PhotoItem::SetPrintsOwed). Without it, print files get no record
    // and sources stay where they are.
    void SetPrintsOwed(std::function<int(ZovEnums::ZovMediaSize)> printsOwed) { m_printsOwed = std::move(printsOwed); }

signals:
    void cropFinished(ZovCropResult result);

protected slots:
    void processImages();
    void onCropFinished(bool success, QString filePath, QSize size);

private:
    // Starts waiting crops while workers are free.
    void startFreeCrops();
    // Reports the finished crops at the head of the order.
    void reportFinished();

    QQueue<ZovCropItem> m_waiting;
    // Started and not yet reported, in the order the files were added; a
    // crop that ended before an earlier one waits here with its result.
    QList<ZovCropItem> m_running;
    QHash<PhotoItem *, ZovCropResult> m_finished;
    int m_maxParallel = 1;
    std::function<int(ZovEnums::ZovMediaSize)> m_printsOwed;
    QStringList m_acceptedNames;
    LMRepository *m_repository = nullptr;
    QTimer *m_timer;
    int m_counter = 0;
    int m_tickInterval = s_defaultTickInterval;
};
