/*
 * Checks zov_core_get_message_printer, which fills a printer record through a sequence of queries,
 * against emulated printers: the query order per model, the field values, the flag for a counter
 * that moved during the snapshot, the duplex upgrade, media and RFID class decoding, and failures.
 * It also checks the direct zov_core_get_printer_state call. The Snapshot fixture's take passes in
 * any earlier record, checks that the context is closed afterwards, and keeps the result in
 * m_record so TearDown frees it.
 */
#include <libusb-1.0/libusb.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "emu_support.h"
#include "stringx.h"

namespace {
class Snapshot : public EmulatorTest {
protected:
    zov_message_printer_t *take(const std::string &serial, int expectedRc = 0)
    {
        // The record held from before is released by the call.
        zov_message_printer_t *record = m_record ? m_record : zov_message_printer_create();
        // m_record is cleared before the call because the call releases the record it is handed,
        // and clearing it keeps TearDown from freeing it a second time.
        m_record = nullptr;
        EXPECT_EQ(expectedRc, zov_core_get_message_printer(context(serial), &record));
        // Each snapshot closes the context it opened, whether it succeeds or fails.
        EXPECT_EQ(nullptr, context(serial)->handle) << "context left open";
        m_record = record;
        return record;
    }
    void TearDown() override
    {
        zov_message_printer_destroy(&m_record);
        EmulatorTest::TearDown();
    }
    zov_message_printer_t *m_record = nullptr;
};

// Copies the offered sizes as strings, in list order.
std::vector<std::string> sizes(const zov_message_printer_t *r)
{
    std::vector<std::string> out;
    for (listx_node_t *n = r->sizes_offered->head; n; n = n->next)
        out.push_back(static_cast<char *>(n->data));
    return out;
}

const char *kSerial = "INFO SERIAL_NUMBER";
} // namespace

// The queries of one snapshot per model, in order (the first is the
// reopening's serial-number check).
TEST_F(Snapshot, QuerySequencePerModel)
{
    const std::vector<std::string> head = {kSerial, kSerial, "INFO FVER", "TBL_RD Version", "INFO MEDIA"};
    const std::vector<std::string> counters = {"INFO MLOT",          "INFO RESOLUTION_H",    "INFO RESOLUTION_V",
                                               "MNT_RD COUNTER_LIFE", "MNT_RD COUNTER_MATTE", "MNT_RD COUNTER_A",
                                               "MNT_RD COUNTER_B",    "MNT_RD COUNTER_P"};
    const std::vector<std::string> state = {"STATUS ", "INFO MQTY", "INFO FREE_PBUFFER"};
    // The life counter once more after the state (it must not have moved
    // across the status for the snapshot's counter to go with it).
    const std::string again = "MNT_RD COUNTER_LIFE";
    const std::vector<std::string> tail = {"INFO SENSOR", "TBL_RD Version"};
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto &p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    struct Row {
        const char *model;
        const char *firmware;  // null: the model's default
        std::vector<std::string> expected;
    };
    const std::vector<Row> table = {
        {"VT15", nullptr, join({head, counters, state, {again}, tail})},
        {"VTLX7", nullptr, join({head, counters, state, {again}, tail})},
        {"VT25", nullptr, join({head, counters, state, {again}, tail})},
        {"VT25", "VT25DUP 2.00",
         join({head, counters, {"INFO UNIT_FVER", "MNT_RD COUNTER_DUPLEX"}, state, {"INFO UNIT_STATUS", again},
               tail})},
        {"VT25D", nullptr,
         join({head, counters, {"INFO UNIT_FVER", "MNT_RD COUNTER_DUPLEX"}, state, {"INFO UNIT_STATUS", again},
               tail})},
        {"VT330", nullptr,
         join({head, counters, state, {"INFO RQTY", again, "MNT_RD USB_ISERI_SET", "INFO PANORAMA_PRINT"}, tail})},
        {"VT450", nullptr,
         join({head, {"INFO MEDIA_CLASS_RFID"}, counters, state,
               {"INFO RQTY", again, "MNT_RD USB_ISERI_SET", "INFO PANORAMA_PRINT"}, tail})},
        {"PZ270", nullptr,
         join({head, {"INFO MEDIA_CLASS_RFID"}, counters, state, {again, "MNT_RD USB_ISERI_SET"}, tail})},
    };
    // For a VT15: head 5, counters 8, state 3, the repeated counter 1 and tail 2 make 19. For the
    // VT450 row, the RFID class query and the four queries after the state bring it to 23.
    EXPECT_EQ(19u, table[0].expected.size());  // 18 queries and the reopening's
    EXPECT_EQ(23u, table[6].expected.size());
    for (const auto &row : table) {
        SCOPED_TRACE(std::string(row.model) + " " + (row.firmware ? row.firmware : ""));
        zovemu_reset();
        listx_destroy_with_data(&m_devices, usbx_context_destroy_element);
        // The firmware is overridden only for rows that give one.
        const int id = addPrinter(row.model, "Q-1", [&](zovemu_printer_config &c) {
            if (row.firmware)
                snprintf(c.firmware, sizeof c.firmware, "%s", row.firmware);
        });
        discover();
        zovemu_log_clear(id);
        zov_message_printer_t *r = take("Q-1");
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(row.expected, queriesOf(id));
        // A snapshot only queries; it never sends a command.
        EXPECT_TRUE(commandsOf(id).empty());
        EXPECT_EQ(0, zovemu_protocol_errors(id)) << zovemu_last_protocol_error(id);
        // Freed per row so that the next take creates a new record instead of refilling this one.
        zov_message_printer_destroy(&m_record);
    }
}

TEST_F(Snapshot, FieldsOfAVT330)
{
    addPrinter("VT330", "V-330", [](zovemu_printer_config &c) {
        c.media_quantity = 120;
        c.remaining_quantity = 77;
        c.free_buffers = 1;
        c.status = 1000;
        c.counter_life = 4321;
        c.counter_matte = 55;
        c.usb_iserial = 1;
        c.reply_cr = 1;
        snprintf(c.media_lot, sizeof c.media_lot, "MLMM-12");
        snprintf(c.panorama, sizeof c.panorama, "1");
        snprintf(c.sensor, sizeof c.sensor, "HDT-31;HMD-40");
    });
    discover();
    zov_message_printer_t *r = take("V-330");
    ASSERT_NE(nullptr, r);
    // The record points at the same context it was taken from.
    EXPECT_EQ(context("V-330"), r->usb_context);
    EXPECT_STREQ("VT330", r->model);
    EXPECT_STREQ("V-330", r->serial_number);
    EXPECT_STREQ("VT330 1.15", r->firmware_version);
    EXPECT_STREQ("CVD 1.00", r->table_version);
    EXPECT_STREQ("CVD 1.00", r->cvd);
    EXPECT_STREQ("6x8", r->installed_media);
    EXPECT_EQ((std::vector<std::string>{"5x3.5", "4x4", "5x5", "5x7", "6x4", "6x4_2IN", "6x2", "6x6", "6x8",
                                        "6x8_2IN"}),
              sizes(r));
    EXPECT_STREQ("MLMM-12", r->media_batch);
    EXPECT_EQ(1000, r->status);
    EXPECT_EQ(300, r->resolution_h);
    EXPECT_EQ(300, r->resolution_v);
    EXPECT_EQ(170, r->media_quantity);  // 120 and the vendor's 50
    EXPECT_EQ(77, r->remaining_quantity);
    EXPECT_EQ(1, r->free_buffers);
    EXPECT_EQ(4321, r->counter_life);
    // No page ended during this snapshot, so the counter is not marked as moved.
    EXPECT_EQ(0, r->counter_life_moved);
    EXPECT_EQ(55, r->counter_matte);
    EXPECT_EQ(1, r->usb_iserial);
    EXPECT_STREQ("1", r->panorama);
    EXPECT_STREQ("HDT-31;HMD-40", r->sensor);
    EXPECT_EQ(0, r->duplex);
    EXPECT_EQ(nullptr, r->duplex_firmware_version);
    EXPECT_EQ(0, r->media_class_2 + r->media_class_3);

    // The same counts on a VT15 are taken as they are, and the VT330-only
    // readings stay empty.
    zovemu_reset();
    listx_destroy_with_data(&m_devices, usbx_context_destroy_element);
    // A VT15 reports the same media quantity of 120 unchanged, with no addition.
    addPrinter("VT15", "V-15", [](zovemu_printer_config &c) { c.media_quantity = 120; });
    discover();
    r = take("V-15");
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(120, r->media_quantity);
    EXPECT_EQ(0, r->remaining_quantity);
    EXPECT_EQ(0, r->usb_iserial);
    EXPECT_EQ(nullptr, r->panorama);
}

// A page that ends between the counter's query and the status's: the
// snapshot has the counter from before the page's end and the status from
// after it, and says so; the next snapshot has both from after it. A page
// counted at its START, ended the same way, leaves the counter standing.
TEST_F(Snapshot, ACounterThatMovedAcrossTheStatusIsMarked)
{
    // countAtEnd picks whether the emulator counts the page at its end or at START. movedFirst is
    // the moved flag the first snapshot should carry in each case.
    struct Case {
        int countAtEnd;
        int movedFirst;
    } cases[] = {{1, 1}, {0, 0}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.countAtEnd ? "counted at the page's end" : "counted at START");
        zovemu_reset();
        listx_destroy_with_data(&m_devices, usbx_context_destroy_element);
        addPrinter("VT15", "T-1", [&](zovemu_printer_config &c) {
            c.counter_life = 500;
            c.count_at_end = k.countAtEnd;
            c.print_ms = 1;
            // The page prints for 1 ms, but the emulator ends it only after the next counter
            // reply, so it ends between the counter query and the status query.
            c.ends_after_counter = 1;
        });
        discover();
        zov_core_print_rule_t *rule = zov_core_print_rule_create();
        rule->usb_context = context("T-1");
        rule->model = stringx_create("VT15");
        rule->serial_number = stringx_create("T-1");
        rule->multicut_code = stringx_create("00000002");
        rule->overcoat_code = stringx_create("00000000");
        rule->dpi = 300;
        bitmapx_create(1920, 6, 3, 8, 0, &rule->page);
        int state = -1;
        const int sent = zov_core_send_print_rule(rule, &state);
        // The rule is freed before the assertions because it is not kept in a fixture member that
        // TearDown would free.
        zov_core_print_rule_destroy(&rule);
        ASSERT_EQ(0, sent);
        ASSERT_EQ(2, state);
        // Its print time is over, but it ends only after the next counter reply.
        usleep(20 * 1000);
        zov_message_printer_t *r = take("T-1");
        ASSERT_NE(nullptr, r);
        // Counted at the end, the first snapshot still sees 500 while the status already shows the
        // page done. Counted at START, it already sees 501.
        EXPECT_EQ(500 + (1 - k.countAtEnd), r->counter_life);
        EXPECT_EQ(0, r->status);  // idle: the page ended before the status
        // Both buffers are free again once the page has ended.
        EXPECT_EQ(2, r->free_buffers);
        EXPECT_EQ(k.movedFirst, r->counter_life_moved);
        r = take("T-1");
        ASSERT_NE(nullptr, r);
        // The next snapshot sees 501 in both cases, with no moved flag.
        EXPECT_EQ(501, r->counter_life);
        EXPECT_EQ(0, r->status);
        EXPECT_EQ(0, r->counter_life_moved);
        zov_message_printer_destroy(&m_record);
    }
}

TEST_F(Snapshot, DuplexFirmwareMakesAVT25D)
{
    addPrinter("VT25", "D-1", [](zovemu_printer_config &c) {
        snprintf(c.firmware, sizeof c.firmware, "VT25DUP 2.00");
        snprintf(c.media, sizeof c.media, "MT00500");
        c.duplex_unit = 1;
        c.unit_status = 5017;
        c.counter_duplex = 12;
    });
    discover();
    zov_message_printer_t *r = take("D-1");
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("VT25D", r->model);
    // Only the record is upgraded to VT25D; the discovered context keeps the model VT25.
    EXPECT_STREQ("VT25", context("D-1")->model);
    EXPECT_EQ(1, r->duplex);
    EXPECT_EQ(5017, r->duplex_unit_status);
    EXPECT_EQ(12, r->counter_duplex);
    EXPECT_STREQ("DUNIT 1.01", r->duplex_firmware_version);
    EXPECT_EQ((std::vector<std::string>{"6x8", "8x4", "8x5", "8x6", "8x8", "8x10"}), sizes(r));
}

TEST_F(Snapshot, MediaCodesAndRfidClasses)
{
    struct Case {
        const char *model;
        const char *media;
        const char *mediaClass;
        const char *installed;
        size_t sizeCount;
        // class2 and class3 are the RFID class flags expected in the record. In these cases only
        // the VT450 and PZ270 set them, from classes "0003" and "0002".
        int class2, class3;
    } cases[] = {
        {"VT15", "", "0001", nullptr, 0, 0, 0},          // no media loaded
        {"VT15", "MT0031", "0001", nullptr, 0, 0, 0},    // 6 characters
        {"VT15", "MT09999", "0001", nullptr, 0, 0, 0},   // unknown code
        {"VT15", "MT00500", "0001", "8x10", 0, 0, 0},    // media this model does not offer sizes on
        {"VT450", "MT00600", "0001", "A4", 6, 0, 0},
        {"VT450", "MT00600", "0003", "A4", 6, 0, 1},
        {"PZ270", "MT00161", "0002", "4.5x8", 7, 1, 0},
        {"VT330", "MT00310", "0003", "6x8", 10, 0, 0},   // not asked on a VT330
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.model) + " media \"" + k.media + "\" class " + k.mediaClass);
        zovemu_reset();
        listx_destroy_with_data(&m_devices, usbx_context_destroy_element);
        addPrinter(k.model, "M-1", [&](zovemu_printer_config &c) {
            snprintf(c.media, sizeof c.media, "%s", k.media);
            snprintf(c.media_class, sizeof c.media_class, "%s", k.mediaClass);
            // Status 1100 is paper end in the decision table; the snapshot still reads media and
            // sizes, and reports this status.
            c.status = 1100;
        });
        discover();
        zov_message_printer_t *r = take("M-1");
        ASSERT_NE(nullptr, r);
        if (k.installed)
            EXPECT_STREQ(k.installed, r->installed_media);
        else
            EXPECT_EQ(nullptr, r->installed_media);
        EXPECT_EQ(k.sizeCount, sizes(r).size());
        EXPECT_EQ(k.class2, r->media_class_2);
        EXPECT_EQ(k.class3, r->media_class_3);
        EXPECT_EQ(1100, r->status);  // the real state, also without paper
        zov_message_printer_destroy(&m_record);
    }
}

TEST_F(Snapshot, OneFailedQuerySpoilsTheSnapshot)
{
    const int id = addPrinter("VT450", "F-1");
    discover();
    // A failed reply to any one of these INFO queries gives -1001 and no record, and no handle is
    // left open.
    for (const char *parameter : {"SENSOR", "FVER", "MEDIA_CLASS_RFID", "RQTY", "PANORAMA_PRINT"}) {
        SCOPED_TRACE(parameter);
        zovemu_fail_command(id, "INFO", parameter, 1, ZOVEMU_AT_REPLY, LIBUSB_ERROR_IO);
        EXPECT_EQ(nullptr, take("F-1", -1001));
        EXPECT_EQ(0, zovemu_open_handles(0));
    }
    // A stall while sending the STATUS header spoils the snapshot the same way.
    zovemu_fail_command(id, "STATUS", "", 1, ZOVEMU_AT_HEADER, LIBUSB_ERROR_PIPE);
    EXPECT_EQ(nullptr, take("F-1", -1001));

    // A counter whose reply is too short for its offset.
    zovemu_set_reply(id, "MNT_RD", "COUNTER_MATTE", "MAT", 3, 0);
    EXPECT_EQ(nullptr, take("F-1", -1001));
    // Clearing the canned reply restores the normal counter reply, and the snapshot succeeds
    // again.
    zovemu_set_reply(id, "MNT_RD", "COUNTER_MATTE", nullptr, 0, 0);
    EXPECT_NE(nullptr, take("F-1"));
    zov_message_printer_destroy(&m_record);

    // A printer that is gone.
    zovemu_remove_printer(id);
    EXPECT_EQ(nullptr, take("F-1", -1001));

    zov_message_printer_t *record = nullptr;
    // A null context is refused with -1002.
    EXPECT_EQ(-1002, zov_core_get_message_printer(nullptr, &record));
    usbx_context_t *foreign = usbx_context_create();
    foreign->vendor_id = 0x1343;
    foreign->product_id = 0x0006;
    // A context whose vendor and product IDs are not a known printer is refused with -2013, and
    // record stays null.
    EXPECT_EQ(-2013, zov_core_get_message_printer(foreign, &record));
    EXPECT_EQ(nullptr, record);
    usbx_context_destroy(&foreign);
}

TEST_F(Snapshot, PrinterStateReading)
{
    addPrinter("VT450", "S-1", [](zovemu_printer_config &c) {
        c.status = 1;
        c.media_quantity = 42;
        c.remaining_quantity = 41;
        c.free_buffers = 1;
    });
    discover();
    usbx_context_t *c = context("S-1");
    // The context is opened with zov_core_get_printer_id before the state is read.
    ASSERT_EQ(0, usbx_context_open(c, zov_core_get_printer_id));
    int status = -1, unit = -1, media = -1, remaining = -1, buffers = -1;
    // Passing 0 leaves out the duplex unit, so unit stays 0.
    EXPECT_EQ(0, zov_core_get_printer_state(c, 0, &status, &unit, &media, &remaining, &buffers));
    EXPECT_EQ(1, status);
    EXPECT_EQ(0, unit);
    EXPECT_EQ(42, media);
    EXPECT_EQ(41, remaining);
    EXPECT_EQ(1, buffers);
    // Asked for a duplex unit the printer does not have: an empty reply.
    EXPECT_EQ(-1001, zov_core_get_printer_state(c, 1, &status, &unit, &media, &remaining, &buffers));
    // The failed read sets status to 99999 and media and buffers to 0, but remaining keeps the 41
    // from the earlier read.
    EXPECT_EQ(99999, status);
    EXPECT_EQ(0, media);
    EXPECT_EQ(0, buffers);
    EXPECT_EQ(41, remaining);
    // A null status pointer is refused with -1002.
    EXPECT_EQ(-1002, zov_core_get_printer_state(c, 0, nullptr, &unit, &media, &remaining, &buffers));
    usbx_context_close(c);
}
