// Consistency of every print-size table: each size the station lets a
// printer accept (supported sizes, after the job preparation's remaps and
// splits) has a folder name in both units and a protocol string, is offered
// by the printer core for that model and media, fits on the media (prints per
// page) and has a layout code and page size in the core's tables.

#include "Mapper.h"
#include "ZovEnums.h"
#include "ZovPrinter.h"

#include "listx.h"
#include "stringx.h"
#include "zov_core.h"

#include <QtTest>

using E = ZovEnums;

namespace {

// One row per core model string: the station's model enums that must map to it, and the firmware
// versions whose supported sizes are checked for each of those enums.
struct CoreModel
{
    const char *text;
    QList<E::ZovDeviceIDs> models;
    QList<double> firmwares;
};

// Every model is probed with each of these media codes. A code whose installed media name maps to
// no print size is reported, not skipped.
const char *const kMediaCodes[] = {"MT00200", "MT00210", "MT00301", "MT00310", "MT00400", "MT00500",
                                   "MT00510", "MT00600", "MT00150", "MT00160", "MT00151", "MT00161"};

// Takes ownership of a string the core allocated. It copies the string as UTF-8, with null giving
// an empty QString, then frees it through stringx_destroy. Each call consumes the pointer, so the
// caller must not free it again.
QString coreText(char *value)
{
    const QString result = value ? QString::fromUtf8(value) : QString();
    stringx_destroy(&value);
    return result;
}

// Copies every string the core lists for this model and media code, then frees the list and each
// element string. The result is empty when the core offers nothing, which noSizesOnForeignMedia
// relies on.
QStringList offeredSizes(const char *model, const char *code)
{
    QStringList sizes;
    listx_t *list = listx_create();
    zov_core_get_printer_available_media(model, code, list);
    for (listx_node_t *node = list->head; node; node = node->next)
        sizes.append(QString::fromUtf8(static_cast<const char *>(node->data)));
    // The callback receives each node's data slot and frees it as the char ** form that
    // stringx_destroy expects.
    listx_destroy_with_data(&list, [](void **element) { return stringx_destroy(reinterpret_cast<char **>(element)); });
    return sizes;
}

const char *rewindCode(const QString &size)
{
    if (size == QLatin1String("5x3.5"))
        return "00000401";
    if (size == QLatin1String("6x4") || size == QLatin1String("6x2") || size == QLatin1String("6x4_2IN")
        || size == QLatin1String("4x4"))
        return "00000402";
    if (size == QLatin1String("6x4.5"))
        return "00000430";
    if (size == QLatin1String("8x4"))
        return "00000408";
    if (size == QLatin1String("8x5"))
        return "00000409";
    if (size == QLatin1String("8x6"))
        return "00000410";
    if (size == QLatin1String("A5"))
        return "00000434";
    if (size == QLatin1String("A4x5"))
        return "00000437";
    return nullptr;
}

} // namespace

class TestPrintSizeTables : public QObject
{
    Q_OBJECT

private slots:
    // The Mapper tables must be filled before any protocol or model lookup below. initTestCase
    // runs once, before the test slots.
    void initTestCase() { Mapper::Initialize(); }

    void everyOfferedSizeIsPrintable()
    {
        const QList<CoreModel> coreModels = {
            {"VT15", {E::KC}, {1.0}},
            {"VTLX7", {E::KD}, {1.1, 1.2, 2.04, 2.06}},
            {"VT330", {E::VT330_DEF, E::VT331_DEF}, {1.0, 1.2, 1.3}},
            {"VT25", {E::KCB}, {1.0}},
            {"VT25D", {E::VT25DUP_DEF}, {1.0}},
            {"VT450", {E::VT450}, {1.0}},
            {"PZ270", {E::PZ270}, {1.0}},
        };

        // Problems are collected rather than failing at the first one, so one run reports every
        // inconsistency at once.
        QStringList problems;
        int checked = 0;
        for (const CoreModel &core : coreModels) {
            // The model string of the printer interface maps back to the core's.
            for (E::ZovDeviceIDs model : core.models) {
                // VT331_DEF has no model string of its own in Mapper (see
                // protocolMapsBeforeAndAfterInitialize), so it is compared as the VT330 core
                // model.
                const QString text = model == E::VT331_DEF ? QStringLiteral("VT330")
                                                           : Mapper::GetPrinterModelStringFromEnum(model);
                if (text != QLatin1String(core.text))
                    problems << QStringLiteral("model %1 maps to %2").arg(E::ZovDeviceIDsToString(model), text);
            }
            for (const char *code : kMediaCodes) {
                char *name = nullptr;
                zov_core_get_printer_installed_media(core.text, code, &name);
                const QString mediaName = coreText(name);
                const E::ZovMediaSize installed = Mapper::GetMediaEnumFromString(mediaName);
                // Null means the core's media name has no station size. Nothing further can be
                // checked for that code.
                if (installed == E::Null) {
                    problems << QStringLiteral("media %1 (%2) has no print size").arg(code, mediaName);
                    continue;
                }
                const QStringList offered = offeredSizes(core.text, code);
                const QByteArray media = mediaName.toUtf8();

                for (E::ZovDeviceIDs model : core.models) {
                    for (double firmware : core.firmwares) {
                        // Sizes are checked for every model × firmware pair, because
                        // SupportedMediaSizes may depend on both.
                        for (E::ZovMediaSize size : ZovPrinter::SupportedMediaSizes(model, installed, firmware)) {
                            const QString where = QStringLiteral("%1 fw %2 media %3 size %4")
                                                      .arg(E::ZovDeviceIDsToString(model))
                                                      .arg(firmware)
                                                      .arg(mediaName, E::ZovMediaSizeToString(size, E::Inches));
                            ++checked;
                            if (E::ZovMediaSizeToString(size, E::Inches).isEmpty()
                                || E::ZovMediaSizeToString(size, E::Cm).isEmpty())
                                problems << where + QStringLiteral(": no folder name");

                            // What the job preparation sends for it.
                            E::ZovMediaSize sent = ZovPrinter::JobMedia(model, installed, size);
                            const bool duplex = E::IsDuplex(size);
                            // The two- and three-print 8x4 sizes go out as separate single 8x4
                            // jobs, so they are checked as CSP_8x4.
                            if (sent == E::CSP_8x4x2 || sent == E::CSP_8x4x3)
                                sent = E::CSP_8x4; // split into single 8x4 jobs
                            const QString protocol = Mapper::GetMediaStringFromEnum(sent);
                            if (protocol.isEmpty()) {
                                problems << where + QStringLiteral(": no protocol string for %1").arg(sent);
                                continue;
                            }
                            if (!offered.contains(protocol))
                                problems << where + QStringLiteral(": core does not offer %1").arg(protocol);
                            const QByteArray p = protocol.toUtf8();
                            int quantity = 0;
                            // quantity starts at 0. A pair the core leaves unset therefore counts
                            // as having no prints per page.
                            zov_core_get_multicut_quantity(core.text, media.constData(), p.constData(), &quantity);
                            if (quantity < 1)
                                problems << where + QStringLiteral(": %1 has no prints per page").arg(protocol);

                            // A single print has a layout code and a page size.
                            char *multicut = nullptr;
                            // The arguments ask for a single print, with the duplex flag set in
                            // both of its positions for duplex sizes.
                            zov_core_get_multicut_code(core.text, p.constData(), duplex ? 1 : 0, 1, duplex ? 1 : 0,
                                                       &multicut);
                            QByteArray layout = coreText(multicut).toUtf8();
                            const bool rewinds = QByteArray(core.text) == "VT330" || QByteArray(core.text) == "VT450";
                            if (rewinds && rewindCode(protocol))
                                layout = rewindCode(protocol);
                            int width = 0;
                            int height = 0;
                            // The image size is asked at 300 only for a non-empty layout code.
                            // Otherwise width and height stay 0, and the check below reports the
                            // size.
                            if (!layout.isEmpty())
                                zov_core_get_image_size(core.text, layout.constData(), 300, &width, &height);
                            if (layout.isEmpty() || width < 1 || height < 1)
                                problems << where
                                                + QStringLiteral(": no layout for one %1 (code '%2')")
                                                      .arg(protocol, QString::fromLatin1(layout));
                        }
                    }
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(checked > 100);
    }

    // Media that the station names for a model are media that the core knows
    // for it: no supported size on media the model's core tables lack.
    void noSizesOnForeignMedia()
    {
        const struct
        {
            E::ZovDeviceIDs model;
            const char *core;
        } models[] = {{E::KC, "VT15"}, {E::KD, "VTLX7"}, {E::VT330_DEF, "VT330"}, {E::KCB, "VT25"},
                      {E::VT25DUP_DEF, "VT25D"}, {E::VT450, "VT450"}, {E::PZ270, "PZ270"}};
        for (const auto &m : models) {
            for (const char *code : kMediaCodes) {
                char *name = nullptr;
                zov_core_get_printer_installed_media(m.core, code, &name);
                const E::ZovMediaSize installed = Mapper::GetMediaEnumFromString(coreText(name));
                // When the core offers nothing for this model and media, the station must support
                // no size on it. Firmware 9.0 is above every version listed in
                // everyOfferedSizeIsPrintable.
                if (offeredSizes(m.core, code).isEmpty())
                    QVERIFY2(ZovPrinter::SupportedMediaSizes(m.model, installed, 9.0).isEmpty(),
                             qPrintable(QStringLiteral("%1 %2").arg(m.core, code)));
            }
        }
    }
};

// Runs under a QCoreApplication; no GUI is needed.
QTEST_GUILESS_MAIN(TestPrintSizeTables)
#include "tst_printsizetables.moc"
