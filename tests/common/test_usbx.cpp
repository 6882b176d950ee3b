/*
 * Tests usbx discovery, opening, bulk transfers and closing against printers emulated by zovemu in
 * place of real libusb devices. Each test starts from an emptied emulator, adds printers through
 * addPrinter and can make chosen libusb calls fail or move fewer bytes; contexts found by
 * usbx_query_devices go into the fixture's list, which TearDown destroys before checking that no
 * handle, claimed interface or device reference is left. Commands are built by header and sent
 * with usbx_send_data, replies come back through usbx_read_data, and the core log under
 * testLogRoot is searched for discovery messages.
 */
#include <gtest/gtest.h>

#include <libusb-1.0/libusb.h>

#include <string>
#include <vector>

#include "stringx.h"
#include "test_support.h"
#include "usbx.h"
#include "zovemu.h"

namespace {
// Accept callback: 1 only for vendor 0x1343 with product 0x0003.
int acceptVt15(uint16_t vendor, uint16_t product)
{
    return vendor == 0x1343 && product == 0x0003;
}

// Model reader that always succeeds with the text "MODEL".
int modelReader(usbx_context_t *, char **text)
{
    *text = stringx_create("MODEL");
    return 0;
}

// Leaves the serial number to the USB string descriptor.
int noSerial(usbx_context_t *, char **)
{
    return 0;
}

// A non-zero return makes discovery skip the device.
int failingReader(usbx_context_t *, char **)
{
    return -1001;
}

std::string s_fixedSerial;
// Returns s_fixedSerial for whichever device it is handed, so a test sets the serial it wants
// before each call.
int fixedSerial(usbx_context_t *, char **text)
{
    *text = stringx_create(s_fixedSerial.c_str());
    return 0;
}

// A header of the printers' command protocol, built by hand.
std::string header(const std::string &command, const std::string &parameter, int length)
{
    // The header is 32 bytes: the two bytes ESC and P, the command padded to 6, the parameter
    // padded to 16 and 8 length characters. header("CNTRL", "OVERCOAT", 993) ends in "00000993"; a
    // length of 0 gives eight spaces.
    std::string h = "\x1bP" + command + std::string(6 - command.size(), ' ') + parameter +
                    std::string(16 - parameter.size(), ' ');
    char digits[16];
    snprintf(digits, sizeof digits, "%08d", length);
    return h + (length > 0 ? std::string(digits) : std::string(8, ' '));
}

// Returns the emulator's id for the new printer, used to steer and inspect it; tweak runs after
// the defaults and both serials are filled in.
int addPrinter(uint16_t vendor, uint16_t product, const char *serial, const char *usbSerial,
               void (*tweak)(zovemu_printer_config &) = nullptr)
{
    zovemu_printer_config cfg;
    zovemu_config_init(&cfg, vendor, product);
    snprintf(cfg.serial, sizeof cfg.serial, "%s", serial);
    snprintf(cfg.usb_serial, sizeof cfg.usb_serial, "%s", usbSerial);
    if (tweak)
        tweak(cfg);
    return zovemu_add_printer(&cfg);
}

class UsbLink : public ::testing::Test {
protected:
    // Every test starts with no emulated printers.
    void SetUp() override { zovemu_reset(); }
    void TearDown() override
    {
        // Destroying the contexts first closes whatever they left open, so the checks below see
        // the state after cleanup.
        listx_destroy_with_data(&m_list, usbx_context_destroy_element);
        EXPECT_EQ(0, zovemu_open_handles(0));
        EXPECT_EQ(0, zovemu_claimed_interfaces(0));
        EXPECT_EQ(0, zovemu_device_refs());
    }
    std::vector<usbx_context_t *> contexts() const
    {
        std::vector<usbx_context_t *> out;
        // m_list stays null until a query fills it.
        for (listx_node_t *n = m_list ? m_list->head : nullptr; n; n = n->next)
            out.push_back(static_cast<usbx_context_t *>(n->data));
        return out;
    }
    listx_t *m_list = nullptr;
};
} // namespace

TEST_F(UsbLink, DiscoveryMakesOneClosedContextPerInterfaceSetting)
{
    // Two interfaces with two alternate settings each give four contexts for this printer; the
    // second printer has product 6 and is refused by acceptVt15.
    addPrinter(0x1343, 0x0003, "P1", "USB-P1", [](zovemu_printer_config &c) {
        c.interfaces = 2;
        c.alt_settings = 2;
    });
    addPrinter(0x1343, 0x0006, "X", "USB-X");
    ASSERT_EQ(0, usbx_query_devices(&m_list, acceptVt15, modelReader, noSerial));
    const auto all = contexts();
    ASSERT_EQ(4u, all.size());
    const int expected[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Contexts come interface by interface with settings in order, and the endpoints follow the
    // interface number: interface 1 uses 0x82 in and 0x03 out.
    for (size_t i = 0; i < all.size(); ++i) {
        const usbx_context_t *c = all[i];
        EXPECT_EQ(0x1343, c->vendor_id);
        EXPECT_EQ(0x0003, c->product_id);
        EXPECT_EQ(1, c->configuration);
        EXPECT_EQ(expected[i][0], c->interface_number);
        EXPECT_EQ(expected[i][1], c->alternate_setting);
        EXPECT_EQ(0x81 + c->interface_number, c->endpoint_in);
        EXPECT_EQ(0x02 + c->interface_number, c->endpoint_out);
        EXPECT_EQ(512, c->chunk_size);
        EXPECT_EQ(20000, c->timeout_ms);
        EXPECT_STREQ("MODEL", c->model);
        // noSerial leaves the serial that the USB string descriptor gave.
        EXPECT_STREQ("USB-P1", c->serial_number);
        // Discovery leaves every context closed.
        EXPECT_EQ(nullptr, c->handle);
    }
    const std::string log = readCoreLog(testLogRoot());
    EXPECT_NE(std::string::npos, log.find("] usbx_query_devices START\n"));
    // IDs are logged in decimal: 0x1343 is 4931 and 0x0006 is 6.
    EXPECT_NE(std::string::npos, log.find("] Vendor ID: 4931\n"));
    EXPECT_NE(std::string::npos, log.find("] Product ID: 6\n"));
    EXPECT_NE(std::string::npos, log.find("] ### DEVICE REJECTED ###\n"));
    EXPECT_NE(std::string::npos, log.find("] *** DEVICE OK ***\n"));

    // Without an accept callback every device is taken; an unreadable serial
    // string and no reader result give "".
    addPrinter(0x1452, 0x9201, "P2", "");
    // The list holds 6 rather than 10, so the query replaces the earlier contexts: 4 from P1, then
    // one each for X and P2.
    ASSERT_EQ(0, usbx_query_devices(&m_list, nullptr, nullptr, noSerial));
    ASSERT_EQ(6u, contexts().size());
    EXPECT_STREQ("", contexts()[0]->model);
    EXPECT_STREQ("USB-X", contexts()[4]->serial_number);
    EXPECT_STREQ("", contexts()[5]->serial_number);
}

TEST_F(UsbLink, ABadDeviceDoesNotHideTheOthers)
{
    struct Case {
        const char *what;
        int call;
        int error;
        void (*tweak)(zovemu_printer_config &);
    } cases[] = {
        {"open refused", ZOVEMU_CALL_OPEN, LIBUSB_ERROR_ACCESS, nullptr},
        {"descriptor unreadable", ZOVEMU_CALL_GET_DEVICE_DESCRIPTOR, LIBUSB_ERROR_IO, nullptr},
        {"configuration unreadable", ZOVEMU_CALL_GET_CONFIG_DESCRIPTOR, LIBUSB_ERROR_IO, nullptr},
        {"configuration refused", ZOVEMU_CALL_SET_CONFIGURATION, LIBUSB_ERROR_BUSY,
         [](zovemu_printer_config &c) { c.configuration = 0; }},
        {"claim refused", ZOVEMU_CALL_CLAIM_INTERFACE, LIBUSB_ERROR_BUSY, nullptr},
        {"held by another process", -1, 0, [](zovemu_printer_config &c) { c.busy = 1; }},
    };
    // Each case fails the named call once on the first printer, or marks it busy, and expects only
    // the second printer to be listed with no handle left open.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        zovemu_reset();
        const int bad = addPrinter(0x1343, 0x0003, "BAD", "BAD", c.tweak);
        addPrinter(0x1343, 0x0003, "GOOD", "GOOD");
        // A call of -1 means nothing is failed; the busy flag alone makes the device bad.
        if (c.call >= 0)
            zovemu_fail_call(bad, c.call, 1, c.error, -1);
        // The same list is reused, each query replacing its contents.
        ASSERT_EQ(0, usbx_query_devices(&m_list, acceptVt15, modelReader, noSerial));
        ASSERT_EQ(1u, contexts().size());
        EXPECT_STREQ("GOOD", contexts()[0]->serial_number);
        EXPECT_EQ(0, zovemu_open_handles(0));
    }
    // A serial reader that fails skips the device as well.
    zovemu_reset();
    addPrinter(0x1343, 0x0003, "A", "A");
    ASSERT_EQ(0, usbx_query_devices(&m_list, acceptVt15, nullptr, failingReader));
    EXPECT_TRUE(contexts().empty());
    EXPECT_NE(std::string::npos, readCoreLog(testLogRoot()).find("### DEVICE SKIPPED ###"));
}

TEST_F(UsbLink, KernelDriverAndActiveConfiguration)
{
    // One printer has a kernel driver attached, the other no active configuration.
    const int held = addPrinter(0x1343, 0x0003, "K", "K", [](zovemu_printer_config &c) { c.kernel_driver = 1; });
    const int unset = addPrinter(0x1343, 0x0003, "U", "U", [](zovemu_printer_config &c) { c.configuration = 0; });
    ASSERT_EQ(0, usbx_query_devices(&m_list, acceptVt15, nullptr, noSerial));
    ASSERT_EQ(2u, contexts().size());
    // Auto-detach is requested on the printer whose interface a kernel driver holds.
    EXPECT_GE(zovemu_call_count(held, ZOVEMU_CALL_SET_AUTO_DETACH), 1);
    // The configuration is only set where another one (or none) is active.
    EXPECT_EQ(0, zovemu_call_count(held, ZOVEMU_CALL_SET_CONFIGURATION));
    EXPECT_EQ(1, zovemu_call_count(unset, ZOVEMU_CALL_SET_CONFIGURATION));
}

TEST_F(UsbLink, ReopeningFindsTheSerialAmongCandidates)
{
    const int first = addPrinter(0x1343, 0x0003, "ONE", "ONE");
    const int second = addPrinter(0x1343, 0x0003, "TWO", "TWO");
    const int third = addPrinter(0x1343, 0x0003, "THREE", "THREE");
    ASSERT_EQ(0, usbx_query_devices(&m_list, acceptVt15, nullptr, noSerial));
    ASSERT_EQ(3u, contexts().size());
    usbx_context_t *two = contexts()[1];

    // The reader sees each candidate in turn; the first one cannot be opened.
    zovemu_fail_call(first, ZOVEMU_CALL_OPEN, 1, LIBUSB_ERROR_ACCESS, 1);
    s_fixedSerial = "TWO";
    // fixedSerial reports "TWO" for any device, so success here shows a refused open is passed
    // over and only one handle and one claimed interface stay open afterwards.
    ASSERT_EQ(0, usbx_context_open(two, fixedSerial));
    ASSERT_NE(nullptr, two->handle);
    EXPECT_EQ(1, zovemu_open_handles(0));
    EXPECT_EQ(1, zovemu_claimed_interfaces(0));
    EXPECT_EQ(0, usbx_context_close(two));
    EXPECT_EQ(0, zovemu_open_handles(0));
    (void)second;
    (void)third;

    s_fixedSerial = "NONE";
    // No candidate reports the expected serial, so opening fails with -1002 and every candidate
    // opened during the search is closed again.
    EXPECT_EQ(-1002, usbx_context_open(two, fixedSerial));
    EXPECT_EQ(nullptr, two->handle);
    EXPECT_EQ(0, zovemu_open_handles(0));
    EXPECT_EQ(-1002, usbx_context_open(two, nullptr));
    EXPECT_EQ(-1002, usbx_context_open(nullptr, fixedSerial));
}

TEST_F(UsbLink, TransfersMoveChunksAndFailOnShortOrBrokenTransfers)
{
    const int id = addPrinter(0x1343, 0x0003, "T", "T");
    ASSERT_EQ(0, usbx_query_devices(&m_list, acceptVt15, nullptr, noSerial));
    usbx_context_t *context = contexts().at(0);
    s_fixedSerial = "T";
    ASSERT_EQ(0, usbx_context_open(context, fixedSerial));

    // 32 header bytes and 993 payload bytes: transfers of 512, 512 and 1.
    const std::string command = header("CNTRL", "OVERCOAT", 993) + std::string(993, 'x');
    const int before = zovemu_call_count(id, ZOVEMU_CALL_BULK_OUT);
    // 1025 is 32 header bytes plus 993 payload bytes, sent in chunks of at most 512: 512, 512 and
    // 1.
    ASSERT_EQ(0, usbx_send_data(context, reinterpret_cast<const unsigned char *>(command.data()), 1025));
    EXPECT_EQ(before + 3, zovemu_call_count(id, ZOVEMU_CALL_BULK_OUT));
    zovemu_log_entry entry;
    ASSERT_EQ(0, zovemu_log_get(id, zovemu_log_count(id) - 1, &entry));
    // The emulator parsed the header and counted all 993 payload bytes.
    EXPECT_STREQ("OVERCOAT", entry.parameter);
    EXPECT_EQ(993, entry.payload_received);

    // A zero length sends nothing and succeeds; a negative length and null data are refused before
    // any transfer.
    EXPECT_EQ(0, usbx_send_data(context, reinterpret_cast<const unsigned char *>(""), 0));
    EXPECT_EQ(before + 3, zovemu_call_count(id, ZOVEMU_CALL_BULK_OUT));
    EXPECT_EQ(-1003, usbx_send_data(context, reinterpret_cast<const unsigned char *>("x"), -1));
    EXPECT_EQ(-1002, usbx_send_data(context, nullptr, 4));

    // A query and its reply.
    const std::string status = header("STATUS", "", 0);
    ASSERT_EQ(0, usbx_send_data(context, reinterpret_cast<const unsigned char *>(status.data()), 32));
    unsigned char reply[16] = {0};
    // The reply arrives in two reads: 8 length characters giving 5, then those 5 bytes.
    ASSERT_EQ(0, usbx_read_data(context, reply, 8));
    EXPECT_EQ("00000005", std::string(reinterpret_cast<char *>(reply), 8));
    ASSERT_EQ(0, usbx_read_data(context, reply, 5));
    EXPECT_EQ("00000", std::string(reinterpret_cast<char *>(reply), 5));

    // A short reply is an error, not a zero-padded success.
    ASSERT_EQ(0, usbx_send_data(context, reinterpret_cast<const unsigned char *>(status.data()), 32));
    // A status query is pending, so only the IN transfer delivering 3 of 8 bytes makes the read
    // fail with -2008.
    zovemu_short_transfer(id, ZOVEMU_IN, 1, 3);
    EXPECT_EQ(-2008, usbx_read_data(context, reply, 8));
    // A short OUT transfer and an OUT I/O error both give -2007; an IN time-out gives -2008.
    zovemu_short_transfer(id, ZOVEMU_OUT, 1, 10);
    EXPECT_EQ(-2007, usbx_send_data(context, reinterpret_cast<const unsigned char *>(status.data()), 32));
    zovemu_fail_call(id, ZOVEMU_CALL_BULK_OUT, 1, LIBUSB_ERROR_IO, 1);
    EXPECT_EQ(-2007, usbx_send_data(context, reinterpret_cast<const unsigned char *>(status.data()), 32));
    zovemu_fail_call(id, ZOVEMU_CALL_BULK_IN, 1, LIBUSB_ERROR_TIMEOUT, 1);
    EXPECT_EQ(-2008, usbx_read_data(context, reply, 8));

    // Closing closes the handle even when releasing the interface fails.
    zovemu_fail_call(id, ZOVEMU_CALL_RELEASE_INTERFACE, 1, LIBUSB_ERROR_IO, 1);
    // Release fails, so close reports -2006, yet the handle is still closed and cleared.
    EXPECT_EQ(-2006, usbx_context_close(context));
    EXPECT_EQ(nullptr, context->handle);
    EXPECT_EQ(0, zovemu_open_handles(0));
    // A closed context refuses sends with -1002, and closing it again succeeds.
    EXPECT_EQ(-1002, usbx_send_data(context, reinterpret_cast<const unsigned char *>(status.data()), 32));
    EXPECT_EQ(0, usbx_context_close(context));
    EXPECT_EQ(-1002, usbx_context_close(nullptr));
}

// libusb reports a late time-out or stall together with the count of what
// moved. An OUT chunk that went out whole reached the printer and is sent;
// one cut short is a failure, and so is an IN transfer with an error.
TEST_F(UsbLink, AnErrorAfterAWholeOutChunkCountsAsSentAndAPartialOneFails)
{
    const std::string command = header("CNTRL", "OVERCOAT", 993) + std::string(993, 'x');
    const auto *bytes = reinterpret_cast<const unsigned char *>(command.data());
    // A fresh printer for each case: a command cut short leaves its stream
    // in the middle of the payload.
    auto freshPrinter = [this](usbx_context_t *&context) {
        // Destroying the previous case's contexts before the reset closes their handles while
        // their devices still exist.
        listx_destroy_with_data(&m_list, usbx_context_destroy_element);
        zovemu_reset();
        const int id = addPrinter(0x1343, 0x0003, "L", "L");
        EXPECT_EQ(0, usbx_query_devices(&m_list, acceptVt15, nullptr, noSerial));
        context = contexts().at(0);
        s_fixedSerial = "L";
        EXPECT_EQ(0, usbx_context_open(context, fixedSerial));
        return id;
    };

    struct Case {
        const char *what;
        int transfer; // which of the three transfers of 512, 512 and 1 bytes
        int moved;    // bytes it moves before the error, -1 all
        int error;
        int result;
        int transfers; // OUT transfers the send made
        long received; // payload bytes the printer holds, -1 no header arrived
    };
    // The first 512-byte chunk holds the 32 header bytes and 480 payload bytes, so a middle chunk
    // cut after 100 bytes leaves 480 + 100 = 580, and a last chunk moving nothing leaves 480 + 512
    // = 992 of 993.
    const Case cases[] = {
        {"header chunk whole, time-out", 1, -1, LIBUSB_ERROR_TIMEOUT, 0, 3, 993},
        {"middle chunk whole, stall", 2, -1, LIBUSB_ERROR_PIPE, 0, 3, 993},
        {"last chunk whole, I/O error", 3, -1, LIBUSB_ERROR_IO, 0, 3, 993},
        {"middle chunk cut short", 2, 100, LIBUSB_ERROR_TIMEOUT, -2007, 2, 480 + 100},
        {"middle chunk one byte short", 2, 511, LIBUSB_ERROR_TIMEOUT, -2007, 2, 480 + 511},
        {"header chunk moved nothing", 1, 0, LIBUSB_ERROR_TIMEOUT, -2007, 1, -1},
        {"last chunk moved nothing", 3, 0, LIBUSB_ERROR_NO_DEVICE, -2007, 3, 992},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        usbx_context_t *context = nullptr;
        const int id = freshPrinter(context);
        ASSERT_NE(nullptr, context);
        // A moved count of -1 makes the whole chunk go out before the error; such a send counts as
        // success and still makes all three transfers.
        ASSERT_EQ(0, zovemu_transfer_error(id, ZOVEMU_OUT, c.transfer, c.moved, c.error));
        EXPECT_EQ(c.result, usbx_send_data(context, bytes, static_cast<int>(command.size())));
        EXPECT_EQ(c.transfers, zovemu_call_count(id, ZOVEMU_CALL_BULK_OUT));
        // A header chunk that moved nothing leaves the printer with no command logged.
        if (c.received < 0) {
            EXPECT_EQ(0, zovemu_log_count(id));
        } else {
            zovemu_log_entry entry;
            ASSERT_EQ(1, zovemu_log_count(id));
            ASSERT_EQ(0, zovemu_log_get(id, 0, &entry));
            EXPECT_STREQ("OVERCOAT", entry.parameter);
            EXPECT_EQ(c.received, entry.payload_received);
        }
        if (c.result == 0) {
            // The stream goes on: a query after it is answered.
            const int departures = zovemu_protocol_errors(id);
            const std::string status = header("STATUS", "", 0);
            ASSERT_EQ(0, usbx_send_data(context, reinterpret_cast<const unsigned char *>(status.data()), 32));
            unsigned char reply[13] = {0};
            EXPECT_EQ(0, usbx_read_data(context, reply, 13));
            // 13 bytes: the 8 length characters giving 5, then the 5-byte reply.
            EXPECT_EQ("0000000500000", std::string(reinterpret_cast<char *>(reply), 13));
            EXPECT_EQ(departures, zovemu_protocol_errors(id)) << zovemu_last_protocol_error(id);
        }
    }

    // A reply whose bytes all came with an error stays a failed read.
    usbx_context_t *context = nullptr;
    const int id = freshPrinter(context);
    ASSERT_NE(nullptr, context);
    const std::string status = header("STATUS", "", 0);
    ASSERT_EQ(0, usbx_send_data(context, reinterpret_cast<const unsigned char *>(status.data()), 32));
    // The IN transfer moves all 8 bytes yet reports a time-out, and the read must still fail.
    ASSERT_EQ(0, zovemu_transfer_error(id, ZOVEMU_IN, 1, -1, LIBUSB_ERROR_TIMEOUT));
    unsigned char reply[8] = {0};
    EXPECT_EQ(-2008, usbx_read_data(context, reply, 8));
}
