/*
 * Tests how the core finds and names printers and how it reads their replies. Identity covers
 * discovery against a table of vendor and product ids, repeated models, empty serials, contexts
 * the core does not support, and reopening a context by serial number. Replies feeds framed
 * replies to an INFO MLOT query and checks the text, the number and the error codes that result,
 * including malformed framing. Contexts come from discover() and context() in the emulator
 * fixture; every query opens its context with zov_core_get_printer_id first and closes it
 * afterwards.
 */
#include <libusb-1.0/libusb.h>

#include <string>
#include <vector>

#include "emu_support.h"
#include "stringx.h"
#include "test_support.h"

namespace {
class Identity : public EmulatorTest {};
class Replies : public EmulatorTest {};

// Lists the model and serial of each context in list order, which the tests compare with the order
// the printers were added.
std::vector<std::pair<std::string, std::string>> modelsAndSerials(const listx_t *list)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const listx_node_t *n = list->head; n; n = n->next) {
        auto *c = static_cast<const usbx_context_t *>(n->data);
        out.emplace_back(c->model, c->serial_number);
    }
    return out;
}
} // namespace

TEST_F(Identity, DiscoveryNamesEverySupportedPairAndRejectsOthers)
{
    // Pairs with a null model must be refused by zov_core_accept_usb_device and left out of
    // discovery. Every other pair must come back with that model name.
    const std::vector<std::tuple<uint16_t, uint16_t, const char *>> pairs = {
        {0x1343, 0x0003, "VT15"},  {0x1343, 0x0004, "VT25"},  {0x1343, 0x0008, "VT25D"}, {0x1343, 0x0005, "VTLX7"},
        {0x1343, 0x0006, nullptr}, {0x1452, 0x8B01, "VT330"}, {0x1452, 0x9001, "VT450"}, {0x1452, 0x9201, "PZ270"},
        {0x1452, 0x9202, nullptr},
    };
    std::vector<std::pair<std::string, std::string>> expected;
    int n = 0;
    for (const auto &[vendor, product, model] : pairs) {
        EXPECT_EQ(model != nullptr, zov_core_accept_usb_device(vendor, product) == 1);
        zovemu_printer_config cfg;
        zovemu_config_init(&cfg, vendor, product);
        // Serials S1, S2 and so on follow the table order, so each expected pair matches the
        // printer it was added for.
        snprintf(cfg.serial, sizeof cfg.serial, "S%d", ++n);
        zovemu_add_printer(&cfg);
        if (model)
            expected.emplace_back(model, cfg.serial);
    }
    discover();
    EXPECT_EQ(expected, modelsAndSerials(m_devices));

    // The core log must hold the start banner and a separator. For the refused device it must hold
    // its product id in decimal, with the rejection line searched for only after that id.
    const std::string log = readCoreLog(testLogRoot());
    EXPECT_NE(std::string::npos, log.find("] ----------- zov_core_query_devices START\n"));
    EXPECT_NE(std::string::npos, log.find("] ----------------------------------------\n"));
    const size_t rejected = log.find("] Product ID: 6\n");
    ASSERT_NE(std::string::npos, rejected);
    EXPECT_NE(std::string::npos, log.find("] ### DEVICE REJECTED ###\n", rejected));

    // The unsupported device never gets a serial number query.
    EXPECT_TRUE(queriesOf(5).empty());
}

TEST_F(Identity, SameModelsEmptyListAndEmptySerials)
{
    // With no printers, discovery gives an empty list rather than a null one.
    discover();
    EXPECT_EQ(0, m_devices->count);

    addPrinter("VT15", "A-1");
    addPrinter("VT15", "B-2");
    // This printer's firmware text names another model, but it is still expected to be listed as
    // VT25.
    addPrinter("VT25", "D-4", [](zovemu_printer_config &c) { snprintf(c.firmware, sizeof c.firmware, "VT25DUP 1.0"); });
    addPrinter("VT330", "");
    discover();
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"VT15", "A-1"}, {"VT15", "B-2"}, {"VT25", "D-4"},
                                                                 {"VT330", ""}}),
              modelsAndSerials(m_devices));
    // Discovery leaves its contexts closed.
    EXPECT_EQ(nullptr, context("A-1")->handle);

    // A context the core does not support is never asked.
    usbx_context_t *foreign = usbx_context_create();
    foreign->vendor_id = 0x1343;
    foreign->product_id = 0x0006;
    // text starts non-null so the test can see the core reset it. The id query fails with -2013
    // and the model query returns 0, and both leave text null.
    char *text = stringx_create("old");
    EXPECT_EQ(-2013, zov_core_get_printer_id(foreign, &text));
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(0, zov_core_get_printer_model(foreign, &text));
    EXPECT_EQ(nullptr, text);
    usbx_context_destroy(&foreign);
}

TEST_F(Identity, ReopeningGoesToThePrinterWithTheSerialNumber)
{
    const int a = addPrinter("VT15", "A-1");
    const int b = addPrinter("VT15", "B-2");
    discover();
    usbx_context_t *second = context("B-2");
    // Opening B-2 puts a handle on that printer only, even though A-1 is the same model.
    ASSERT_EQ(0, usbx_context_open(second, zov_core_get_printer_id));
    EXPECT_EQ(0, zovemu_open_handles(a));
    EXPECT_EQ(1, zovemu_open_handles(b));
    char *status = nullptr;
    ASSERT_EQ(0, zov_core_get_info_as_str(second, "STATUS", "", &status));
    stringx_destroy(&status);
    // The STATUS query with an empty argument reaches B-2 as "STATUS ".
    EXPECT_EQ("STATUS ", queriesOf(b).back());
    EXPECT_EQ(0, usbx_context_close(second));

    // A printer that went away is not replaced by another of the same model.
    zovemu_remove_printer(b);
    // With B-2 removed, opening fails instead of falling back to A-1, and the handle stays null.
    EXPECT_NE(0, usbx_context_open(second, zov_core_get_printer_id));
    EXPECT_EQ(nullptr, second->handle);
}

// The reply framing: 8 ASCII digits of length, then the body.
TEST_F(Replies, ParsingTable)
{
    // offset is where zov_core_get_info_as_int starts reading digits in the body. For "MQTY0120"
    // at offset 4 that gives 120. At offset 4 of the 4-byte body "0001" it gives -1003, and at the
    // 'x' of "FB:x" it gives 0 with rc 0.
    struct Case {
        const char *what;
        std::string raw;
        int offset;
        int textRc;
        const char *text;
        int numberRc;
        int number;
    } cases[] = {
        {"empty body", "00000000", 0, 0, "", -1003, 0},
        {"offset at the end", "000000040001", 4, 0, "0001", -1003, 0},
        {"offset inside", "000000040001", 2, 0, "0001", 0, 1},
        {"carriage return ends the text", "00000007ABC\rDEF", 3, 0, "ABC", -1003, 0},
        {"number with prefix", "00000008MQTY0120", 4, 0, "MQTY0120", 0, 120},
        {"no digits at the offset", "00000004FB:x", 3, 0, "FB:x", 0, 0},
        {"letters in the length", "0000000AABCDEFGHIJ", 0, -1001, nullptr, -1001, 0},
        {"blank in the length", " 0000004ABCD", 0, -1001, nullptr, -1001, 0},
        {"length above 1 MiB", "01048577", 0, -1001, nullptr, -1001, 0},
        {"body shorter than announced", "00000010abc", 0, -1001, nullptr, -1001, 0},
        {"length cut short", "0000", 0, -1001, nullptr, -1001, 0},
    };
    const int id = addPrinter("VT15", "R-1");
    discover();
    usbx_context_t *c = context("R-1");
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        zovemu_set_reply(id, "INFO", "MLOT", k.raw.data(), k.raw.size(), 1);
        ASSERT_EQ(0, usbx_context_open(c, zov_core_get_printer_id));
        // text and value start with other contents to show what a failed query leaves behind: text
        // becomes null and value 0.
        char *text = stringx_create("previous");
        EXPECT_EQ(k.textRc, zov_core_get_info_as_str(c, "INFO", "MLOT", &text));
        if (k.text)
            EXPECT_STREQ(k.text, text);
        else
            EXPECT_EQ(nullptr, text);
        stringx_destroy(&text);
        usbx_context_close(c);

        ASSERT_EQ(0, usbx_context_open(c, zov_core_get_printer_id));
        int value = 99;
        EXPECT_EQ(k.numberRc, zov_core_get_info_as_int(c, "INFO", "MLOT", k.offset, &value));
        EXPECT_EQ(k.number, value);
        usbx_context_close(c);
    }

    // A bad length stops the exchange: nothing more is read.
    zovemu_set_reply(id, "INFO", "MLOT", "01048577", 8, 1);
    ASSERT_EQ(0, usbx_context_open(c, zov_core_get_printer_id));
    const int reads = zovemu_call_count(id, ZOVEMU_CALL_BULK_IN);
    char *text = nullptr;
    EXPECT_EQ(-1001, zov_core_get_info_as_str(c, "INFO", "MLOT", &text));
    EXPECT_EQ(reads + 1, zovemu_call_count(id, ZOVEMU_CALL_BULK_IN));

    // The largest body accepted, read in chunks.
    const std::string big = "01048576" + std::string(1048576, 'z');
    zovemu_set_reply(id, "INFO", "MLOT", big.data(), big.size(), 1);
    ASSERT_EQ(0, usbx_context_open(c, zov_core_get_printer_id));
    EXPECT_EQ(0, zov_core_get_info_as_str(c, "INFO", "MLOT", &text));
    EXPECT_EQ(1048576, stringx_length(text));
    stringx_destroy(&text);

    int value = 0;
    // On the open context, a negative offset gives -1003 and a null item -1002.
    EXPECT_EQ(-1003, zov_core_get_info_as_int(c, "INFO", "MLOT", -1, &value));
    EXPECT_EQ(-1002, zov_core_get_info_as_int(c, "INFO", nullptr, 0, &value));
    usbx_context_close(c);
    // A closed context is refused before anything is sent.
    const int writes = zovemu_call_count(id, ZOVEMU_CALL_BULK_OUT);
    // Once closed, the context is refused with -1002 and no bulk-out call is made.
    EXPECT_EQ(-1002, zov_core_get_info_as_str(c, "INFO", "MLOT", &text));
    EXPECT_EQ(writes, zovemu_call_count(id, ZOVEMU_CALL_BULK_OUT));
}
