#include "ZovInterface.h"

#include "FileSystemHelper.h"
#include "Image.h"
#include "Mapper.h"
#include "PrinterMutex.h"
#include "QtUtils.h"
#include "SettingsModel.h"
#include "ZovPrintJob.h"
#include "ZovPrinter.h"

#include "listx.h"
#include "stringx.h"
#include "usbx.h"
#include "zov_bitmap.h"
#include "zov_core.h"
#include "zov_message.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <cstring>

namespace {

QString text(const char *value)
{
    return value ? QString::fromUtf8(value) : QString();
}

bool same(const char *a, const char *b)
{
    return a && b && std::strcmp(a, b) == 0;
}

bool oneOf(const char *value, std::initializer_list<const char *> list)
{
    for (const char *item : list) {
        if (same(value, item))
            return true;
    }
    return false;
}

void replaceText(char **field, char *value)
{
    stringx_destroy(field);
    *field = value;
}

// Every snapshot of the connected devices, in device order. The device list
// must outlive the snapshots (they borrow its contexts).
QList<zov_message_printer_t *> readSnapshots(listx_t **devices)
{
    QList<zov_message_printer_t *> printers;
    if (zov_core_query_devices(devices) != 0 || !*devices)
        return printers;
    for (listx_node_t *node = (*devices)->head; node; node = node->next) {
        auto *context = static_cast<usbx_context_t *>(node->data);
        zov_message_printer_t *snapshot = nullptr;
        if (zov_core_get_message_printer(context, &snapshot) == 0 && snapshot)
            printers.append(snapshot);
    }
    return printers;
}

void releaseSnapshots(listx_t **devices, QList<zov_message_printer_t *> *printers)
{
    for (zov_message_printer_t *snapshot : std::as_const(*printers))
        zov_message_printer_destroy(&snapshot);
    printers->clear();
    if (*devices)
        listx_destroy_with_data(devices, usbx_context_destroy_element);
}

bool offersSize(const zov_message_printer_t *printer, const char *printSize)
{
    if (!printer->sizes_offered)
        return false;
    for (listx_node_t *node = printer->sizes_offered->head; node; node = node->next) {
        if (same(static_cast<const char *>(node->data), printSize))
            return true;
    }
    return false;
}

const char *rewindCode(const char *printSize)
{
    if (same(printSize, "5x3.5"))
        return "00000401";
    if (oneOf(printSize, {"6x4", "6x2", "6x4_2IN", "4x4"}))
        return "00000402";
    if (same(printSize, "6x4.5"))
        return "00000430";
    if (same(printSize, "8x4"))
        return "00000408";
    if (same(printSize, "8x5"))
        return "00000409";
    if (same(printSize, "8x6"))
        return "00000410";
    if (same(printSize, "A5"))
        return "00000434";
    if (same(printSize, "A4x5"))
        return "00000437";
    return nullptr;
}

bool isPartialMatte(ZovEnums::ZovOvercoat overcoat)
{
    return overcoat == ZovEnums::OVERCOAT_FINISH_PMATTE11 || overcoat == ZovEnums::OVERCOAT_FINISH_PMATTE12
           || overcoat == ZovEnums::OVERCOAT_FINISH_PMATTE13;
}


// Why a printer prints nothing in a run.
enum class Wait {
    TooEarly,
    PatternMissing,
    NoPrinter,
    FinishNotOffered,
    NotReady,
    BufferFull,
    NoPage,
    DifferentOvercoat,
    RecordNotWritable,
    NotSent,
    PageOpen,
    Blocked,
    NotShownYet,
    BuffersUnread,
    // Every buffer free, read so for too short a time after planes were
    // seen on it (or since this process began): a page goes within
    // seconds, its jobs stay with it.
    EmptyReadAgain,
    // Its counter moved by a print not sent from here since it was read
    // holding nothing: read again before its next page.
    CounterMoved,
    // Its counter cannot be read now: what a page now would be measured
    // from, nothing tells; read again before its next page.
    CounterUnread,
    // At work with nothing sent from here since it was read holding
    // nothing: a print not sent from here, which it may count only once
    // done; read again before its next page.
    ForeignPrint,
    // Released while the list of blocked printers without it could not be
    // written: it takes a page once that list holds.
    ReleaseUnwritten,
};

struct WaitReason
{
    Wait why = Wait::NoPage;
    // The values of the log line.
    QString detail;
    // Busy with pages of its own: its jobs may go to an idle printer.
    bool Busy() const
    {
        return why == Wait::TooEarly || why == Wait::BufferFull || why == Wait::NotReady
               || why == Wait::DifferentOvercoat || why == Wait::PageOpen || why == Wait::Blocked
               || why == Wait::NotShownYet || why == Wait::BuffersUnread || why == Wait::CounterMoved
               || why == Wait::CounterUnread || why == Wait::ForeignPrint || why == Wait::ReleaseUnwritten;
    }
    QString Text() const
    {
        switch (why) {
        case Wait::TooEarly:
            return QStringLiteral("WAIT: TOO EARLY");
        case Wait::PatternMissing:
            return QStringLiteral("WAIT: PATTERN FILES NOT READY");
        case Wait::NoPrinter:
            return QStringLiteral("WAIT: PRINTER == NULL");
        case Wait::FinishNotOffered:
            return QStringLiteral("WAIT: FINISH NOT OFFERED");
        case Wait::NotReady:
            return QStringLiteral("WAIT: PRINTER NOT READY, STATE = ") + detail;
        case Wait::BufferFull:
            return QStringLiteral("WAIT: PRINTER BUFFER FULL");
        case Wait::NoPage:
            return QStringLiteral("NO PAGE FOR THE INSTALLED MEDIA");
        case Wait::DifferentOvercoat:
            return QStringLiteral("WAIT: DIFFERENT OVERCOAT, NEED 2 FREE BUFFERS ") + detail;
        case Wait::RecordNotWritable:
            return QStringLiteral("WAIT: RECORD NOT WRITABLE");
        case Wait::NotSent:
            return QStringLiteral("PAGE NOT SENT, ") + detail;
        case Wait::PageOpen:
            return QStringLiteral("WAIT: PAGE OPEN ON THE PRINTER, ") + detail;
        case Wait::Blocked:
            return QStringLiteral("WAIT: PRINTER BLOCKED, IT MAY HOLD PLANES: SWITCH THE PRINTER OFF AND ON");
        case Wait::NotShownYet:
            return QStringLiteral("WAIT: LAST START NOT SHOWN YET");
        case Wait::CounterMoved:
            return QStringLiteral("WAIT: COUNTER MOVED BY A PRINT NOT SENT HERE, READ AGAIN");
        case Wait::ForeignPrint:
            return QStringLiteral("WAIT: AT WORK ON A PRINT NOT SENT HERE, READ AGAIN");
        case Wait::BuffersUnread:
            return QStringLiteral("WAIT: FREE BUFFERS NOT READ");
        case Wait::CounterUnread:
            return QStringLiteral("WAIT: COUNTER NOT READ");
        case Wait::EmptyReadAgain:
            return QStringLiteral("WAIT: EVERY BUFFER FREE, READ AGAIN");
        case Wait::ReleaseUnwritten:
            return QStringLiteral("WAIT: ITS RELEASE NOT WRITTEN YET");
        }
        return QString();
    }
};

} // namespace

// Counts an operation for WaitForIdle from its first to its last step.
class ZovInterface::Operation
{
public:
    explicit Operation(const ZovInterface *owner)
        : m_owner(owner)
    {
        ++m_owner->m_activeOperations;
    }
    ~Operation() { --m_owner->m_activeOperations; }
    Operation(const Operation &) = delete;
    Operation &operator=(const Operation &) = delete;

private:
    const ZovInterface *m_owner;
};

ZovInterface::ZovInterface(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
}

ZovInterface::~ZovInterface()
{
    qDebug() << "ZovInterface::~ZovInterface";
}

int ZovInterface::Init()
{
    return usbx_initialize();
}

void ZovInterface::Close()
{
    QMutexLocker locker(GetMutex());
    usbx_release();
    m_lastPrintTime.clear();
    m_lastOvercoat.clear();
    m_deferredSerial.clear();
}

QMutex *ZovInterface::GetMutex() const
{
    return PrinterMutex::Get();
}

bool ZovInterface::WaitForIdle(int timeoutMilliseconds) const
{
    QDeadlineTimer deadline(timeoutMilliseconds);
    while (m_activeOperations.load() > 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Printer query
// ---------------------------------------------------------------------------

void ZovInterface::parseSensorInformation(const QString &sensor, ZovPrinterRecord *printer)
{
    if (!printer)
        return;
    const QStringList parts = sensor.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        const int value = part.mid(part.lastIndexOf(QLatin1Char('-')) + 1).toInt();
        if (part.contains(QLatin1String("HDT")))
            printer->headTemperature = value;
        if (part.contains(QLatin1String("HMD")))
            printer->humidity = value;
    }
}

ZovPrinterRecord ZovInterface::recordFromSnapshot(const zov_message_printer_t *s)
{
    ZovPrinterRecord r;
    r.id = 0;
    r.model = Mapper::GetPrinterModelEnumFromString(text(s->model));
    r.serialNumber = text(s->serial_number);
    r.installedMedia = Mapper::GetMediaEnumFromString(text(s->installed_media));
    r.counterLife = s->counter_life;
    r.counterMatte = s->counter_matte;
    r.state = static_cast<ZovEnums::ZovPrinterState>(s->status);
    r.freeBuffers = s->free_buffers;
    // The core reports the media quantity raised by 50 on some models; the
    // station shows it lowered by 50 on every model.
    r.remainingPrints = s->media_quantity - 50;
    r.remainingQuantity = s->remaining_quantity;
    r.firmware = text(s->firmware_version);
    r.duplexFirmwareVersion = text(s->duplex_firmware_version);
    r.duplexState = static_cast<ZovEnums::ZovDuplexState>(s->duplex_unit_status);
    r.iSerialEnabled = s->usb_iserial != 0;
    r.cvd = text(s->cvd);
    r.mediaLot = text(s->media_batch);
    if (r.mediaLot.startsWith(QLatin1String("MLMM")))
        r.mediaClass = ZovEnums::MM;
    else if (s->media_class_3)
        r.mediaClass = ZovEnums::ZTR;
    else if (s->media_class_2)
        r.mediaClass = ZovEnums::QXL;
    if ((r.model == ZovEnums::VT330_DEF && r.firmware.contains(QLatin1String("VT330A")))
        || (r.model == ZovEnums::VT450 && r.firmware.contains(QLatin1String("VT450A"))))
        r.isAmerican = true;
    parseSensorInformation(text(s->sensor), &r);
    return r;
}

QList<ZovPrinterRecord> ZovInterface::QueryPrinters(ZovEnums::ZovMetrics metrics)
{
    Operation operation(this);
    qDebug() << "ZovInterface::GetPrinters";
    // A print run under way lets this query in between two of its pages, so
    // that the printers' rows follow a long batch.
    const PrinterMutex::ShortHold hold;

    QList<ZovPrinterRecord> result;
    listx_t *devices = nullptr;
    QList<zov_message_printer_t *> printers = readSnapshots(&devices);
    for (const zov_message_printer_t *snapshot : std::as_const(printers)) {
        const ZovPrinterRecord r = recordFromSnapshot(snapshot);
        const QString name = QStringLiteral("%1 (%2) / %3")
                                 .arg(ZovPrinter::ReadableDeviceName(r.model, ZovPrinter::parseFirmwareVersion(r.firmware),
                                                                     r.isAmerican),
                                      ZovPrinter::ReadableInstalledMediaSize(r.model, r.mediaClass, r.installedMedia,
                                                                             metrics),
                                      r.serialNumber);
        qDebug() << "ZovInterface::GetPrinters" << name;
        qDebug() << "ZovInterface::GetPrinters Remaining Prints:" << r.remainingPrints;
        qDebug() << "ZovInterface::GetPrinters Remaining Quantity:" << r.remainingQuantity;
        result.append(r);
    }
    releaseSnapshots(&devices, &printers);
    return result;
}

QList<ZovPrinter *> *ZovInterface::GetPrinters()
{
    auto *list = new QList<ZovPrinter *>;
    for (const ZovPrinterRecord &r : QueryPrinters(ZovEnums::CurrentMetrics()))
        list->append(new ZovPrinter(r));
    return list;
}

// ---------------------------------------------------------------------------
// Print run
// ---------------------------------------------------------------------------

void ZovInterface::SetSettings(SettingsModel *settings)
{
    m_settings = settings;
}

SettingsModel *ZovInterface::Settings() const
{
    return m_settings;
}

ZovPrintRunInput ZovInterface::MakePrintInput(const QList<ZovPrintJob *> &jobs, const SettingsModel *settings,
                                              const QString &programFolder)
{
    ZovPrintRunInput input;
    for (const ZovPrintJob *job : jobs)
        input.jobs.append(job->ToData());
    input.appDirectory = programFolder;
    input.twoInchesCutOffset = settings ? settings->TwoInchesCutOffset() : 0;
    return input;
}

QList<QString> ZovInterface::Print(const QList<ZovPrintJob *> &jobs)
{
    return Print(MakePrintInput(jobs, m_settings, m_programFolder)).printedIds;
}

zov_message_printer_t *ZovInterface::selectPrinter(const QList<zov_message_printer_t *> &printers, const char *model,
                                                   const char *serialNumber, const char *printSize,
                                                   bool duplex) const
{
    if (!model || !serialNumber || !printSize)
        return nullptr;
    for (zov_message_printer_t *printer : printers) {
        if (!same(printer->model, model) || !same(printer->serial_number, serialNumber))
            continue;
        if (!offersSize(printer, printSize))
            continue;
        if (duplex && !printer->duplex)
            continue;
        return printer;
    }
    return nullptr;
}

void ZovInterface::raggruppaStampe(const QList<zov_message_printer_t *> &printers,
                                   QList<zov_core_print_rule_t *> *rules,
                                   QList<zov_core_print_rule_t *> *candidates) const
{
    if (!rules || rules->isEmpty())
        return;

    int pivotIndex = -1;
    int quantity = 0;
    for (int i = 0; i < rules->size(); ++i) {
        candidates->clear();
        const zov_core_print_rule_t *rule = rules->at(i);
        int q = 0;
        zov_core_get_multicut_quantity(rule->model, rule->media, rule->print_size, &q);
        if (q != 0) {
            pivotIndex = i;
            quantity = q;
            break;
        }
    }
    if (pivotIndex < 0)
        return;

    zov_core_print_rule_t *pivot = rules->at(pivotIndex);
    candidates->append(pivot);

    // Ribbon rewind: an odd remaining quantity on the VT330 and VT450 takes
    // single prints of these sizes (two for 6x2).
    if (oneOf(pivot->model, {"VT330", "VT450"})) {
        const zov_message_printer_t *printer =
            selectPrinter(printers, pivot->model, pivot->serial_number, pivot->print_size, pivot->duplex != 0);
        if (printer && printer->remaining_quantity % 2 != 0
            && oneOf(pivot->print_size,
                     {"5x3.5", "6x4", "6x4.5", "8x4", "8x5", "8x6", "A5", "A4x5", "6x2", "6x4_2IN", "4x4"})) {
            if (same(pivot->print_size, "6x2")) {
                for (int i = pivotIndex + 1; i < rules->size(); ++i) {
                    zov_core_print_rule_t *r = rules->at(i);
                    if (same(r->model, pivot->model) && same(r->serial_number, pivot->serial_number)
                        && same(r->print_size, pivot->print_size) && r->overcoat == pivot->overcoat) {
                        candidates->append(r);
                        break;
                    }
                }
            }
            return;
        }
    }

    if (quantity == 1)
        return;

    for (int i = pivotIndex + 1; i < rules->size() && candidates->size() < quantity; ++i) {
        zov_core_print_rule_t *r = rules->at(i);
        if (same(r->model, pivot->model) && same(r->serial_number, pivot->serial_number)
            && same(r->print_size, pivot->print_size) && r->duplex == pivot->duplex && r->overcoat == pivot->overcoat
            && r->front == pivot->front)
            candidates->append(r);
    }
}

void (*ZovInterface::s_pageSentHook)() = nullptr;

bool ZovInterface::checkBeforeStart(const std::function<bool(const QString &)> &check, const QString &serial)
{
    for (int attempt = 1;; ++attempt) {
        if (check(serial))
            return true;
        if (attempt >= s_startAttempts)
            return false;
        qDebug() << "printInternal the page's records could not be written before its START, again in"
                 << s_startRetryMs << "ms";
        pauseMs(s_startRetryMs);
    }
}

void ZovInterface::pauseMs(int milliseconds)
{
    QThread::msleep(milliseconds);
}

QString ZovInterface::CoreModelName(ZovEnums::ZovDeviceIDs model)
{
    return model == ZovEnums::VT331_DEF ? QStringLiteral("VT330") : Mapper::GetPrinterModelStringFromEnum(model);
}

qint64 ZovInterface::ClockMs() const
{
    return m_clock.elapsed();
}

QList<zov_message_printer_t *> ZovInterface::readPrinterSnapshots(listx_t **devices)
{
    return readSnapshots(devices);
}

void ZovInterface::sendStart(zov_message_printer_t *printer, int *state)
{
    zov_core_send_start(printer->usb_context, state);
}

// One print run. Every phase asks the same decisions of PageFate: what an
// open page needs (NextStep), whether a blocked printer holds planes still
// (Review), and whether a printer may take a new page (MayTakePage); the
// phases carry the answers out and nothing else.
class ZovInterface::PrintRun
{
public:
    PrintRun(ZovInterface *owner, const ZovPrintRunInput &input)
        : m(*owner)
        , in(input)
        , timing(owner->OpenPageTiming())
        , locker(owner->GetMutex())
        , values{input.appDirectory, input.twoInchesCutOffset}
    {
    }
    ~PrintRun() { release(); }
    PrintRun(const PrintRun &) = delete;
    PrintRun &operator=(const PrintRun &) = delete;

    ZovPrintRunResult Go()
    {
        if (!in.jobs.isEmpty())
            qDebug() << "PRINT" << Mapper::GetMediaStringFromEnum(in.jobs.first().media);
        readPrinters();
        if (!in.jobs.isEmpty())
            qDebug() << "FIRST JOB PATH: " << in.jobs.first().imagePath;
        reviewBlocked();
        carryOutOpenPages();
        admitPrinters();
        admitJobs();
        sendOwnPages();
        takeOver();
        result.printersThatTookPages = pagesSent;
        release();
        locker.unlock();
        logSummary();
        return result;
    }

private:
    ZovInterface &m;
    const ZovPrintRunInput &in;
    const PageFate::Timing timing;
    QMutexLocker<QMutex> locker;
    const PageValues values;
    ZovPrintRunResult result;
    listx_t *devices = nullptr;
    QList<zov_message_printer_t *> printers;
    const qint64 now = m.ClockMs();
    qint64 nowMs = 0;
    // Why each printer prints nothing in this run, and how many of its jobs
    // wait: written once per run as a summary, not once per job.
    QStringList waitList;
    QHash<QString, WaitReason> waitReasons;
    QHash<QString, int> waitingJobs;
    QStringList serialOrder; // by each printer's oldest queued job
    QHash<QString, QList<zov_core_print_rule_t *>> grouping;
    QStringList pagesSent;
    // The files of the open pages: they wait for the run's result, however
    // their pages end here.
    QSet<QString> openFiles;
    // The printers blocked as this run knows them, and the printers whose
    // page went open in it.
    QHash<QString, PageFate::Blocked> blocked;
    QSet<QString> openedNow;

    // The rules, then the snapshots their contexts come from.
    void release()
    {
        for (auto it = grouping.begin(); it != grouping.end(); ++it) {
            for (zov_core_print_rule_t *rule : std::as_const(it.value()))
                zov_core_print_rule_destroy(&rule);
        }
        grouping.clear();
        releaseSnapshots(&devices, &printers);
    }

    // --- the printers as this run found them -------------------------------

    zov_message_printer_t *snapshotOf(const QString &serial) const
    {
        const QByteArray bytes = serial.toUtf8();
        for (zov_message_printer_t *p : std::as_const(printers)) {
            if (same(p->serial_number, bytes.constData()))
                return p;
        }
        return nullptr;
    }
    PageFate::Snapshot snapshotFor(const QString &serial, const zov_message_printer_t *printer) const
    {
        PageFate::Snapshot snapshot;
        const bool readable = printer && printer->status != ZOV_CORE_STATUS_UNREADABLE;
        snapshot.connected = printer != nullptr;
        snapshot.idle = printer && printer->status == ZOV_CORE_STATUS_IDLE;
        // A counter that moved while the status was read may be from before
        // a page the status already shows ended: not read, this time.
        snapshot.counter = readable && !printer->counter_life_moved ? printer->counter_life : -1;
        snapshot.emptyBuffers = emptyBuffersOf(printer);
        snapshot.freeBuffers = readable ? PageFate::FreeBuffersRead(printer->free_buffers, snapshot.emptyBuffers) : -1;
        // Fewer on a unit that never showed its figure nor took a page are
        // no page's planes: they decide nothing until they prove its figure.
        if (snapshot.freeBuffers >= 0 && snapshot.freeBuffers < snapshot.emptyBuffers && in.bufferFigures
            && in.bufferFigures->MayHaveFewer(serial))
            snapshot.freeBuffers = -1;
        snapshot.absentMs = printer ? 0 : (m.m_lastSeen.contains(serial) ? nowMs - m.m_lastSeen.value(serial) : -1);
        return snapshot;
    }
    // Since the last START to the printer in this process (-1: none).
    qint64 sinceStartMs(const QString &serial) const
    {
        return m.m_lastPrintTime.contains(serial) ? qMax<qint64>(0, now - m.m_lastPrintTime.value(serial)) : -1;
    }
    // The free buffers of a printer that holds nothing: the figure the unit
    // proved, else its model's (0: not known, or not connected).
    int emptyBuffersOf(const zov_message_printer_t *printer) const
    {
        if (!printer)
            return 0;
        return PageFate::EmptyBuffersOf(text(printer->model),
                                        in.bufferFigures ? in.bufferFigures->OwnFigure(text(printer->serial_number)) : 0);
    }
    int emptyBuffersOf(const QString &serial) const { return emptyBuffersOf(snapshotOf(serial)); }
    PageFate::Count countFor(const QString &serial, int adds) const
    {
        const CountLedger ledger = m.m_ledger.value(serial);
        const int empty = emptyBuffersOf(serial);
        return PageFate::Count{ledger.idle >= 0 ? ledger.idle + ledger.added : -1, adds, empty > 0 ? empty : -1};
    }
    void reached(const QString &serial, int adds)
    {
        const auto it = m.m_ledger.find(serial);
        if (it != m.m_ledger.end() && it->idle >= 0)
            it->added += adds;
    }
    void started(const QString &serial) { m.m_lastPrintTime.insert(serial, m.ClockMs()); }

    void wait(Wait why, const QString &serial, const QString &detail = QString())
    {
        waitReasons.insert(serial, WaitReason{why, detail});
        waitList.append(serial);
    }
    void notice(const ZovPrintJobData &job, ZovJobNotice::Issue issue)
    {
        ZovJobNotice n;
        n.jobId = job.id;
        n.issue = issue;
        n.printerSerialNumber = job.printerSerialNumber;
        result.notices.append(n);
    }
    void block(const QString &serial, const PageFate::Blocked &what, PageFate::BlockReason why,
               const QStringList &files = {})
    {
        blocked.insert(serial, what);
        PageFate::Reached("block", why);
        qDebug().noquote() << "ZovInterface::Print printer" << serial << "blocked while it may hold planes"
                           << "(reason" << why << "counter" << what.counter << "empty buffers" << what.freeBuffers
                           << ")";
        if (in.pageBlocked)
            in.pageBlocked(serial, what, why, files);
    }

    // The counter each printer's next page is measured against: a reading
    // of the printer holding no page (idle, every buffer free, the settle
    // time after its last START, so that a START shown late cannot reset
    // it), plus what every page that reached it since adds.
    void readPrinters()
    {
        printers = m.readPrinterSnapshots(&devices);
        nowMs = now;
        // Readings in a row never span an absence: a printer not read now
        // starts over, and owes readings of every buffer free again.
        QSet<QString> connected;
        for (const zov_message_printer_t *p : std::as_const(printers))
            connected.insert(text(p->serial_number));
        const auto absent = [&connected](auto &table) {
            for (auto it = table.begin(); it != table.end();)
                it = connected.contains(*it) ? std::next(it) : table.erase(it);
        };
        absent(m.m_emptyProven);
        for (auto it = m.m_planesReadSince.begin(); it != m.m_planesReadSince.end();)
            it = connected.contains(it.key()) ? std::next(it) : m.m_planesReadSince.erase(it);
        for (auto it = m.m_emptyReadSince.begin(); it != m.m_emptyReadSince.end();)
            it = connected.contains(it.key()) ? std::next(it) : m.m_emptyReadSince.erase(it);
        for (auto it = m.m_counterUnreadSince.begin(); it != m.m_counterUnreadSince.end();)
            it = connected.contains(it.key()) ? std::next(it) : m.m_counterUnreadSince.erase(it);
        // A unit whose buffers are not what its model has proves its own
        // figure from these readings before anything is decided on them.
        if (in.bufferFigures) {
            QList<BufferFigures::Reading> readings;
            for (const zov_message_printer_t *p : std::as_const(printers)) {
                BufferFigures::Reading reading;
                reading.serial = text(p->serial_number);
                reading.model = text(p->model);
                reading.modelFigure = PageFate::EmptyBuffersOf(reading.model);
                reading.readable = p->status != ZOV_CORE_STATUS_UNREADABLE;
                reading.idle = p->status == ZOV_CORE_STATUS_IDLE;
                reading.freeBuffers = reading.readable ? p->free_buffers : -1;
                reading.pageOpen = in.openPages.contains(reading.serial);
                reading.lastStartMs = m.m_lastPrintTime.value(reading.serial, -1);
                readings.append(reading);
            }
            in.bufferFigures->Read(readings, now, timing);
        }
        for (const zov_message_printer_t *p : std::as_const(printers)) {
            const QString serial = text(p->serial_number);
            // Nor a time with no reading longer than a START may take to
            // show: two misread replies far apart, with none read between,
            // are no planes seen for that long.
            if (m.m_lastSeen.contains(serial) && nowMs - m.m_lastSeen.value(serial) > timing.showMs)
                m.m_planesReadSince.remove(serial);
            m.m_lastSeen.insert(serial, nowMs);
            const int empty = emptyBuffersOf(p);
            if (p->status != ZOV_CORE_STATUS_UNREADABLE && empty > 0 && p->free_buffers > empty
                && !m.m_readAbove.contains(serial)) {
                // Said once a process: a misread reply, or a unit that is
                // not what its model says.
                m.m_readAbove.insert(serial);
                qWarning().noquote() << "ZovInterface::Print printer" << serial << "reports" << p->free_buffers
                                     << "free buffers, more than a" << text(p->model) << "has (" << empty
                                     << "): such readings are not taken";
            }
            const qint64 since = sinceStartMs(serial);
            const bool settled = since < 0 || since >= timing.SettleMs();
            if (p->counter_life >= 0 && !p->counter_life_moved && settled
                && (PageFate::HoldsNothing(snapshotFor(serial, p), emptyBuffersOf(serial))
                    || (p->status == ZOV_CORE_STATUS_IDLE && emptyBuffersOf(serial) <= 0)))
                m.m_ledger.insert(serial, CountLedger{p->counter_life, 0});
        }
    }

    // A blocked printer takes pages again once it holds nothing.
    void reviewBlocked()
    {
        blocked = in.blockedPrinters;
        for (auto it = in.blockedPrinters.cbegin(); it != in.blockedPrinters.cend(); ++it) {
            const QString serial = it.key();
            const zov_message_printer_t *printer = snapshotOf(serial);
            const PageFate::Snapshot snapshot = snapshotFor(serial, printer);
            // Every reading goes to the owner of the blocks, which releases
            // the printer once readings in a row say so.
            const bool released = in.pageUnblocked ? in.pageUnblocked(serial, snapshot)
                                                   : PageFate::Review(it.value(), snapshot) != PageFate::StaysBlocked;
            if (!released)
                continue;
            qDebug().noquote() << "ZovInterface::Print printer" << serial << "holds no planes any more: counter"
                               << printer->counter_life << "free buffers" << printer->free_buffers;
            blocked.remove(serial);
        }
    }

    // --- open pages ---------------------------------------------------------

    // The pages open on printers come first, each carried out as
    // PageFate::NextStep says. Until one is decided its printer and the
    // files on it get nothing else.
    void carryOutOpenPages()
    {
        for (auto open = in.openPages.cbegin(); open != in.openPages.cend(); ++open) {
            const QString serial = open.key();
            PageFate::OpenPage page = open.value();
            // By the printer's model; for an absent one, as the page's mark says.
            PageFate::Count &count = page.evidence.count;
            if (emptyBuffersOf(serial) > 0)
                count.emptyBuffers = emptyBuffersOf(serial);
            if (count.emptyBuffers <= 0)
                count.emptyBuffers = -1;
            page.blocked = blocked.contains(serial);
            for (auto it = page.prints.cbegin(); it != page.prints.cend(); ++it)
                openFiles.insert(it.key());
            // What a printer with a page open holds is not known: however
            // the page ends (decided from one reading that may be a
            // misread, dropped, given up), the printer proves again that it
            // holds nothing before its next page.
            m.m_emptyProven.remove(serial);
            zov_message_printer_t *printer = snapshotOf(serial);
            PageFate::Snapshot snapshot = snapshotFor(serial, printer);
            if (snapshot.absentMs < 0)
                snapshot.absentMs = page.openMs;
            const PageFate::Step step = PageFate::NextStep(page, snapshot, timing);
            PageFate::Reached("action", step.action);
            const qint64 sinceStart = page.sinceStartMs >= 0 ? page.sinceStartMs : page.openMs;
            if (in.pageObserved)
                in.pageObserved(serial, snapshot, sinceStart >= timing.SettleMs());
            // Planes without START in it: the next page waits until it has
            // been read holding nothing long enough.
            if (sinceStart >= timing.SettleMs() && PageFate::HoldsPlanes(snapshot, page.evidence.count.emptyBuffers))
                m.m_emptyProven.remove(serial);
            if (step.action != PageFate::Wait)
                qDebug().noquote() << "ZovInterface::Print open page of" << serial << "step" << step.action;
            switch (step.action) {
            case PageFate::Wait:
                if (step.tell) {
                    qDebug().noquote() << "ZovInterface::Print the open page of" << serial << "waits for its printer";
                    for (auto it = page.prints.cbegin(); it != page.prints.cend() && in.pageWaiting; ++it)
                        in.pageWaiting(it.key(), serial, page.IsHeld());
                }
                wait(Wait::PageOpen, serial,
                     !printer ? QStringLiteral("PRINTER AWAY")
                              : page.blocked ? QStringLiteral("ITS PLANES WAIT, SWITCH THE PRINTER OFF AND ON")
                                             : QStringLiteral("OUTCOME UNKNOWN"));
                break;
            case PageFate::GiveUpHeld:
                giveUpHeld(serial, page);
                break;
            case PageFate::Dropped:
                qDebug().noquote() << "ZovInterface::Print printer" << serial << "dropped the planes of its held page,"
                                   << "which is owed again";
                if (in.openPageNotSent)
                    in.openPageNotSent(page.prints);
                wait(Wait::PageOpen, serial, QStringLiteral("HELD PAGE DROPPED"));
                break;
            case PageFate::Finish:
                finishHeld(serial, page, printer, snapshot);
                break;
            case PageFate::StartAgain:
                startAgain(serial, page, printer, snapshot);
                break;
            case PageFate::BlockPrinter:
                block(serial, PageFate::Blocked{snapshot.counter, count.emptyBuffers}, PageFate::StartsLost,
                      page.prints.keys());
                wait(Wait::Blocked, serial);
                break;
            case PageFate::Settle:
                settle(serial, page, printer, step, snapshot);
                break;
            }
        }
    }

    // Its START never went, or its planes were read held after its last
    // START, which then did not take (none goes to a printer away or
    // unread): the page did not print. The printer may come back still
    // holding its planes (unplugged, it keeps them): it is blocked before
    // the page is owed again.
    void giveUpHeld(const QString &serial, const PageFate::OpenPage &page)
    {
        qDebug().noquote() << "ZovInterface::Print held page given up, its printer stayed away:" << serial;
        const PageFate::Count &count = page.evidence.count;
        if (count.emptyBuffers > 0)
            // Its counter is not read now (the printer is away): a release
            // says nothing of how it moved.
            block(serial, PageFate::Blocked{-1, count.emptyBuffers}, PageFate::HeldGivenUp, page.prints.keys());
        if (in.openPageNotSent)
            in.openPageNotSent(page.prints);
        wait(Wait::PageOpen, serial, QStringLiteral("HELD PAGE GIVEN UP"));
    }

    // A held page whose printer, idle, still holds its planes: its mark,
    // then START alone, measured from the counter now. Whatever the
    // transfer says, the counter decides, as for any START alone.
    void finishHeld(const QString &serial, const PageFate::OpenPage &page, zov_message_printer_t *printer,
                    const PageFate::Snapshot &snapshot)
    {
        const PageFate::Count count{snapshot.counter, page.evidence.count.adds, page.evidence.count.emptyBuffers};
        if (in.openPageSending && in.openPageSending(page.prints, serial, count)) {
            int state = -1;
            m.sendStart(printer, &state);
            qDebug().noquote() << "ZovInterface::Print START of the held page to" << serial << "state" << state;
            if (state == ZOV_CORE_STATE_SENT || state == ZOV_CORE_STATE_UNCERTAIN) {
                if (state == ZOV_CORE_STATE_SENT && s_pageSentHook)
                    s_pageSentHook();
                started(serial);
                if (in.openPageUncertain)
                    in.openPageUncertain(page.prints, page.jobIds, serial, count);
            } else if (in.openPageHeld) {
                in.openPageHeld(page.prints, page.jobIds, serial, page.evidence.count);
            }
        }
        // Nothing else goes to the printer in this run.
        wait(Wait::PageOpen, serial, QStringLiteral("HELD"));
    }

    // The page's planes are still in the printer, which took nothing
    // since: its START alone finishes it, and the counter decides again.
    void startAgain(const QString &serial, const PageFate::OpenPage &page, zov_message_printer_t *printer,
                    const PageFate::Snapshot &snapshot)
    {
        int state = -1;
        // A START the page's mark does not count would leave a start that
        // finds the mark (after a stop) short of the tries that went, and
        // one whose mark may still say the planes were held would have its
        // print taken for a page that did not print: it goes once the mark
        // is written, in a later run.
        if (in.pageRestarting && !in.pageRestarting(serial)) {
            qDebug().noquote() << "ZovInterface::Print START of the open page on" << serial
                               << "not sent again: its mark could not be written";
            wait(Wait::PageOpen, serial, QStringLiteral("START AGAIN"));
            return;
        }
        m.sendStart(printer, &state);
        qDebug().noquote() << "ZovInterface::Print START of the page whose START did not arrive sent again to"
                           << serial << "state" << state << "try" << page.restarts + 1;
        started(serial);
        if (state != ZOV_CORE_STATE_ERROR && in.pageRestarted)
            in.pageRestarted(serial, snapshot.counter);
        wait(Wait::PageOpen, serial, QStringLiteral("START AGAIN"));
    }

    void settle(const QString &serial, const PageFate::OpenPage &page, const zov_message_printer_t *printer,
                const PageFate::Step &step, const PageFate::Snapshot &snapshot)
    {
        qDebug().noquote() << "ZovInterface::Print open page of" << serial << "decided from the life counter:"
                           << page.evidence.Reference(page.phase) << "+" << page.evidence.count.adds << "->"
                           << snapshot.counter << "phase" << page.phase << "verdict"
                           << step.verdict << "why" << step.why;
        PageFate::Reached("verdict", step.verdict);
        PageFate::Reached("why", step.why);
        // Written off while its printer is away: the printer may come back
        // holding the planes. It is blocked first, so that no stop between
        // the two lets a page go on top of them.
        if (step.verdict == PageFate::Unknown && !printer && page.evidence.count.emptyBuffers > 0) {
            QStringList names;
            for (auto it = page.prints.cbegin(); it != page.prints.cend(); ++it)
                names.append(QFileInfo(it.key()).fileName());
            block(serial,
                  PageFate::Blocked{page.evidence.Reference(page.phase), page.evidence.count.emptyBuffers, names},
                  PageFate::AwayWrittenOff, page.prints.keys());
        }
        for (auto it = page.prints.cbegin(); it != page.prints.cend(); ++it) {
            const int counted = in.pageDecided ? in.pageDecided(it.key(), step, page) : 0;
            if (counted > 0)
                result.countedByFile[it.key()] += counted;
        }
        wait(blocked.contains(serial) ? Wait::Blocked : Wait::PageOpen, serial, QStringLiteral("DECIDED"));
    }

    // --- admission ----------------------------------------------------------

    // Every connected printer not yet waiting for an open page is asked
    // whether it may take a page now.
    void admitPrinters()
    {
        for (const zov_message_printer_t *printer : std::as_const(printers)) {
            const QString serial = text(printer->serial_number);
            if (waitList.contains(serial))
                continue;
            // Released, and the list without it not yet on the disk: a
            // start now would find it blocked at its block's counter, which
            // a page now would move.
            if (!blocked.contains(serial) && in.releaseUnwritten && in.releaseUnwritten(serial)) {
                wait(Wait::ReleaseUnwritten, serial);
                continue;
            }
            const PageFate::Snapshot snapshot = snapshotFor(serial, printer);
            const qint64 since = sinceStartMs(serial);
            // Its counter above the last reading of it holding nothing and
            // what the pages sent since add: a print not sent from here was
            // counted meanwhile (one of its own). A page now would be
            // measured from a counter that leaves that print out, and the
            // print taken for the page: the printer takes none until a
            // reading of it holding nothing measures it again.
            const CountLedger ledger = m.m_ledger.value(serial);
            // At work with nothing sent from here since that reading, or
            // with every buffer free at least the settle time after its
            // last START from here (a page it prints holds its buffer until
            // done): a print not sent from here is under way, which a unit
            // may count only once it is done. The same: that print would be
            // taken for the page.
            const bool settled = since < 0 || since >= timing.SettleMs();
            const bool foreignPrint =
                printer->status == ZOV_CORE_STATUS_PRINTING && ledger.idle >= 0
                && (ledger.added == 0 || (settled && PageFate::EveryBufferFree(snapshot, snapshot.emptyBuffers)));
            const bool counterMoved =
                snapshot.counter >= 0 && ledger.idle >= 0 && snapshot.counter > ledger.idle + ledger.added;
            // A reading between runs without every buffer free ends the
            // row of every buffer free: a misread of this run's and one of
            // the run before are no row around a true reading of planes.
            if (in.bufferTakenBetweenRuns && in.bufferTakenBetweenRuns(serial))
                m.m_emptyReadSince.remove(serial);
            if (counterMoved || foreignPrint) {
                // This reading decides nothing else, but a buffer taken in
                // it ends a row of every buffer free (two misreads of it,
                // one before a print of its own and one after, are no
                // row), and planes held idle after a START had the time to
                // show leave the printer not known to hold none.
                if (!PageFate::EveryBufferFree(snapshot, snapshot.emptyBuffers))
                    m.m_emptyReadSince.remove(serial);
                if (settled && PageFate::HoldsPlanes(snapshot, snapshot.emptyBuffers))
                    m.m_emptyProven.remove(serial);
                wait(counterMoved ? Wait::CounterMoved : Wait::ForeignPrint, serial);
                const int left = m.m_pageSpacing;
                if (left > 0 && (result.nextPageInMs < 0 || left < result.nextPageInMs))
                    result.nextPageInMs = left;
                continue;
            }
            // Readings in a row of every buffer free, owed by a printer not
            // known to hold no planes, at work or not (0: owed, and this
            // reading is not one).
            qint64 emptyFor = -1;
            if (!m.m_emptyProven.contains(serial)) {
                if (PageFate::EveryBufferFree(snapshot, snapshot.emptyBuffers)) {
                    if (!m.m_emptyReadSince.contains(serial))
                        m.m_emptyReadSince.insert(serial, now);
                    emptyFor = qMax<qint64>(0, now - m.m_emptyReadSince.value(serial));
                } else {
                    m.m_emptyReadSince.remove(serial);
                    emptyFor = 0;
                }
            }
            // Readings in a row with its counter unread, for how long.
            if (snapshot.counter >= 0)
                m.m_counterUnreadSince.remove(serial);
            else if (!m.m_counterUnreadSince.contains(serial))
                m.m_counterUnreadSince.insert(serial, now);
            const qint64 counterUnreadFor =
                snapshot.counter >= 0 ? -1 : qMax<qint64>(0, now - m.m_counterUnreadSince.value(serial));
            const PageFate::Admission admission =
                PageFate::MayTakePage(false, blocked.contains(serial), snapshot, snapshot.emptyBuffers, since, timing,
                                      m.m_planesReadSince.contains(serial)
                                          ? qMax<qint64>(0, now - m.m_planesReadSince.value(serial))
                                          : -1,
                                      emptyFor, counterUnreadFor);
            PageFate::Reached("admission", admission);
            // Fewer free buffers on a unit that may have fewer decide
            // nothing, but are no reading of every buffer free either.
            const bool fewerRead = printer->status != ZOV_CORE_STATUS_UNREADABLE && printer->free_buffers >= 0
                                   && printer->free_buffers < snapshot.emptyBuffers;
            // A row of planes read goes on only with readings that show a
            // buffer taken: an unreadable reply (or one above the figure)
            // shows no planes, and ends it.
            if (admission != PageFate::PlanesReadOnce && !(admission == PageFate::BuffersUnread && fewerRead))
                m.m_planesReadSince.remove(serial);
            if (admission == PageFate::Admit && emptyFor >= 0) {
                m.m_emptyProven.insert(serial);
                m.m_emptyReadSince.remove(serial);
            }
            if (admission == PageFate::PlanesReadOnce || admission == PageFate::PlanesWait
                || admission == PageFate::BlockedNow || (admission == PageFate::BuffersUnread && fewerRead)) {
                m.m_emptyProven.remove(serial);
                m.m_emptyReadSince.remove(serial);
            }
            switch (admission) {
            case PageFate::Admit:
            case PageFate::OpenPageOn:
                break;
            case PageFate::EmptyReadOnce: {
                wait(Wait::EmptyReadAgain, serial);
                const int left = int(qBound<qint64>(qint64(1), timing.showMs - emptyFor, qint64(m.m_pageSpacing)));
                if (result.nextPageInMs < 0 || left < result.nextPageInMs)
                    result.nextPageInMs = left;
                break;
            }
            case PageFate::PlanesReadOnce: {
                if (!m.m_planesReadSince.contains(serial))
                    m.m_planesReadSince.insert(serial, now);
                wait(Wait::NotShownYet, serial, QStringLiteral("PLANES READ, READ AGAIN"));
                const int left = int(qBound<qint64>(qint64(1), timing.showMs - (now - m.m_planesReadSince.value(serial)),
                                                    qint64(m.m_pageSpacing)));
                if (result.nextPageInMs < 0 || left < result.nextPageInMs)
                    result.nextPageInMs = left;
                break;
            }
            case PageFate::BlockedNow:
                wait(Wait::Blocked, serial);
                break;
            case PageFate::NotShownYet: {
                wait(Wait::NotShownYet, serial);
                const int left = int(qMax<qint64>(1, timing.SettleMs() - since));
                if (result.nextPageInMs < 0 || left < result.nextPageInMs)
                    result.nextPageInMs = left;
                break;
            }
            case PageFate::BuffersUnread:
                wait(Wait::BuffersUnread, serial);
                break;
            case PageFate::CounterUnread: {
                wait(Wait::CounterUnread, serial);
                const int left = m.m_pageSpacing;
                if (left > 0 && (result.nextPageInMs < 0 || left < result.nextPageInMs))
                    result.nextPageInMs = left;
                break;
            }
            case PageFate::PlanesWait:
                block(serial, PageFate::Blocked{snapshot.counter, snapshot.emptyBuffers}, PageFate::PlanesFound);
                wait(Wait::Blocked, serial);
                break;
            }
        }
    }
    // A printer that may take a page in the phases after admission: asked
    // again for printers whose page went open in this run.
    bool mayTake(const QString &serial) const
    {
        return !openedNow.contains(serial) && !blocked.contains(serial)
               && !(waitReasons.contains(serial) && (waitReasons.value(serial).why == Wait::PageOpen
                                                     || waitReasons.value(serial).why == Wait::Blocked
                                                     || waitReasons.value(serial).why == Wait::NotShownYet
                                                     || waitReasons.value(serial).why == Wait::EmptyReadAgain
                                                     || waitReasons.value(serial).why == Wait::BuffersUnread
                                                     || waitReasons.value(serial).why == Wait::CounterMoved
                                                     || waitReasons.value(serial).why == Wait::CounterUnread
                                                     || waitReasons.value(serial).why == Wait::ForeignPrint
                                                     || waitReasons.value(serial).why == Wait::ReleaseUnwritten));
    }

    static zov_core_print_rule_t *makeRule(const ZovPrintJobData &job, const zov_message_printer_t *printer)
    {
        zov_core_print_rule_t *rule = zov_core_print_rule_create();
        if (!rule)
            return rule;
        rule->usb_context = printer->usb_context;
        rule->job_id = QtUtils::QStringToStringx(job.id);
        rule->media = stringx_clone(printer->installed_media);
        rule->model = stringx_clone(printer->model);
        rule->serial_number = stringx_clone(printer->serial_number);
        rule->print_size = QtUtils::QStringToStringx(Mapper::GetMediaStringFromEnum(job.media));
        rule->overcoat = Mapper::GetOvercoatIntFromEnum(job.overcoat);
        rule->duplex = job.duplex ? 1 : 0;
        rule->front = job.front ? 1 : 0;
        rule->dpi = job.highResolution ? 600 : 300;
        rule->high_density = job.highDensity ? 1 : 0;
        rule->decurl = job.decurl ? 1 : 0;
        rule->demo = job.demo ? 1 : 0;
        rule->image_path = QtUtils::QStringToStringx(job.imagePath);
        rule->pattern_path = QtUtils::QStringToStringx(job.patternImagePath);
        rule->icc_path = QtUtils::QStringToStringx(job.iccProfile);
        rule->layout = job.layout;
        return rule;
    }

    // Each job of a printer that may take a page becomes a rule of that
    // printer's page; the others say why they wait.
    void admitJobs()
    {
        for (const ZovPrintJobData &job : in.jobs) {
            const QString serial = job.printerSerialNumber;
            if (!serialOrder.contains(serial))
                serialOrder.append(serial);

            // A job whose image is gone can never print: it leaves the queue.
            if (job.imagePath.isEmpty() || !QFile::exists(job.imagePath)) {
                qDebug() << "REMOVED: IMAGE FILE MISSING " << job.imagePath << serial;
                result.removedIds.append(job.id);
                notice(job, ZovJobNotice::ImageMissing);
                continue;
            }
            if (waitList.contains(serial) || openFiles.contains(job.imagePath)) {
                ++waitingJobs[serial];
                if (waitReasons.value(serial).why == Wait::Blocked)
                    notice(job, ZovJobNotice::PrinterBlocked);
                continue;
            }
            const qint64 since = sinceStartMs(serial);
            if (since >= 0 && since < m.m_pageSpacing) {
                wait(Wait::TooEarly, serial);
                ++waitingJobs[serial];
                const int left = int(m.m_pageSpacing - since);
                if (result.nextPageInMs < 0 || left < result.nextPageInMs)
                    result.nextPageInMs = left;
                continue;
            }
            if (isPartialMatte(job.overcoat)
                && (job.patternImagePath.isEmpty() || !QFile::exists(job.patternImagePath))) {
                wait(Wait::PatternMissing, serial);
                ++waitingJobs[serial];
                notice(job, ZovJobNotice::PatternMissing);
                continue;
            }

            const QByteArray model = ZovInterface::CoreModelName(job.printerModel).toUtf8();
            const QByteArray serialBytes = serial.toUtf8();
            const QByteArray printSize = Mapper::GetMediaStringFromEnum(job.media).toUtf8();
            zov_message_printer_t *printer = m.selectPrinter(printers, model.constData(), serialBytes.constData(),
                                                             printSize.constData(), job.duplex);
            if (!printer) {
                wait(Wait::NoPrinter, serial);
                ++waitingJobs[serial];
                notice(job, snapshotOf(serial) ? ZovJobNotice::SizeNotOffered : ZovJobNotice::PrinterNotConnected);
                continue;
            }
            const ZovEnums::ZovDeviceIDs printerModel = Mapper::GetPrinterModelEnumFromString(text(printer->model));
            const double firmwareVersion = ZovPrinter::parseFirmwareVersion(text(printer->firmware_version));
            if (!ZovPrinter::SupportsOvercoat(printerModel, firmwareVersion, job.overcoat)) {
                wait(Wait::FinishNotOffered, serial);
                ++waitingJobs[serial];
                notice(job, ZovJobNotice::FinishNotOffered);
                continue;
            }
            if (printer->status != 0 && printer->status != 1) {
                wait(Wait::NotReady, serial, QString::number(printer->status));
                ++waitingJobs[serial];
                continue;
            }
            if (printer->free_buffers == 0) {
                wait(Wait::BufferFull, serial);
                ++waitingJobs[serial];
                continue;
            }

            int quantity = 0;
            zov_core_get_multicut_quantity(printer->model, printer->installed_media, printSize.constData(), &quantity);
            if (quantity == 0)
                notice(job, ZovJobNotice::NotPrintableOnMedia);

            zov_core_print_rule_t *rule = makeRule(job, printer);
            if (!rule)
                continue;
            grouping[serial].append(rule);
        }
    }

    // --- sending ------------------------------------------------------------

    // Every printer that may take a page now gets one, made of its own
    // oldest jobs, in the order of each printer's oldest queued job; the
    // printer whose page failed last time goes last.
    void sendOwnPages()
    {
        if (!m.m_deferredSerial.isEmpty() && serialOrder.removeOne(m.m_deferredSerial))
            serialOrder.append(m.m_deferredSerial);
        m.m_deferredSerial.clear();
        for (const QString &serial : std::as_const(serialOrder)) {
            if (waitList.contains(serial) || !grouping.contains(serial))
                continue;
            sendPage(serial, grouping[serial], QString());
        }
    }

    // A ready printer with no jobs of its own, which may take a page, takes
    // the oldest waiting jobs of a busy printer of its model and media (same
    // profile and flags), so that no printer idles while another has a
    // backlog. Duplex sides stay with their printer.
    void takeOver()
    {
        const auto busy = [this](const QString &serial) {
            return pagesSent.contains(serial) || (waitReasons.contains(serial) && waitReasons.value(serial).Busy());
        };
        for (zov_message_printer_t *thief : std::as_const(printers)) {
            const QString serial = text(thief->serial_number);
            const qint64 since = sinceStartMs(serial);
            if (serialOrder.contains(serial) || !mayTake(serial) || (thief->status != 0 && thief->status != 1)
                || thief->free_buffers == 0 || (since >= 0 && since < m.m_pageSpacing))
                continue;
            const ZovPrinterRecord thiefRecord = recordFromSnapshot(thief);
            const double firmwareVersion = ZovPrinter::parseFirmwareVersion(thiefRecord.firmware);
            QString victim;
            QList<zov_core_print_rule_t *> rules;
            for (const ZovPrintJobData &job : in.jobs) {
                const QString from = job.printerSerialNumber;
                if (result.printedIds.contains(job.id) || result.removedIds.contains(job.id) || job.duplex
                    || openFiles.contains(job.imagePath) || (!victim.isEmpty() && from != victim) || !busy(from))
                    continue;
                const zov_message_printer_t *owner = snapshotOf(from);
                if (!owner || !same(owner->model, thief->model)
                    || !same(owner->installed_media, thief->installed_media)
                    || recordFromSnapshot(owner).mediaClass != thiefRecord.mediaClass)
                    continue;
                const QByteArray printSize = Mapper::GetMediaStringFromEnum(job.media).toUtf8();
                if (!offersSize(thief, printSize.constData())
                    || !ZovPrinter::SupportsOvercoat(thiefRecord.model, firmwareVersion, job.overcoat)
                    || (isPartialMatte(job.overcoat) && !QFile::exists(job.patternImagePath)))
                    continue;
                if (zov_core_print_rule_t *rule = makeRule(job, thief)) {
                    victim = from;
                    rules.append(rule);
                }
            }
            if (!rules.isEmpty())
                sendPage(serial, rules, victim);
            for (zov_core_print_rule_t *rule : std::as_const(rules))
                zov_core_print_rule_destroy(&rule);
        }
    }

    // Forms the page of `serial` out of its rules and sends it; false when
    // no page went out. The rules stay the caller's.
    bool sendPage(const QString &serial, QList<zov_core_print_rule_t *> &rules, const QString &takenFrom)
    {
        // Between two pages no printer connection is open: a waiting
        // printer query may have the printers now.
        PrinterMutex::LetWaitingIn(locker);
        QList<zov_core_print_rule_t *> candidates;
        m.raggruppaStampe(printers, &rules, &candidates);
        if (candidates.isEmpty()) {
            if (takenFrom.isEmpty()) {
                waitReasons.insert(serial, WaitReason{Wait::NoPage, QString()});
                waitingJobs[serial] += rules.size();
            }
            return false;
        }

        // Buffer and finish check: a page with another finish than the
        // printer's last one needs two free buffers (a unit of one buffer:
        // that one, as it has when it holds nothing).
        const zov_core_print_rule_t *first = candidates.first();
        const zov_message_printer_t *printer =
            m.selectPrinter(printers, first->model, first->serial_number, first->print_size, first->duplex != 0);
        if (!printer) {
            qWarning() << "# CONTROLLO BUFFER PER CARTA DIVERSA: printer == NULL";
        } else if (printer->free_buffers == 1 && emptyBuffersOf(printer) != 1 && m.m_lastOvercoat.contains(serial)
                   && m.m_lastOvercoat.value(serial) != first->overcoat) {
            if (takenFrom.isEmpty()) {
                waitReasons.insert(serial, WaitReason{Wait::DifferentOvercoat, QStringLiteral("PREC=%1 THIS=%2")
                                                                                  .arg(m.m_lastOvercoat.value(serial))
                                                                                  .arg(first->overcoat)});
                waitingJobs[serial] += rules.size();
            }
            return false;
        }

        PageOutcome outcome;
        QStringList ids;
        for (const zov_core_print_rule_t *rule : std::as_const(candidates))
            ids.append(text(rule->job_id));
        if (in.pageReady && !in.pageReady(ids)) {
            // Its records cannot be written now: the page waits.
            m.m_deferredSerial = serial;
            waitReasons.insert(serial, WaitReason{Wait::RecordNotWritable, QString()});
            if (takenFrom.isEmpty())
                waitingJobs[serial] += rules.size();
            return false;
        }
        bool announced = false;
        // Nothing else goes to the printer between the snapshot and this
        // page; its multicut code is known once the page is formed.
        PageFate::Count count;
        const auto beforeSend = [&](const QString &printerSerial) {
            announced = true;
            count = countFor(serial, zov_core_get_counted_prints(candidates.first()->multicut_code));
            return !in.pageSending || in.pageSending(ids, printerSerial, count);
        };
        // A unit that takes a page proves no fewer buffers from now on:
        // kept before its planes go.
        if (in.bufferFigures)
            in.bufferFigures->MayTakePages(text(candidates.first()->serial_number));
        if (m.printInternal(printers, &candidates, values, &outcome, beforeSend)) {
            if (s_pageSentHook)
                s_pageSentHook();
            result.printedIds.append(ids);
            if (in.pageSent)
                in.pageSent(ids);
            m.m_lastOvercoat.insert(serial, candidates.first()->overcoat);
            started(serial);
            reached(serial, count.adds);
            qDebug().noquote() << "ZovInterface::Print page sent to" << serial
                               << (takenFrom.isEmpty() ? QString() : QStringLiteral("(jobs of %1)").arg(takenFrom))
                               << ":" << ids.size() << "prints" << text(candidates.first()->print_size)
                               << ids.join(QLatin1Char(','));
            pagesSent.append(serial);
            if (takenFrom.isEmpty() && rules.size() > ids.size())
                waitingJobs[serial] += int(rules.size() - ids.size());
            if (!takenFrom.isEmpty())
                waitingJobs[takenFrom] = qMax(0, waitingJobs.value(takenFrom) - int(ids.size()));
            return true;
        }
        if (outcome.state == ZOV_CORE_STATE_HELD) {
            // Its planes are in the printer: it is finished in a later run.
            openedNow.insert(serial);
            if (in.pageHeld)
                in.pageHeld(ids, serial, count);
        } else if (outcome.state == ZOV_CORE_STATE_UNCERTAIN) {
            // May have printed: the printer's counter decides in a later run.
            qDebug().noquote() << "ZovInterface::Print START of a page to" << serial
                               << "failed in its transfer; the printer's counter decides:" << ids.join(QLatin1Char(','));
            openedNow.insert(serial);
            if (in.pageUncertain)
                in.pageUncertain(ids, serial, count);
            started(serial);
            waitReasons.insert(serial, WaitReason{Wait::PageOpen, QStringLiteral("OUTCOME UNKNOWN")});
            if (takenFrom.isEmpty())
                waitingJobs[serial] += rules.size();
            return false;
        } else if (announced && in.pageNotSent) {
            in.pageNotSent(ids);
        }
        m.m_deferredSerial = serial;
        waitReasons.insert(serial,
                           WaitReason{Wait::NotSent, QStringLiteral("RET=%1 STATE=%2").arg(outcome.code).arg(outcome.state)});
        if (takenFrom.isEmpty())
            waitingJobs[serial] += rules.size();
        // A printer that asked to wait (busy, cooling, no media, error
        // state) is no news; a page that could not be made or sent is.
        const bool failed = !outcome.composed || outcome.code != 0 || outcome.state == ZOV_CORE_STATE_ERROR;
        // A page that could not be composed names the jobs at fault: those
        // whose image could not be read, else every job on the page.
        if (!outcome.composed) {
            if (!outcome.unreadableIds.isEmpty()) {
                result.composeFailedIds.append(outcome.unreadableIds);
            } else {
                for (const zov_core_print_rule_t *rule : std::as_const(candidates))
                    result.composeFailedIds.append(text(rule->job_id));
            }
        }
        if (failed) {
            for (const zov_core_print_rule_t *rule : std::as_const(candidates)) {
                for (const ZovPrintJobData &job : in.jobs) {
                    if (job.id == text(rule->job_id))
                        notice(job, ZovJobNotice::SendFailed);
                }
            }
        }
        return false;
    }

    // One line for the whole run: the pages sent and what waits, and why.
    void logSummary() const
    {
        QStringList waiting;
        for (const QString &serial : std::as_const(serialOrder)) {
            const int count = waitingJobs.value(serial);
            if (count > 0)
                waiting.append(QStringLiteral("%1: %2 jobs (%3)").arg(serial).arg(count).arg(
                    waitReasons.contains(serial) ? waitReasons.value(serial).Text() : QStringLiteral("next page")));
        }
        qDebug().noquote() << QStringLiteral("ZovInterface::Print summary: %1 jobs, %2 pages sent (%3), %4 printed, "
                                             "%5 dropped; waiting: %6")
                                  .arg(in.jobs.size())
                                  .arg(pagesSent.size())
                                  .arg(pagesSent.join(QLatin1String(", ")))
                                  .arg(result.printedIds.size())
                                  .arg(result.removedIds.size())
                                  .arg(waiting.isEmpty() ? QStringLiteral("none") : waiting.join(QLatin1String("; ")));
    }
};

ZovPrintRunResult ZovInterface::Print(const ZovPrintRunInput &input)
{
    Operation operation(this);
    if (input.jobs.isEmpty() && input.openPages.isEmpty() && input.blockedPrinters.isEmpty())
        return ZovPrintRunResult();
    PrintRun run(this, input);
    return run.Go();
}

// ---------------------------------------------------------------------------
// Page preparation
// ---------------------------------------------------------------------------

zov_core_print_rule_t *ZovInterface::duplicatePrintRule(const zov_core_print_rule_t *rule, const QString &jobId)
{
    zov_core_print_rule_t *copy = zov_core_print_rule_create();
    if (!copy)
        return nullptr;
    *copy = *rule;
    // Texts are the copy's own; the composed pages stay with the original.
    copy->page = nullptr;
    copy->pattern_page = nullptr;
    copy->multicut_code = stringx_clone(rule->multicut_code);
    copy->overcoat_code = stringx_clone(rule->overcoat_code);
    copy->cutter_code = stringx_clone(rule->cutter_code);
    copy->media = stringx_clone(rule->media);
    copy->model = stringx_clone(rule->model);
    copy->serial_number = stringx_clone(rule->serial_number);
    copy->print_size = stringx_clone(rule->print_size);
    copy->image_path = stringx_clone(rule->image_path);
    copy->pattern_path = stringx_clone(rule->pattern_path);
    copy->icc_path = stringx_create(rule->icc_path ? rule->icc_path : "");
    copy->job_id = QtUtils::QStringToStringx(jobId);
    return copy;
}

void ZovInterface::loadIccProfile(zov_core_print_rule_t *rule, const QString &appDirectory)
{
    const QString current = text(rule->icc_path);
    if (!current.isEmpty() && QFile::exists(current))
        return;
    QString profile;
    if (same(rule->model, "VT15"))
        profile = QStringLiteral("/icc_root/VT15.icm");
    else if (oneOf(rule->model, {"VT25", "VT25D"}))
        profile = QStringLiteral("/icc_root/VT25.icm");
    else if (same(rule->model, "VTLX7"))
        profile = QStringLiteral("/icc_root/VTLX7.icc");
    else if (same(rule->model, "VT330"))
        profile = QStringLiteral("/icc_root/VT330.icc");
    replaceText(&rule->icc_path, QtUtils::QStringToStringx(profile.isEmpty() ? QString() : appDirectory + profile));
}

bool ZovInterface::printInternal(const QList<zov_message_printer_t *> &printers,
                                 QList<zov_core_print_rule_t *> *candidates, const PageValues &values,
                                 PageOutcome *outcome, const std::function<bool(const QString &)> &beforeSend)
{
    int n = candidates->size();
    qDebug() << "printInternal COUNT " << n;
    if (n == 0)
        return false;
    qDebug() << "PRINTS SESSION COUNT= " << n;

    zov_core_print_rule_t *first = candidates->first();
    const int side = first->duplex ? (first->front ? 1 : 2) : 0;
    const QString printSize = text(first->print_size);

    zov_core_get_multicut_code(first->model, first->print_size, first->duplex, n, side, &first->multicut_code);
    if (oneOf(first->model, {"VT330", "VT450"}) && (n == 1 || (printSize == QLatin1String("6x2") && n == 2))
        && selectPrinter(printers, first->model, first->serial_number, first->print_size, first->duplex != 0)) {
        if (const char *code = rewindCode(first->print_size))
            replaceText(&first->multicut_code, stringx_create(code));
    }
    zov_core_get_code_overcoat(first->model, first->overcoat, &first->overcoat_code);
    if (oneOf(first->print_size,
              {"6x2", "6x4_2IN", "6x8_2IN", "4x2", "4x4_2IN", "4x6_2IN", "4.5x2", "4.5x6_2IN", "4.5x8_2IN"}))
        replaceText(&first->cutter_code, stringx_create("00000120"));

    int tw = 0;
    zov_core_get_transmit_width(first->model, &tw);
    int W = 0;
    int H = 0;
    if (first->multicut_code)
        zov_core_get_image_size(first->model, first->multicut_code, first->dpi, &W, &H);

    // Strip pages are completed with copies of the last print.
    const QString code = text(first->multicut_code);
    int fill = 0;
    if (printSize == QLatin1String("6x2") && code == QLatin1String("00000004"))
        fill = 4;
    else if (printSize == QLatin1String("6x2")
             && (code == QLatin1String("00000002") || code == QLatin1String("00000402")))
        fill = 2;
    else if (printSize == QLatin1String("4x2") && code == QLatin1String("00000048"))
        fill = 3;
    else if (printSize == QLatin1String("4.5x2") && code == QLatin1String("00000052"))
        fill = 4;
    QList<zov_core_print_rule_t *> fillers;
    for (int k = 0; n < fill; ++k) {
        zov_core_print_rule_t *filler = duplicatePrintRule(candidates->last(), QStringLiteral("additional%1").arg(k));
        if (!filler)
            break;
        candidates->append(filler);
        fillers.append(filler);
        ++n;
    }

    qDebug() << "printInternal image_width:" << W;
    qDebug() << "printInternal image_height:" << H;

    int top = 0;
    int h = H / n;
    int offset = values.twoInchesCutOffset;
    qDebug() << "printInternal Original 2InchesOffset:" << offset;
    if (printSize == QLatin1String("4x2") || printSize == QLatin1String("4.5x2")) {
        offset = qBound(-20, offset, 20);
        top = offset + 20;
        h = (H - 40) / n;
    } else if (printSize == QLatin1String("6x2") && code == QLatin1String("00000004")) {
        offset = qBound(-16, offset, 16);
        top = offset + 16;
        h = (H - 32) / n;
    } else if (printSize == QLatin1String("6x2")) {
        offset = qBound(-18, offset, 18);
        top = offset + 18;
        h = (H - 36) / n;
    }
    qDebug() << "printInternal 2InchesOffset:" << offset;
    qDebug() << "printInternal image_item_top:" << top;
    qDebug() << "printInternal image_item_height:" << h;

    const int x = (same(first->model, "VT25D") && (side == 1 || side == 2)) ? -3 : 0;
    qDebug() << "printInernal DO_PRINT" << printSize << "-->"
             << QStringLiteral("%1 (%2) / %3").arg(text(first->model), text(first->media), text(first->serial_number));

    listx_t *slotList = listx_create();
    for (int l = 0; l < n; ++l) {
        zov_core_print_rule_t *rule = candidates->at(l);
        const QSize size = Image::GetSize(text(rule->image_path));
        if (size.isEmpty() && !fillers.contains(rule) && outcome && !outcome->unreadableIds.contains(text(rule->job_id)))
            outcome->unreadableIds.append(text(rule->job_id));
        const int extra = (printSize == QLatin1String("4x2") && (l == 0 || l == 2)) ? 1 : 0;
        rule->source_width = size.width();
        rule->source_height = size.height();
        rule->page_width = W;
        rule->page_height = H;
        rule->slot_x = x;
        rule->slot_y = top;
        rule->slot_width = W;
        rule->slot_height = h + extra;
        loadIccProfile(rule, values.appDirectory);
        if (slotList)
            listx_push_back(slotList, rule);
        qDebug() << text(rule->image_path) << size;
        qDebug() << "=== INDEX " << l << " ========";
        qDebug() << "MULTICUT " << code;
        qDebug() << "OVERCOAT " << text(first->overcoat_code);
        if (side != 0)
            qDebug() << "DUPLEX " << (side == 1 ? "FRONT" : "BACK");
        qDebug() << "ICC PATH " << text(rule->icc_path);
        qDebug() << "IMG PATH " << text(rule->image_path);
        qDebug().nospace() << "IMG ORIGINAL SIZE  " << size.width() << "x" << size.height();
        qDebug().nospace() << "IMG COMPOSED SIZE  " << rule->slot_width << "x" << rule->slot_height;
        qDebug().nospace() << "IMG COMPOSED POS   " << rule->slot_y << "," << rule->slot_x;
        qDebug().nospace() << "MEDIA SIZE         " << W << "x" << H;
        qDebug() << "MEDIATRASMIT WIDTH " << tw;
        top += h + extra;
    }

    qDebug() << "printInternal additionalPrints";
    for (int i = 0; i < fillers.size(); ++i)
        candidates->removeLast();

    qDebug() << "printInternal composing bitmap";
    const QByteArray appDirectory = values.appDirectory.toUtf8();
    zov_bitmap_compose2(appDirectory.constData(), slotList, n, tw, H, first->dpi, &first->page, first->demo, side);
    bool composed = first->page != nullptr;
    if (oneOf(first->overcoat_code, {"00000101", "00000121", "00000122"})) {
        qDebug() << "printInternal composing pattern bitmap";
        zov_bitmap_pattern_compose2(appDirectory.constData(), slotList, n, tw, H, first->dpi, &first->pattern_page,
                                    first->demo, side);
        composed = composed && first->pattern_page != nullptr;
    }

    qDebug() << "$$$ PAGE COMPOSED, ready to send to the printer";
    int state = -1;
    // Asked by the core once the planes are with the printer, right before
    // the command that makes it print.
    // A page refused here stays in the printer without its START, and
    // the printer's commands have none that drops it: the next page would
    // begin on top of it. A passing failure (a folder that could not be
    // flushed, space freed a moment later) is waited out here, with the
    // connection open and the printer as it is, so that the page starts
    // as sent.
    struct StartCheck
    {
        ZovInterface *owner;
        const std::function<bool(const QString &)> *check;
        QString serial;
        static int call(void *data)
        {
            auto *self = static_cast<StartCheck *>(data);
            return self->owner->checkBeforeStart(*self->check, self->serial) ? 0 : 1;
        }
    } startCheck{this, &beforeSend, text(first->serial_number)};
    if (composed && beforeSend) {
        first->before_start = &StartCheck::call;
        first->before_start_data = &startCheck;
    }
    const int rc = zov_core_send_print_rule(first, &state);
    first->before_start = nullptr;
    first->before_start_data = nullptr;
    qDebug() << "$$$ PAGE SENT, RET=" << rc << " STATE=" << state;

    listx_destroy(&slotList);
    for (zov_core_print_rule_t *filler : std::as_const(fillers))
        zov_core_print_rule_destroy(&filler);
    // The composed pages are large; they are not needed once sent.
    bitmapx_destroy(&first->page);
    bitmapx_destroy(&first->pattern_page);

    if (outcome) {
        outcome->code = rc;
        outcome->state = state;
        outcome->composed = composed;
    }
    return rc == 0 && state == ZOV_CORE_STATE_SENT;
}

// ---------------------------------------------------------------------------
// Firmware update
// ---------------------------------------------------------------------------

namespace {

// The connected printer with that serial number: its discovery context,
// taken out of the device list (the caller destroys it), or null.
usbx_context_t *getPrinterUsbContextFromSerialNumber(const QString &serialNumber)
{
    listx_t *devices = nullptr;
    if (zov_core_query_devices(&devices) != 0 || !devices)
        return nullptr;
    const QByteArray serial = serialNumber.toUtf8();
    usbx_context_t *found = nullptr;
    for (listx_node_t *node = devices->head; node; node = node->next) {
        auto *context = static_cast<usbx_context_t *>(node->data);
        zov_message_printer_t *snapshot = nullptr;
        if (zov_core_get_message_printer(context, &snapshot) != 0 || !snapshot)
            continue;
        const bool match = same(snapshot->serial_number, serial.constData());
        zov_message_printer_destroy(&snapshot);
        if (match) {
            found = context;
            listx_remove_node(devices, node);
            break;
        }
    }
    listx_destroy_with_data(&devices, usbx_context_destroy_element);
    return found;
}

bool readWhole(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// The connection of the printer with this serial number and the whole
// firmware file; null (and nothing to free) when either is missing.
usbx_context_t *printerAndFirmware(const QString &serialNumber, const QString &firmwareFile, QByteArray *firmware)
{
    usbx_context_t *context = getPrinterUsbContextFromSerialNumber(serialNumber);
    if (context != nullptr && !readWhole(firmwareFile, firmware))
        usbx_context_destroy(&context);
    return context;
}

} // namespace

bool ZovInterface::UpdateFirmware(QString serialNumber, QString firmwareFile, QStringList colourFiles)
{
    Operation operation(this);
    QMutexLocker locker(GetMutex());

    QByteArray firmware;
    usbx_context_t *context = printerAndFirmware(serialNumber, firmwareFile, &firmware);
    if (!context)
        return false;

    qDebug() << "ZovInterface::UpdateFirmware Update FW Begin";
    const int firmwareCode = zov_core_update_firmware(
        context, reinterpret_cast<const unsigned char *>(firmware.constData()), static_cast<int>(firmware.size()));
    qDebug() << "ZovInterface::UpdateFirmware Update FW:" << firmwareCode;

    bool ok = firmwareCode == 0;
    if (!colourFiles.isEmpty()) {
        const int clearCode = zov_core_clear_control_data(context);
        qDebug() << "ZovInterface::UpdateFirmware Clear CWD:" << clearCode;
        ok = ok && clearCode == 0;
        for (const QString &path : std::as_const(colourFiles)) {
            QByteArray data;
            if (!readWhole(path, &data)) {
                usbx_context_destroy(&context);
                return false;
            }
            const QByteArray name = FileSystemHelper::GetFileNameFromPath(path).toLocal8Bit();
            const int code = zov_core_update_color_control_data(
                context, reinterpret_cast<const unsigned char *>(name.constData()), static_cast<int>(name.size()),
                reinterpret_cast<const unsigned char *>(data.constData()), static_cast<int>(data.size()));
            qDebug() << "ZovInterface::UpdateFirmware Update CWD(" << name << "):" << code;
            ok = ok && code == 0;
        }
    }
    usbx_context_destroy(&context);
    return ok;
}

bool ZovInterface::UpdateDuplexFirmware(QString serialNumber, QString firmwareFile)
{
    Operation operation(this);
    QMutexLocker locker(GetMutex());

    QByteArray firmware;
    usbx_context_t *context = printerAndFirmware(serialNumber, firmwareFile, &firmware);
    if (!context)
        return false;
    // The duplex unit is flashed on an open connection.
    bool ok = false;
    if (usbx_context_open(context, zov_core_get_printer_id) == 0) {
        const int code = zov_core_update_duplex_firmware(
            context, reinterpret_cast<const unsigned char *>(firmware.constData()), static_cast<int>(firmware.size()));
        qDebug() << "ZovInterface::UpdateDuplexFirmware Update:" << code;
        ok = code == 0;
    }
    usbx_context_close(context);
    usbx_context_destroy(&context);
    return ok;
}
