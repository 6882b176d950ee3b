#pragma once

#include <functional>

// Helpers shared by the printer tests: a capture of log lines and events,
// image files, a program folder with colour profiles, emulated printers.

#include "Mapper.h"
#include "Repository.h"

#include "zovemu.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

namespace PrinterTest {

// Every message logged while installed, in order. Messages still go on to
// the standard error stream.
class LogCapture
{
public:
    LogCapture()
    {
        QMutexLocker locker(&mutex());
        lines().clear();
        s_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        OnLine({});
        qInstallMessageHandler(s_previous);
    }

    static QStringList Lines()
    {
        QMutexLocker locker(&mutex());
        return lines();
    }
    // The events for the operator (warnings beginning with "EVTREG_").
    static QStringList Events()
    {
        QStringList events;
        for (const QString &line : Lines()) {
            if (line.startsWith(QLatin1String("EVTREG_")))
                events.append(line.mid(8));
        }
        return events;
    }
    static int Count(const QString &part)
    {
        int n = 0;
        for (const QString &line : Lines())
            n += line.contains(part) ? 1 : 0;
        return n;
    }
    static void Clear()
    {
        QMutexLocker locker(&mutex());
        lines().clear();
    }
    // Called with every line as it is logged, on the thread that logs it.
    static void OnLine(const std::function<void(const QString &line)> &hook)
    {
        QMutexLocker locker(&mutex());
        onLine() = hook;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        std::function<void(const QString &)> hook;
        {
            QMutexLocker locker(&mutex());
            lines().append(message);
            hook = onLine();
        }
        if (hook)
            hook(message);
        if (type != QtDebugMsg && s_previous)
            s_previous(type, context, message);
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static std::function<void(const QString &)> &onLine()
    {
        static std::function<void(const QString &)> f;
        return f;
    }
    static QStringList &lines()
    {
        static QStringList l;
        return l;
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// A JPEG of the given size in one colour.
inline bool WriteImage(const QString &path, int width, int height, const QColor &color = QColor(200, 40, 40))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path, "JPEG", 90);
}

// Makes dir the program's directory, with the colour profiles the page
// composition reads (copies of the system's sRGB profile).
inline bool SetUpProgramFolder(const QString &dir)
{
    Repository::Create(dir);
    Mapper::Initialize();
    const QString icc = dir + QStringLiteral("/icc_root");
    if (!QDir().mkpath(icc))
        return false;
    const QString source = QStringLiteral("/usr/share/color/icc/sRGB.icc");
    for (const char *name : {"input.icm", "VT330.icc", "VT15.icm", "VT25.icm", "VTLX7.icc"}) {
        const QString target = icc + QLatin1Char('/') + QString::fromLatin1(name);
        if (!QFile::exists(target) && !QFile::copy(source, target))
            return false;
    }
    return true;
}

// An emulated printer of the model text with the given serial and media code.
inline int AddPrinter(const char *model, const char *serial, const char *media = nullptr)
{
    const int id = zovemu_add_model(model, serial);
    if (id > 0 && media)
        zovemu_set(id, "media", media);
    return id;
}

inline void Set(int id, const char *key, int value)
{
    zovemu_set(id, key, QByteArray::number(value).constData());
}

// The commands a printer received, one per line, queries left out.
inline QString CommandLog(int id)
{
    char *text = zovemu_log_format(id, 0);
    const QString result = QString::fromUtf8(text ? text : "");
    zovemu_free(text);
    return result;
}

} // namespace PrinterTest
