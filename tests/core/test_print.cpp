/*
 * Drives zov_core_send_print_rule and the single-plane and START calls against the emulated
 * printers of EmulatorTest, checking the exact query and command log, the plane payloads, the
 * returned code and the reported state. makePage builds pages whose three channels differ, and
 * planeImage rebuilds the expected payload of one channel with zov_core_build_image_plane, so
 * payloads are compared byte for byte. PrintSequence::makeRule keeps each rule in m_rule, so
 * TearDown destroys it even when a test stops early. The table-driven tests reset the emulator,
 * the discovered device list and m_rule before each row, so rows do not share printers or rules.
 */
#include <libusb-1.0/libusb.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "emu_support.h"
#include "stringx.h"

namespace {
// A page whose three channels differ everywhere, so planes cannot be mixed up.
bitmapx_t *makePage(int width, int height, int seed)
{
    bitmapx_t *page = nullptr;
    // Three 8-bit channels per pixel, stored row after row, so pixel (x, y) starts at byte (y *
    // width + x) * 3.
    bitmapx_create(width, height, 3, 8, 0, &page);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The index is computed in size_t so that large pages do not overflow int.
            unsigned char *p = page->data + ((size_t)y * width + x) * 3;
            // Each channel uses a different formula and weights the seed differently; for x=1,
            // y=0, seed 0 the bytes are 1, 8 and 3. The pattern page (seed 9) therefore differs
            // from the main page (seed 0) in every channel.
            p[0] = (unsigned char)(x + 3 * y + seed);
            p[1] = (unsigned char)(7 * x + y + 2 * seed + 1);
            p[2] = (unsigned char)((x ^ (5 * y)) + 3 * seed + 2);
        }
    }
    return page;
}

// Pulls channel c out as one byte per pixel in row order, which is the input layout
// zov_core_build_image_plane takes.
std::string channel(const bitmapx_t *page, int c)
{
    std::string out;
    for (int i = 0; i < page->width * page->height; ++i)
        out.push_back((char)page->data[i * 3 + c]);
    return out;
}

// The expected wire payload of one plane: the channel built into an image at the given dpi. The
// built image is copied into the string before it is freed.
std::string planeImage(const bitmapx_t *page, int c, int dpi)
{
    const std::string bytes = channel(page, c);
    unsigned char *image = nullptr;
    int size = 0;
    zov_core_build_image_plane(reinterpret_cast<const unsigned char *>(bytes.data()), page->width, page->height,
                               dpi, &image, &size);
    std::string out(reinterpret_cast<char *>(image), size);
    free(image);
    return out;
}

class PrintSequence : public EmulatorTest {
protected:
    // The rule starts at 300 dpi with a seed-0 page of the given size. It is stored in m_rule at
    // once, so TearDown frees it even if an assertion ends the test early.
    zov_core_print_rule_t *makeRule(const std::string &serial, const char *model, const char *multicut,
                                    const char *overcoat, int width, int height)
    {
        zov_core_print_rule_t *rule = zov_core_print_rule_create();
        rule->usb_context = context(serial);
        rule->model = stringx_create(model);
        rule->serial_number = stringx_create(serial.c_str());
        rule->multicut_code = stringx_create(multicut);
        // A null overcoat leaves the code unset, and no OVERCOAT command is sent for it (checked
        // at the end of the file).
        rule->overcoat_code = overcoat ? stringx_create(overcoat) : nullptr;
        rule->dpi = 300;
        rule->page = makePage(width, height, 0);
        m_rule = rule;
        return rule;
    }
    void TearDown() override
    {
        // zov_core_print_rule_destroy sets m_rule back to null, so the rule is freed only once.
        zov_core_print_rule_destroy(&m_rule);
        EmulatorTest::TearDown();
    }
    zov_core_print_rule_t *m_rule = nullptr;
};

// The log line expected for one plane command: the name and the payload length, width * height +
// 1088. A 1920 x 6 page gives "IMAGE YPLANE 12608".
std::string plane(const char *name, int width, int height)
{
    return std::string("IMAGE ") + name + " " + std::to_string(width * height + 1088);
}
} // namespace

TEST_F(PrintSequence, PlainPageIsSentByteExact)
{
    const int id = addPrinter("VT15", "P-1");
    discover();
    // The log is cleared after discovery, so it holds only the traffic of the send.
    zovemu_log_clear(id);
    zov_core_print_rule_t *rule = makeRule("P-1", "VT15", "00000002", "00000000", 1920, 6);
    int state = -1;
    ASSERT_EQ(0, zov_core_send_print_rule(rule, &state));
    EXPECT_EQ(2, state);
    EXPECT_EQ(0, rule->printer_status);
    // Before sending, the rule's send checks the serial number and reads the status, the media
    // quantity and the free buffers.
    EXPECT_EQ((std::vector<std::string>{"INFO SERIAL_NUMBER", "STATUS ", "INFO MQTY", "INFO FREE_PBUFFER"}),
              queriesOf(id));
    // A plain page goes out as finish, multicut, the Y, M and C planes, buffer control, then
    // START.
    EXPECT_EQ((std::vector<std::string>{"CNTRL OVERCOAT 8 00000000", "IMAGE MULTICUT 8 00000002",
                                        plane("YPLANE", 1920, 6), plane("MPLANE", 1920, 6),
                                        plane("CPLANE", 1920, 6), "CNTRL BUFFCNTRL 8 00000001", "CNTRL START 0"}),
              commandsOf(id));
    // Y carries the third byte of each pixel, M the second, C the first.
    EXPECT_EQ(planeImage(rule->page, 2, 300), payloadOf(id, "YPLANE"));
    EXPECT_EQ(planeImage(rule->page, 1, 300), payloadOf(id, "MPLANE"));
    EXPECT_EQ(planeImage(rule->page, 0, 300), payloadOf(id, "CPLANE"));

    ASSERT_EQ(1, zovemu_page_count(id));
    zovemu_page page;
    ASSERT_EQ(0, zovemu_page_get(id, 0, &page));
    EXPECT_EQ(1, page.ok) << page.error;
    EXPECT_EQ(1920, page.width);
    EXPECT_EQ(6, page.height);
    EXPECT_EQ(300, page.dpi);
    // This rule sets no cutter or print-speed code, so the emulator records none for the page.
    EXPECT_EQ(0, page.pattern);
    EXPECT_EQ(1, page.started);
    EXPECT_STREQ("", page.cutter);
    EXPECT_STREQ("", page.print_speed);
    EXPECT_EQ(0, zovemu_protocol_errors(id)) << zovemu_last_protocol_error(id);
    // The send leaves the USB context closed afterwards.
    EXPECT_EQ(nullptr, rule->usb_context->handle);
}

TEST_F(PrintSequence, PartialMattePageWithCutterSpeedAndDecurl)
{
    const int id = addPrinter("PZ270", "Z-1");
    discover();
    zovemu_log_clear(id);
    zov_core_print_rule_t *rule = makeRule("Z-1", "PZ270", "00000048", "00000121", 1408, 4);
    rule->pattern_page = makePage(1408, 4, 9);
    rule->cutter_code = stringx_create("00000120");
    rule->dpi = 600;
    rule->decurl = 1;
    int state = -1;
    ASSERT_EQ(0, zov_core_send_print_rule(rule, &state));
    EXPECT_EQ(2, state);
    // With a pattern page, the same block of multicut, planes, cutter, speed and buffer control is
    // sent twice: first for the pattern page with its own START, then for the main page. The
    // overcoat finish goes out only once, at the start.
    const std::vector<std::string> pattern = {
        "IMAGE MULTICUT 8 00000048", plane("YPLANE", 1408, 4), plane("MPLANE", 1408, 4), plane("CPLANE", 1408, 4),
        "CNTRL CUTTER 8 00000120", "CNTRL PRINTSPEED 8 00000010", "CNTRL BUFFCNTRL 8 00000001"};
    std::vector<std::string> expected = {"CNTRL OVERCOAT 8 00000121"};
    expected.insert(expected.end(), pattern.begin(), pattern.end());
    expected.push_back("CNTRL START 0");
    expected.insert(expected.end(), pattern.begin(), pattern.end());
    // Decurl is sent only before the main page's START; the pattern page gets none (first.decurl
    // is empty below).
    expected.push_back("CNTRL DECURL 8 01000001");
    expected.push_back("CNTRL START 0");
    EXPECT_EQ(expected, commandsOf(id));

    // Index 0 is the first occurrence of a plane, which belongs to the pattern page, and index 1
    // belongs to the main page.
    EXPECT_EQ(planeImage(rule->pattern_page, 2, 600), payloadOf(id, "YPLANE", 0));
    EXPECT_EQ(planeImage(rule->pattern_page, 0, 600), payloadOf(id, "CPLANE", 0));
    EXPECT_EQ(planeImage(rule->page, 2, 600), payloadOf(id, "YPLANE", 1));
    EXPECT_EQ(planeImage(rule->page, 1, 600), payloadOf(id, "MPLANE", 1));
    EXPECT_EQ(planeImage(rule->page, 0, 600), payloadOf(id, "CPLANE", 1));

    ASSERT_EQ(2, zovemu_page_count(id));
    zovemu_page first, second;
    ASSERT_EQ(0, zovemu_page_get(id, 0, &first));
    ASSERT_EQ(0, zovemu_page_get(id, 1, &second));
    EXPECT_EQ(1, first.pattern);
    EXPECT_EQ(0, second.pattern);
    EXPECT_EQ(1, first.ok) << first.error;
    EXPECT_EQ(1, second.ok) << second.error;
    EXPECT_EQ(600, second.dpi);
    EXPECT_STREQ("", first.decurl);
    EXPECT_STREQ("01000001", second.decurl);

    // High density wins over the 600 dpi speed; decurl off is still sent.
    zovemu_log_clear(id);
    // With high density set, the speed is 00000030 on both pages instead of the 600 dpi 00000010.
    // Decurl 0 still produces one DECURL command, carrying 00000000.
    rule->high_density = 1;
    rule->decurl = 0;
    ASSERT_EQ(0, zov_core_send_print_rule(rule, &state));
    const auto again = commandsOf(id);
    EXPECT_EQ(2, std::count(again.begin(), again.end(), "CNTRL PRINTSPEED 8 00000030"));
    EXPECT_EQ(1, std::count(again.begin(), again.end(), "CNTRL DECURL 8 00000000"));
}

TEST_F(PrintSequence, DecisionTable)
{
    using Tweak = std::function<void(zovemu_printer_config &)>;
    using RuleTweak = std::function<void(zov_core_print_rule_t *)>;
    // Builds a printer tweak that sets the status, the media quantity and the free-buffer count.
    auto cfg = [](int status, int media, int buffers) -> Tweak {
        return [=](zovemu_printer_config &c) {
            c.status = status;
            c.media_quantity = media;
            c.free_buffers = buffers;
        };
    };
    auto none = [](zov_core_print_rule_t *) {};
    // A matte finish at 600 dpi. The rows with printer status 1 show it needs two free buffers:
    // with one buffer it waits (state 1), with two it is sent.
    auto matte600 = [](zov_core_print_rule_t *r) {
        stringx_destroy(&r->multicut_code);
        r->multicut_code = stringx_create("00000004");
        stringx_destroy(&r->overcoat_code);
        r->overcoat_code = stringx_create("00000001");
        r->dpi = 600;
    };
    // One case of the table: the printer and rule tweaks, the expected return code and state, and
    // whether a page reaches the printer. Every row expects a return of 0, so a printer that is
    // busy or out of paper is reported through the state and not as an error.
    struct Row {
        const char *what;
        const char *model;
        Tweak printer;
        RuleTweak rule;
        int rc, state;
        bool sent;
    };
    const std::vector<Row> rows = {
        {"idle", "VT15", cfg(0, 300, 2), none, 0, 2, true},
        {"idle, no media left", "VT15", cfg(0, 0, 2), none, 0, -1, false},
        {"printing, clearance", "VT15", cfg(1, 300, 2), none, 0, 2, true},
        {"printing, no free buffer", "VT15", cfg(1, 300, 0), none, 0, 1, false},
        {"printing, matte 600 needs two", "VT15", cfg(1, 300, 1), matte600, 0, 1, false},
        {"printing, matte 600 with two", "VT15", cfg(1, 300, 2), matte600, 0, 2, true},
        {"head cooling", "VT15", cfg(500, 300, 2), none, 0, 1, false},
        {"motor cooling", "VT15", cfg(510, 300, 2), none, 0, 1, false},
        {"standby", "VT15", cfg(900, 300, 2), none, 0, 1, false},
        {"paper end", "VT15", cfg(1100, 300, 2), none, 0, -1, false},
        {"status -10000", "VT15", cfg(-10000, 300, 2), none, 0, 2, true},
        {"duplex unit in error", "VT25D",
         [](zovemu_printer_config &c) { c.unit_status = 5017; },
         [](zov_core_print_rule_t *r) { r->duplex = 1; }, 0, -1, false},
        {"duplex unit ready", "VT25D", [](zovemu_printer_config &) {},
         [](zov_core_print_rule_t *r) { r->duplex = 1; }, 0, 2, true},
        {"printing, duplex unit in error", "VT25D",
         [](zovemu_printer_config &c) {
             // While the printer is printing, a duplex unit in error gives the waiting state 1,
             // not the -1 that the idle printer gives.
             c.status = 1;
             c.unit_status = 5017;
         },
         [](zov_core_print_rule_t *r) { r->duplex = 1; }, 0, 1, false},
        {"-10000 ignores the duplex unit", "VT25D",
         [](zovemu_printer_config &c) {
             // Status -10000 sends the page even with the duplex unit in error.
             c.status = -10000;
             c.unit_status = 5017;
         },
         [](zov_core_print_rule_t *r) { r->duplex = 1; }, 0, 2, true},
        // A VT25 whose firmware names the duplex unit: the clearance is looked
        // up for the rule's "VT25D", whose table knows the cut-paper code.
        {"clearance by the rule's model", "VT25",
         [](zovemu_printer_config &c) {
             // While printing with a single free buffer, the page is still sent for multicut
             // 00000208.
             snprintf(c.firmware, sizeof c.firmware, "VT25DUP 2.00");
             c.duplex_unit = 1;
             c.status = 1;
             c.free_buffers = 1;
         },
         [](zov_core_print_rule_t *r) {
             r->duplex = 1;
             stringx_destroy(&r->model);
             r->model = stringx_create("VT25D");
             stringx_destroy(&r->multicut_code);
             r->multicut_code = stringx_create("00000208");
         },
         0, 2, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets a fresh emulator. Destroying m_rule here matters because makeRule
        // overwrites m_rule with the new rule.
        zovemu_reset();
        listx_destroy_with_data(&m_devices, usbx_context_destroy_element);
        zov_core_print_rule_destroy(&m_rule);
        const int id = addPrinter(row.model, "T-1", row.printer);
        discover();
        zovemu_log_clear(id);
        // The page width comes from the emulator for the row's model, so the page matches what
        // that model takes.
        const int width = zovemu_transmit_width(row.model);
        zov_core_print_rule_t *rule = makeRule("T-1", row.model, "00000002", "00000000", width, 2);
        // The row's rule tweak is applied after makeRule and before the send, so it can replace
        // the default codes.
        row.rule(rule);
        int state = -1;
        EXPECT_EQ(row.rc, zov_core_send_print_rule(rule, &state));
        EXPECT_EQ(row.state, state);
        const auto commands = commandsOf(id);
        if (row.sent) {
            ASSERT_FALSE(commands.empty());
            EXPECT_EQ("CNTRL START 0", commands.back());
            EXPECT_EQ(1, zovemu_page_count(id));
        } else {
            // A page that is held back sends no command at all, although the queries still run.
            EXPECT_TRUE(commands.empty());
        }
        // No USB handle is left open after any row, whether the page was sent or not.
        EXPECT_EQ(0, zovemu_open_handles(0));
    }
}

TEST_F(PrintSequence, FailuresStopTheSequence)
{
    const int id = addPrinter("VT15", "E-1");
    discover();
    // One rule is reused for every case below, and each case changes it further.
    zov_core_print_rule_t *rule = makeRule("E-1", "VT15", "00000002", "00000000", 1920, 2);

    // Broken while sending the main page's M plane: nothing after it goes out.
    zovemu_log_clear(id);
    // The first M plane fails at its header, so the send stops there: the C plane, buffer control
    // and START never go out. It returns -1001 with state 4.
    zovemu_fail_command(id, "IMAGE", "MPLANE", 1, ZOVEMU_AT_HEADER, LIBUSB_ERROR_IO);
    int state = -1;
    EXPECT_EQ(-1001, zov_core_send_print_rule(rule, &state));
    EXPECT_EQ(4, state);
    EXPECT_EQ((std::vector<std::string>{"CNTRL OVERCOAT 8 00000000", "IMAGE MULTICUT 8 00000002",
                                        plane("YPLANE", 1920, 2), plane("MPLANE", 1920, 2) + " [failed]"}),
              commandsOf(id));

    // The status cannot be read.
    zovemu_log_clear(id);
    // When the free-buffer reply fails, printer_status becomes 99999 and no command is sent.
    zovemu_fail_command(id, "INFO", "FREE_PBUFFER", 1, ZOVEMU_AT_REPLY, LIBUSB_ERROR_IO);
    state = -1;
    EXPECT_EQ(-1001, zov_core_send_print_rule(rule, &state));
    EXPECT_EQ(4, state);
    EXPECT_EQ(99999, rule->printer_status);
    EXPECT_TRUE(commandsOf(id).empty());

    // A partial-matte finish without its pattern page: only the finish went out.
    zovemu_log_clear(id);
    stringx_destroy(&rule->overcoat_code);
    // Overcoat 00000101 is a partial-matte finish. It needs pattern_page, which this rule lacks;
    // the PZ270 test sent 00000121 together with a pattern page.
    rule->overcoat_code = stringx_create("00000101");
    state = -1;
    EXPECT_EQ(-1002, zov_core_send_print_rule(rule, &state));
    EXPECT_EQ(4, state);
    EXPECT_EQ((std::vector<std::string>{"CNTRL OVERCOAT 8 00000101"}), commandsOf(id));

    // A rule without a page is refused before anything is sent.
    zovemu_log_clear(id);
    bitmapx_destroy(&rule->page);
    state = -1;
    EXPECT_EQ(-1002, zov_core_send_print_rule(rule, &state));
    EXPECT_EQ(4, state);
    // Without a page, not even the status queries are logged.
    EXPECT_EQ(0, zovemu_log_count(id));
    // A null state pointer on a rule that still has no page gets the same -1002.
    EXPECT_EQ(-1002, zov_core_send_print_rule(rule, nullptr));

    // The printer is gone.
    rule->page = makePage(1920, 2, 0);
    // The rule now has a page again, but the printer is gone, so opening fails with -1001 and
    // state 4.
    zovemu_remove_printer(id);
    state = -1;
    EXPECT_EQ(-1001, zov_core_send_print_rule(rule, &state));
    EXPECT_EQ(4, state);
}

// A START whose transfer fails may have reached the printer: the send says
// so (state 16) instead of an error, whether it arrived or not, and the
// START alone finishes a page whose planes the printer holds.
TEST_F(PrintSequence, AStartWhoseTransferFailsIsUncertain)
{
    // Each row says where the START transfer fails: after its header went out, or at the header.
    // printed is what the emulator should record as started.
    struct Row
    {
        const char *what;
        int phase;
        int printed; // pages started by the printer
    };
    const Row rows[] = {
        {"START arrived, then the transfer failed", ZOVEMU_AFTER_HEADER, 1},
        {"START did not arrive", ZOVEMU_AT_HEADER, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        zovemu_reset();
        listx_destroy_with_data(&m_devices, usbx_context_destroy_element);
        zov_core_print_rule_destroy(&m_rule);
        const int id = addPrinter("VT15", "S-1");
        discover();
        zov_core_print_rule_t *rule = makeRule("S-1", "VT15", "00000002", "00000000", 1920, 2);
        // The first CNTRL START fails with a time-out at this row's phase.
        zovemu_fail_command(id, "CNTRL", "START", 1, row.phase, LIBUSB_ERROR_TIMEOUT);
        int state = -1;
        // Both rows return 0 with the uncertain state: the caller is not told whether the START
        // arrived.
        EXPECT_EQ(0, zov_core_send_print_rule(rule, &state));
        EXPECT_EQ(ZOV_CORE_STATE_UNCERTAIN, state);
        ASSERT_EQ(1, zovemu_page_count(id));
        zovemu_page page;
        ASSERT_EQ(0, zovemu_page_get(id, 0, &page));
        EXPECT_EQ(row.printed, page.started);
        EXPECT_EQ(0, zovemu_open_handles(0));
        // Only the page whose START did not arrive is finished with a standalone START.
        if (row.printed)
            continue;
        // The START alone: the page the printer holds prints, nothing else.
        state = -1;
        // zov_core_send_start takes only the USB context and starts the page the printer already
        // holds, without resending any planes.
        EXPECT_EQ(0, zov_core_send_start(rule->usb_context, &state));
        EXPECT_EQ(ZOV_CORE_STATE_SENT, state);
        ASSERT_EQ(0, zovemu_page_get(id, 0, &page));
        EXPECT_EQ(1, page.started);
        EXPECT_TRUE(page.ok) << page.error;
        EXPECT_EQ(0, zovemu_protocol_errors(id));
        EXPECT_EQ(0, zovemu_open_handles(0));
    }
}

// A START whose transfer took all its bytes and then reported a late
// time-out or a stall reached the printer: the page is sent, not left to
// the printer's counter, and a plane that went out whole is no failure.
TEST_F(PrintSequence, AnErrorAfterEveryByteWentIsNoFailure)
{
    // Each row names the CNTRL parameter whose transfer fails after all its bytes were sent, and
    // the libusb error reported.
    struct Row
    {
        const char *what;
        const char *parameter;
        int error;
    };
    const Row rows[] = {
        {"START, late time-out", "START", LIBUSB_ERROR_TIMEOUT},
        {"START, stall after the data", "START", LIBUSB_ERROR_PIPE},
        {"BUFFCNTRL, late time-out", "BUFFCNTRL", LIBUSB_ERROR_TIMEOUT},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        zovemu_reset();
        listx_destroy_with_data(&m_devices, usbx_context_destroy_element);
        zov_core_print_rule_destroy(&m_rule);
        const int id = addPrinter("VT15", "S-2");
        discover();
        zov_core_print_rule_t *rule = makeRule("S-2", "VT15", "00000002", "00000000", 1920, 2);
        // ZOVEMU_AFTER_SENT reports the error only after every byte went out. That covers the
        // BUFFCNTRL row as well as the START rows, and in each case the page still starts and the
        // state is SENT.
        ASSERT_EQ(0, zovemu_fail_command(id, "CNTRL", row.parameter, 1, ZOVEMU_AFTER_SENT, row.error));
        int state = -1;
        EXPECT_EQ(0, zov_core_send_print_rule(rule, &state));
        EXPECT_EQ(ZOV_CORE_STATE_SENT, state);
        ASSERT_EQ(1, zovemu_page_count(id));
        zovemu_page page;
        ASSERT_EQ(0, zovemu_page_get(id, 0, &page));
        EXPECT_EQ(1, page.started);
        EXPECT_TRUE(page.ok) << page.error;
        EXPECT_EQ(0, zovemu_protocol_errors(id)) << zovemu_last_protocol_error(id);
        EXPECT_EQ(0, zovemu_open_handles(0));
    }
}

TEST_F(PrintSequence, PlaneNamesAndMissingBitmaps)
{
    const int id = addPrinter("VT15", "N-1");
    discover();
    zov_core_print_rule_t *rule = makeRule("N-1", "VT15", "00000002", nullptr, 1920, 2);
    // The context is opened by hand because zov_core_send_plane is called directly, outside a full
    // send.
    ASSERT_EQ(0, usbx_context_open(rule->usb_context, zov_core_get_printer_id));
    // The number of bulk-out writes is taken here, so the test can show that the refused calls
    // below write nothing.
    const int writes = zovemu_call_count(id, ZOVEMU_CALL_BULK_OUT);
    // Only the exact upper-case plane names are accepted. An unknown name or a lower-case one is
    // refused with -1005.
    EXPECT_EQ(-1005, zov_core_send_plane(rule, "KPLANE"));
    EXPECT_EQ(-1005, zov_core_send_plane(rule, "yplane"));
    // The rule has no pattern_page, so the pattern plane is refused with -1002.
    EXPECT_EQ(-1002, zov_core_send_plane_pattern(rule, "YPLANE"));
    EXPECT_EQ(-1002, zov_core_send_plane(nullptr, "YPLANE"));
    EXPECT_EQ(writes, zovemu_call_count(id, ZOVEMU_CALL_BULK_OUT));
    // The C plane carries channel 0 of the page.
    EXPECT_EQ(0, zov_core_send_plane(rule, "CPLANE"));
    EXPECT_EQ(planeImage(rule->page, 0, 300), payloadOf(id, "CPLANE"));
    // The context is closed again before the full send below.
    usbx_context_close(rule->usb_context);

    // No overcoat code: no finish command.
    zovemu_log_clear(id);
    int state = -1;
    ASSERT_EQ(0, zov_core_send_print_rule(rule, &state));
    // With no overcoat code the sequence begins directly with the multicut command.
    EXPECT_EQ("IMAGE MULTICUT 8 00000002", commandsOf(id).front());
}
