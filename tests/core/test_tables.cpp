/*
 * Checks the core library's layout tables through its C interface: multicut codes for a print
 * size, overcoat codes, transmit widths, page sizes, prints per page, transmit clearance, counted
 * prints, print buffers and the media each model offers. Small helpers in the anonymous namespace
 * wrap each out-parameter call, check its return code and free the strings and lists the library
 * hands back, so the tests compare plain values. The consistency test sends every model, media and
 * offered size through the chain of look-ups a print job takes. It pins the known gaps as exact
 * sets, so a new gap and a closed one both show up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "stringx.h"
#include "zov_core.h"

namespace {
std::string multicut(const char *size, int cutPaper, int count, int side, int *rc = nullptr)
{
    char *code = nullptr;
    const int result = zov_core_get_multicut_code("VT25D", size, cutPaper, count, side, &code);
    if (rc)
        *rc = result;
    // The string is copied before stringx_destroy releases the library's buffer, so the returned
    // value does not depend on it.
    std::string out = code ? code : "<none>";
    stringx_destroy(&code);
    return out;
}

// EXPECT and not ASSERT, since gtest's fatal assertions only work in functions returning void. w
// and h start at -1, so a call that writes nothing still shows up in the comparison.
std::pair<int, int> imageSize(const char *model, const char *code, int dpi)
{
    int w = -1, h = -1;
    EXPECT_EQ(0, zov_core_get_image_size(model, code, dpi, &w, &h));
    return {w, h};
}

int clearance(const char *model, const char *code, const char *overcoat, int dpi, int buffers)
{
    int clear = -1;
    EXPECT_EQ(0, zov_core_get_transmit_clearance(model, code, overcoat, dpi, buffers, &clear));
    return clear;
}

// Always asks for the VT15 model: how many prints of size fit on one page of media, 0 when the
// table has no row for the pair.
int quantity(const char *media, const char *size)
{
    int q = -1;
    EXPECT_EQ(0, zov_core_get_multicut_quantity("VT15", media, size, &q));
    return q;
}

// Collects the size names offered for a model and media code, in list order. Each node's data is a
// string from the library; it is copied into the vector before the list and its strings are
// destroyed together.
std::vector<std::string> offered(const char *model, const char *code)
{
    listx_t *list = listx_create();
    EXPECT_EQ(0, zov_core_get_printer_available_media(model, code, list));
    std::vector<std::string> out;
    for (listx_node_t *n = list->head; n; n = n->next)
        out.push_back(static_cast<char *>(n->data));
    // The lambda adapts stringx_destroy to the element destructor the list expects, so each name
    // is freed through its own pointer.
    listx_destroy_with_data(&list, [](void **e) { return stringx_destroy(reinterpret_cast<char **>(e)); });
    return out;
}
} // namespace

TEST(LayoutTables, MulticutCodes)
{
    // On VT25D, cut paper puts the side in the sixth character: side 2 gives '3', side 1 '2' and
    // side 0 '1'. Roll paper keeps '0' whatever the side.
    EXPECT_EQ("00000308", multicut("8x4", 1, 1, 2));
    EXPECT_EQ("00000208", multicut("8x4", 1, 1, 1));
    EXPECT_EQ("00000108", multicut("8x4", 1, 1, 0));
    EXPECT_EQ("00000008", multicut("8x4", 0, 1, 0));
    EXPECT_EQ("00000008", multicut("8x4", 0, 1, 2));  // sides only mark cut paper
    // The count picks a different row of the same size: "6x2" three-up is "00000004".
    EXPECT_EQ("00000004", multicut("6x2", 0, 3, 0));
    EXPECT_EQ("00000128", multicut("8x4", 1, 3, 0));
    EXPECT_EQ("00000015", multicut("8x6", 0, 2, 0));
    EXPECT_EQ("00000052", multicut("4.5x2", 0, 4, 0));
    int rc = -1;
    // A missing row is not an error: "6x2" five-up and any cut-paper "6x8" return 0 with no code.
    EXPECT_EQ("<none>", multicut("6x2", 0, 5, 0, &rc));
    EXPECT_EQ(0, rc);
    EXPECT_EQ("<none>", multicut("6x8", 1, 1, 1, &rc));
    EXPECT_EQ(0, rc);

    char *code = nullptr;
    // A null model or size is refused with -1002 before any look-up.
    EXPECT_EQ(-1002, zov_core_get_multicut_code(nullptr, "8x4", 0, 1, 0, &code));
    EXPECT_EQ(-1002, zov_core_get_multicut_code("VT15", nullptr, 0, 1, 0, &code));
}

TEST(LayoutTables, OvercoatCodesAndWidths)
{
    // Overcoat indexes start at 1, so expected[index - 1] holds the code for index.
    const char *expected[] = {"00000000", "00000001", "00000021", "00000022", "00000101", "00000121", "00000122"};
    for (int index = 1; index <= 7; ++index) {
        char *code = nullptr;
        ASSERT_EQ(0, zov_core_get_code_overcoat("VT15", index, &code));
        EXPECT_STREQ(expected[index - 1], code);
        stringx_destroy(&code);
    }
    // Both neighbours of the valid range fail with -1004, and the out-parameter comes back null
    // even though it held a string before the call, so a caller never sees a stale code.
    for (int index : {0, 8}) {
        char *code = stringx_create("old");
        EXPECT_EQ(-1004, zov_core_get_code_overcoat("VT15", index, &code));
        EXPECT_EQ(nullptr, code);
    }

    // An unknown model such as "VT99" still returns 0 and reports width 0, so callers must check
    // the width as well as the return code.
    const std::vector<std::pair<const char *, int>> widths = {
        {"VT15", 1920}, {"VTLX7", 1920}, {"VT330", 1920}, {"VT25", 2560},
        {"VT25D", 2560}, {"VT450", 2560}, {"PZ270", 1408}, {"VT99", 0}};
    for (const auto &[model, width] : widths) {
        int w = -1;
        EXPECT_EQ(0, zov_core_get_transmit_width(model, &w));
        EXPECT_EQ(width, w) << model;
    }
}

TEST(LayoutTables, ImageSizesAndPrintsPerPage)
{
    // The width follows the code and the height the dpi: "00000308" at 600 dpi is 2448x2472, and
    // "00000208" at 300 dpi is 2448x1236, half as tall.
    EXPECT_EQ(std::make_pair(2448, 2472), imageSize("VT25D", "00000308", 600));
    EXPECT_EQ(std::make_pair(2448, 1236), imageSize("VT25D", "00000208", 300));
    // A code the model does not read gives 0x0 with return 0, which is how VT25 treats the side
    // digits.
    EXPECT_EQ(std::make_pair(0, 0), imageSize("VT25", "00000108", 300));
    EXPECT_EQ(std::make_pair(0, 0), imageSize("VT25", "00000308", 300));  // only VT25D reads sides
    EXPECT_EQ(std::make_pair(1266, 1836), imageSize("PZ270", "00000048", 300));
    EXPECT_EQ(std::make_pair(2528, 7088), imageSize("VT450", "00000041", 600));
    int w = -1, h = -1;
    // 450 dpi is neither 300 nor 600: the call returns -1004 and sets both sizes to 0 instead of
    // leaving them at -1.
    EXPECT_EQ(-1004, zov_core_get_image_size("VT15", "00000001", 450, &w, &h));
    EXPECT_EQ(0, w);
    EXPECT_EQ(0, h);

    // The first argument is the media and the second the print size: a "6x8" sheet takes four
    // "6x2" prints. A pair with no row, such as "4x8" on "4x6", gives 0.
    EXPECT_EQ(4, quantity("6x8", "6x2"));
    EXPECT_EQ(0, quantity("4x6", "4x8"));
    EXPECT_EQ(3, quantity("8x12", "8x4"));
    EXPECT_EQ(1, quantity("8x12", "8x12"));
    EXPECT_EQ(0, quantity("8x12", "6x8"));
}

TEST(LayoutTables, TransmitClearance)
{
    // model, code, overcoat, dpi, free buffers, clear
    const std::vector<std::tuple<const char *, const char *, const char *, int, int, int>> cases = {
        {"VT15", "00000005", "00000001", 600, 1, 0},
        {"VT15", "00000005", "00000001", 600, 2, 1},
        {"VT15", "00000005", "00000000", 300, 1, 1},
        {"VT15", "00000005", "00000000", 600, 1, 0},
        {"VT15", "00000005", nullptr, 300, 1, 1},
        {"VT15", "00000005", "00000000", 300, 0, 0},
        {"VT15", "00000003", "00000001", 600, 1, 0},
        {"VT15", "00000003", "00000000", 600, 1, 1},
        {"VT450", "00000020", "00000000", 300, 2, 0},
        {"VT450", "00000007", "00000000", 300, 1, 1},
        {"VT25D", "00000107", "00000001", 600, 1, 0},
        {"VT25D", "00000307", "00000001", 600, 2, 1},  // back side reads as the table's code
        {"VT25D", "00000115", "00000000", 300, 2, 0},
        {"VT25", "00000107", "00000000", 300, 2, 0},   // cut paper only on VT25D
        {"PZ270", "00000048", "00000000", 300, 1, 1},
        {"PZ270", "00000048", "00000000", 600, 2, 0},  // no 600 dpi rows
        {"PZ270", "00000048", "00000001", 300, 1, 1},
    };
    // A failing case prints its whole row, because the same code appears with several overcoats
    // and buffer counts. By the table, a clearance of 1 needs at least one free buffer, and
    // "00000005" with overcoat "00000001" at 600 dpi needs two. A null overcoat answers as
    // "00000000" does at 300 dpi with one buffer.
    for (const auto &[model, code, overcoat, dpi, buffers, expected] : cases)
        EXPECT_EQ(expected, clearance(model, code, overcoat, dpi, buffers))
            << model << " " << code << " " << (overcoat ? overcoat : "none") << " " << dpi << " " << buffers;
    int clear = -1;
    // An unsupported dpi returns -1004 and a null model -1002, the same codes the other look-ups
    // use for these inputs.
    EXPECT_EQ(-1004, zov_core_get_transmit_clearance("VT15", "00000005", nullptr, 450, 2, &clear));
    EXPECT_EQ(-1002, zov_core_get_transmit_clearance(nullptr, "00000005", nullptr, 300, 2, &clear));
}

// What a page adds to the life counter: a duplex side's digit counts as
// the layout it stands for, on the front side and the back.
TEST(LayoutTables, CountedPrintsFollowTheLayoutOnEitherSide)
{
    // The sixth character does not change the count: "00000013" and "00000113" through "00000313"
    // all count 2, as their layout does. A null code counts 1.
    const std::vector<std::pair<const char *, int>> cases = {
        {"00000113", 2}, {"00000213", 2}, {"00000313", 2}, {"00000013", 2}, {"00000115", 2},
        {"00000215", 2}, {"00000128", 3}, {"00000228", 3}, {"00000107", 1}, {"00000207", 1},
        {"00000001", 1}, {nullptr, 1},
    };
    for (const auto &[code, prints] : cases)
        EXPECT_EQ(prints, zov_core_get_counted_prints(code)) << (code ? code : "none");
}

// The free buffers of a printer that holds nothing, by model.
TEST(LayoutTables, PrintBuffersOfEachModel)
{
    // Every known model starts with two free buffers. An unknown or null model gives 0, not an
    // error code.
    for (const char *model : {"VT15", "VTLX7", "VT25", "VT25D", "VT330", "VT450", "PZ270"})
        EXPECT_EQ(2, zov_core_get_print_buffers(model)) << model;
    EXPECT_EQ(0, zov_core_get_print_buffers("VT999"));
    EXPECT_EQ(0, zov_core_get_print_buffers(nullptr));
}

TEST(LayoutTables, MediaAndOfferedSizes)
{
    char *name = nullptr;
    // A media code maps to the name of its sheet size. An unknown code leaves name null with
    // return 0.
    EXPECT_EQ(0, zov_core_get_printer_installed_media("VT15", "MT00301", &name));
    EXPECT_STREQ("6x4", name);
    EXPECT_EQ(0, zov_core_get_printer_installed_media("VT15", "MT00999", &name));
    EXPECT_EQ(nullptr, name);
    // The list comes back in the table's order, and the comparison depends on that order.
    EXPECT_EQ((std::vector<std::string>{"4.5x2", "4x6_ON_4.5x6", "4.5x4.5", "4.5x6", "4.5x6_2IN", "4.5x8",
                                        "4.5x8_2IN"}),
              offered("PZ270", "MT00161"));
    // A media the model cannot hold gives an empty list with return 0. VT25 and VT25D share their
    // media lists.
    EXPECT_EQ((std::vector<std::string>{}), offered("VT15", "MT00500"));
    EXPECT_EQ(offered("VT25", "MT00510"), offered("VT25D", "MT00510"));
    listx_t *list = listx_create();
    // A code one character shorter than the others fails with -1003 and adds nothing to the list.
    EXPECT_EQ(-1003, zov_core_get_printer_available_media("VT15", "MT0030", list));
    EXPECT_EQ(0, list->count);
    listx_destroy(&list);
}

// Every size a model offers on a media must be printable: it has a prints-per-
// page row, a multicut code for every count up to that number, a page size for
// each code and a transmit-clearance row. Known gaps of the fixed data: "6x8"
// is offered on the 8-inch media of the VT25 models without a prints-per-page
// row (such jobs stay queued), and the codes without clearance rows only go
// to an idle printer.
TEST(LayoutTables, ConsistentAcrossModelsMediaAndSizes)
{
    const std::vector<std::pair<const char *, std::vector<const char *>>> groups = {
        {"VT15", {"MT00200", "MT00210", "MT00301", "MT00310", "MT00400"}},
        {"VTLX7", {"MT00200", "MT00210", "MT00301", "MT00310", "MT00400"}},
        {"VT330", {"MT00200", "MT00210", "MT00301", "MT00310", "MT00400"}},
        {"VT25", {"MT00500", "MT00510"}},
        {"VT25D", {"MT00500", "MT00510"}},
        {"VT450", {"MT00500", "MT00510", "MT00600"}},
        {"PZ270", {"MT00150", "MT00151", "MT00160", "MT00161"}},
    };
    // Gaps are collected as strings and compared with exact sets at the end. Only a missing code
    // or a bad page size fails inside the loop.
    std::set<std::string> withoutClearance;
    std::set<std::string> withoutQuantity;
    int checked = 0;
    for (const auto &[model, codes] : groups) {
        for (const char *mediaCode : codes) {
            char *media = nullptr;
            ASSERT_EQ(0, zov_core_get_printer_installed_media(model, mediaCode, &media));
            ASSERT_NE(nullptr, media) << mediaCode;
            const auto sizes = offered(model, mediaCode);
            EXPECT_FALSE(sizes.empty()) << model << " " << mediaCode;
            for (const auto &size : sizes) {
                int q = 0;
                ASSERT_EQ(0, zov_core_get_multicut_quantity(model, media, size.c_str(), &q));
                // Zero prints per page means the size is offered without a prints-per-page row, so
                // the count loop below does nothing for it.
                if (q == 0)
                    withoutQuantity.insert(std::string(model) + " " + media + " " + size);
                for (int count = 1; count <= q; ++count) {
                    char *code = nullptr;
                    // Roll paper, side 0: every count from 1 up to the prints per page must have a
                    // code.
                    ASSERT_EQ(0, zov_core_get_multicut_code(model, size.c_str(), 0, count, 0, &code));
                    if (!code) {
                        ADD_FAILURE() << "no multicut code: " << size << " x" << count;
                        continue;
                    }
                    for (int dpi : {300, 600}) {
                        int w = 0, h = 0;
                        ASSERT_EQ(0, zov_core_get_image_size(model, code, dpi, &w, &h));
                        EXPECT_GT(w, 0) << model << " " << code;
                        // 2560 is the widest transmit width in the table, so a wider page could
                        // not be sent to any model.
                        EXPECT_LE(w, 2560) << model << " " << code;
                        EXPECT_GT(h, 0) << model << " " << code;
                    }
                    // The check uses 300 dpi, two free buffers and overcoat "00000000". A 0 there
                    // is recorded as a code without a clearance row.
                    if (!clearance(model, code, "00000000", 300, 2))
                        withoutClearance.insert(std::string(model) + " " + code);
                    ++checked;
                    stringx_destroy(&code);
                }
            }
            stringx_destroy(&media);
        }
    }
    // Makes sure the walk covered the tables and did not pass because every list came back short.
    EXPECT_GT(checked, 100);
    // These are exactly the gaps named above: "6x8" on the 8-inch media of the two VT25 models,
    // and one VT450 code.
    EXPECT_EQ((std::set<std::string>{"VT25 8x10 6x8", "VT25 8x12 6x8", "VT25D 8x10 6x8", "VT25D 8x12 6x8"}),
              withoutQuantity);
    EXPECT_EQ((std::set<std::string>{"VT450 00000020"}), withoutClearance);

    // The cut-paper pages of the duplex model, on either side.
    for (const char *size : {"8x4", "8x5", "8x6", "8x8", "8x10", "8x12"}) {
        for (int count = 1; count <= 3; ++count) {
            for (int side = 0; side <= 2; ++side) {
                char *code = nullptr;
                // Cut paper on VT25D for one to three prints on every side. Combinations with no
                // row are skipped.
                ASSERT_EQ(0, zov_core_get_multicut_code("VT25D", size, 1, count, side, &code));
                if (!code)
                    continue;
                const auto [w, h] = imageSize("VT25D", code, 300);
                EXPECT_EQ(2448, w) << code;
                EXPECT_GT(h, 0) << code;
                std::string table = code;
                // Setting the sixth character to '1' turns a front-side or back-side code into the
                // plain cut-paper code that the clearance table is keyed on, e.g. "00000313"
                // becomes "00000113".
                table[5] = '1';
                const bool known = table == "00000115";
                // Every cut-paper code has clearance except those that reduce to "00000115". That
                // code also has no clearance in the table test above.
                EXPECT_EQ(!known, clearance("VT25D", code, "00000000", 300, 2) == 1) << code;
                stringx_destroy(&code);
            }
        }
    }
}

// The multicut table row by row: print size, roll or cut paper, the prints
// the row lays out; each row gives its code back through the look-up.
TEST(LayoutTables, MulticutRowsOneByOne)
{
    const char *size = nullptr;
    int cut = -1, count = -1, rows = 0;
    // Row 0 is "5x3.5" on roll paper, one print.
    EXPECT_EQ(0, zov_core_get_multicut_row(0, &size, &cut, &count));
    EXPECT_STREQ("5x3.5", size);
    EXPECT_EQ(0, cut);
    EXPECT_EQ(1, count);
    bool cutThreeUp = false;
    // Walks rows until the call fails, so rows ends up as the table's row count. Every row must
    // give its code back through the VT25D look-up.
    for (; zov_core_get_multicut_row(rows, &size, &cut, &count) == 0; ++rows) {
        // Records whether the cut-paper three-up "8x4" row is present; the check after the loop
        // requires it.
        cutThreeUp = cutThreeUp || (std::string("8x4") == size && cut == 1 && count == 3);
        char *code = nullptr;
        EXPECT_EQ(0, zov_core_get_multicut_code("VT25D", size, cut, count, 0, &code));
        EXPECT_NE(nullptr, code) << size << " " << cut << " " << count;
        stringx_destroy(&code);
    }
    EXPECT_TRUE(cutThreeUp);
    // One past the last row fails with -1 and clears size. A negative index also fails with -1,
    // and a null out-pointer gives -1002.
    EXPECT_EQ(-1, zov_core_get_multicut_row(rows, &size, &cut, &count));
    EXPECT_EQ(nullptr, size);
    EXPECT_EQ(-1, zov_core_get_multicut_row(-1, &size, &cut, &count));
    EXPECT_EQ(-1002, zov_core_get_multicut_row(0, nullptr, &cut, &count));
}
