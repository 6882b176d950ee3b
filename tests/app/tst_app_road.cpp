// The station end to end, through the program's own start-up of its services:
// files dropped into the watch folders of a temporary program folder come
// out as pages at emulated printers (linked in place of libusb). Every
// interval of the road is shortened; nothing else is replaced.

#include "CropTask.h"
#include "DurableFile.h"
#include "FileSystemHelper.h"
#include "FileSystemWatcher.h"
#include "ImageMagickHelper.h"
#include "PreparedFileRecord.h"
#include "ProgramFolderSupport.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LinksSaid.h"

#ifdef ZOV_BENCH
#include "BenchFigure.h"
#endif
#include "OwnMounts.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "ZovImageCropper.h"
#include "ZovInterface.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include "zovemu.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImageReader>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QDeadlineTimer>
#include <QtTest>

#include <atomic>
#include <ctime>

#include <functional>
#include <memory>

#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ---- Log capture --------------------------------------------------------------

QMutex s_logMutex;
// Every message since the handler was installed, in order. Only appends to it appear here, so a
// test can take its size as a position and later read only the lines written after that point.
QStringList s_log;
// The handler that was in place before captureHandler, restored in cleanupTestCase. Lines that
// pass the verbosity check are still forwarded to it, so warnings stay visible on the terminal.
QtMessageHandler s_previousHandler = nullptr;
// Called with every log line, on the thread that wrote it (a test uses it to
// act at an exact moment of a crop).
std::function<void(const QString &)> s_logHook;
// Guards s_logHook alone. Holding it apart from s_logMutex lets a test set or clear the hook while
// other threads keep logging.
QMutex s_hookMutex;

// Takes over Qt's message handler for the whole run. Each line is appended to s_log under its own
// mutex. The hook is copied under the second mutex and called only after both locks are released,
// so a hook that writes a log line itself re-enters this handler without waiting on a mutex its
// own thread holds. Debug lines reach the earlier handler only when ZOV_TEST_VERBOSE is set; that
// check is made once, on the first message.
void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&s_logMutex);
        s_log.append(message);
    }
    std::function<void(const QString &)> hook;
    {
        QMutexLocker locker(&s_hookMutex);
        hook = s_logHook;
    }
    if (hook)
        hook(message);
    static const bool verbose = qEnvironmentVariableIsSet("ZOV_TEST_VERBOSE");
    if ((verbose || type != QtDebugMsg) && s_previousHandler)
        s_previousHandler(type, context, message);
}

// Returns a copy of the log taken under the lock. Callers can then walk it without holding the
// mutex while the station's threads keep writing.
QStringList logLines()
{
    QMutexLocker locker(&s_logMutex);
    return s_log;
}

// Event registry lines written since the given log position.
QStringList eventsSince(int from)
{
    QStringList events;
    const QStringList lines = logLines();
    // Starts at the position the caller saved earlier. A position beyond the end gives an empty
    // list, not an error. Only lines starting with the registry prefix count, so plain debug
    // output is never mistaken for an event.
    for (int i = from; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("EVTREG_")))
            events << lines[i];
    }
    return events;
}

// Counts lines that contain the text anywhere, over the whole log since start-up. That is why
// tests take a count first and then compare against it, rather than expecting an absolute number.
int countLines(const QString &part)
{
    int n = 0;
    for (const QString &line : logLines())
        n += line.contains(part) ? 1 : 0;
    return n;
}

// ---- Pictures -----------------------------------------------------------------

const QColor s_topLeft(220, 30, 30);
const QColor s_topRight(30, 200, 40);
const QColor s_bottomLeft(30, 40, 220);
const QColor s_bottomRight(240, 220, 30);

// An upright landscape picture in four coloured quadrants.
QImage quadrants(int width, int height, const QColor &tl = s_topLeft, const QColor &tr = s_topRight,
                 const QColor &bl = s_bottomLeft, const QColor &br = s_bottomRight)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, tl);
    // The right and bottom parts use width - width / 2 and height - height / 2, so odd sizes leave
    // no unpainted column or row. For example, a width of 901 gives a left half of 450 and a right
    // half of 451 pixels.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, tr);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, bl);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, br);
    return image;
}

// The pixels to store so that a viewer honouring the EXIF orientation shows
// `upright`: for each shown pixel (x, y), the stored pixel it comes from.
QImage storedFor(const QImage &upright, int orientation)
{
    // Orientations 5 to 8 swap the axes, so the stored image is the upright one turned on its
    // side. For an upright 600x400 picture they give a stored size of 400x600, while 1 to 4 keep
    // 600x400.
    const bool turned = orientation >= 5;
    const int sw = turned ? upright.height() : upright.width();
    const int sh = turned ? upright.width() : upright.height();
    QImage stored(sw, sh, QImage::Format_RGB32);
    for (int y = 0; y < upright.height(); ++y) {
        for (int x = 0; x < upright.width(); ++x) {
            int sx = x, sy = y;
            // Each case maps a shown pixel to where it must be stored. For orientation 6 on a
            // 600x400 upright picture, stored is 400x600, and shown (0,0) is written to stored
            // (0,599): the top-left corner ends up bottom-left in the stored pixels. Orientation 1
            // and any unknown value copy pixels as they are.
            switch (orientation) {
            case 2: sx = sw - 1 - x; break;
            case 3: sx = sw - 1 - x; sy = sh - 1 - y; break;
            case 4: sy = sh - 1 - y; break;
            case 5: sx = y; sy = x; break;
            case 6: sx = y; sy = sh - 1 - x; break;
            case 7: sx = sw - 1 - y; sy = sh - 1 - x; break;
            case 8: sx = sw - 1 - y; sy = x; break;
            default: break;
            }
            stored.setPixel(sx, sy, upright.pixel(x, y));
        }
    }
    return stored;
}

// An APP1 segment holding a big-endian EXIF block with one tag: Orientation.
QByteArray exifSegment(int orientation)
{
    // The EXIF body is a big-endian TIFF structure whose single directory starts right after this
    // 8-byte header. The lambdas below append each field in big-endian order, to match the
    // header's byte order.
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);
    auto u16 = [&tiff](quint16 v) { char b[2]; qToBigEndian(v, b); tiff.append(b, 2); };
    auto u32 = [&tiff](quint32 v) { char b[4]; qToBigEndian(v, b); tiff.append(b, 4); };
    // One directory entry: its count, the tag, the value type, a count of one value, and then the
    // orientation value itself, held inline in the entry's value field.
    u16(1);
    u16(0x0112);
    u16(3);
    u32(1);
    u16(quint16(orientation));
    // Pads the 4-byte value field after the 2-byte value. The zero that follows says no further
    // directory exists, so a reader stops after this one entry.
    u16(0);
    u32(0);
    QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    char length[2];
    // A JPEG segment length counts its own two bytes plus the body, but not the two marker bytes
    // before it. That is why 2 is added to the body size here.
    qToBigEndian(quint16(body.size() + 2), length);
    segment.append(length, 2);
    return segment + body;
}

// Writes a JPEG (through a name in the same folder, then renamed, so the
// station never sees it half written unless the test wants that).
bool writeJpeg(const QString &path, const QImage &image, int orientation = 0)
{
    // Encodes at quality 92 into memory first. This lets the EXIF segment be spliced into the
    // bytes before anything reaches the watch folder.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPEG", 92))
            return false;
    }
    // Offset 2 is just after the start-of-image marker. That makes the APP1 segment the first
    // segment, so a reader meets the orientation before the image data. With orientation 0 no
    // segment is added at all.
    if (orientation > 0)
        bytes.insert(2, exifSegment(orientation));
    // (A short name: the photo's own may be as long as a name can be.)
    const QString partial =
        QFileInfo(path).dir().filePath(QStringLiteral(".partial-%1").arg(qHash(QFileInfo(path).fileName())));
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // The hidden partial file sits in the same folder, so the rename replaces the name in one
    // step. The watcher then sees either no file or the complete one, never a partial one under
    // the final name.
    return QFile::rename(partial, path);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes the bytes under a name given as bytes (one that need not be valid
// UTF-8), through a hidden name in the same folder.
bool writeUnderByteName(const QString &folder, const QByteArray &name, const QByteArray &bytes)
{
    // Uses POSIX calls on byte paths, so the name reaches the file system exactly as given and is
    // never turned into a QString and re-encoded. Every call reuses the same hidden partial name,
    // so calls for one folder must not overlap.
    const QByteArray dir = QFile::encodeName(folder) + '/';
    const QByteArray partial = dir + ".partial-byte-name";
    const int fd = ::open(partial.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as failure. The descriptor is closed either way before the rename is
    // tried, so a failed write leaves only the hidden partial name behind.
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return written && ::rename(partial.constData(), (dir + name).constData()) == 0;
}

// Every name in the folder as it is on disk.
QList<QByteArray> namesOnDisk(const QString &folder)
{
    QList<QByteArray> names;
    // Reads the folder with readdir, which returns names as raw bytes. A name that is not valid
    // UTF-8 can then be compared byte for byte, without a lossy decode. A folder that cannot be
    // opened gives an empty list.
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const struct dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(dir);
    }
    return names;
}

int colourDistance(const QColor &a, const QColor &b)
{
    // The largest difference in any one channel, from 0 to 255. For example, (220,30,30) against
    // (200,40,30) gives 20. Tolerances elsewhere in the tests are thresholds on this value.
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// The page as an image (the composed picture, mirrored back).
QImage pageImage(int printer, int index, const QString &folder)
{
    // Has the emulator write page `index` of the printer as a PPM under a name unique to that
    // printer and page, then loads it. A nonzero result from the emulator gives a null image,
    // which callers check before measuring.
    const QString path = QDir(folder).filePath(QStringLiteral("page-%1-%2.ppm").arg(printer).arg(index));
    if (zovemu_page_write_ppm(printer, index, QFile::encodeName(path).constData()) != 0)
        return QImage();
    return QImage(path);
}

// The bounding box of the pixels that are not (near) white: the printed
// picture on the page.
QRect printedArea(const QImage &page)
{
    // Looks at every second pixel in each direction, so the box edges can be off by one pixel. A
    // pixel counts as printed unless all three channels are above 235. An all-white page leaves
    // right at -1 and returns an invalid QRect.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); y += 2) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); x += 2) {
            const QRgb p = line[x];
            if (qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Compares a picture region of the page, scaled down, with the expected
// picture scaled the same way: every cell away from a colour edge must be
// within the tolerance. Returns an empty string or the first difference.
QString compareDownscaled(const QImage &page, const QRect &area, const QImage &expected, int cols, int rows,
                          int tolerance)
{
    // Both the page region and the expected picture are brought to the same small grid of cells.
    // Print scaling, colour profiles and JPEG noise average out inside each cell, so the
    // comparison is of colours per region, not of pixels.
    const QImage got = page.copy(area).scaled(cols, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage want = expected.scaled(cols, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A smooth and a nearest-pixel scaling of the same picture agree inside a flat quadrant, but
    // differ where a cell straddles a colour edge. A difference above 8 marks the cell to skip,
    // which keeps where the crop line falls from deciding the result.
    const QImage wantSharp = expected.scaled(cols, rows, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // Cells on a quadrant edge mix two colours: skip them.
            if (colourDistance(want.pixelColor(x, y), wantSharp.pixelColor(x, y)) > 8)
                continue;
            const int d = colourDistance(got.pixelColor(x, y), want.pixelColor(x, y));
            if (d > tolerance)
                return QStringLiteral("cell %1,%2: got %3 want %4 (distance %5)")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixelColor(x, y).name(), want.pixelColor(x, y).name())
                    .arg(d);
        }
    }
    return QString();
}

// A failed save is not reported here; it gives an empty array. Callers that need real bytes check
// the result of the step that uses them, such as the file write or the page count.
QByteArray jpegBytes(const QImage &image, int quality = 92)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// A picture that compresses badly, so that its JPEG is large.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed makes the same pixels, and so the same JPEG bytes, on every run. Byte counts
    // and timings that depend on the file size stay the same from run to run.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // A linear congruential step. The top 24 bits of the state become the RGB value and
            // alpha is set opaque, so neighbouring pixels share no pattern and the JPEG stays
            // large.
            state = state * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (state >> 8);
        }
    }
    return image;
}

// Child processes of a process, from /proc: (pid, state letter).
QList<QPair<qint64, char>> childrenOf(qint64 parent)
{
    QList<QPair<qint64, char>> children;
    // Scans every numeric entry under /proc and keeps those whose parent field matches. A process
    // that ends during the scan simply fails to open and is skipped.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name in the stat line is in parentheses and may itself contain spaces or
        // parentheses. Splitting after the last ')' therefore makes fields[0] the state letter and
        // fields[1] the parent pid.
        const int close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        // A process whose state field is empty is reported with '?' rather than being left out, so
        // the caller still sees the child.
        if (fields.size() > 1 && fields[1].toLongLong() == parent)
            children.append(qMakePair(pid, fields[0].isEmpty() ? '?' : fields[0][0]));
    }
    return children;
}

bool processGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A pid with no stat file, or one in state Z, counts as gone. A zombie has ended even though
    // its parent has not yet reaped it.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close < 0 || text.mid(close + 2, 1) == "Z";
}

// Makes a folder refuse the removal of its entries, also for root.
bool setReadOnlyFolder(const QString &folder, bool readOnly)
{
    // For root, write permission on a folder does not stop removing its entries. So the immutable
    // attribute is set or cleared with chattr, and its exit code decides the result. Other users
    // lose or regain the owner's write bit.
    if (::geteuid() == 0) {
        return QProcess::execute(QStringLiteral("chattr"), {readOnly ? QStringLiteral("+i") : QStringLiteral("-i"), folder})
               == 0;
    }
    return QFile::setPermissions(folder, readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Recurses through every subfolder and sorts the full paths. Tests can then join the list and
    // search it for a name without caring about the date or size folders in between.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

// Runs as one QtTest object against a single live LMApplication, so tests share one station, one
// program folder and one set of emulated printers. Earlier tests change state that later ones rely
// on, so the order of the slots matters; for example, the multicut test removes the first printer
// and the intake cases then use the two printers added by the sharing test.
class TestRoad : public QObject
{
    Q_OBJECT

public:
    explicit TestRoad(LMApplication *app)
        : m_app(app)
    {
    }

private:
    // Not owned: main creates the application and passes it in, and it outlives the test object.
    LMApplication *m_app;
    // The program folder the repository is created in; the staged second station also runs from
    // it. It is removed when the test object is destroyed.
    QTemporaryDir m_program;
    // Holds everything that is not the station's own: page images, child stations, link targets,
    // the overlay mounts and set-aside archive folders.
    QTemporaryDir m_scratch;
    // Filled in initTestCase from the application's default folder. Every size, queue and archive
    // path used by the tests is built under it.
    QString m_prints;
    // The first printer: a VT15 with 6x4 media (one 4x6 print per page).
    int m_vt15 = -1;
    QElapsedTimer m_clock;

    // Watch folders are named after the print size, so "4x6" here and "10x15" after a switch to
    // centimetres.
    QString sizeFolder(const QString &name) const { return QDir(m_prints).filePath(name); }
    QString queueFolder() const { return QDir(m_prints).filePath(QStringLiteral("queue")); }
    QString archiveFolder(const QString &size) const
    {
        // Built from today's date when called, so a path taken just before midnight and checked
        // after it would name different folders.
        return QDir(m_prints).filePath(QStringLiteral("archive/") + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))
                                       + QLatin1Char('/') + size);
    }
    SettingsModel *settings() const { return m_app->GetRepository()->GetSettings(); }

    // Looks up the manager's current list each time. A serial the station has not yet found gives
    // nullptr, which is why tests wait for it first, often inside a QTRY condition.
    ZovPrinter *printer(const QString &serial) const
    {
        for (ZovPrinter *p : m_app->GetZovManager()->GetPrinters()) {
            if (p->SerialNumber() == serial)
                return p;
        }
        return nullptr;
    }

    // Waits until the print road is quiet: nothing cropping, held or queued.
    bool waitIdle()
    {
        QElapsedTimer clock;
        clock.start();
        int quiet = 0;
        // Polls every 50 ms and needs six quiet checks in a row, about 300 ms, before it answers
        // true. Any busy check resets the count, so a short gap between two jobs is not taken for
        // idle. It returns false once ZOV_TEST_HANG_MS passes.
        while (clock.elapsed() < ZOV_TEST_HANG_MS) {
            QTest::qWait(50);
            const bool idle = m_app->GetImageCropper()->IsIdle() && m_app->GetPrintQueue()->Jobs().isEmpty()
                              && !m_app->GetPrintQueue()->IsPrintRunning() && !m_app->IsReadingFolders();
            quiet = idle ? quiet + 1 : 0;
            if (quiet >= 6)
                return true;
        }
        return false;
    }

    int pages(int printerId) const { return zovemu_page_count(printerId); }

    // ---- Intake cases: the two 4x6 printers of the last test above ----------
    int m_shareA = -1;
    int m_shareB = -1;
    // An id still at -1 counts as no pages, so this can be called before the sharing test has
    // added the two printers.
    int totalPages() const { return (m_shareA > 0 ? pages(m_shareA) : 0) + (m_shareB > 0 ? pages(m_shareB) : 0); }
    QString inFolder(const QString &name) const { return QDir(sizeFolder(QStringLiteral("4x6"))).filePath(name); }
    QString inQueue(const QString &name) const { return QDir(queueFolder()).filePath(name); }
    // Matches anywhere in the joined paths, so a name that is part of a longer archived name also
    // counts.
    bool archived(const QString &name) const
    {
        return filesUnder(archiveFolder(QStringLiteral("4x6"))).join(QLatin1Char(' ')).contains(name);
    }

    // Writes the bytes in `chunks` parts `gapMs` apart, the file kept open
    // or opened again for each part, checking between the parts that the
    // station has neither printed nor removed the file.
    void writeSlowly(const QString &path, const QByteArray &bytes, int chunks, int gapMs, bool reopen)
    {
        QFile file(path);
        // Rounds the part size up, so `chunks` parts always cover every byte. For example, 100
        // bytes in 3 chunks gives parts of 34: bytes 0-33, 34-67, and 68-99 (mid cuts the last
        // part short). A QVERIFY failure returns only from this helper, and the caller must check
        // for a failed test.
        const qsizetype part = bytes.size() / chunks + 1;
        for (int i = 0; i < chunks; ++i) {
            if (!file.isOpen())
                QVERIFY(file.open(i == 0 ? QIODevice::WriteOnly : QIODevice::Append));
            QVERIFY(file.write(bytes.mid(i * part, part)) >= 0);
            QVERIFY(file.flush());
            if (reopen)
                file.close();
            // The checks come only between parts: after the last part the file is complete, and
            // the station may take it.
            if (i + 1 < chunks) {
                QTest::qWait(gapMs);
                QVERIFY2(QFile::exists(path), "a file still being written was taken away");
                QCOMPARE(totalPages(), 0);
            }
        }
        file.close();
    }

    // The station as its own process, on a program folder of its own (a
    // copy of the emulated build and of this station's settings), with one
    // VT15 with 4x6 paper.
    struct ChildStation
    {
        // The child's own working folder under scratch. It holds the scenario, the XDG data folder
        // and, for a station on its own program folder, that program folder too.
        QString folder;
        QString pagesFolder;
        QProcess process;

        QString prints(const QString &name) const { return folder + QStringLiteral("/prints/") + name; }
        int pages() const
        {
            // The child's emulator writes each page as a file named after the printer's serial, so
            // counting the matching files counts its pages.
            return QDir(pagesFolder).entryList({QStringLiteral("151001-*.ppm")}, QDir::Files).size();
        }
    };

    bool stageChild(ChildStation &child, const QString &name, const QString &programFolder)
    {
        // Makes the working folder and a folder beside it for pages, then stages the emulated
        // program into programFolder.
        child.folder = m_scratch.filePath(name);
        child.pagesFolder = child.folder + QStringLiteral("-pages");
        if (!QDir().mkpath(child.folder) || !QDir().mkpath(child.pagesFolder))
            return false;
        if (!ProgramFolderSupport::StageEmulatedProgram(QStringLiteral(ZOV_TEST_BIN_DIR), programFolder))
            return false;
        // A child run from m_program already shares its repository and profiles. Any other program
        // folder gets copies of both, so it starts with this station's settings as they are at
        // staging time.
        if (programFolder != m_program.path()
            && (!ProgramFolderSupport::CopyTree(m_program.filePath(QStringLiteral("repository")), programFolder + QStringLiteral("/repository"))
                || !ProgramFolderSupport::CopyTree(m_program.filePath(QStringLiteral("icc_root")), programFolder + QStringLiteral("/icc_root"))))
            return false;
        QFile scenario(child.folder + QStringLiteral("/scenario.txt"));
        // The scenario gives the child one printer, serial 151001. Its pages() count depends on
        // that serial.
        return scenario.open(QIODevice::WriteOnly)
               && scenario.write("[printer]\nmodel = VT15\nserial = 151001\nmedia = MT00301\n") > 0;
    }

    void startChild(ChildStation &child, const QString &programFolder)
    {
        // The environment sets the child's XDG folder, scenario file and pages folder, so it
        // shares none of them with this process.
        child.process.setProcessEnvironment(ProgramFolderSupport::StationEnvironment(
            child.folder + QStringLiteral("/xdg"), child.folder + QStringLiteral("/scenario.txt"), child.pagesFolder));
        child.process.setWorkingDirectory(child.folder);
        child.process.start(programFolder + QStringLiteral("/zovlumo-emulated"), QStringList());
        QVERIFY(child.process.waitForStarted(ZOV_TEST_HANG_MS));
    }

    static void stopChild(ChildStation &child)
    {
        // Sends SIGTERM first, so the station can shut down. It falls back to SIGKILL only if the
        // child has not ended within ZOV_TEST_HANG_MS.
        if (child.process.state() == QProcess::NotRunning)
            return;
        child.process.terminate();
        if (!child.process.waitForFinished(ZOV_TEST_HANG_MS)) {
            child.process.kill();
            child.process.waitForFinished(ZOV_TEST_HANG_MS);
        }
    }

    // One row of the intake test. It is built as a value with lambdas that capture `this`, so it
    // is valid only while this test object lives.
    struct IntakeCase
    {
        // Arranges and acts, and checks what only it can see.
        std::function<void()> act;
        // What the station printed by then (on this process's printers).
        int pages = 0;
        // Paths relative to "prints" that must be there, and that must not.
        QStringList left;
        QStringList gone;
        // Texts of event lines expected since the case began, and not.
        QStringList events;
        QStringList noEvents;
        std::function<void()> cleanup;
    };
    // Builds the full list afresh on every call: once for the data rows and once for each row that
    // runs.
    QList<QPair<QString, IntakeCase>> intakeCases();

private slots:
    void initTestCase()
    {
        // Both temporary folders must exist before anything is created under them.
        QVERIFY(m_program.isValid());
        QVERIFY(m_scratch.isValid());
        s_previousHandler = qInstallMessageHandler(captureHandler);

        // The repository must be created in the program folder before Initialize reads settings
        // from it.
        Repository::Create(m_program.path());
        Mapper::Initialize();
        // The profiles the page composition falls back to.
        const QString icc = m_program.filePath(QStringLiteral("icc_root"));
        QVERIFY(QDir().mkpath(icc));
        // Every profile name the composition may look for is a copy of the system sRGB profile, so
        // colour handling runs without real printer profiles.
        for (const char *name : {"input.icm", "VT15.icm", "VT25.icm", "VTLX7.icc", "VT330.icc"})
            QVERIFY(QFile::copy(QStringLiteral("/usr/share/color/icc/sRGB.icc"), icc + QLatin1Char('/') + name));

        // The emulated printer must exist before the application starts its services; its first
        // query then finds it and makes the 4x6 folder.
        zovemu_reset();
        m_vt15 = zovemu_add_model("VT15", "151001");
        QVERIFY(m_vt15 > 0);
        QCOMPARE(zovemu_set(m_vt15, "media", "MT00301"), 0);

        // The settings saved here are the ones a child station later copies. Quantity 1 and a
        // multicut timeout of 0 are the baseline that tests changing them restore afterwards.
        QVERIFY(m_app->Initialize());
        SettingsModel *s = settings();
        s->SetLanguage(QStringLiteral("en_US"));
        s->SetRegion(QStringLiteral("Europe"));
        s->SetMultiCutSecsTimeout(0);
        s->SetPrintsQuantity(1);
        s->SetArchiveImages(true);
        QVERIFY(m_app->GetRepository()->SaveSettings(s));

        // A prepared file that an earlier run left in "queue".
        m_prints = m_app->DefaultLMDirectory();
        QVERIFY(QDir().mkpath(queueFolder()));
        QVERIFY(writeJpeg(QDir(queueFolder()).filePath(QStringLiteral("leftover_4x6.jpg")), quadrants(1844, 1216)));

        QVERIFY(m_app->StartBaseServices());
        // The intervals are shortened only after start-up, so the start-up pass itself runs with
        // the station's own values.
        m_app->GetFileSystemWatcher()->SetPollInterval(60);
        m_app->GetFileSystemWatcher()->SetSettlePeriod(150);
        m_app->GetImageCropper()->SetTickInterval(40);
        m_app->GetPrintQueue()->SetSendInterval(100);
        m_app->GetZovInterface()->SetPageSpacing(0);
        m_app->GetZovManager()->SetRefreshInterval(250);

        // The first printer query makes the watch folders of its sizes.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(sizeFolder(QStringLiteral("4x6"))).isDir(), ZOV_TEST_HANG_MS);
        // The size folder is both made and watched before any test drops a file into it. Media
        // size timers must also exist, which shows the printer query ran.
        QVERIFY(m_app->GetFileSystemWatcher()->IsWatched(sizeFolder(QStringLiteral("4x6"))));
        QVERIFY(!m_app->MediaSizeTimers().isEmpty());
    }

    void init()
    {
        // The page an earlier start left is the first test's; a test run on
        // its own lets it go out before it counts its own pages.
        if (qstrcmp(QTest::currentTestFunction(), "aPreparedFileLeftInTheQueueIsPrintedOnce") != 0)
            QVERIFY(waitIdle());
        // Clears the emulator's stored pages before the test counts its own.
        zovemu_pages_clear(0);
        m_clock.start();
    }

    void cleanup()
    {
        // The time taken runs from init, so it includes any wait for the station to become idle
        // before the test began.
        qInfo("%s took %lld ms", QTest::currentTestFunction(), m_clock.elapsed());
        zovemu_pages_clear(0);
    }

    void aPreparedFileLeftInTheQueueIsPrintedOnce()
    {
        // Needs no file of its own: the page comes from the leftover placed in initTestCase before
        // start-up.
        QTRY_COMPARE_WITH_TIMEOUT(pages(m_vt15), 1, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        // Exactly one "queued again" line shows the leftover was picked up once at start-up, not
        // once more by a later scan.
        QCOMPARE(countLines(QStringLiteral("queued again")), 1);
        QVERIFY(!QFile::exists(QDir(queueFolder()).filePath(QStringLiteral("leftover_4x6.jpg"))));
        QVERIFY(filesUnder(archiveFolder(QStringLiteral("4x6"))).join(' ').contains(QStringLiteral("leftover_4x6.jpg")));
        // Half a second more with nothing printed rules out a second print that was still on its
        // way when idle was reached.
        QTest::qWait(500);
        QCOMPARE(pages(m_vt15), 1);
    }

    void aPhotoComesOutAsOnePageWithItsContent()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        const QString source = QDir(folder).filePath(QStringLiteral("holiday.jpg"));
        const QString prepared = QDir(queueFolder()).filePath(QStringLiteral("holiday_4x6.jpg"));
        // A landscape 1500x1000 picture. Its ratio of 1.5 is close to, but not, the print's ratio,
        // so the crop cuts a few rows.
        const QImage upright = quadrants(1500, 1000);

        // By the time the crop result is handled, the prepared file is in
        // place with its record, which names the source, and the source is
        // gone.
        bool sourceAtResult = true;
        bool preparedAtResult = false;
        bool recordAtResult = false;
        ZovImageCropper *cropper = m_app->GetImageCropper();
        // Takes away the application's own connections from the cropper, then connects the spy
        // first and the application's slot again. Slots run in the order they were connected, so
        // the lambda sees the files just before the application acts on the result.
        QObject::disconnect(cropper, nullptr, m_app, nullptr);
        auto spy = connect(cropper, &ZovImageCropper::cropFinished, this, [&](const ZovCropResult &result) {
            if (result.SourceFilePath == source) {
                sourceAtResult = QFile::exists(source);
                preparedAtResult = QFile::exists(prepared) && QFileInfo(prepared).size() > 0;
                recordAtResult = PreparedFileRecord::PrintsLeft(prepared) == 1
                                 && PreparedFileRecord::SourceOf(prepared).path == source;
            }
        });
        // The old-style connect restores the application's handler. Without it the crop result
        // would never reach the queue, and no page would print.
        QVERIFY(connect(cropper, SIGNAL(cropFinished(ZovCropResult)), m_app, SLOT(onCropFinished(ZovCropResult))));

        QVERIFY(writeJpeg(source, upright));
        // Watch the files on disk as well: from the drop until the page, the
        // image always exists as the source or as its prepared file, and
        // the prepared file never without its record.
        bool lost = false;
        bool unrecorded = false;
        // Polls every 5 ms, from the drop until the page. The image counts as lost only if it is
        // nowhere: not as the source, not as the prepared file, not as a page and not in the
        // archive.
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, this, [&] {
            if (!QFile::exists(source) && !QFile::exists(prepared) && pages(m_vt15) == 0
                && !filesUnder(archiveFolder(QStringLiteral("4x6"))).join(' ').contains(QStringLiteral("holiday_4x6.jpg")))
                lost = true;
            if (QFile::exists(prepared) && PreparedFileRecord::PrintsLeft(prepared) < 0)
                unrecorded = true;
        });
        // A 5 ms period catches short windows that a single check at the end would miss.
        watchdog.start(5);

        QTRY_COMPARE_WITH_TIMEOUT(pages(m_vt15), 1, ZOV_TEST_HANG_MS);
        watchdog.stop();
        disconnect(spy);
        QVERIFY(!sourceAtResult);
        QVERIFY(preparedAtResult);
        QVERIFY(recordAtResult);
        QVERIFY(!lost);
        QVERIFY(!unrecorded);
        QVERIFY(!QFile::exists(source));
        QVERIFY(waitIdle());

        zovemu_page page;
        QCOMPARE(zovemu_page_get(m_vt15, 0, &page), 0);
        QVERIFY2(page.ok, page.error);
        QCOMPARE(page.pattern, 0);
        const QImage image = pageImage(m_vt15, 0, m_scratch.path());
        QVERIFY(!image.isNull());
        const QRect area = printedArea(image);
        QVERIFY(area.isValid());
        // The picture fills the 4x6 print (landscape, like the photo).
        QVERIFY2(area.width() > area.height(), qPrintable(QStringLiteral("%1x%2").arg(area.width()).arg(area.height())));
        // Cropped to the print's ratio: the photo's middle.
        const double ratio = 1844.0 / 1216.0;
        // The print's ratio is 1844/1216, about 1.516. For the 1500x1000 picture, keptHeight =
        // int(1500 / 1.516) = 989, so the expected picture is rows 5 to 993: (1000 - 989) / 2 = 5
        // rows are cut from the top.
        const int keptHeight = int(upright.width() / ratio);
        const QImage expected = upright.copy(0, (upright.height() - keptHeight) / 2, upright.width(), keptHeight);
        // Uses a 24x16 grid and a tolerance of 48 per channel. That is loose enough for JPEG and
        // colour profile changes, but a wrong quadrant differs by far more.
        const QString difference = compareDownscaled(image, area, expected, 24, 16, 48);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // The prepared file went to the archive of the day and size.
        QVERIFY(!QFile::exists(prepared));
        QTRY_VERIFY_WITH_TIMEOUT(
            filesUnder(archiveFolder(QStringLiteral("4x6"))).join(' ').contains(QStringLiteral("holiday_4x6.jpg")), ZOV_TEST_HANG_MS);
    }

    void everyExifOrientationPrintsUpright_data()
    {
        QTest::addColumn<int>("orientation");
        // One row per EXIF orientation value, 1 to 8.
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("%d", orientation) << orientation;
    }

    void everyExifOrientationPrintsUpright()
    {
        QFETCH(int, orientation);
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        const QImage upright = quadrants(600, 400);
        const QString name = QStringLiteral("exif%1.jpg").arg(orientation);
        // The stored pixels are turned or mirrored so that, read with the orientation, they show
        // the same upright picture in every row. Each row therefore has the same expected page.
        QVERIFY(writeJpeg(QDir(folder).filePath(name), storedFor(upright, orientation), orientation));
        QTRY_COMPARE_WITH_TIMEOUT(pages(m_vt15), 1, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        const double ratio = 1844.0 / 1216.0;
        // For the 600x400 picture, keptHeight = int(600 / 1.516) = 395, and the expected picture
        // starts at row 2: (400 - 395) / 2.
        const int keptHeight = int(upright.width() / ratio);
        const QImage expected = upright.copy(0, (upright.height() - keptHeight) / 2, upright.width(), keptHeight);
        const QImage image = pageImage(m_vt15, 0, m_scratch.path());
        QVERIFY(!image.isNull());
        const QRect area = printedArea(image);
        QVERIFY(area.width() > area.height());
        const QString difference = compareDownscaled(image, area, expected, 24, 16, 48);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(!QFile::exists(QDir(folder).filePath(name)));
    }

    void namesWithShellCharactersPrintAndRunNothing()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        // A command that ran would leave its marker in the working folder.
        const QString previous = QDir::currentPath();
        // The working folder is moved to scratch so that a command injected through a name, if
        // run, would leave its marker where the test then looks.
        QVERIFY(QDir::setCurrent(m_scratch.path()));
        const QStringList names{
            QStringLiteral("a$(touch INJECTED)b.jpg"),
            QStringLiteral("c`touch INJECTED`d.jpg"),
            QStringLiteral("e'f\"g;h%i[j]k:l.jpg"),
        };
        QStringList files;
        for (const QString &name : names) {
            files << QDir(folder).filePath(name);
            QVERIFY(writeJpeg(files.last(), quadrants(900, 600)));
        }
        QTRY_COMPARE_WITH_TIMEOUT(pages(m_vt15), names.size(), ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        for (const QString &file : files)
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        QVERIFY(!QFile::exists(m_scratch.filePath(QStringLiteral("INJECTED"))));
        QVERIFY(!QFile::exists(QDir(m_program.path()).filePath(QStringLiteral("INJECTED"))));
        QVERIFY(QDir::setCurrent(previous));
        const QString archived = filesUnder(archiveFolder(QStringLiteral("4x6"))).join('\n');
        // Prepared files keep only plain characters in their names.
        QVERIFY2(archived.contains(QStringLiteral("e_f_g_h_i_j_k_l_4x6.jpg")), qPrintable(archived));
        // The second and first names show which characters are replaced: quote, semicolon,
        // percent, brackets, colon and dollar become '_', while spaces and parentheses stay.
        QVERIFY2(archived.contains(QStringLiteral("a_(touch INJECTED)b_4x6.jpg")), qPrintable(archived));
    }

    // Names that are not valid UTF-8 (old cameras, Windows shares, mounts
    // with another character set): each photo is renamed in its folder to a
    // valid name made from its bytes and prints once; the operator is told
    // which file became which. A valid name already taken is not replaced.
    void namesNotValidUtf8PrintUnderValidNames()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        // A stem of 248 bytes, one of them not UTF-8.
        const QByteArray longStem = QByteArray(120, 'l') + '\xe9' + QByteArray(127, 'm');
        // 120 + 1 + 127 bytes, so with ".jpg" the name is 252 bytes: close to the usual 255-byte
        // limit, and the valid name it gets may be longer.
        QCOMPARE(longStem.size(), 248);
        struct Name
        {
            QByteArray onDisk;
            QString renamed;
            QString shown;
        };
        // Each entry gives the name's bytes on disk, the valid name the station is expected to
        // rename it to, and how the event shows the original, with each invalid byte written as \x
        // and two hex digits.
        const QList<Name> names{
            {"caf\xe9.jpg", QStringLiteral("caf\u00e9.jpg"), QStringLiteral("caf\\xE9.jpg")},
            {"bad\xff" "byte.jpg", QStringLiteral("bad\u00ffbyte.jpg"), QStringLiteral("bad\\xFFbyte.jpg")},
            {longStem + ".jpg", QString(120, QLatin1Char('l')) + QChar(0xe9) + QString(127, QLatin1Char('m')) + ".jpg",
             QString(120, QLatin1Char('l')) + QStringLiteral("\\xE9") + QString(127, QLatin1Char('m')) + ".jpg"},
            // The name it would get is taken by a photo of its own.
            {"twin\x80\xe9.jpg", QStringLiteral("twin\u20ac\u00e9-2.jpg"), QStringLiteral("twin\\x80\\xE9.jpg")},
        };
        // The twin already holds the valid name that the last entry would get, so that entry is
        // expected to take the "-2" form instead.
        const QString twin = QDir(folder).filePath(QStringLiteral("twin\u20ac\u00e9.jpg"));
        // Events are read only from this position on, so earlier runs of these names do not count.
        const int from = int(logLines().size());
        // The printer in an error meanwhile, so that the photos wait (and
        // the twin stays) until every name has been dealt with.
        QCOMPARE(zovemu_set(m_vt15, "status", "1100"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(printer(QStringLiteral("151001"))->IsInError(), ZOV_TEST_HANG_MS);
        QVERIFY(writeJpeg(twin, quadrants(900, 600)));
        for (const Name &name : names)
            QVERIFY(writeUnderByteName(folder, name.onDisk, jpegBytes(quadrants(900, 600))));
        // Waits for one rename event per odd name while the printer is in error, so every rename
        // is seen before any page could come out.
        QTRY_COMPARE_WITH_TIMEOUT(eventsSince(from).filter(QStringLiteral("is not valid UTF-8")).size(),
                                  names.size(), ZOV_TEST_HANG_MS);
        QCOMPARE(pages(m_vt15), 0);
        QCOMPARE(zovemu_set(m_vt15, "status", "0"), 0);

        // The odd names plus the twin, each printed once.
        const int photos = int(names.size()) + 1;
        QTRY_COMPARE_WITH_TIMEOUT(pages(m_vt15), photos, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        QTest::qWait(500);
        QCOMPARE(pages(m_vt15), photos);
        QList<QByteArray> left = namesOnDisk(folder);
        // Hidden names are left out of the check, since the test's own partial files start with a
        // dot.
        left.removeIf([](const QByteArray &name) { return name.startsWith('.'); });
        QCOMPARE(left, QList<QByteArray>());

        const QString events = eventsSince(from).join(QLatin1Char('\n'));
        const QString archived = filesUnder(archiveFolder(QStringLiteral("4x6"))).join(QLatin1Char('\n'));
        // The event must name the folder as the platform shows it, the original with its escapes,
        // and the valid name it received.
        for (const Name &name : names) {
            QVERIFY2(events.contains(QStringLiteral("The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3")
                                         .arg(name.shown, QDir::toNativeSeparators(folder), name.renamed)),
                     qPrintable(events));
        }
        // (The print files' names keep letters and digits: the euro sign
        // becomes "_".)
        for (const QString &printed : {QStringLiteral("caf\u00e9_4x6.jpg"), QStringLiteral("bad\u00ffbyte_4x6.jpg"),
                                       QStringLiteral("twin_\u00e9-2_4x6.jpg"), QStringLiteral("twin_\u00e9_4x6.jpg"),
                                       QString(120, QLatin1Char('l')) + QChar(0xe9)})
            QVERIFY2(archived.contains(printed), qPrintable(printed + QStringLiteral(" not in ") + archived));
    }

    // A name that is not valid UTF-8 and can be given no valid one (every
    // name it could take is taken) is named in one event with the reason,
    // not once per look at the folder; the file stays as it is.
    void aNameNotValidUtf8ThatCannotBeRenamedIsReported()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        const int from = int(logLines().size());
        // The printer in an error meanwhile: nothing here is to print.
        QCOMPARE(zovemu_set(m_vt15, "status", "1100"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(printer(QStringLiteral("151001"))->IsInError(), ZOV_TEST_HANG_MS);
        QStringList taken;
        // Makes every name the odd file could be given, the plain one and "-2" to "-99", so the
        // rename has no free name left.
        for (int n = 1; n <= 99; ++n) {
            taken << QDir(folder).filePath(QStringLiteral("jam\u00e9%1.jpg").arg(n > 1 ? QStringLiteral("-%1").arg(n) : QString()));
            QVERIFY(writeBytes(taken.last(), "taken"));
        }
        // The file's content is not an image, but that does not matter: the printer is in error,
        // and nothing here is meant to print.
        const QByteArray odd("jam\xe9.jpg");
        QVERIFY(writeUnderByteName(folder, odd, "odd"));
        // A link under such a name is not followed, nor renamed so that it
        // would be.
        const QByteArray link("link\xe9.jpg");
        QCOMPARE(::symlink("jam\xc3\xa9.jpg", (QFile::encodeName(folder) + '/' + link).constData()), 0);
        const QString expected = QStringLiteral("The photo jam\\xE9.jpg in %1 is not printed: its name is not valid "
                                                "UTF-8 and it could not be renamed (")
                                     .arg(QDir::toNativeSeparators(folder));
        const QString linkExpected =
            QStringLiteral("link\\xE9.jpg in %1 is not printed: it is a symbolic link").arg(QDir::toNativeSeparators(folder));
        // Each counter filters every event written since `from`, so a repeat on a later look at
        // the folder would raise the count above 1.
        const auto said = [&] { return eventsSince(from).filter(expected).size(); };
        const auto saidOfLink = [&] { return eventsSince(from).filter(linkExpected).size(); };
        QTRY_COMPARE_WITH_TIMEOUT(said(), 1, ZOV_TEST_HANG_MS);
        QTRY_COMPARE_WITH_TIMEOUT(saidOfLink(), 1, ZOV_TEST_HANG_MS);
        // Looked at again: not said again.
        QVERIFY(writeBytes(QDir(folder).filePath(QStringLiteral("another-look.jpg")), "another"));
        // Waits until the station's log shows it looked at the new file. That proves a later look
        // happened before the counts are checked again.
        QTRY_VERIFY_WITH_TIMEOUT(countLines(QStringLiteral("file:  \"another-look.jpg\"")) > 0, ZOV_TEST_HANG_MS);
        QCOMPARE(said(), 1);
        QCOMPARE(saidOfLink(), 1);
        // Both odd entries are still there under their byte names: neither renamed nor removed.
        QVERIFY(namesOnDisk(folder).contains(odd));
        QVERIFY(namesOnDisk(folder).contains(link));
        QCOMPARE(pages(m_vt15), 0);

        // The link and the odd file are removed through their byte names, which QFile could not
        // express. The taken files and the extra file go through QFile.
        QCOMPARE(::unlink((QFile::encodeName(folder) + '/' + link).constData()), 0);
        QCOMPARE(::unlink((QFile::encodeName(folder) + '/' + odd).constData()), 0);
        taken << QDir(folder).filePath(QStringLiteral("another-look.jpg"));
        for (const QString &file : std::as_const(taken))
            QVERIFY(QFile::remove(file));
        QCOMPARE(zovemu_set(m_vt15, "status", "0"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!printer(QStringLiteral("151001"))->IsInError(), ZOV_TEST_HANG_MS);
    }

    // A link dropped into a watch folder is not followed, whatever it leads
    // to: the photo beside it prints, the link and its target stay as they
    // are, and the operator is told once.
    void aLinkInAWatchFolderIsNotFollowed()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        const int from = int(logLines().size());
        // The target lies outside the watch folder, so following the link would print a file the
        // station was never given.
        const QString outside = m_scratch.filePath(QStringLiteral("private.jpg"));
        QVERIFY(writeJpeg(outside, quadrants(900, 600)));
        const QString link = QDir(folder).filePath(QStringLiteral("linked.jpg"));
        // QFile::link makes a symbolic link on this platform.
        QVERIFY(QFile::link(outside, link));
        // One that leads nowhere is a link all the same.
        const QString dangling = QDir(folder).filePath(QStringLiteral("nowhere.jpg"));
        QVERIFY(QFile::link(m_scratch.filePath(QStringLiteral("missing.jpg")), dangling));
        QVERIFY(writeJpeg(QDir(folder).filePath(QStringLiteral("beside.jpg")), quadrants(900, 600)));

        const auto said = [&](const QString &name) {
            return eventsSince(from)
                .filter(QStringLiteral("%1 in %2 is not printed: it is a symbolic link")
                            .arg(name, QDir::toNativeSeparators(folder)))
                .size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(pages(m_vt15), 1, ZOV_TEST_HANG_MS);
        QTRY_COMPARE_WITH_TIMEOUT(said(QStringLiteral("linked.jpg")), 1, ZOV_TEST_HANG_MS);
        QTRY_COMPARE_WITH_TIMEOUT(said(QStringLiteral("nowhere.jpg")), 1, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        // Looked at again: not said again, not printed.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("look-again")));
        // No condition marks the end of this look, so a fixed wait lets the station look at the
        // folder again before the counts are read.
        QTest::qWait(800);
        QCOMPARE(said(QStringLiteral("linked.jpg")), 1);
        QCOMPARE(said(QStringLiteral("nowhere.jpg")), 1);
        QCOMPARE(pages(m_vt15), 1);
        // The link, its target and the dangling link must all be untouched: nothing removed or
        // renamed.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(outside).isFile());
        QVERIFY(QFileInfo(dangling).isSymLink());
        QVERIFY(!QFileInfo::exists(m_scratch.filePath(QStringLiteral("missing.jpg"))));

        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::remove(dangling));
        QVERIFY(QDir(folder).rmdir(QStringLiteral("look-again")));
    }

    // Many links dropped at once are looked at in one look: each is said
    // once, and the list of links said is written once for the look, on its
    // writer's thread, after every event it stands for. Links taken away
    // are forgotten: the list written next names none of them.
    void manyLinksAtOnceWriteTheListOnceAfterTheirEvents()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        // The file in the station's text folder that remembers which links were already reported.
        const QString list = QDir(LMApplication::GetTxtFolderPath()).filePath(QStringLiteral("linksSaid.txt"));
        const int from = int(logLines().size());
        const int count = 200;
        // Counts only events for this test's many-N names in this folder, so events for other
        // links do not add to the total.
        const auto said = [from, &folder]() {
            return int(eventsSince(from)
                           .filter(QRegularExpression(QStringLiteral("^EVTREG_ many-\\d+\\.jpg in %1 is not printed: "
                                                                     "it is a symbolic link$")
                                                          .arg(QRegularExpression::escape(
                                                              QDir::toNativeSeparators(folder)))))
                           .size());
        };
        struct Write
        {
            bool windowsThread;
            int saidBefore;
        };
        QMutex mutex;
        QList<Write> writes;
        QThread *const window = QThread::currentThread();
        // Called for every durable write, and filtered to the links list. It records whether the
        // write ran on the main thread, and how many link events were already in the log at that
        // moment.
        DurableFile::s_writeSeam = [&](const QString &path) {
            if (path != list)
                return;
            const Write write{QThread::currentThread() == window, said()};
            QMutexLocker locker(&mutex);
            writes.append(write);
        };
        // Clears the seam even when a QVERIFY returns early. Otherwise a later test's writes would
        // call a lambda whose captures no longer exist.
        auto unhook = qScopeGuard([] { DurableFile::s_writeSeam = nullptr; });
        const auto written = [&mutex, &writes]() {
            QMutexLocker locker(&mutex);
            return writes;
        };
        // Made without the event loop running: the watcher sees them all in
        // one look.
        for (int i = 0; i < count; ++i)
            QVERIFY(QFile::link(m_scratch.filePath(QStringLiteral("missing.jpg")),
                                QDir(folder).filePath(QStringLiteral("many-%1.jpg").arg(i))));
        // All 200 must be reported before the list is examined.
        QTRY_COMPARE_WITH_TIMEOUT(said(), count, ZOV_TEST_HANG_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!written().isEmpty(), ZOV_TEST_HANG_MS);
        // One look at 200 links gives one write of the list, not one per link. Since saidBefore
        // equals the count, it also came after every event it records.
        QCOMPARE(written().size(), 1);
        QVERIFY(!written().first().windowsThread);
        QCOMPARE(written().first().saidBefore, count);
        // Looked at again: nothing said, nothing written.
        const QString look = QStringLiteral("onDirectoryChanged content of the folder");
        // The log line the station writes for each look at a folder, used as a count of looks.
        const int looks = countLines(look);
        QVERIFY(QDir(folder).mkdir(QStringLiteral("look-again")));
        QTRY_VERIFY_WITH_TIMEOUT(countLines(look) > looks, ZOV_TEST_HANG_MS);
        QVERIFY(QDir(folder).rmdir(QStringLiteral("look-again")));
        QCOMPARE(said(), count);
        QCOMPARE(written().size(), 1);

        for (int i = 0; i < count; ++i)
            QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("many-%1.jpg").arg(i))));
        // Counts "many-" in the list's text; -1 means the file could not be read.
        const auto listed = [&list]() {
            QFile file(list);
            return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("many-")) : -1;
        };
        QTRY_COMPARE_WITH_TIMEOUT(listed(), 0, ZOV_TEST_HANG_MS);
        for (const Write &write : written())
            QVERIFY(!write.windowsThread);
        QCOMPARE(said(), count);
    }

    // A watch folder holding 15,000 links does not hold the window: the
    // watcher's polls and the station's looks read it on workers, and
    // while a read waits there, a call posted to the window's thread runs.
    // The look follows all the same: the links are said.
    void aFolderOfManyLinksIsReadOffTheWindowsThread()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        const int from = int(logLines().size());
        QThread *const window = QThread::currentThread();
        std::atomic<bool> stopping{false};
        std::atomic<int> readsOnTheWindow{0};
        std::atomic<int> windowWentOn{0};
        std::atomic<int> windowHeld{0};
        // Called at each read of the watch folder. A read on the main thread is only counted. A
        // read on a worker posts a call to the main thread and waits, up to ZOV_TEST_HANG_MS, for
        // it to run. Because the read waits until that happens, the call can only run if the main
        // thread's loop is free during the read.
        const auto holdTheRead = [&](const QString &path) {
            if (stopping || QDir::cleanPath(path) != QDir::cleanPath(folder))
                return;
            if (QThread::currentThread() == window) {
                ++readsOnTheWindow;
                return;
            }
            // Shared, so the posted call can still set it after this read stopped waiting and
            // returned.
            auto ran = std::make_shared<std::atomic<bool>>(false);
            QMetaObject::invokeMethod(qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
            QDeadlineTimer ceiling(ZOV_TEST_HANG_MS);
            // The stopping flag lets any read still waiting end at once when the test is over.
            while (!*ran && !stopping && !ceiling.hasExpired())
                QThread::msleep(1);
            ++(*ran ? windowWentOn : windowHeld);
        };
        // The watcher's polls and the application's looks both go through the same check.
        FileSystemWatcher::s_lookSeam = holdTheRead;
        LMApplication::s_folderReadSeam = holdTheRead;
        // Sets stopping before removing the seams, so reads in flight stop waiting, even when a
        // QVERIFY ends the test early.
        auto unhook = qScopeGuard([&stopping] {
            stopping = true;
            FileSystemWatcher::s_lookSeam = nullptr;
            LMApplication::s_folderReadSeam = nullptr;
        });
        const int count = 15000;
        for (int i = 0; i < count; ++i)
            QVERIFY(QFile::link(m_scratch.filePath(QStringLiteral("missing.jpg")),
                                QDir(folder).filePath(QStringLiteral("hostile-%1.jpg").arg(i))));
        const int looks = m_app->FolderLooksDone();
        // A direct call runs the look at once from the main thread. The reads it starts must still
        // go to workers.
        QVERIFY(QMetaObject::invokeMethod(m_app, "onDirectoryChanged", Qt::DirectConnection, Q_ARG(QString, folder)));
        const QString together = QStringLiteral("The watch folders hold more than");
        // 15,000 links are more than the list keeps, so the combined event appears exactly once
        // when the look has finished.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->FolderLooksDone() > looks && eventsSince(from).filter(together).size() == 1,
                                 ZOV_TEST_HANG_MS);
        // The watcher's polls too.
        QTRY_VERIFY_WITH_TIMEOUT(windowWentOn.load() >= 3, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        stopping = true;
        // No read ran on the main thread, and every posted call ran while a read waited.
        QCOMPARE(readsOnTheWindow.load(), 0);
        QCOMPARE(windowHeld.load(), 0);

        for (int i = 0; i < count; ++i)
            QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("hostile-%1.jpg").arg(i))));
        const QString list = QDir(LMApplication::GetTxtFolderPath()).filePath(QStringLiteral("linksSaid.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&list] {
                QFile file(list);
                return file.open(QIODevice::ReadOnly) && !file.readAll().contains("hostile-");
            }(),
            ZOV_TEST_HANG_MS);
    }

    // More links than the list of links said keeps: each kept one is
    // named once, those beyond are said together in one event, and a look
    // at the folder again says nothing more.
    void linksBeyondTheKeptAreSaidOnceTogether()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        const int from = int(logLines().size());
        // Fifty more links than the list keeps.
        const int count = LinksSaid::s_maxLinks + 50;
        const QString shown = QRegularExpression::escape(QDir::toNativeSeparators(folder));
        const QRegularExpression alone(
            QStringLiteral("^EVTREG_ beyond-\\d+\\.jpg in %1 is not printed: it is a symbolic link$").arg(shown));
        // %L1 formats the limit with the locale's digit grouping, matching how the station writes
        // the number in its event.
        const QString together = QStringLiteral("The watch folders hold more than %L1 symbolic links")
                                     .arg(LinksSaid::s_maxLinks);
        const auto said = [from, &alone, &together]() {
            const QStringList events = eventsSince(from);
            return qMakePair(int(events.filter(alone).size()), int(events.filter(together).size()));
        };
        for (int i = 0; i < count; ++i)
            QVERIFY(QFile::link(m_scratch.filePath(QStringLiteral("missing.jpg")),
                                QDir(folder).filePath(QStringLiteral("beyond-%1.jpg").arg(i))));
        // Waits for the combined event, which is written after the single ones.
        QTRY_VERIFY_WITH_TIMEOUT(said().second > 0, ZOV_TEST_HANG_MS);
        QCOMPARE(said(), qMakePair(int(LinksSaid::s_maxLinks), 1));
        // Looked at again: nothing more is said.
        const QString look = QStringLiteral("onDirectoryChanged content of the folder");
        const int looks = countLines(look);
        QVERIFY(QDir(folder).mkdir(QStringLiteral("look-again")));
        QTRY_VERIFY_WITH_TIMEOUT(countLines(look) > looks, ZOV_TEST_HANG_MS);
        QVERIFY(QDir(folder).rmdir(QStringLiteral("look-again")));
        // Waits for a second look, for the rmdir. That proves both changes were looked at before
        // the counts are checked.
        QTRY_VERIFY_WITH_TIMEOUT(countLines(look) > looks + 1, ZOV_TEST_HANG_MS);
        QCOMPARE(said(), qMakePair(int(LinksSaid::s_maxLinks), 1));

        for (int i = 0; i < count; ++i)
            QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("beyond-%1.jpg").arg(i))));
        const QString list = QDir(LMApplication::GetTxtFolderPath()).filePath(QStringLiteral("linksSaid.txt"));
        const auto listed = [&list]() {
            QFile file(list);
            return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("beyond-")) : -1;
        };
        QTRY_COMPARE_WITH_TIMEOUT(listed(), 0, ZOV_TEST_HANG_MS);
    }

#ifdef ZOV_BENCH
    // Benchmark: looks at a watch folder that holds 15,000 links, all of
    // them said already (the look the watcher makes at every change there),
    // and the watcher's polls meanwhile: the most time the window's thread
    // spent on one of five looks (the folder is read on a worker), against a
    // frame (16 ms).
    void benchALookAtAFolderOf15000Links()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        const int from = int(logLines().size());
        const int count = 15000;
        for (int i = 0; i < count; ++i)
            QVERIFY(QFile::link(m_scratch.filePath(QStringLiteral("missing.jpg")),
                                QDir(folder).filePath(QStringLiteral("bench-%1.jpg").arg(i))));
        const QString together = QStringLiteral("The watch folders hold more than");
        QTRY_VERIFY_WITH_TIMEOUT(eventsSince(from).filter(together).size() > 0, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        // The window's thread's own time, not the clock's: a busy machine
        // does not count.
        const auto threadTime = [] {
            timespec now{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
        };
        // Each of the five looks is timed from the request until the station has counted the look
        // done, and only the longest one is kept.
        qint64 longest = 0;
        for (int i = 0; i < 5; ++i) {
            const int looks = m_app->FolderLooksDone();
            const qint64 before = threadTime();
            // A queued call, unlike the direct one in the test above, so the look starts from the
            // event loop, as it does for a real change.
            QVERIFY(QMetaObject::invokeMethod(m_app, "onDirectoryChanged", Q_ARG(QString, folder)));
            QTRY_VERIFY_WITH_TIMEOUT(m_app->FolderLooksDone() > looks, ZOV_TEST_HANG_MS);
            longest = qMax(longest, threadTime() - before);
        }
        printBenchFigure("the window's thread's time for a look at a watch folder of 15,000 links, all said",
                         double(longest) / 1e6, 16);
        for (int i = 0; i < count; ++i)
            QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("bench-%1.jpg").arg(i))));
    }
#endif

    // A photo that could not be removed from a read-only watch folder once
    // prepared is kept, and is not printed again when that folder is
    // mounted again while the station runs: with another device number (an
    // overlay mounted again after a file system took its old number) as
    // with the same one. The mounts are this test's own (it runs again in a
    // user and mount namespace).
    void aKeptPhotoPrintsOnceAcrossARemount_data()
    {
        QTest::addColumn<bool>("otherDevice");
        QTest::newRow("another device number") << true;
        QTest::newRow("the same device number") << false;
    }

    void aKeptPhotoPrintsOnceAcrossARemount()
    {
        QFETCH(bool, otherDevice);
        // Without its own mounts, the test runs itself again as a child process with the
        // environment variable set, for this row only. Then it reads the child's stderr to tell a
        // skip from a failure.
        if (!s_ownMounts) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QLatin1String(s_ownMountsVariable), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
            // The argument names this function and the current row's tag, so the child runs just
            // that one row.
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("aKeptPhotoPrintsOnceAcrossARemount:") + QLatin1String(QTest::currentDataTag())});
            QVERIFY(child.waitForStarted(ZOV_TEST_HANG_MS));
            QVERIFY2(child.waitForFinished(4 * ZOV_TEST_HANG_MS), "the test in its own mounts did not end");
            const QByteArray said = child.readAllStandardError();
            std::fputs(said.constData(), stderr);
            // These texts are the markers that main and the child write when the system refuses a
            // mount namespace or an overlay.
            if (said.contains("no mount namespace"))
                QSKIP("this system gives a process no mount namespace of its own");
            if (said.contains("no overlay"))
                QSKIP("this system mounts no overlay in a user namespace");
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            return;
        }
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        const QString root = m_scratch.filePath(QStringLiteral("remount"));
        const QString lower = root + QStringLiteral("/lower");
        const QString empty = root + QStringLiteral("/empty");
        const QString other = root + QStringLiteral("/other");
        for (const QString &made : {lower, empty, other})
            QVERIFY(QDir().mkpath(made));
        QVERIFY(writeJpeg(lower + QStringLiteral("/kept.jpg"), quadrants(900, 600)));
        // Two lower folders and no upper folder make a read-only overlay. The station can read
        // kept.jpg over the watch folder but cannot delete it.
        const QByteArray options = "lowerdir=" + QFile::encodeName(lower) + ':' + QFile::encodeName(empty);
        const QByteArray target = QFile::encodeName(folder);
        const auto mountFolder = [&] {
            return ::mount("overlay", target.constData(), "overlay", MS_RDONLY, options.constData()) == 0;
        };
        const auto deviceOf = [](const QString &path) {
            struct stat st;
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_dev) : quint64(0);
        };
        // A failed mount prints the marker and returns without failing, so the parent skips this
        // row.
        if (!mountFolder()) {
            std::fputs("no overlay\n", stderr);
            return;
        }
        // Detaches the overlay and the tmpfs even if a check fails, so the watch folder is not
        // left covered for the tests after it.
        auto unmount = qScopeGuard([&] {
            ::umount2(target.constData(), MNT_DETACH);
            ::umount2(QFile::encodeName(other).constData(), MNT_DETACH);
        });
        const QString photo = QDir(folder).filePath(QStringLiteral("kept.jpg"));
        const int from = int(logLines().size());
        const auto kept = [&] {
            return eventsSince(from).filter(QStringLiteral("The file kept.jpg cannot be deleted from the watch folder")).size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(pages(m_vt15), 1, ZOV_TEST_HANG_MS);
        QTRY_COMPARE_WITH_TIMEOUT(kept(), 1, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        QVERIFY(QFileInfo(photo).isFile());
        // Recorded so the device number after the remount can be checked to have changed, or not,
        // as the row requires.
        const quint64 before = deviceOf(photo);

        // Mounted again; another file system first takes the freed number
        // where the new mount is to get another.
        QCOMPARE(::umount2(target.constData(), MNT_DETACH), 0);
        // The small tmpfs is mounted first, so it can take the number the overlay just freed. The
        // overlay mounted next then gets another one.
        if (otherDevice)
            QCOMPARE(::mount("tmpfs", QFile::encodeName(other).constData(), "tmpfs", 0, "size=64k"), 0);
        QVERIFY(mountFolder());
        const quint64 after = deviceOf(photo);
        if (otherDevice)
            QVERIFY2(after != before, "the folder was mounted again under the same device number");
        else
            QVERIFY2(after == before, "the folder was mounted again under another device number");

        // The folder reports a change.
        QVERIFY(QMetaObject::invokeMethod(m_app, "onDirectoryChanged", Qt::DirectConnection, Q_ARG(QString, folder)));
        // Called directly, so the change is looked at while the remounted folder is in place,
        // without waiting for the watcher.
        QVERIFY(waitIdle());
        QCOMPARE(pages(m_vt15), 1);
        QCOMPARE(kept(), 1);
        QVERIFY(QFileInfo(photo).isFile());
    }

    void badFilesAreRefusedAndTheStationGoesOn()
    {
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        QByteArray corrupt;
        {
            QBuffer buffer(&corrupt);
            buffer.open(QIODevice::WriteOnly);
            quadrants(600, 400).save(&buffer, "JPEG", 90);
        }
        // Keeps the first 200 bytes of a real JPEG and replaces the rest with filler. The file
        // starts like an image but cannot be decoded.
        corrupt = corrupt.left(200) + QByteArray(3000, '\x5a');
        const QString corruptFile = QDir(folder).filePath(QStringLiteral("broken.jpg"));
        const QString emptyFile = QDir(folder).filePath(QStringLiteral("empty.jpg"));
        const QString textFile = QDir(folder).filePath(QStringLiteral("notes.jpg"));
        const QString good = QDir(folder).filePath(QStringLiteral("good.jpg"));
        QVERIFY(writeBytes(corruptFile, corrupt));
        QVERIFY(writeBytes(emptyFile, QByteArray()));
        QVERIFY(writeBytes(textFile, "These are not the pixels you are looking for.\n"));
        QVERIFY(writeJpeg(good, quadrants(900, 600)));

        QTRY_COMPARE_WITH_TIMEOUT(pages(m_vt15), 1, ZOV_TEST_HANG_MS);
        // One crop error for each of the three refused files; only the good one prints.
        QTRY_COMPARE_WITH_TIMEOUT(countLines(QStringLiteral("LMApplication::onCropFinished Cropping Error: ")), 3, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        // The folder changed since (the good file left it): the refused
        // files, unchanged, are not tried again.
        QTest::qWait(500);
        // Still three after the folder changed: unchanged refused files are not cropped again.
        QCOMPARE(countLines(QStringLiteral("LMApplication::onCropFinished Cropping Error: ")), 3);
        for (const QString &name : {QStringLiteral("broken.jpg"), QStringLiteral("empty.jpg"), QStringLiteral("notes.jpg")}) {
            QVERIFY2(countLines(QStringLiteral("EVTREG_")) >= 3, "no event for a refused file");
            bool event = false;
            for (const QString &line : logLines())
                event = event || (line.startsWith(QLatin1String("EVTREG_")) && line.contains(name));
            QVERIFY2(event, qPrintable(name));
        }
        // Refused files stay as they were; no prepared file is left for them.
        QCOMPARE(QFileInfo(corruptFile).size(), qint64(corrupt.size()));
        // The refused files stay in the watch folder, and the corrupt one keeps every byte.
        QVERIFY(QFile::exists(emptyFile));
        QVERIFY(QFile::exists(textFile));
        QVERIFY(!QFile::exists(good));
        const QStringList queued = QDir(queueFolder()).entryList(QDir::Files);
        QVERIFY2(queued.isEmpty(), qPrintable(queued.join(' ')));
        QDir(folder).remove(QStringLiteral("broken.jpg"));
        QDir(folder).remove(QStringLiteral("empty.jpg"));
        QDir(folder).remove(QStringLiteral("notes.jpg"));
    }

    void aQuantityBelowOneIsOnePrint()
    {
        // A quantity of 0 must still give one print. The setting goes back to 1 at the end, though
        // only if every check before that passes.
        settings()->SetPrintsQuantity(0);
        QVERIFY(writeJpeg(QDir(sizeFolder(QStringLiteral("4x6"))).filePath(QStringLiteral("once.jpg")), quadrants(900, 600)));
        QTRY_COMPARE_WITH_TIMEOUT(pages(m_vt15), 1, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        QTest::qWait(300);
        QCOMPARE(pages(m_vt15), 1);
        settings()->SetPrintsQuantity(1);
    }

    void aSizeWithoutUsablePrinterIsDiscardedThenTakenOnReconnection()
    {
        // A second printer with 6x8 media brings the 6x8 folder; in an error
        // state its files wait.
        const int vt15b = zovemu_add_model("VT15", "151002");
        // A valid emulator id shows the second printer was added.
        QVERIFY(vt15b > 0);
        QCOMPARE(zovemu_set(vt15b, "media", "MT00310"), 0);
        // Status "1100" puts this printer in error (checked below through IsInError), so the 6x8
        // file has no usable printer.
        QCOMPARE(zovemu_set(vt15b, "status", "1100"), 0);
        const QString folder = sizeFolder(QStringLiteral("6x8"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->GetFileSystemWatcher()->IsWatched(folder), ZOV_TEST_HANG_MS);
        QTRY_VERIFY_WITH_TIMEOUT(printer(QStringLiteral("151002")) && printer(QStringLiteral("151002"))->IsInError(), ZOV_TEST_HANG_MS);

        const QString file = QDir(folder).filePath(QStringLiteral("tall.jpg"));
        QVERIFY(writeJpeg(file, quadrants(600, 900)));
        // The file is recorded as discarded for its size and stays in the folder, rather than
        // being queued.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->DiscardedFiles().value(ZovEnums::CSP_6x8).contains(file), ZOV_TEST_HANG_MS);
        QVERIFY(countLines(QStringLiteral("DISCARDED FILES")) >= 1);
        // Half a second more: a discarded file must neither print nor be removed meanwhile.
        QTest::qWait(500);
        QVERIFY(QFile::exists(file));
        QCOMPARE(pages(vt15b), 0);

        // Out of the error state: the folder is scanned again and printed.
        QCOMPARE(zovemu_set(vt15b, "status", "0"), 0);
        // Clearing the error makes the station scan the 6x8 folder again, so the discarded file
        // prints without being dropped again.
        QTRY_COMPARE_WITH_TIMEOUT(pages(vt15b), 1, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        QVERIFY(!QFile::exists(file));
        QVERIFY(!m_app->DiscardedFiles().value(ZovEnums::CSP_6x8).contains(file));
        // Removes the printer and waits until the station marks it disconnected, so it plays no
        // part in the tests after this one.
        QCOMPARE(zovemu_remove_printer(vt15b), 0);
        QTRY_COMPARE_WITH_TIMEOUT(printer(QStringLiteral("151002"))->State(), ZovEnums::DISCONNECTED, ZOV_TEST_HANG_MS);
    }

    void twoFilesOfAMulticutSizeShareOnePage()
    {
        // 6x8 media takes two 4x6 prints per page.
        QCOMPARE(zovemu_remove_printer(m_vt15), 0);
        // The first printer is gone from here on. The tests after this one use only printers they
        // add themselves.
        const int roll = zovemu_add_model("VT15", "151003");
        QCOMPARE(zovemu_set(roll, "media", "MT00310"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(printer(QStringLiteral("151003")) && !printer(QStringLiteral("151003"))->IsInError(), ZOV_TEST_HANG_MS);
        QTRY_COMPARE_WITH_TIMEOUT(printer(QStringLiteral("151001"))->State(), ZovEnums::DISCONNECTED, ZOV_TEST_HANG_MS);
        // A 2-second multicut timeout lets a second photo that arrives within it join the first
        // one's page.
        settings()->SetMultiCutSecsTimeout(2);

        const QString folder = sizeFolder(QStringLiteral("4x6"));
        QVERIFY(writeJpeg(QDir(folder).filePath(QStringLiteral("left.jpg")),
                          quadrants(900, 600, Qt::red, Qt::red, Qt::red, Qt::red)));
        // 300 ms apart, well within the 2-second timeout, so the two files meet on one page.
        QTest::qWait(300);
        QVERIFY(writeJpeg(QDir(folder).filePath(QStringLiteral("right.jpg")),
                          quadrants(900, 600, Qt::blue, Qt::blue, Qt::blue, Qt::blue)));
        QTRY_COMPARE_WITH_TIMEOUT(pages(roll), 1, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        QTest::qWait(300);
        QCOMPARE(pages(roll), 1);
        zovemu_page page;
        QCOMPARE(zovemu_page_get(roll, 0, &page), 0);
        QVERIFY2(page.ok, page.error);
        // Both pictures are on the one page.
        const QImage image = pageImage(roll, 0, m_scratch.path());
        // Samples every 8th pixel in each direction and counts the samples close to pure red or
        // pure blue.
        int reds = 0, blues = 0;
        for (int y = 0; y < image.height(); y += 8) {
            for (int x = 0; x < image.width(); x += 8) {
                const QColor c = image.pixelColor(x, y);
                reds += colourDistance(c, Qt::red) < 60 ? 1 : 0;
                blues += colourDistance(c, Qt::blue) < 60 ? 1 : 0;
            }
        }
        // The number of samples, used as the total the colour counts are compared against.
        const int cells = (image.width() / 8) * (image.height() / 8);
        // Each colour must cover more than a fifth of the samples, so a page holding only one of
        // the two pictures fails.
        QVERIFY2(reds > cells / 5 && blues > cells / 5, qPrintable(QStringLiteral("%1 %2 of %3").arg(reds).arg(blues).arg(cells)));
        settings()->SetMultiCutSecsTimeout(0);
        QCOMPARE(zovemu_remove_printer(roll), 0);
        QTRY_COMPARE_WITH_TIMEOUT(printer(QStringLiteral("151003"))->State(), ZovEnums::DISCONNECTED, ZOV_TEST_HANG_MS);
    }

    void twoPrintersOfTheSameModelAndMediaShareTheWork()
    {
        // The ids are kept in fields, so the intake cases after this test print on these two
        // printers.
        const int a = m_shareA = zovemu_add_model("VT15", "151004");
        const int b = m_shareB = zovemu_add_model("VT15", "151005");
        QCOMPARE(zovemu_set(a, "media", "MT00301"), 0);
        QCOMPARE(zovemu_set(b, "media", "MT00301"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(printer(QStringLiteral("151004")) && printer(QStringLiteral("151005")), ZOV_TEST_HANG_MS);
        const QString folder = sizeFolder(QStringLiteral("4x6"));
        // Held back until every job is queued, so each choice sees the load
        // the earlier ones left.
        m_app->PausePrinting();
        // Four files, so an even share is two jobs per printer.
        for (int i = 0; i < 4; ++i)
            QVERIFY(writeJpeg(QDir(folder).filePath(QStringLiteral("share%1.jpg").arg(i)), quadrants(900, 600)));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->GetPrintQueue()->Jobs().size(), 4, ZOV_TEST_HANG_MS);
        // The jobs are counted per printer while printing is paused, so the split is checked
        // before any job is sent.
        QCOMPARE(m_app->GetPrintQueue()->GetNumberOfJobsForPrinter(QStringLiteral("151004"), ZovEnums::CSP_6x4, ZovEnums::CSP_6x4), 2);
        QCOMPARE(m_app->GetPrintQueue()->GetNumberOfJobsForPrinter(QStringLiteral("151005"), ZovEnums::CSP_6x4, ZovEnums::CSP_6x4), 2);
        m_app->ResumePrinting();
        QTRY_COMPARE_WITH_TIMEOUT(pages(a) + pages(b), 4, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        QCOMPARE(pages(a), 2);
        QCOMPARE(pages(b), 2);
    }

    // Every intake case on the running station: pages printed, files left,
    // events written.
    void intake_data()
    {
        QTest::addColumn<QString>("name");
        // Rows are named after the cases; intake builds the list again and finds the row by that
        // name.
        const auto cases = intakeCases();
        for (const auto &entry : cases)
            QTest::newRow(qPrintable(entry.first)) << entry.first;
    }

    void intake()
    {
        QFETCH(QString, name);
        IntakeCase c;
        // The last case with that name is used. An unknown name leaves act empty, and the QVERIFY
        // below fails.
        for (const auto &entry : intakeCases()) {
            if (entry.first == name)
                c = entry.second;
        }
        QVERIFY(c.act);
        // Every case starts from these timeouts; the stalled-writer case shortens them inside its
        // act.
        m_app->SetIntakeTimeouts(10000, 300);
        QVERIFY(waitIdle());
        zovemu_pages_clear(0);
        const int from = int(logLines().size());
        // Its destructor runs when intake returns for any reason, including a failed QVERIFY. It
        // always clears the log hook first, then runs the case's cleanup.
        struct Cleanup
        {
            std::function<void()> run;
            ~Cleanup()
            {
                {
                    QMutexLocker locker(&s_hookMutex);
                    s_logHook = nullptr;
                }
                if (run)
                    run();
            }
        } cleanup{c.cleanup};

        // A failed check inside act returns only from the lambda, so the test's failed state is
        // checked here before the checks that follow.
        c.act();
        if (QTest::currentTestFailed())
            return;
        for (const QString &event : std::as_const(c.events))
            QTRY_VERIFY2_WITH_TIMEOUT(eventsSince(from).join(QLatin1Char('\n')).contains(event), qPrintable(event), ZOV_TEST_HANG_MS);
        // The expected events are awaited first, then the expected page count.
        QTRY_COMPARE_WITH_TIMEOUT(totalPages(), c.pages, ZOV_TEST_HANG_MS);
        QVERIFY(waitIdle());
        // Another 400 ms after idle, so a late extra page still fails the count.
        QTest::qWait(400);
        QCOMPARE(totalPages(), c.pages);
        for (const QString &file : std::as_const(c.left))
            QVERIFY2(QFileInfo::exists(QDir(m_prints).filePath(file)), qPrintable(file + QStringLiteral(" is gone")));
        for (const QString &file : std::as_const(c.gone))
            QVERIFY2(!QFileInfo::exists(QDir(m_prints).filePath(file)), qPrintable(file + QStringLiteral(" is left")));
        const QString events = eventsSince(from).join(QLatin1Char('\n'));
        for (const QString &event : std::as_const(c.noEvents))
            QVERIFY2(!events.contains(event), qPrintable(events));
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(s_previousHandler);
    }
};


QList<QPair<QString, TestRoad::IntakeCase>> TestRoad::intakeCases()
{
    QList<QPair<QString, IntakeCase>> cases;
    const QString folder = sizeFolder(QStringLiteral("4x6"));
    // Each case is copied into the list. The lambdas capture `this` and values, not the loop's
    // locals by reference.
    auto add = [&cases](const char *name, IntakeCase c) { cases.append(qMakePair(QString::fromLatin1(name), c)); };

    for (const bool reopen : {false, true}) {
        const QString file = reopen ? QStringLiteral("slow-reopened.jpg") : QStringLiteral("slow-open.jpg");
        IntakeCase c;
        // Three parts, 2 seconds apart, so a file still being written stays unchanged for much
        // longer than the settle period.
        c.act = [this, file, reopen] { writeSlowly(inFolder(file), jpegBytes(quadrants(900, 600)), 3, 2000, reopen); };
        c.pages = 1;
        // The source must leave the watch folder and no event may name it: it is neither refused
        // nor reported as incomplete.
        c.gone = {QStringLiteral("4x6/") + file};
        c.noEvents = {file};
        add(reopen ? "a slow writer that opens the file for each chunk" : "a slow writer that keeps the file open", c);
    }
    {
        IntakeCase c;
        c.act = [this] {
            const QString path = inFolder(QStringLiteral("replaced.jpg"));
            // Shared between the hook and act, so act can wait until the hook has run.
            auto fired = std::make_shared<QAtomicInt>(0);
            {
                QMutexLocker locker(&s_hookMutex);
                // Right after the crop has read the file: a new photo under
                // the same name.
                s_logHook = [path, fired](const QString &line) {
                    // The test-and-set lets only the first matching line act, even if the hook is
                    // called again or from several threads.
                    if (!line.startsWith(QLatin1String("PhotoItem::CropImage Got Exif orientation"))
                        || !fired->testAndSetRelaxed(0, 1))
                        return;
                    // A new file (a new inode) takes the name.
                    const QString partial = QFileInfo(path).dir().filePath(QStringLiteral(".replacement"));
                    // Writes through a hidden name and renames it over the photo, so the name
                    // points to a new file while the crop still works from the old one.
                    writeBytes(partial, jpegBytes(quadrants(900, 600, Qt::red, Qt::red, Qt::red, Qt::red)));
                    ::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData());
                };
            }
            QVERIFY(writeJpeg(path, quadrants(900, 600)));
            // Waits until the replacement is in place, so the checks after act see its effects.
            QTRY_COMPARE_WITH_TIMEOUT(fired->loadRelaxed(), 1, ZOV_TEST_HANG_MS);
        };
        // Two pages: the photo that was cropped, and the new red one under the same name.
        c.pages = 2;
        c.gone = {QStringLiteral("4x6/replaced.jpg")};
        c.events = {QStringLiteral("replaced.jpg changed while it was prepared")};
        add("a file replaced under its name during its crop", c);
    }
    {
        IntakeCase c;
        // Shared, because the case is copied and both act and cleanup must reach the same timer.
        auto grower = std::make_shared<QTimer>();
        // Noise at quality 95 makes a JPEG large enough that 4 KiB every 100 ms is still far from
        // the end when the neighbour prints.
        const QByteArray big = jpegBytes(noise(2400, 1600), 95);
        c.act = [this, grower, big] {
            const QString growing = inFolder(QStringLiteral("growing.jpg"));
            auto written = std::make_shared<qsizetype>(0);
            // 4 KiB a tenth of a second, for minutes; its last byte only
            // when the test writes it.
            const qsizetype most = big.size() - 1;
            // Each tick appends up to 4096 bytes, but never the last byte, so the neighbour is
            // never a complete JPEG until act writes the rest.
            QObject::connect(grower.get(), &QTimer::timeout, [growing, big, written, most] {
                QFile file(growing);
                if (*written < most && file.open(QIODevice::Append)) {
                    *written += file.write(big.mid(*written, qMin<qsizetype>(4096, most - *written)));
                }
            });
            grower->start(100);
            QTest::qWait(300);
            QVERIFY(writeJpeg(inFolder(QStringLiteral("finished.jpg")), quadrants(900, 600)));
            QTRY_COMPARE_WITH_TIMEOUT(totalPages(), 1, ZOV_TEST_HANG_MS);
            // The finished file must print while its neighbour is still growing, so a growing
            // neighbour cannot hold it back.
            QVERIFY2(*written < most, "the neighbour stopped growing before the finished file printed");
            grower->stop();
            QFile file(growing);
            QVERIFY(file.open(QIODevice::Append));
            // Writing the rest completes the neighbour, which then prints as the second page.
            QCOMPARE(file.write(big.mid(*written)), big.size() - *written);
        };
        c.pages = 2;
        c.gone = {QStringLiteral("4x6/growing.jpg"), QStringLiteral("4x6/finished.jpg")};
        // Stops the timer when act failed before it could stop it itself.
        c.cleanup = [grower] { grower->stop(); };
        add("a finished file beside a neighbour that keeps growing", c);
    }
    {
        IntakeCase c;
        // Where today's 4x6 archive folder is set aside during the case, and from where cleanup
        // puts it back.
        const QString aside = m_scratch.filePath(QStringLiteral("archive-aside"));
        c.act = [this, aside] {
            const QString archive = archiveFolder(QStringLiteral("4x6"));
            // Moves any existing archive folder aside, so a plain file can take its path.
            QVERIFY(!QFileInfo::exists(archive) || QDir().rename(archive, aside));
            QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
            // A plain file at the archive folder's path means the archive folder cannot be created
            // there.
            QVERIFY(writeBytes(archive, "a file where the archive folder should be"));
            QVERIFY(writeJpeg(inFolder(QStringLiteral("blocked.jpg")), quadrants(900, 600)));
        };
        c.pages = 1;
        // With no archive, the printed file is expected under queue/printed, while its record and
        // its place in the queue are gone.
        c.left = {QStringLiteral("queue/printed/blocked_4x6.jpg")};
        c.gone = {QStringLiteral("4x6/blocked.jpg"), QStringLiteral("queue/blocked_4x6.jpg"),
                  QStringLiteral("queue/.blocked_4x6.jpg.left")};
        c.events = {QStringLiteral("blocked_4x6.jpg was moved to")};
        c.cleanup = [this, aside] {
            const QString archive = archiveFolder(QStringLiteral("4x6"));
            QFile::remove(archive);
            if (QFileInfo::exists(aside))
                QDir().rename(aside, archive);
            QDir(QDir(queueFolder()).filePath(QStringLiteral("printed"))).removeRecursively();
        };
        add("an archive folder that cannot be created", c);
    }
    {
        IntakeCase c;
        // The limit in force before the case, restored in cleanup.
        const int limit = QImageReader::allocationLimit();
        c.act = [this] {
            // Far less than the 240 MB of the whole photo's pixels.
            QImageReader::setAllocationLimit(48);
            // 8944x6708 is about 60 million pixels; at 4 bytes each, the 240 MB the comment names.
            const QImage upright = quadrants(8944, 6708);
            QVERIFY(writeJpeg(inFolder(QStringLiteral("large.jpg")), upright));
            QTRY_COMPARE_WITH_TIMEOUT(totalPages(), 1, ZOV_TEST_HANG_MS);
            // Either sharing printer may take the job, so the page is read from the one that
            // printed.
            const int printer = pages(m_shareA) == 1 ? m_shareA : m_shareB;
            QTRY_VERIFY_WITH_TIMEOUT(!pageImage(printer, 0, m_scratch.path()).isNull(), ZOV_TEST_HANG_MS);
            const QImage image = pageImage(printer, 0, m_scratch.path());
            const int keptHeight = int(upright.width() / (1844.0 / 1216.0));
            const QImage expected = upright.copy(0, (upright.height() - keptHeight) / 2, upright.width(), keptHeight);
            const QString difference = compareDownscaled(image, printedArea(image), expected, 24, 16, 48);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        };
        c.pages = 1;
        c.gone = {QStringLiteral("4x6/large.jpg")};
        // Restores the limit, since a 48 MB limit would refuse large images in the tests after
        // this one.
        c.cleanup = [limit] { QImageReader::setAllocationLimit(limit); };
        add("a 60 MP JPEG that needs cropping, decoded in 48 MB", c);
    }
    for (const bool deep : {false, true}) {
        IntakeCase c;
        const QString name = deep ? QStringLiteral("deep.tif") : QStringLiteral("plain.tif");
        c.act = [this, name, deep] {
            QImage image = quadrants(900, 600);
            // The deep row converts to 16 bits per channel before saving.
            if (deep)
                image = image.convertToFormat(QImage::Format_RGBX64);
            const QString partial = inFolder(QStringLiteral(".partial-") + name);
            QVERIFY(image.save(partial, "TIFF"));
            // Makes sure the TIFF on disk really has the bit depth the row is named for, before
            // the station sees it.
            QCOMPARE(QImageReader(partial).imageFormat() == QImage::Format_RGBX64
                         || QImageReader(partial).imageFormat() == QImage::Format_RGBA64,
                     deep);
            QVERIFY(QFile::rename(partial, inFolder(name)));
        };
        c.pages = 1;
        c.gone = {QStringLiteral("4x6/") + name};
        add(deep ? "a 16-bit TIFF" : "an 8-bit TIFF", c);
    }
    {
        IntakeCase c;
        // A zero-byte file must stay and be reported as empty, not deleted.
        c.act = [this] { QVERIFY(writeBytes(inFolder(QStringLiteral("zero.jpg")), QByteArray())); };
        c.left = {QStringLiteral("4x6/zero.jpg")};
        c.events = {QStringLiteral("zero.jpg could not be printed: the file is empty")};
        c.cleanup = [this] { QFile::remove(inFolder(QStringLiteral("zero.jpg"))); };
        add("a zero-byte file", c);
    }
    {
        IntakeCase c;
        // Text under a .jpg name must stay and be reported as not an image.
        c.act = [this] { QVERIFY(writeBytes(inFolder(QStringLiteral("words.jpg")), "Dear customer,\n")); };
        c.left = {QStringLiteral("4x6/words.jpg")};
        c.events = {QStringLiteral("words.jpg could not be printed: it is not an image")};
        c.cleanup = [this] { QFile::remove(inFolder(QStringLiteral("words.jpg"))); };
        add("a text file named .jpg", c);
    }
    // Every name the file system takes prints; a name too long for the
    // print file is shortened, readable and of its own.
    {
        // Each of these CJK characters takes 3 bytes in UTF-8, so 70 of them with ".jpg" make 214
        // bytes.
        const QString cjk(70, QChar(0x5199));
        const QString prefix(200, QLatin1Char('p'));
        // 246 + 4 = 250 bytes; and 200 + 50 + 5 = 255 bytes for each of the two names that differ
        // only in their last digit.
        const QList<QPair<const char *, QStringList>> names{
            {"a name of 250 bytes", {QString(246, QLatin1Char('n')) + QStringLiteral(".jpg")}},
            {"a name of 70 CJK characters", {cjk + QStringLiteral(".jpg")}},
            {"two long names that share their first 200 bytes",
             {prefix + QString(50, QLatin1Char('x')) + QStringLiteral("1.jpg"),
              prefix + QString(50, QLatin1Char('x')) + QStringLiteral("2.jpg")}},
        };
        for (const auto &entry : names) {
            IntakeCase c;
            const QStringList files = entry.second;
            c.act = [this, files] {
                for (const QString &file : files)
                    QVERIFY(writeJpeg(inFolder(file), quadrants(900, 600)));
            };
            c.pages = int(files.size());
            for (const QString &file : files)
                c.gone << QStringLiteral("4x6/") + file;
            // No refusal of any kind may be logged for these names.
            c.noEvents = {QStringLiteral("could not")};
            // Each printed file of its own reached the archive, under a name
            // that begins as the photo's.
            c.cleanup = [this, files] {
                QStringList archivedNames;
                for (const QString &path : filesUnder(archiveFolder(QStringLiteral("4x6"))))
                    archivedNames << QFileInfo(path).fileName();
                for (const QString &file : files) {
                    // The first 60 characters of every name in a row are the same, so each prefix
                    // must appear once per file of the row in the archive. For the pair, that is
                    // twice.
                    const QString start = file.left(60);
                    QVERIFY2(archivedNames.filter(start).size() == files.size(), qPrintable(archivedNames.join('\n')));
                }
                // Hidden files count too, so no record or partial file may remain in the queue.
                QCOMPARE(QDir(queueFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
            };
            add(entry.first, c);
        }
    }
    // After a switch to centimetres, a photo left in the inch folder of its
    // size, and one dropped into that folder made again by a program that
    // still writes there, print from the size's centimetre folder.
    {
        IntakeCase c;
        c.act = [this] {
            const QString inch = sizeFolder(QStringLiteral("4x6"));
            const QString cm = sizeFolder(QStringLiteral("10x15"));
            QVERIFY(writeJpeg(inFolder(QStringLiteral("before.jpg")), quadrants(900, 600)));
            // Switching to centimetres and reinitialising the watcher makes 10x15 the folder for
            // this size.
            settings()->SetMetrics(ZovEnums::Cm);
            m_app->ReinitializeFileSystemWatcher();
            QVERIFY(m_app->GetFileSystemWatcher()->IsWatched(cm));
            QTRY_COMPARE_WITH_TIMEOUT(totalPages(), 1, ZOV_TEST_HANG_MS);
            // The station takes the old inch folder away once the photo in it has moved; only then
            // is it made again, as an older program would.
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(inch), ZOV_TEST_HANG_MS);
            // The recreated inch folder must still be looked at: after.jpg is expected to print.
            QVERIFY(QDir().mkpath(inch));
            QVERIFY(writeJpeg(inFolder(QStringLiteral("after.jpg")), quadrants(900, 600)));
        };
        c.pages = 2;
        c.gone = {QStringLiteral("4x6/before.jpg"), QStringLiteral("4x6/after.jpg"), QStringLiteral("10x15/before.jpg"),
                  QStringLiteral("10x15/after.jpg")};
        // The event counts the files moved from the inch folder to the centimetre one.
        c.events = {QStringLiteral("1 file(s) in ") + QDir::toNativeSeparators(sizeFolder(QStringLiteral("4x6")))
                    + QStringLiteral(" moved to ") + QDir::toNativeSeparators(sizeFolder(QStringLiteral("10x15")))};
        c.cleanup = [this] {
            settings()->SetMetrics(ZovEnums::Inches);
            m_app->ReinitializeFileSystemWatcher();
            QVERIFY(m_app->GetFileSystemWatcher()->IsWatched(sizeFolder(QStringLiteral("4x6"))));
            QVERIFY(!QFileInfo::exists(sizeFolder(QStringLiteral("10x15"))));
        };
        add("a photo in the inch folder of its size after a switch to centimetres", c);
    }
    {
        IntakeCase c;
        c.act = [this] {
            // A directory whose name ends in .jpg is not a photo and must be left alone without
            // any event.
            QVERIFY(QDir().mkpath(inFolder(QStringLiteral("folder.jpg"))));
            QVERIFY(writeJpeg(inFolder(QStringLiteral("beside.jpg")), quadrants(900, 600)));
        };
        c.pages = 1;
        c.left = {QStringLiteral("4x6/folder.jpg")};
        c.gone = {QStringLiteral("4x6/beside.jpg")};
        // No event of any kind may name the folder.
        c.noEvents = {QStringLiteral("folder.jpg")};
        c.cleanup = [this] { QDir().rmdir(inFolder(QStringLiteral("folder.jpg"))); };
        add("a folder named .jpg", c);
    }
    {
        IntakeCase c;
        c.act = [this] {
            // The shorter first timeout makes the station give up on the half-written file well
            // within the test's wait.
            m_app->SetIntakeTimeouts(1500, 300);
            const QByteArray bytes = jpegBytes(quadrants(900, 600));
            // Half a JPEG, never completed.
            QVERIFY(writeBytes(inFolder(QStringLiteral("stalled.jpg")), bytes.left(bytes.size() / 2)));
        };
        c.left = {QStringLiteral("4x6/stalled.jpg")};
        c.events = {QStringLiteral("stalled.jpg could not be printed: the image is still incomplete")};
        c.cleanup = [this] { QFile::remove(inFolder(QStringLiteral("stalled.jpg"))); };
        add("a writer that stops half way", c);
    }
    {
        IntakeCase c;
        c.act = [this] {
            // Three prints for one photo, on printers that report no prints left.
            settings()->SetPrintsQuantity(3);
            for (int id : {m_shareA, m_shareB})
                QCOMPARE(zovemu_set(id, "media_quantity", "50"), 0);
            // Waits until the station sees no remaining prints on both printers, so the job must
            // wait.
            QTRY_VERIFY_WITH_TIMEOUT(printer(QStringLiteral("151004"))->RemainingPrints() == 0
                                         && printer(QStringLiteral("151005"))->RemainingPrints() == 0, ZOV_TEST_HANG_MS);
            const QString prepared = inQueue(QStringLiteral("three_4x6.jpg"));
            QVERIFY(writeJpeg(inFolder(QStringLiteral("three.jpg")), quadrants(900, 600)));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(prepared) && !QFile::exists(inFolder(QStringLiteral("three.jpg"))), ZOV_TEST_HANG_MS);
            // A second with no page shows the job is held, not sent.
            QTest::qWait(1000);
            QCOMPARE(totalPages(), 0);
            // The record still shows all three prints left while it waits.
            QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 3);
            for (int id : {m_shareA, m_shareB})
                QCOMPARE(zovemu_set(id, "media_quantity", "300"), 0);
        };
        c.pages = 3;
        c.gone = {QStringLiteral("queue/three_4x6.jpg"), QStringLiteral("queue/.three_4x6.jpg.left")};
        c.cleanup = [this] {
            settings()->SetPrintsQuantity(1);
            for (int id : {m_shareA, m_shareB})
                zovemu_set(id, "media_quantity", "300");
        };
        add("a quantity-3 photo that waits for paper", c);
    }
    {
        IntakeCase c;
        c.act = [this, folder] {
            QVERIFY(writeJpeg(inFolder(QStringLiteral("kept.jpg")), quadrants(900, 600)));
            // Made read-only after the photo is written. The station can take it in but not delete
            // it.
            QVERIFY(setReadOnlyFolder(folder, true));
        };
        c.pages = 1;
        c.left = {QStringLiteral("4x6/kept.jpg")};
        c.events = {QStringLiteral("kept.jpg cannot be deleted from the watch folder")};
        c.cleanup = [this, folder] {
            // Looked at again, the photo is not printed a second time.
            QMetaObject::invokeMethod(m_app, "onDirectoryChanged", Q_ARG(QString, folder));
            // The fixed wait gives the direct look time to act. A second print would show up in
            // the page count.
            QTest::qWait(1500);
            QCOMPARE(totalPages(), 1);
            // The kept source is recorded in the program folder's text files, which is how a later
            // look knows not to print it again.
            QVERIFY(FileSystemHelper::ReadTextFile(QDir(m_program.path()).filePath(QStringLiteral("txt/keptSources.txt")))
                        .contains(QStringLiteral("kept.jpg")));
            setReadOnlyFolder(folder, false);
            QFile::remove(inFolder(QStringLiteral("kept.jpg")));
        };
        add("a read-only watch folder", c);
    }
    {
        IntakeCase c;
        c.act = [this] {
            ChildStation second;
            // A second station on the same program folder and prints folders as the running one.
            QVERIFY(stageChild(second, QStringLiteral("second"), m_program.path()));
            startChild(second, m_program.path());
            QVERIFY(second.process.waitForFinished(ZOV_TEST_HANG_MS));
            // Exit code 1 with the reason on stderr: the second station refuses to start.
            QCOMPARE(second.process.exitCode(), 1);
            // The reason goes to the terminal and, through the start-up
            // report, to the log (and to a message box on a real screen).
            const QByteArray said = second.process.readAllStandardError();
            QVERIFY(said.contains("Another station"));
            QVERIFY2(said.contains("Station cannot start: Another station"), said.constData());
            QVERIFY(writeJpeg(inFolder(QStringLiteral("single.jpg")), quadrants(900, 600)));
        };
        c.pages = 1;
        c.gone = {QStringLiteral("4x6/single.jpg")};
        add("a second station started on the same folders", c);
    }
    {
        IntakeCase c;
        c.act = [this, folder] {
            QVERIFY(QDir(queueFolder()).removeRecursively());
            QVERIFY(QDir(folder).removeRecursively());
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder).isDir(), ZOV_TEST_HANG_MS);
            QVERIFY(writeJpeg(inFolder(QStringLiteral("again.jpg")), quadrants(900, 600)));
        };
        c.pages = 1;
        c.gone = {QStringLiteral("4x6/again.jpg")};
        c.events = {QStringLiteral("4x6 was missing and has been created again"),
                    QStringLiteral("queue was missing and has been created again")};
        add("a watch folder and the queue removed while running", c);
    }
    {
        IntakeCase c;
        c.act = [this] {
            ChildStation child;
            // Colour values that are not neutral, so that the crop runs the
            // colour correction tool (the child takes a copy of the settings).
            settings()->SetSaturation(101);
            // The non-neutral saturation is saved only long enough for the staged copy to take it,
            // and is then restored for this station.
            QVERIFY(m_app->GetRepository()->SaveSettings(settings()));
            // The staging result is checked only after the settings are restored, so a failure
            // does not leave saturation at 101.
            const bool staged = stageChild(child, QStringLiteral("killed"), m_scratch.filePath(QStringLiteral("killed")));
            settings()->SetSaturation(100);
            QVERIFY(m_app->GetRepository()->SaveSettings(settings()));
            QVERIFY(staged);
            // A colour correction that takes a minute: the station is
            // killed while it runs.
            const QString tool = child.folder + QStringLiteral("/imagemagick/bin/convert");
            QVERIFY(QDir().mkpath(QFileInfo(tool).absolutePath()));
            // A fake convert in the child's program folder sleeps for a minute, so the crop is
            // still running when the station is killed.
            QVERIFY(writeBytes(tool, "#!/bin/sh\nexec sleep 60\n"));
            QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            startChild(child, child.folder);
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(child.prints(QStringLiteral("4x6"))).isDir(), ZOV_TEST_HANG_MS);
            const QString photo = child.prints(QStringLiteral("4x6/photo.jpg"));
            QVERIFY(writeJpeg(photo, quadrants(900, 600)));
            // The pid of the sleeping child, found through /proc among the station's children that
            // are not zombies.
            qint64 sleeper = 0;
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (const auto &c : childrenOf(child.process.processId())) {
                        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(c.first));
                        if (c.second != 'Z' && cmd.open(QIODevice::ReadOnly) && cmd.readAll().startsWith("sleep"))
                            sleeper = c.first;
                    }
                    return sleeper > 0;
                }(), ZOV_TEST_HANG_MS);
            ::kill(pid_t(child.process.processId()), SIGKILL);
            // SIGKILL gives the station no chance to clean up, so whatever is left on disk is what
            // a crash would leave.
            QVERIFY(child.process.waitForFinished(ZOV_TEST_HANG_MS));
            // The tool ended with the station.
            QTRY_VERIFY_WITH_TIMEOUT(processGone(sleeper), ZOV_TEST_HANG_MS);
            // The source stays in the watch folder and nothing was put in the queue, so the
            // restart has the photo to print.
            QVERIFY(QFile::exists(photo));
            QVERIFY(QDir(child.prints(QStringLiteral("queue"))).entryList(QDir::Files).isEmpty());

            // The restart, with the real tool and a print file that an
            // older version left half written: the photo prints once.
            QVERIFY(QDir(child.folder + QStringLiteral("/imagemagick")).removeRecursively());
            // Removing the fake tool lets the restarted station use the real one.
            const QByteArray half = jpegBytes(quadrants(900, 600));
            QVERIFY(writeBytes(child.prints(QStringLiteral("queue/.partial-stale.jpg")), half.left(half.size() / 2)));
            // and a record's rewrite that a crash cut short before its rename
            const QString staleRewrite =
                child.prints(QStringLiteral("queue/.tmp-5b0f1c2e-8a41-4d6e-9c3b-2f7d1e0a9b64"));
            // A leftover temporary file of a record rewrite. The restart must remove it.
            QVERIFY(writeBytes(staleRewrite, "1\n"));
            startChild(child, child.folder);
            // Exactly one page: the photo, printed once after the restart.
            QTRY_COMPARE_WITH_TIMEOUT(child.pages(), 1, ZOV_TEST_HANG_MS);
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(photo), ZOV_TEST_HANG_MS);
            // Two more seconds must bring no second page.
            QTest::qWait(2000);
            QCOMPARE(child.pages(), 1);
            QVERIFY(!QFile::exists(child.prints(QStringLiteral("queue/.partial-stale.jpg"))));
            QVERIFY(!QFile::exists(staleRewrite));
            stopChild(child);
        };
        add("a kill during a crop, then a restart", c);
    }
    {
        IntakeCase c;
        c.act = [this] {
            ChildStation child;
            QVERIFY(stageChild(child, QStringLiteral("waiting"), m_scratch.filePath(QStringLiteral("waiting"))));
            QVERIFY(QDir().mkpath(child.prints(QStringLiteral("4x6"))));
            QVERIFY(QDir().mkpath(child.prints(QStringLiteral("queue"))));
            const QString waiting = child.prints(QStringLiteral("4x6/waiting.jpg"));
            QVERIFY(writeJpeg(waiting, quadrants(900, 600)));
            const QByteArray bytes = jpegBytes(quadrants(900, 600));
            // Half a JPEG in the queue, which the station must set aside rather than print.
            QVERIFY(writeBytes(child.prints(QStringLiteral("queue/damaged_4x6.jpg")), bytes.left(bytes.size() / 2)));
            // Printed before a stop, not yet archived.
            const QString done = child.prints(QStringLiteral("queue/done_4x6.jpg"));
            QVERIFY(writeBytes(done, bytes));
            // A record of zero prints left marks it as printed before a stop but not yet archived.
            QVERIFY(PreparedFileRecord::SetPrintsLeft(done, 0));

            startChild(child, child.folder);
            QTRY_COMPARE_WITH_TIMEOUT(child.pages(), 1, ZOV_TEST_HANG_MS);
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(waiting), ZOV_TEST_HANG_MS);
            // Three seconds after the page, no second page may come from the damaged file or the
            // printed one.
            QTest::qWait(3000);
            QCOMPARE(child.pages(), 1);
            // The damaged file is moved to queue/damaged.
            QVERIFY(QFile::exists(child.prints(QStringLiteral("queue/damaged/damaged_4x6.jpg"))));
            QVERIFY(!QFile::exists(done));
            QVERIFY(filesUnder(child.prints(QStringLiteral("archive"))).join(QLatin1Char(' ')).contains(QStringLiteral("done_4x6.jpg")));
            stopChild(child);
            // The child's event registry is read from its own text folder after it stopped, and
            // must name the damaged file.
            const QString events = FileSystemHelper::ReadTextFile(child.folder + QStringLiteral("/txt/eventRegistry.txt"));
            QVERIFY2(events.contains(QStringLiteral("damaged_4x6.jpg")), qPrintable(events));
        };
        add("a start with a photo waiting, a damaged and a printed file in the queue", c);
    }
    return cases;
}

int main(int argc, char *argv[])
{
    // In the child run for the remount test, the process first enters its own user and mount
    // namespaces, before anything else starts.
    if (qEnvironmentVariableIsSet(s_ownMountsVariable)) {
        s_ownMounts = enterOwnMounts();
        if (!s_ownMounts) {
            std::fputs("no mount namespace\n", stderr);
            // Exits with 0 after the marker, so the parent reads the marker and skips, rather than
            // failing on the exit code.
            return 0;
        }
    }
    // Lives until main returns, so the application's data folder exists for the whole run.
    QTemporaryDir data;
    // Set before the application is built, so it keeps its data in the temporary folder and not in
    // the user's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    LMApplication app(argc, argv);
    TestRoad test(&app);
    // The application is passed in, so the tests drive this one instance and its services.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_road.moc"
