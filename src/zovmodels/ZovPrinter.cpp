/*
 * Describes one printer and answers, from its model, installed media and numeric firmware version,
 * which sizes, finishes and page layouts it can take, plus its readable names, alert codes and
 * priority keys. Values come in through a ZovPrinterRecord (apply) and go out through ToRecord.
 * Update joins the two and emits updated. SetFirmware keeps the parsed version in step with the
 * firmware text, and every firmware threshold is checked through atLeast. The static functions
 * take model, media and version as arguments so they can be asked without a printer object; the
 * member getters pass this printer's own fields to them. Layouts come from fixed tables per model
 * family, filtered by halfUsed, or from rules generated for cut paper.
 */
#include "ZovPrinter.h"

#include "Mapper.h"
#include "SettingsModel.h"

#include <QDebug>

#include <initializer_list>

using E = ZovEnums;

namespace {

// Firmware thresholds are compared with a little slack so that a version
// parsed from text ("1.20") never misses its threshold by a rounding step.
bool atLeast(double version, double threshold)
{
    // The slack is 1e-9 below the threshold. A value that lands at 1.1999999999 after parsing
    // still counts as 1.2, while a real 1.19 does not.
    return version >= threshold - 1e-9;
}

// One row of a layout table, turned into a ZovMediaSizePrintRule by rulesFrom: the installed
// media, a count of images, the image size, and the print size used for that count of that image.
struct RuleRow
{
    E::ZovMediaSize installed;
    int images;
    E::ZovMediaSize image;
    E::ZovMediaSize print;
    bool evenOnly; // left out while the remaining quantity is odd
};

// Rows for models IsVT330Model accepts. Only the evenOnly rows drop out when halfUsed is set. All
// of them are multi-image prints (CSP_Lx2, CSP_6x4x2, CSP_6x4P5x2). For example, one 5x3 on 6x8
// media keeps its CSP_L_REWIND row while two 5x3 lose their CSP_Lx2 row.
const RuleRow kVt330Rules[] = {
    {E::CSP_5x3, 1, E::CSP_5x3, E::CSP_5x3, false},

    {E::CSP_6x4, 1, E::CSP_6x2, E::CSP_6x2, false},
    {E::CSP_6x4, 2, E::CSP_6x2, E::CSP_6x2, false},
    {E::CSP_6x4, 1, E::CSP_6x4, E::CSP_6x4, false},
    {E::CSP_6x4, 1, E::CSP_4x4, E::CSP_4x4, false},
    {E::CSP_6x4, 1, E::CSP_6x4_2IN, E::CSP_6x4_2IN, false},
    {E::CSP_6x4, 1, E::CSP_5x3, E::CSP_5x3, false},

    {E::CSP_5x7, 1, E::CSP_5x3, E::CSP_L_REWIND, false},
    {E::CSP_5x7, 1, E::CSP_5x5, E::CSP_5x5, false},
    {E::CSP_5x7, 2, E::CSP_5x3, E::CSP_Lx2, true},
    {E::CSP_5x7, 1, E::CSP_5x7, E::CSP_5x7, false},

    {E::CSP_6x8, 1, E::CSP_5x3, E::CSP_L_REWIND, false},
    {E::CSP_6x8, 2, E::CSP_5x3, E::CSP_Lx2, true},
    {E::CSP_6x8, 1, E::CSP_6x2, E::CSP_PC_REWIND, false},
    {E::CSP_6x8, 2, E::CSP_6x2, E::CSP_PC_REWIND, false},
    {E::CSP_6x8, 1, E::CSP_6x4, E::CSP_PC_REWIND, false},
    {E::CSP_6x8, 1, E::CSP_6x4_2IN, E::CSP_PC_REWIND, false},
    {E::CSP_6x8, 1, E::CSP_4x4, E::CSP_PC_REWIND, false},
    {E::CSP_6x8, 1, E::CSP_6x6, E::CSP_6x6, false},
    {E::CSP_6x8, 3, E::CSP_6x2, E::CSP_6x4x2, true},
    {E::CSP_6x8, 4, E::CSP_6x2, E::CSP_6x4x2, true},
    {E::CSP_6x8, 2, E::CSP_6x4, E::CSP_6x4x2, true},
    {E::CSP_6x8, 2, E::CSP_6x4_2IN, E::CSP_6x4x2, true},
    {E::CSP_6x8, 2, E::CSP_4x4, E::CSP_6x4x2, true},
    {E::CSP_6x8, 1, E::CSP_5x5, E::CSP_5x5, false},
    {E::CSP_6x8, 1, E::CSP_5x7, E::CSP_5x7, false},
    {E::CSP_6x8, 1, E::CSP_6x8, E::CSP_6x8, false},
    {E::CSP_6x8, 1, E::CSP_6x8_2IN, E::CSP_6x8, false},

    {E::CSP_6x9, 1, E::CSP_5x3, E::CSP_L_REWIND, false},
    {E::CSP_6x9, 2, E::CSP_5x3, E::CSP_Lx2, true},
    {E::CSP_6x9, 1, E::CSP_6x2, E::CSP_PC_REWIND, false},
    {E::CSP_6x9, 2, E::CSP_6x2, E::CSP_PC_REWIND, false},
    {E::CSP_6x9, 1, E::CSP_6x4, E::CSP_PC_REWIND, false},
    {E::CSP_6x9, 1, E::CSP_6x4_2IN, E::CSP_PC_REWIND, false},
    {E::CSP_6x9, 2, E::CSP_6x4, E::CSP_6x4x2, true},
    {E::CSP_6x9, 2, E::CSP_6x4_2IN, E::CSP_6x4x2, true},
    {E::CSP_6x9, 1, E::CSP_6x4P5, E::CSP_6x4P5_REWIND, false},
    {E::CSP_6x9, 2, E::CSP_6x4P5, E::CSP_6x4P5x2, true},
    {E::CSP_6x9, 1, E::CSP_6x6, E::CSP_6x6, false},
    {E::CSP_6x9, 1, E::CSP_6x8, E::CSP_6x8, false},
    {E::CSP_6x9, 1, E::CSP_6x8_2IN, E::CSP_6x8, false},
    {E::CSP_6x9, 1, E::CSP_6x9, E::CSP_6x9, false},
};

// Used for KA and KB. No row is evenOnly, so halfUsed changes nothing for them.
const RuleRow kKaKbRules[] = {
    {E::CSP_6x4, 1, E::CSP_6x4, E::CSP_6x4, false},
    {E::CSP_6x8, 1, E::CSP_6x4, E::CSP_6x4, false},
    {E::CSP_6x8, 2, E::CSP_6x4, E::CSP_6x4x2, false},
    {E::CSP_6x8, 1, E::CSP_6x8, E::CSP_6x8, false},
};

// VT450 rows for 8x10, 8x12 and A4 media. The evenOnly rows are the pairs printed as CSP_8x5x2,
// CSP_8x6x2, CSP_A4x5x2 and CSP_A5x2. Their single-image counterparts use the _REWIND prints.
const RuleRow kVt450Rules[] = {
    {E::CSP_8x10, 1, E::CSP_8x4, E::CSP_8x4, false},
    {E::CSP_8x10, 2, E::CSP_8x4, E::CSP_8x4x2, false},
    {E::CSP_8x10, 1, E::CSP_8x4x2, E::CSP_8x4x2, false},
    {E::CSP_8x10, 1, E::CSP_8x5, E::CSP_8x5_REWIND, false},
    {E::CSP_8x10, 2, E::CSP_8x5, E::CSP_8x5x2, true},
    {E::CSP_8x10, 1, E::CSP_6x8, E::CSP_8x6, false},
    {E::CSP_8x10, 1, E::CSP_8x6, E::CSP_8x6, false},
    {E::CSP_8x10, 1, E::CSP_8x7, E::CSP_8x7, false},
    {E::CSP_8x10, 1, E::CSP_8x8, E::CSP_8x8, false},
    {E::CSP_8x10, 1, E::CSP_8x9, E::CSP_8x9, false},
    {E::CSP_8x10, 1, E::CSP_8x10, E::CSP_8x10, false},

    {E::CSP_8x12, 1, E::MRWGAT_CSP_4x4_ON_8x4, E::CSP_8x4, false},
    {E::CSP_8x12, 2, E::MRWGAT_CSP_4x4_ON_8x4, E::CSP_8x4x2, false},
    {E::CSP_8x12, 3, E::MRWGAT_CSP_4x4_ON_8x4, E::CSP_8x4x3, false},
    {E::CSP_8x12, 1, E::MRWGAT_CSP_6x4_ON_8x4, E::CSP_8x4, false},
    {E::CSP_8x12, 2, E::MRWGAT_CSP_6x4_ON_8x4, E::CSP_8x4x2, false},
    {E::CSP_8x12, 3, E::MRWGAT_CSP_6x4_ON_8x4, E::CSP_8x4x3, false},
    {E::CSP_8x12, 1, E::CSP_8x4, E::CSP_8x4, false},
    {E::CSP_8x12, 2, E::CSP_8x4, E::CSP_8x4x2, false},
    {E::CSP_8x12, 3, E::CSP_8x4, E::CSP_8x4x3, false},
    {E::CSP_8x12, 1, E::CSP_8x4x3, E::CSP_8x4x3, false},
    {E::CSP_8x12, 1, E::CSP_8x5, E::CSP_8x5_REWIND, false},
    {E::CSP_8x12, 2, E::CSP_8x5, E::CSP_8x5x2, true},
    {E::CSP_8x12, 1, E::CSP_6x8, E::CSP_8x6_REWIND, false},
    {E::CSP_8x12, 1, E::CSP_8x6, E::CSP_8x6_REWIND, false},
    {E::CSP_8x12, 2, E::CSP_6x8, E::CSP_8x6x2, true},
    {E::CSP_8x12, 2, E::CSP_8x6, E::CSP_8x6x2, true},
    {E::CSP_8x12, 1, E::CSP_8x7, E::CSP_8x7, false},
    {E::CSP_8x12, 1, E::CSP_8x8, E::CSP_8x8, false},
    {E::CSP_8x12, 1, E::CSP_8x9, E::CSP_8x9, false},
    {E::CSP_8x12, 1, E::CSP_8x10, E::CSP_8x10, false},
    {E::CSP_8x12, 1, E::CSP_8x12, E::CSP_8x12, false},

    {E::CSP_A4, 1, E::CSP_A4x5, E::CSP_A4x5_REWIND, false},
    {E::CSP_A4, 1, E::CSP_A5, E::CSP_A5_REWIND, false},
    {E::CSP_A4, 2, E::CSP_A4x5, E::CSP_A4x5x2, true},
    {E::CSP_A4, 2, E::CSP_A5, E::CSP_A5x2, true},
    {E::CSP_A4, 1, E::CSP_A4x6, E::CSP_A4x6, false},
    {E::CSP_A4, 1, E::CSP_A4x8, E::CSP_A4x8, false},
    {E::CSP_A4, 1, E::CSP_A4x10, E::CSP_A4x10, false},
    {E::CSP_A4, 1, E::CSP_A4, E::CSP_A4, false},
};

// PZ270 rows. Up to three 4x2 strips, or up to four 4P5x2 strips, share the whole-page print. No
// row is evenOnly.
const RuleRow kPz270Rules[] = {
    {E::CSP_4x6, 1, E::CSP_4x2, E::CSP_4x6, false},
    {E::CSP_4x6, 2, E::CSP_4x2, E::CSP_4x6, false},
    {E::CSP_4x6, 3, E::CSP_4x2, E::CSP_4x6, false},
    {E::CSP_4x6, 1, E::CSP_4x4, E::CSP_4x4, false},
    {E::CSP_4x6, 1, E::CSP_6x4, E::CSP_4x6, false},

    {E::CSP_4P5x8, 1, E::CSP_4P5x2, E::CSP_4P5x8, false},
    {E::CSP_4P5x8, 2, E::CSP_4P5x2, E::CSP_4P5x8, false},
    {E::CSP_4P5x8, 3, E::CSP_4P5x2, E::CSP_4P5x8, false},
    {E::CSP_4P5x8, 4, E::CSP_4P5x2, E::CSP_4P5x8, false},
    {E::CSP_4P5x8, 1, E::CSP_6x4, E::CSP_4P5x6, false},
    {E::CSP_4P5x8, 1, E::CSP_4P5x4P5, E::CSP_4P5x4P5, false},
    {E::CSP_4P5x8, 1, E::CSP_6x4P5, E::CSP_4P5x6, false},
    {E::CSP_4P5x8, 1, E::CSP_4P5x8, E::CSP_4P5x8, false},
};

// Fallback table for every model MediaSizePrintRules does not route elsewhere. No row is evenOnly.
// Unlike kVt330Rules, one 5x3 on 5x7 media prints as CSP_5x3 rather than CSP_L_REWIND.
const RuleRow kOtherRules[] = {
    {E::CSP_5x3, 1, E::CSP_5x3, E::CSP_5x3, false},

    {E::CSP_6x4, 1, E::CSP_6x2, E::CSP_6x4, false},
    {E::CSP_6x4, 2, E::CSP_6x2, E::CSP_6x4, false},
    {E::CSP_6x4, 1, E::CSP_4x4, E::CSP_6x4, false},
    {E::CSP_6x4, 1, E::CSP_6x4, E::CSP_6x4, false},
    {E::CSP_6x4, 1, E::CSP_6x4_2IN, E::CSP_6x4, false},
    {E::CSP_6x4, 1, E::CSP_5x3, E::CSP_5x3, false},

    {E::CSP_5x7, 1, E::CSP_5x3, E::CSP_5x3, false},
    {E::CSP_5x7, 1, E::CSP_5x5, E::CSP_5x7, false},
    {E::CSP_5x7, 2, E::CSP_5x3, E::CSP_Lx2, false},
    {E::CSP_5x7, 1, E::CSP_5x7, E::CSP_5x7, false},

    {E::CSP_6x8, 1, E::CSP_5x3, E::CSP_5x3, false},
    {E::CSP_6x8, 2, E::CSP_5x3, E::CSP_Lx2, false},
    {E::CSP_6x8, 1, E::CSP_6x2, E::CSP_6x4, false},
    {E::CSP_6x8, 2, E::CSP_6x2, E::CSP_6x4, false},
    {E::CSP_6x8, 3, E::CSP_6x2, E::CSP_6x4x2, false},
    {E::CSP_6x8, 4, E::CSP_6x2, E::CSP_6x4x2, false},
    {E::CSP_6x8, 1, E::CSP_4x4, E::CSP_6x4, false},
    {E::CSP_6x8, 2, E::CSP_4x4, E::CSP_6x4x2, false},
    {E::CSP_6x8, 1, E::CSP_6x4, E::CSP_6x4, false},
    {E::CSP_6x8, 2, E::CSP_6x4, E::CSP_6x4x2, false},
    {E::CSP_6x8, 1, E::CSP_5x5, E::CSP_5x5, false},
    {E::CSP_6x8, 1, E::CSP_6x8, E::CSP_6x8, false},
    {E::CSP_6x8, 1, E::CSP_6x8_2IN, E::CSP_6x8, false},
    {E::CSP_6x8, 1, E::CSP_6x6, E::CSP_6x6, false},
    {E::CSP_6x8, 1, E::CSP_5x7, E::CSP_5x7, false},

    {E::CSP_6x9, 1, E::CSP_5x3, E::CSP_5x3, false},
    {E::CSP_6x9, 2, E::CSP_5x3, E::CSP_Lx2, false},
    {E::CSP_6x9, 1, E::CSP_6x4, E::CSP_6x4, false},
    {E::CSP_6x9, 2, E::CSP_6x4, E::CSP_6x4x2, false},
    {E::CSP_6x9, 1, E::CSP_6x8, E::CSP_6x8, false},
    {E::CSP_6x9, 1, E::CSP_6x9, E::CSP_6x9, false},

    {E::CSP_8x10, 1, E::CSP_8x4, E::CSP_8x4, false},
    {E::CSP_8x10, 2, E::CSP_8x4, E::CSP_8x4x2, false},
    {E::CSP_8x10, 1, E::CSP_8x4x2, E::CSP_8x4x2, false},
    {E::CSP_8x10, 1, E::CSP_8x5, E::CSP_8x5, false},
    {E::CSP_8x10, 2, E::CSP_8x5, E::CSP_8x5x2, false},
    {E::CSP_8x10, 1, E::CSP_6x8, E::CSP_8x6, false},
    {E::CSP_8x10, 1, E::CSP_8x6, E::CSP_8x6, false},
    {E::CSP_8x10, 1, E::CSP_8x8, E::CSP_8x8, false},
    {E::CSP_8x10, 1, E::CSP_8x10, E::CSP_8x10, false},

    {E::CSP_8x12, 1, E::MRWGAT_CSP_4x4_ON_8x4, E::CSP_8x4, false},
    {E::CSP_8x12, 2, E::MRWGAT_CSP_4x4_ON_8x4, E::CSP_8x4x2, false},
    {E::CSP_8x12, 3, E::MRWGAT_CSP_4x4_ON_8x4, E::CSP_8x4x3, false},
    {E::CSP_8x12, 1, E::MRWGAT_CSP_6x4_ON_8x4, E::CSP_8x4, false},
    {E::CSP_8x12, 2, E::MRWGAT_CSP_6x4_ON_8x4, E::CSP_8x4x2, false},
    {E::CSP_8x12, 3, E::MRWGAT_CSP_6x4_ON_8x4, E::CSP_8x4x3, false},
    {E::CSP_8x12, 1, E::CSP_8x4, E::CSP_8x4, false},
    {E::CSP_8x12, 2, E::CSP_8x4, E::CSP_8x4x2, false},
    {E::CSP_8x12, 3, E::CSP_8x4, E::CSP_8x4x3, false},
    {E::CSP_8x12, 1, E::CSP_8x4x3, E::CSP_8x4x3, false},
    {E::CSP_8x12, 1, E::CSP_8x5, E::CSP_8x5, false},
    {E::CSP_8x12, 2, E::CSP_8x5, E::CSP_8x5x2, false},
    {E::CSP_8x12, 1, E::CSP_6x8, E::CSP_8x6, false},
    {E::CSP_8x12, 2, E::CSP_6x8, E::CSP_8x6x2, false},
    {E::CSP_8x12, 1, E::CSP_8x6, E::CSP_8x6, false},
    {E::CSP_8x12, 2, E::CSP_8x6, E::CSP_8x6x2, false},
    {E::CSP_8x12, 1, E::CSP_8x8, E::CSP_8x8, false},
    {E::CSP_8x12, 1, E::CSP_8x10, E::CSP_8x10, false},
    {E::CSP_8x12, 1, E::CSP_8x12, E::CSP_8x12, false},
};

// Keeps table order. The row's fields are handed to the rule constructor as (installed, image,
// images, print), not in the row's own order. With halfUsed true, kVt330Rules loses {6x8, 2, 5x3,
// Lx2} but keeps {6x8, 1, 5x3, L_REWIND}.
template <size_t N>
QList<ZovMediaSizePrintRule> rulesFrom(const RuleRow (&rows)[N], bool halfUsed)
{
    QList<ZovMediaSizePrintRule> list;
    for (const RuleRow &r : rows) {
        if (r.evenOnly && halfUsed)
            continue;
        list.append(ZovMediaSizePrintRule(r.installed, r.image, r.images, r.print));
    }
    return list;
}

// Cut-paper rules: the same for every model.
QList<ZovMediaSizePrintRule> cutPaperRules()
{
    // For each installed media and image size, one rule is generated per image count from 1 up to
    // maxImages.
    struct Group
    {
        E::ZovMediaSize installed;
        E::ZovMediaSize image;
        int maxImages;
    };
    // The only groups with maxImages above 2 lie on 8x4, 8x5 or 8x6 pages. Counts of 5 and 6 occur
    // only for the three 8x4-page groups on 8x12 media.
    const Group groups[] = {
        {E::CSP_8x10, E::CSP_8x4, 4},
        {E::CSP_8x10, E::CSP_8x5, 4},
        {E::CSP_8x10, E::CSP_6x8, 2},
        {E::CSP_8x10, E::CSP_8x6, 2},
        {E::CSP_8x10, E::CSP_8x8, 2},
        {E::CSP_8x10, E::CSP_8x10, 2},
        {E::CSP_8x12, E::MRWGAT_CSP_4x4_ON_8x4, 6},
        {E::CSP_8x12, E::MRWGAT_CSP_6x4_ON_8x4, 6},
        {E::CSP_8x12, E::CSP_8x4, 6},
        {E::CSP_8x12, E::CSP_8x5, 4},
        {E::CSP_8x12, E::CSP_6x8, 4},
        {E::CSP_8x12, E::CSP_8x6, 4},
        {E::CSP_8x12, E::CSP_8x8, 2},
        {E::CSP_8x12, E::CSP_8x10, 2},
        {E::CSP_8x12, E::CSP_8x12, 2},
    };
    // A 6x8 image lies on an 8x6 page and both MRWGAT images on an 8x4 page. Every other image is
    // its own page size.
    auto pageSize = [](E::ZovMediaSize image) {
        switch (image) {
        case E::CSP_6x8: return E::CSP_8x6;
        case E::MRWGAT_CSP_4x4_ON_8x4:
        case E::MRWGAT_CSP_6x4_ON_8x4: return E::CSP_8x4;
        default: return image;
        }
    };
    // The single-image print of a page. Null for a page with no cut-paper variant.
    auto cutPaper = [](E::ZovMediaSize page) {
        switch (page) {
        case E::CSP_8x4: return E::CSP_8x4_CutPaper;
        case E::CSP_8x5: return E::CSP_8x5_CutPaper;
        case E::CSP_8x6: return E::CSP_8x6_CutPaper;
        case E::CSP_8x8: return E::CSP_8x8_CutPaper;
        case E::CSP_8x10: return E::CSP_8x10_CutPaper;
        case E::CSP_8x12: return E::CSP_8x12_CutPaper;
        default: return E::Null;
        }
    };
    // The two-up print used for 3 or 4 images. With the groups above it is only reached for 8x4,
    // 8x5 and 8x6 pages, so its Null never appears.
    auto times2 = [](E::ZovMediaSize page) {
        switch (page) {
        case E::CSP_8x4: return E::CSP_8x4x2;
        case E::CSP_8x5: return E::CSP_8x5x2;
        case E::CSP_8x6: return E::CSP_8x6x2;
        default: return E::Null;
        }
    };
    QList<ZovMediaSizePrintRule> list;
    for (const Group &g : groups) {
        const E::ZovMediaSize page = pageSize(g.image);
        // n=1 gives the cut-paper print, n=2 the plain page, n=3 or 4 the times2 print, and 5 or
        // more CSP_8x4x3. Example, group {8x12, 8x4, 6}: CSP_8x4_CutPaper, CSP_8x4, CSP_8x4x2,
        // CSP_8x4x2, CSP_8x4x3, CSP_8x4x3.
        for (int n = 1; n <= g.maxImages; ++n) {
            E::ZovMediaSize print = page;
            if (n == 1)
                print = cutPaper(page);
            else if (n == 3 || n == 4)
                print = times2(page);
            else if (n >= 5)
                print = E::CSP_8x4x3;
            list.append(ZovMediaSizePrintRule(g.installed, g.image, n, print));
        }
    }
    return list;
}

using SizeList = QList<E::ZovMediaSize>;

} // namespace

// A media size's index in this list is GetPriorityInstalledMediaSizeKey. Sizes not listed, such as
// CSP_8x4, give -1.
const QList<ZovEnums::ZovMediaSize> ZovPrinter::s_mediaSizesForPriority = {
    E::CSP_5x3, E::CSP_5x7, E::CSP_6x4, E::CSP_6x8, E::CSP_6x9, E::CSP_4x8,
    E::CSP_8x10, E::CSP_8x12, E::CSP_4x6, E::CSP_4P5x6, E::CSP_4P5x8, E::CSP_A4,
};

// A model's index here is the starting key of GetPriorityKey. A model not listed gives -1.
const QList<ZovEnums::ZovDeviceIDs> ZovPrinter::s_deviceIdsForPriority = {
    E::KA, E::KB, E::KD, E::KC, E::VT330_DEF, E::VT331_DEF, E::PZ270, E::KCB, E::VT450, E::VT25DUP_DEF,
};

ZovPrinter::ZovPrinter(QObject *parent)
    : QObject(parent)
{
}

// Besides the values passed in, fills fixed ones: a firmware text, life and M counters of 100 and
// 20, 300 dpi both ways, LX media class, and not American.
ZovPrinter::ZovPrinter(int id, const ZovEnums::ZovDeviceIDs &model, const ZovEnums::ZovMediaSize &installedMedia,
                       const QString &serialNumber, int remainingPrints, QObject *parent)
    : QObject(parent)
{
    m_id = id;
    m_model = model;
    m_installedMedia = installedMedia;
    m_serialNumber = serialNumber;
    m_remainingPrints = remainingPrints;
    // Goes through SetFirmware, so m_firmwareVersion is parsed from "09.00" to 9.0 along with the
    // text.
    SetFirmware(QStringLiteral("VT_TEST 09.00"));
    m_counterLife = 100;
    m_counterM = 20;
    m_hDpi = 300;
    m_vDpi = 300;
    m_isAmerican = false;
    m_mediaClass = E::LX;
}

ZovPrinter::ZovPrinter(const ZovPrinterRecord &record, QObject *parent)
    : QObject(parent)
{
    // apply does not carry mediaLot, so it is taken from the record here. Neither Update overload
    // ever changes it afterwards.
    apply(record);
    m_mediaLot = record.mediaLot;
}

// Reads the number from the second space-separated word, keeping only its digits and dots.
// Anything unparsable gives 0.0, which is below every atLeast threshold in this file.
double ZovPrinter::parseFirmwareVersion(const QString &firmware)
{
    // KeepEmptyParts: a double space makes the second part empty, so "X  1.2" yields 0.0. Text of
    // a single word also yields 0.0.
    const QStringList parts = firmware.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return 0.0;
    QString digits;
    for (const QChar c : parts.at(1)) {
        if (c.isDigit() || c == QLatin1Char('.'))
            digits.append(c);
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0.0;
}

void ZovPrinter::SetFirmware(const QString &value)
{
    m_firmware = value;
    // In this file, only this setter assigns m_firmwareVersion, so the text and its number cannot
    // drift apart.
    m_firmwareVersion = parseFirmwareVersion(value);
}

void ZovPrinter::apply(const ZovPrinterRecord &r)
{
    // Every record field goes through its setter except mediaLot. Firmware passes through
    // SetFirmware, so the version number is parsed again from the new text.
    SetId(r.id);
    SetModel(r.model);
    SetSerialNumber(r.serialNumber);
    SetFirmware(r.firmware);
    SetIccVersion(r.iccVersion);
    SetInstalledMedia(r.installedMedia);
    SetMediaClass(r.mediaClass);
    SetState(r.state);
    SetHDpi(r.hDpi);
    SetVDpi(r.vDpi);
    SetRemainingPrints(r.remainingPrints);
    SetRemainingQuantity(r.remainingQuantity);
    SsetCounterLife(r.counterLife);
    SetCounterA(r.counterA);
    SetCounterB(r.counterB);
    SetCounterP(r.counterP);
    SetCounterM(r.counterM);
    SetCounterDuplex(r.counterDuplex);
    SetCounterMatte(r.counterMatte);
    SetFreeBuffers(r.freeBuffers);
    SetHumidity(r.humidity);
    SetHeadTemperature(r.headTemperature);
    SetIsDuplex(r.duplex);
    SetDuplexState(r.duplexState);
    SetDuplexFirmwareVersion(r.duplexFirmwareVersion);
    SetISerialEnabled(r.iSerialEnabled);
    SetCVD(r.cvd);
    SetIsAmerican(r.isAmerican);
}

ZovPrinterRecord ZovPrinter::ToRecord() const
{
    ZovPrinterRecord r;
    r.id = m_id;
    r.model = m_model;
    r.serialNumber = m_serialNumber;
    r.firmware = m_firmware;
    r.iccVersion = m_iccVersion;
    r.installedMedia = m_installedMedia;
    r.mediaClass = m_mediaClass;
    r.state = m_state;
    r.hDpi = m_hDpi;
    r.vDpi = m_vDpi;
    r.remainingPrints = m_remainingPrints;
    r.remainingQuantity = m_remainingQuantity;
    r.counterLife = m_counterLife;
    r.counterA = m_counterA;
    r.counterB = m_counterB;
    r.counterP = m_counterP;
    r.counterM = m_counterM;
    r.counterDuplex = m_counterDuplex;
    r.counterMatte = m_counterMatte;
    r.freeBuffers = m_freeBuffers;
    r.humidity = m_humidity;
    r.headTemperature = m_headTemperature;
    // duplex is read through IsDuplex() rather than a field. Every other value is copied straight,
    // including mediaLot, which apply does not read back.
    r.duplex = IsDuplex();
    r.isAmerican = m_isAmerican;
    r.duplexState = m_duplexState;
    r.duplexFirmwareVersion = m_duplexFirmwareVersion;
    r.iSerialEnabled = m_iSerialEnabled;
    r.cvd = m_cvd;
    r.mediaLot = m_mediaLot;
    return r;
}

void ZovPrinter::Update(const ZovPrinter *other)
{
    // The copy goes through ToRecord and apply, so the other printer's mediaLot is not taken.
    // updated is emitted even when other is null and nothing changed.
    if (other)
        apply(other->ToRecord());
    emit updated();
}

void ZovPrinter::Update(const ZovPrinterRecord &record)
{
    apply(record);
    emit updated();
}

ZovEnums::ZovPrinterType ZovPrinter::GetPrinterType() const
{
    // Only VT25DUP_DEF counts as duplex. Every other model, including unknown ones, is
    // single-sided.
    return m_model == E::VT25DUP_DEF ? E::Duplex : E::SingleSide;
}

QString ZovPrinter::ReadableDeviceName(ZovEnums::ZovDeviceIDs model, double firmwareVersion, bool isAmerican)
{
    // VT331_DEF always reads VT330A whatever isAmerican says. KD gains HS at or above
    // s_KDHSMinFirmwareVersion. Unlisted models fall back to the enum's own string.
    switch (model) {
    case E::KC: return QStringLiteral("VT15");
    case E::KCB: return QStringLiteral("VT25");
    case E::KD:
        return atLeast(firmwareVersion, s_KDHSMinFirmwareVersion) ? QStringLiteral("VT-LX7 HS")
                                                                  : QStringLiteral("VT-LX7");
    case E::VT25DUP_DEF: return QStringLiteral("VP-VT25D");
    case E::VT330_DEF: return isAmerican ? QStringLiteral("VT330A") : QStringLiteral("VT330");
    case E::VT331_DEF: return QStringLiteral("VT330A");
    case E::VT450: return isAmerican ? QStringLiteral("VT450A") : QStringLiteral("VT450");
    case E::PZ270: return QStringLiteral("PZ270");
    default: return E::ZovDeviceIDsToString(model);
    }
}

QString ZovPrinter::ReadableInstalledMediaSize(ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaClass mediaClass,
                                               ZovEnums::ZovMediaSize installedMedia, ZovEnums::ZovMetrics metrics)
{
    const bool cm = metrics == E::Cm;
    QString name;
    // Orientation does not change the name: CSP_6x4 and CSP_4x6 both give 4x6 (10x15 in cm). Media
    // not listed return "?" at once, with no class suffix.
    switch (installedMedia) {
    case E::CSP_5x3: name = cm ? "9x13" : "3.5x5"; break;
    case E::CSP_6x4:
    case E::CSP_4x6: name = cm ? "10x15" : "4x6"; break;
    case E::CSP_6x4P5:
    case E::CSP_4P5x6: name = cm ? "11x15" : "4.5x6"; break;
    case E::CSP_8x4:
    case E::CSP_4x8: name = cm ? "10x20" : "4x8"; break;
    case E::CSP_5x7: name = cm ? "13x18" : "5x7"; break;
    case E::CSP_8x5: name = cm ? "13x20" : "5x8"; break;
    case E::CSP_6x8:
    case E::CSP_8x6: name = cm ? "15x20" : "6x8"; break;
    case E::CSP_6x9: name = cm ? "15x23" : "6x9"; break;
    case E::CSP_8x8: name = cm ? "20x20" : "8x8"; break;
    case E::CSP_8x10: name = cm ? "20x25" : "8x10"; break;
    case E::CSP_8x12: name = cm ? "20x30" : "8x12"; break;
    case E::CSP_A4: name = QStringLiteral("A4"); break;
    case E::CSP_4P5x8: name = cm ? "11x20" : "4.5x8"; break;
    default: return QStringLiteral("?");
    }

    QString suffix;
    // VT330 models mark only MM media. VT450 marks every class: MM, ZTR as PP, anything else SD.
    // PZ270 gives PD for QXL and SD otherwise. Other models get no suffix. Example: VT450, ZTR,
    // 8x12, cm gives "20x30 PP".
    switch (model) {
    case E::VT330_DEF:
    case E::VT331_DEF:
        if (mediaClass == E::MM)
            suffix = QStringLiteral(" MM");
        break;
    case E::VT450:
        if (mediaClass == E::MM)
            suffix = QStringLiteral(" MM");
        else if (mediaClass == E::ZTR)
            suffix = QStringLiteral(" PP");
        else
            suffix = QStringLiteral(" SD");
        break;
    case E::PZ270: suffix = mediaClass == E::QXL ? QStringLiteral(" PD") : QStringLiteral(" SD"); break;
    default: break;
    }
    return name + suffix;
}

QString ZovPrinter::GetReadableDeviceName() const
{
    return ReadableDeviceName(m_model, m_firmwareVersion, m_isAmerican);
}

QString ZovPrinter::GetReadableInstalledMediaSize() const
{
    return ReadableInstalledMediaSize(m_model, m_mediaClass, m_installedMedia, E::CurrentMetrics());
}

QString ZovPrinter::GetLogReadableDeviceName() const
{
    // Example shape: "VT450 (8x10 SD) / " followed by the serial number.
    return QStringLiteral("%1 (%2) / %3").arg(GetReadableDeviceName(), GetReadableInstalledMediaSize(), m_serialNumber);
}

// Code 2 is added only at zero prints with error alerts on. Code 1 is added whenever the prints
// left are at or below the warning level. Zero prints with a level of 10 give {2, 1}; 5 prints
// give {1}; 20 prints give none.
QList<int> ZovPrinter::CurrentAlerts(int remainingPrints, bool paperErrorAlerts, int paperWarningLevel)
{
    QList<int> alerts;
    if (remainingPrints == 0 && paperErrorAlerts)
        alerts.append(2);
    if (remainingPrints <= paperWarningLevel)
        alerts.append(1);
    return alerts;
}

void ZovPrinter::SetSettings(SettingsModel *settings)
{
    m_settings = settings;
}

QList<int> ZovPrinter::GetCurrentAlerts() const
{
    const SettingsModel *settings = m_settings.data();
    // With no settings object held, no alert is raised whatever the prints left.
    if (!settings)
        return {};
    return CurrentAlerts(m_remainingPrints, settings->IsAlertSendPaperError(), settings->AlertSendPaperWarning());
}

// Media a model's branch does not name give an empty list, so the printer offers nothing on them.
// KD, KC and KCB are not in the switch and reach the checks after it.
QList<ZovEnums::ZovMediaSize> ZovPrinter::SupportedMediaSizes(ZovEnums::ZovDeviceIDs model,
                                                              ZovEnums::ZovMediaSize media, double firmwareVersion)
{
    // The station offers a size only where the printer core can print it on
    // that model and media (its sizes offered and prints per page).
    switch (model) {
    case E::VT330_DEF:
        switch (media) {
        case E::CSP_5x3: return {E::CSP_5x3};
        case E::CSP_6x4: return {E::CSP_5x3, E::CSP_4x4, E::CSP_6x4_2IN, E::CSP_6x4, E::CSP_6x2};
        case E::CSP_5x7: return {E::CSP_5x3, E::CSP_5x5, E::CSP_5x7};
        case E::CSP_6x8:
            return {E::CSP_5x3, E::CSP_4x4, E::CSP_6x4_2IN, E::CSP_6x4, E::CSP_5x5,
                    E::CSP_5x7, E::CSP_6x6, E::CSP_6x8_2IN, E::CSP_6x8, E::CSP_6x2};
        case E::CSP_6x9:
            return {E::CSP_5x3, E::CSP_5x5, E::CSP_5x7, E::CSP_6x4_2IN, E::CSP_6x4, E::CSP_6x4P5,
                    E::CSP_6x6, E::CSP_6x8_2IN, E::CSP_6x8, E::CSP_6x9, E::CSP_6x2};
        default: return {};
        }
    case E::VT331_DEF:
        switch (media) {
        case E::CSP_5x3: return {E::CSP_5x3};
        case E::CSP_6x4: return {E::CSP_5x3, E::CSP_4x4, E::CSP_6x4_2IN, E::CSP_6x4, E::CSP_6x2};
        case E::CSP_5x7: return {E::CSP_5x3, E::CSP_5x5, E::CSP_5x7};
        case E::CSP_6x8:
            return {E::CSP_4x4, E::CSP_6x4_2IN, E::CSP_6x4, E::CSP_6x6, E::CSP_6x8_2IN, E::CSP_6x8, E::CSP_6x2};
        case E::CSP_6x9: return {E::CSP_6x4, E::CSP_6x4P5, E::CSP_6x6, E::CSP_6x8, E::CSP_6x9};
        default: return {};
        }
    case E::KA:
    case E::KB:
        switch (media) {
        case E::CSP_6x4: return {E::CSP_6x4};
        case E::CSP_6x8: return {E::CSP_6x4, E::CSP_6x8};
        default: return {};
        }
    case E::VT450:
        switch (media) {
        case E::CSP_8x10:
            return {E::CSP_8x4, E::CSP_8x4x2, E::CSP_8x5, E::CSP_6x8, E::CSP_8x7, E::CSP_8x8, E::CSP_8x9, E::CSP_8x10};
        case E::CSP_8x12:
            return {E::CSP_8x4, E::CSP_8x4x3, E::CSP_8x5, E::CSP_6x8, E::CSP_8x7,
                    E::CSP_8x8, E::CSP_8x9, E::CSP_8x10, E::CSP_8x12};
        case E::CSP_A4: return {E::CSP_A5, E::CSP_A4, E::CSP_A4x5, E::CSP_A4x6, E::CSP_A4x8, E::CSP_A4x10};
        default: return {};
        }
    case E::PZ270:
        switch (media) {
        case E::CSP_4x6: return {E::CSP_4x2, E::CSP_4x4, E::CSP_6x4};
        // 6x4 is not offered with 4x8 media: it would be sent as 6x4, which
        // the core does not print on that media.
        case E::CSP_4x8: return {E::CSP_4x4, E::CSP_8x4};
        case E::CSP_4P5x6: return {E::CSP_4P5x4P5, E::CSP_6x4P5};
        case E::CSP_4P5x8: return {E::CSP_4P5x2, E::CSP_4P5x4P5, E::CSP_6x4, E::CSP_6x4P5, E::CSP_4P5x8};
        default: return {};
        }
    case E::VT25DUP_DEF:
        switch (media) {
        case E::CSP_8x10: return {E::CSP_8x4D, E::CSP_8x4Dx2, E::CSP_8x5D, E::CSP_6x8D, E::CSP_8x8D, E::CSP_8x10D};
        case E::CSP_8x12:
            return {E::CSP_8x4D, E::CSP_8x4Dx3, E::CSP_8x5D, E::CSP_6x8D, E::CSP_8x8D, E::CSP_8x10D, E::CSP_8x12D};
        default: return {};
        }
    default: break;
    }

    // KD from firmware 1.2 has its own lists, and from 2.06 adds 5x5 on 5x7 media and 5x5 plus 6x6
    // on 6x8. There is no 6x9 case here, so such a KD offers nothing on 6x9 media. Example: KD at
    // 2.06 with 5x7 media gives {5x3, 5x7, 5x5}.
    if (model == E::KD && atLeast(firmwareVersion, 1.2)) {
        const bool late = atLeast(firmwareVersion, 2.06);
        switch (media) {
        case E::CSP_5x3: return {E::CSP_5x3};
        case E::CSP_6x4: return {E::CSP_5x3, E::CSP_4x4, E::CSP_6x4_2IN, E::CSP_6x4, E::CSP_6x2};
        case E::CSP_5x7: {
            SizeList list{E::CSP_5x3, E::CSP_5x7};
            if (late)
                list.append(E::CSP_5x5);
            return list;
        }
        case E::CSP_6x8: {
            SizeList list{E::CSP_5x3, E::CSP_4x4, E::CSP_6x4, E::CSP_5x7, E::CSP_6x8_2IN, E::CSP_6x8, E::CSP_6x2};
            if (late)
                list << E::CSP_5x5 << E::CSP_6x6;
            return list;
        }
        default: return {};
        }
    }

    // The roll printers VT15 and LX7 (below firmware 1.2) take the small
    // media; the VT25 the wide media. Models the core does not drive print
    // nothing.
    if (model == E::KC || model == E::KD) {
        // KC and a pre-1.2 KD get the same lists for every media except 6x9.
        switch (media) {
        case E::CSP_5x3: return {E::CSP_5x3};
        case E::CSP_6x4: return {E::CSP_5x3, E::CSP_4x4, E::CSP_6x4_2IN, E::CSP_6x4, E::CSP_6x2};
        case E::CSP_5x7: return {E::CSP_5x3, E::CSP_5x7};
        case E::CSP_6x8: return {E::CSP_5x3, E::CSP_4x4, E::CSP_6x4, E::CSP_5x7, E::CSP_6x8_2IN, E::CSP_6x8, E::CSP_6x2};
        case E::CSP_6x9:
            // The LX7 core tables print neither 5x3 nor 5x7 on 6x9 media.
            if (model == E::KD)
                return {E::CSP_6x4, E::CSP_6x8, E::CSP_6x9};
            return {E::CSP_5x3, E::CSP_6x4, E::CSP_5x7, E::CSP_6x8, E::CSP_6x9};
        default: return {};
        }
    }
    if (model == E::KCB) {
        switch (media) {
        case E::CSP_8x10: return {E::CSP_8x4, E::CSP_8x4x2, E::CSP_8x5, E::CSP_6x8, E::CSP_8x8, E::CSP_8x10};
        case E::CSP_8x12: return {E::CSP_8x4, E::CSP_8x4x3, E::CSP_8x5, E::CSP_6x8, E::CSP_8x8, E::CSP_8x10, E::CSP_8x12};
        default: return {};
        }
    }
    // Any model not named above, PZ270 and the others in the switch aside, offers no size at all.
    return {};
}

QList<ZovEnums::ZovMediaSize> ZovPrinter::GetSupportedMediaSizes() const
{
    return SupportedMediaSizes(m_model, m_installedMedia, m_firmwareVersion);
}

bool ZovPrinter::SupportsMediaSize(ZovEnums::ZovMediaSize size) const
{
    // The list is rebuilt from model, media and version on each call.
    return GetSupportedMediaSizes().contains(size);
}

bool ZovPrinter::SupportsOvercoat(ZovEnums::ZovDeviceIDs model, double firmwareVersion, ZovEnums::ZovOvercoat overcoat)
{
    // Glossy and matte1 are accepted for every model. The finer finishes need a VT450, or a VT330
    // model at the firmware shown per pair. PMATTE11 is also accepted on PZ270 at any firmware.
    // Example: a VT330 at 1.25 takes FINEMATTE and PMATTE12 but not LUSTER. Values outside the
    // switch give false.
    const bool vt330 = IsVT330Model(model);
    const bool vt450 = model == E::VT450;
    switch (overcoat) {
    case E::OVERCOAT_FINISH_GLOSSY:
    case E::OVERCOAT_FINISH_MATTE1: return true;
    case E::OVERCOAT_FINISH_FINEMATTE:
    case E::OVERCOAT_FINISH_PMATTE12: return vt450 || (vt330 && atLeast(firmwareVersion, 1.2));
    case E::OVERCOAT_FINISH_LUSTER:
    case E::OVERCOAT_FINISH_PMATTE13: return vt450 || (vt330 && atLeast(firmwareVersion, 1.3));
    case E::OVERCOAT_FINISH_PMATTE11:
        return vt450 || model == E::PZ270 || (vt330 && atLeast(firmwareVersion, 1.2));
    }
    return false;
}

bool ZovPrinter::SupportsOvercoat(ZovEnums::ZovOvercoat overcoat) const
{
    return SupportsOvercoat(m_model, m_firmwareVersion, overcoat);
}

bool ZovPrinter::SupportsPartialMatte() const
{
    // For a VT330 model this becomes true from firmware 1.2, where PMATTE11 and PMATTE12 both
    // start. A VT450 or PZ270 is true at any version.
    return SupportsOvercoat(E::OVERCOAT_FINISH_PMATTE11) || SupportsOvercoat(E::OVERCOAT_FINISH_PMATTE12)
           || SupportsOvercoat(E::OVERCOAT_FINISH_PMATTE13);
}

QList<ZovMediaSizePrintRule> ZovPrinter::MediaSizePrintRules(ZovEnums::ZovDeviceIDs model, bool halfUsed,
                                                             bool cutPaper)
{
    // cutPaper takes precedence over model and halfUsed. The other models go in this order: VT330
    // models, KA/KB, VT450, PZ270, and kOtherRules for the rest.
    if (cutPaper)
        return cutPaperRules();
    if (IsVT330Model(model))
        return rulesFrom(kVt330Rules, halfUsed);
    if (model == E::KA || model == E::KB)
        return rulesFrom(kKaKbRules, halfUsed);
    if (model == E::VT450)
        return rulesFrom(kVt450Rules, halfUsed);
    if (model == E::PZ270)
        return rulesFrom(kPz270Rules, halfUsed);
    return rulesFrom(kOtherRules, halfUsed);
}

QList<ZovMediaSizePrintRule> ZovPrinter::GetMeidaSizePrintRules(bool cutPaper) const
{
    // halfUsed comes from HalfUsedCondition, so the evenOnly rows appear or vanish with it between
    // calls.
    return MediaSizePrintRules(m_model, HalfUsedCondition(), cutPaper);
}

int ZovPrinter::GetPriorityInstalledMediaSizeKey() const
{
    // -1 when the installed media is not in s_mediaSizesForPriority.
    return s_mediaSizesForPriority.indexOf(m_installedMedia);
}

int ZovPrinter::GetPriorityKey(ZovEnums::ZovMediaSize size) const
{
    // Starts from the model's index in s_deviceIdsForPriority, or -1 when the model is not listed.
    // On the listed media and size pairs a VT330 is set to 0, the key of KA, first in that list.
    // Example: VT330_DEF on 6x8 media for a 4x4 job gets 0 instead of 4; for a 5x7 job it keeps 4.
    int key = s_deviceIdsForPriority.indexOf(m_model);
    if (IsVT330()) {
        const bool favoured = (m_installedMedia == E::CSP_5x7 && size == E::CSP_5x3)
                              || (m_installedMedia == E::CSP_6x8
                                  && (size == E::CSP_5x3 || size == E::CSP_4x4 || size == E::CSP_6x4))
                              || (m_installedMedia == E::CSP_6x9 && (size == E::CSP_5x3 || size == E::CSP_6x4));
        if (favoured)
            key = 0;
    }
    qDebug() << "ZovPrinter::GetPriorityKey " << GetReadableDeviceName() << ": " << key;
    return key;
}

ZovEnums::ZovMediaSize ZovPrinter::JobMedia(ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaSize installedMedia,
                                            ZovEnums::ZovMediaSize size)
{
    // Duplex sizes are first turned into their simplex format by Mapper, so every check below
    // compares simplex sizes.
    if (E::IsDuplex(size))
        size = Mapper::GetSimplexFormatFromDuplexFormat(size);
    // A 6x8 job goes as 8x6 on KCB, VT25DUP_DEF and VT450. Other models keep 6x8.
    if (size == E::CSP_6x8 && (model == E::KCB || model == E::VT25DUP_DEF || model == E::VT450))
        return E::CSP_8x6;
    if (model == E::PZ270) {
        if (size == E::CSP_4x4)
            return E::CSP_4x4_REAL;
        // On PZ270, 6x4 depends on the installed media: on 4x6 media it becomes CSP_4x6, on 4P5x8
        // it becomes CSP_4x6_ON_4P5x6, and on any other media it stays CSP_6x4.
        if (size == E::CSP_6x4 && installedMedia == E::CSP_4x6)
            return E::CSP_4x6;
        if (size == E::CSP_6x4 && installedMedia == E::CSP_4P5x8)
            return E::CSP_4x6_ON_4P5x6;
        if (size == E::CSP_6x4P5)
            return E::CSP_4P5x6;
        if (size == E::CSP_8x4)
            return E::CSP_4x8;
    }
    return size;
}

ZovEnums::ZovMediaSize ZovPrinter::GetJobMedia(ZovEnums::ZovMediaSize size) const
{
    // Uses this printer's model and installed media, so the same size can map differently after
    // SetInstalledMedia.
    return JobMedia(m_model, m_installedMedia, size);
}
