// The printer emulator, driven the way a host drives real printers: through
// plain libusb calls, with the command protocol spoken by hand.
#include <gtest/gtest.h>
#include <libusb-1.0/libusb.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "zovemu.h"

namespace {

// Waits until printer `id` has ended its page (bounded by the hang ceiling).
void waitNotPrinting(int id)
{
    // Polls every 5 ms while the status reads 1, the value these tests see while a page prints.
    // The ZOV_TEST_HANG_MS ceiling turns a page that never ends into a failed status check
    // afterwards instead of a hung test.
    const auto start = std::chrono::steady_clock::now();
    while (zovemu_current_status(id) == 1
           && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(ZOV_TEST_HANG_MS))
        usleep(5000);
}

std::string header(const std::string &command, const std::string &parameter, long length)
{
    // Builds the 32-byte header that starts every command and query: escape, 'P', the command
    // blank-padded in bytes 2 to 7, the parameter in bytes 8 to 23 and the payload length in bytes
    // 24 to 31. Names longer than their field are cut to fit, so they never spill into the next
    // field.
    std::string h(32, ' ');
    h[0] = 0x1B;
    h[1] = 'P';
    h.replace(2, std::min<size_t>(command.size(), 6), command.substr(0, 6));
    h.replace(8, std::min<size_t>(parameter.size(), 16), parameter.substr(0, 16));
    // A length of 0 leaves the last eight bytes blank, the form queries and bare commands use.
    // Otherwise the length is written as eight zero-padded digits, so header("CNTRL", "CUTTER", 8)
    // ends in "00000008".
    if (length > 0) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%08ld", length);
        h.replace(24, 8, digits);
    }
    return h;
}

// A plane image as the host sends it: 1088 header bytes, then the pixels.
std::string plane(int width, int height, int dpi, const std::vector<unsigned char> &pixels)
{
    // The header is a BMP file header: 14 bytes of file header, a 40-byte info header and a
    // palette of 256 entries of 4 bytes each, 14 + 40 + 1024 = 1088 bytes. The 8-bit pixels follow
    // it, one byte each.
    std::string b(1088, '\0');
    // Stores v little-endian, the byte order BMP uses for its fields.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    // The file size counts one byte per pixel with no row padding. A 1920x2 plane gives 3840 +
    // 1088 = 4928, the length the command log shows for it.
    put32(2, uint32_t(width * height + 1088));
    put32(10, 1088);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    // One colour plane and eight bits per pixel.
    b[26] = 1;
    b[28] = 8;
    // The horizontal resolution field is the same for both dpi; only the vertical one changes at
    // 600. The emulator reads these fields back: a plane with byte 38 corrupted is reported for
    // its horizontal resolution.
    put32(38, 11808);
    put32(42, dpi == 600 ? 23615 : 11808);
    // The colours-used field covers all 256 palette entries.
    put32(46, 256);
    b.append(reinterpret_cast<const char *>(pixels.data()), pixels.size());
    return b;
}

// The device of a printer in a fresh device list, found by bus address.
libusb_device *find_device(libusb_device **list, ssize_t n, const std::string &serial)
{
    // Opens each device, reads string descriptor 3 (the index the emulator reports as
    // iSerialNumber) and closes the device again. Devices that cannot be opened, or have no
    // readable serial, are skipped. The device returned belongs to the list, so it must be opened
    // before the list is freed.
    for (ssize_t i = 0; i < n; i++) {
        libusb_device_handle *h = nullptr;
        if (libusb_open(list[i], &h) != 0)
            continue;
        unsigned char text[128] = {0};
        int r = libusb_get_string_descriptor_ascii(h, 3, text, sizeof text);
        libusb_close(h);
        if (r >= 0 && serial == reinterpret_cast<char *>(text))
            return list[i];
    }
    return nullptr;
}

// One open, claimed connection to a printer.
struct Link {
    // Stays null when no device has the serial or opening it fails. Tests check this or
    // claim_result before relying on the link.
    libusb_device_handle *handle = nullptr;
    // -99 means no claim was tried; otherwise this holds the claim's libusb return code.
    int claim_result = -99;

    // Takes a fresh device list each time, so it sees printers added, removed or restarted since
    // the last list.
    explicit Link(const std::string &serial)
    {
        libusb_device **list = nullptr;
        ssize_t n = libusb_get_device_list(nullptr, &list);
        libusb_device *dev = find_device(list, n, serial);
        if (dev && libusb_open(dev, &handle) == 0) {
            // Without auto-detach, a printer with an active kernel driver refuses the claim with
            // LIBUSB_ERROR_BUSY, as BusyInterfaceAndKernelDriver shows.
            libusb_set_auto_detach_kernel_driver(handle, 1);
            claim_result = libusb_claim_interface(handle, 0);
        }
        // The list is freed with unref = 1 once the device is open. The open handle keeps the
        // device, and no device references are left after the handle closes, which TearDown
        // checks.
        libusb_free_device_list(list, 1);
    }
    ~Link() { close(); }
    // Releases interface 0 before closing and then clears handle, so a second call and the
    // destructor do nothing.
    void close()
    {
        if (!handle)
            return;
        libusb_release_interface(handle, 0);
        libusb_close(handle);
        handle = nullptr;
    }
    // Sends to OUT endpoint 0x02 in transfers of at most 512 bytes, each with a 20-second timeout.
    // It returns the first libusb error, 1 when a transfer moved fewer bytes than asked, and 0
    // otherwise. An empty string sends nothing and returns 0.
    int send(const std::string &bytes)
    {
        for (size_t at = 0; at < bytes.size(); at += 512) {
            int chunk = int(std::min<size_t>(512, bytes.size() - at));
            int moved = 0;
            int r = libusb_bulk_transfer(handle, 0x02,
                                         reinterpret_cast<unsigned char *>(const_cast<char *>(bytes.data() + at)),
                                         chunk, &moved, 20000);
            if (r != 0)
                return r;
            if (moved != chunk)
                return 1;
        }
        return 0;
    }
    // One transfer from IN endpoint 0x81. out is cut to the bytes that moved even when an error
    // comes back, so a test can look at bytes that arrived with a failure.
    int read(int length, std::string &out)
    {
        out.assign(size_t(length), '\0');
        int moved = 0;
        int r = libusb_bulk_transfer(handle, 0x81, reinterpret_cast<unsigned char *>(&out[0]), length,
                                     &moved, 20000);
        out.resize(size_t(moved));
        return r;
    }
    // The payload goes in a separate send after the header, and only if the header went through.
    // An empty payload also leaves the header's length field blank.
    int command(const std::string &cmd, const std::string &param, const std::string &payload = "")
    {
        int r = send(header(cmd, param, long(payload.size())));
        return r == 0 && !payload.empty() ? send(payload) : r;
    }
    // Query: the whole reply (length field and body) as received.
    std::string query_raw(const std::string &cmd, const std::string &param)
    {
        // Reads the 8-digit length field, then exactly that many body bytes when the length is
        // above 0. Every error text starts with '<', which query uses to tell an error from a
        // reply.
        if (send(header(cmd, param, 0)) != 0)
            return "<send failed>";
        std::string length;
        if (read(8, length) != 0 || length.size() != 8)
            return "<read failed>";
        int n = std::atoi(length.c_str());
        std::string body;
        if (n > 0 && (read(n, body) != 0 || int(body.size()) != n))
            return "<body failed>";
        return length + body;
    }
    std::string query(const std::string &cmd, const std::string &param)
    {
        // Drops the length field so only the body is left, e.g. "MQTY0120". An error text comes
        // back whole.
        std::string raw = query_raw(cmd, param);
        return raw.size() >= 8 && raw[0] != '<' ? raw.substr(8) : raw;
    }
};

// The emulator's command log as text, one line per entry. with_queries 0 leaves queries out:
// RecordsCommandsQueriesAndBadHeaders has seven entries but six lines. The text is copied before
// zovemu_free releases it.
std::string log_text(int id, int with_queries = 0)
{
    char *text = zovemu_log_format(id, with_queries);
    std::string s = text ? text : "";
    zovemu_free(text);
    return s;
}

// A unique folder under /tmp made by mkdtemp, which replaces the XXXXXX. The destructor deletes it
// along with everything written into it.
struct TempDir {
    std::string path;
    TempDir()
    {
        char templ[] = "/tmp/zovemu-test-XXXXXX";
        path = mkdtemp(templ);
    }
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

class Emulator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset runs before libusb_init, so each test starts with no printers and no state
        // left by the previous test.
        zovemu_reset();
        libusb_init(nullptr);
    }
    void TearDown() override
    {
        // With argument 0 these counts cover all printers. A test that leaves a handle open, an
        // interface claimed or a device list unfreed fails here, which is why tests keep their
        // Links in inner scopes.
        EXPECT_EQ(zovemu_open_handles(0), 0);
        EXPECT_EQ(zovemu_claimed_interfaces(0), 0);
        EXPECT_EQ(zovemu_device_refs(), 0);
        zovemu_reset();
    }
};

// Sends one page of the given planes (Y, M, C order unless told otherwise).
void send_page(Link &link, const std::string &multicut, const std::string &y, const std::string &m,
               const std::string &c, bool start = true)
{
    // An ASSERT in this void helper only returns from the helper; the failure is still recorded
    // and the calling test goes on. BUFFCNTRL follows the three planes. With start false, the page
    // waits for a START from the caller, who can send other commands such as DECURL first.
    ASSERT_EQ(link.command("IMAGE", "MULTICUT", multicut), 0);
    ASSERT_EQ(link.command("IMAGE", "YPLANE", y), 0);
    ASSERT_EQ(link.command("IMAGE", "MPLANE", m), 0);
    ASSERT_EQ(link.command("IMAGE", "CPLANE", c), 0);
    ASSERT_EQ(link.command("CNTRL", "BUFFCNTRL", "00000001"), 0);
    if (start)
        ASSERT_EQ(link.command("CNTRL", "START"), 0);
}

} // namespace

TEST_F(Emulator, EnumeratesEveryModelWithItsDescriptors)
{
    struct Row {
        const char *model;
        uint16_t vid, pid;
        int width;
    } rows[] = {
        {"VT15", 0x1343, 0x0003, 1920},  {"VT25", 0x1343, 0x0004, 2560},
        {"VT25D", 0x1343, 0x0008, 2560}, {"VTLX7", 0x1343, 0x0005, 1920},
        {"VT330", 0x1452, 0x8B01, 1920}, {"VT450", 0x1452, 0x9001, 2560},
        {"PZ270", 0x1452, 0x9201, 1408},
    };
    for (const Row &r : rows) {
        // Each model is added by name, with serial "S-" plus the model. Its vendor and product
        // pair must map back to the name, and its transmit width must match the core tables.
        ASSERT_GT(zovemu_add_model(r.model, (std::string("S-") + r.model).c_str()), 0);
        EXPECT_STREQ(zovemu_model_of(r.vid, r.pid), r.model);
        EXPECT_EQ(zovemu_transmit_width(r.model), r.width);
    }
    // An unknown model is refused with -1 and adds no device, so the list below holds exactly
    // seven.
    EXPECT_EQ(zovemu_add_model("VT99", "x"), -1);

    libusb_device **list = nullptr;
    ssize_t n = libusb_get_device_list(nullptr, &list);
    ASSERT_EQ(n, 7);
    // The list ends with a null entry, as libusb device lists do.
    EXPECT_EQ(list[7], nullptr);
    for (int i = 0; i < 7; i++) {
        SCOPED_TRACE(rows[i].model);
        libusb_device_descriptor desc;
        ASSERT_EQ(libusb_get_device_descriptor(list[i], &desc), 0);
        EXPECT_EQ(desc.idVendor, rows[i].vid);
        EXPECT_EQ(desc.idProduct, rows[i].pid);
        EXPECT_EQ(desc.bNumConfigurations, 1);
        EXPECT_EQ(desc.iSerialNumber, 3);

        libusb_config_descriptor *config = nullptr;
        ASSERT_EQ(libusb_get_config_descriptor(list[i], 0, &config), 0);
        ASSERT_EQ(config->bNumInterfaces, 1);
        EXPECT_EQ(config->bConfigurationValue, 1);
        // Every model has one printer-class interface with one alternate setting: bulk IN 0x81
        // first, OUT 0x02 second. Only configuration index 0 exists.
        const libusb_interface_descriptor &s = config->interface[0].altsetting[0];
        EXPECT_EQ(config->interface[0].num_altsetting, 1);
        EXPECT_EQ(s.bInterfaceClass, LIBUSB_CLASS_PRINTER);
        ASSERT_EQ(s.bNumEndpoints, 2);
        EXPECT_EQ(s.endpoint[0].bEndpointAddress, 0x81);
        EXPECT_EQ(s.endpoint[1].bEndpointAddress, 0x02);
        EXPECT_EQ(s.endpoint[0].bmAttributes & 3, LIBUSB_TRANSFER_TYPE_BULK);
        libusb_free_config_descriptor(config);
        EXPECT_EQ(libusb_get_config_descriptor(list[i], 1, &config), LIBUSB_ERROR_NOT_FOUND);

        libusb_device_handle *h = nullptr;
        ASSERT_EQ(libusb_open(list[i], &h), 0);
        // libusb_get_device on the handle gives back the same device pointer that is in the list.
        EXPECT_EQ(libusb_get_device(h), list[i]);
        unsigned char text[128];
        ASSERT_GT(libusb_get_string_descriptor_ascii(h, 3, text, sizeof text), 0);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(text)), std::string("S-") + rows[i].model);
        int value = -1;
        EXPECT_EQ(libusb_get_configuration(h, &value), 0);
        EXPECT_EQ(value, 1);
        libusb_close(h);
    }
    // Each listed device holds one reference until the list is freed with unref = 1.
    EXPECT_EQ(zovemu_device_refs(), 7);
    libusb_free_device_list(list, 1);
}

TEST_F(Emulator, InterfaceLayoutAndUnreadableSerial)
{
    zovemu_printer_config cfg;
    zovemu_config_init(&cfg, 0x1343, 0x0003);
    // The config can describe more interfaces and settings than the models use. Endpoint addresses
    // then rise with the interface number, 0x81 + i and 0x02 + i, and are the same in every
    // alternate setting.
    cfg.interfaces = 2;
    cfg.alt_settings = 2;
    // An empty USB serial makes descriptor 3 unreadable, so find_device would skip such a printer.
    cfg.usb_serial[0] = '\0';
    ASSERT_GT(zovemu_add_printer(&cfg), 0);
    libusb_device **list = nullptr;
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 1);
    libusb_config_descriptor *config = nullptr;
    ASSERT_EQ(libusb_get_active_config_descriptor(list[0], &config), 0);
    ASSERT_EQ(config->bNumInterfaces, 2);
    for (int i = 0; i < 2; i++) {
        ASSERT_EQ(config->interface[i].num_altsetting, 2);
        for (int a = 0; a < 2; a++) {
            const libusb_interface_descriptor &s = config->interface[i].altsetting[a];
            EXPECT_EQ(s.bInterfaceNumber, i);
            EXPECT_EQ(s.bAlternateSetting, a);
            EXPECT_EQ(s.endpoint[0].bEndpointAddress, 0x81 + i);
            EXPECT_EQ(s.endpoint[1].bEndpointAddress, 0x02 + i);
        }
    }
    libusb_free_config_descriptor(config);
    libusb_device_handle *h = nullptr;
    ASSERT_EQ(libusb_open(list[0], &h), 0);
    unsigned char text[128];
    EXPECT_LT(libusb_get_string_descriptor_ascii(h, 3, text, sizeof text), 0);
    libusb_close(h);
    libusb_free_device_list(list, 1);
}

TEST_F(Emulator, PrintersComeAndGoBetweenDeviceLists)
{
    // The handle opened on printer a stays claimed while a is removed, and closing it must still
    // leave nothing behind for TearDown.
    int a = zovemu_add_model("VT15", "A1");
    libusb_device **list = nullptr;
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 1);
    libusb_device_handle *h = nullptr;
    ASSERT_EQ(libusb_open(list[0], &h), 0);
    ASSERT_EQ(libusb_claim_interface(h, 0), 0);
    libusb_free_device_list(list, 1);

    int b = zovemu_add_model("VT450", "B1");
    // A device list is a snapshot taken when it is made, so b only appears in the next list.
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 2);
    libusb_free_device_list(list, 1);

    ASSERT_EQ(zovemu_remove_printer(a), 0);
    // Removing the same id a second time fails with -1.
    EXPECT_EQ(zovemu_remove_printer(a), -1);
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 1);
    libusb_device_descriptor desc;
    ASSERT_EQ(libusb_get_device_descriptor(list[0], &desc), 0);
    EXPECT_EQ(desc.idProduct, 0x9001);
    libusb_free_device_list(list, 1);
    EXPECT_EQ(zovemu_find_printer("B1"), b);
    EXPECT_EQ(zovemu_find_printer("A1"), -1);

    // the handle on the removed printer is dead but closes cleanly
    unsigned char byte = 0;
    // Once the printer is gone, a transfer reports LIBUSB_ERROR_NO_DEVICE and sets moved to 0.
    // Release fails the same way, and close still succeeds.
    int moved = -1;
    EXPECT_EQ(libusb_bulk_transfer(h, 0x02, &byte, 1, &moved, 1000), LIBUSB_ERROR_NO_DEVICE);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(libusb_release_interface(h, 0), LIBUSB_ERROR_NO_DEVICE);
    libusb_close(h);
}

TEST_F(Emulator, AnswersEveryQueryInItsFraming)
{
    zovemu_printer_config cfg;
    zovemu_config_init(&cfg, 0x1343, 0x0008); // VT25D: with duplex unit
    std::snprintf(cfg.serial, sizeof cfg.serial, "%s", "D100");
    std::snprintf(cfg.usb_serial, sizeof cfg.usb_serial, "%s", "D100");
    std::snprintf(cfg.firmware, sizeof cfg.firmware, "%s", "VT25DUP 2.01");
    std::snprintf(cfg.media, sizeof cfg.media, "%s", "MT00500");
    std::snprintf(cfg.media_class, sizeof cfg.media_class, "%s", "0003");
    // These values come back through the queries below. Fields not set here keep what
    // zovemu_config_init gave them, and the text replies are checked against those cfg fields.
    cfg.status = 1100;
    cfg.media_quantity = 120;
    cfg.remaining_quantity = 77;
    cfg.free_buffers = 1;
    cfg.resolution_h = 300;
    cfg.resolution_v = 600;
    cfg.counter_life = 4321;
    cfg.counter_matte = 12;
    cfg.counter_a = 5;
    cfg.counter_b = 6;
    cfg.counter_p = 7;
    cfg.counter_duplex = 88;
    cfg.usb_iserial = 1;
    cfg.unit_status = 5017;
    int id = zovemu_add_printer(&cfg);
    ASSERT_GT(id, 0);
    Link link("D100");
    ASSERT_EQ(link.claim_result, 0);

    // numbers: the value the host reads from the offset of its query
    struct Number {
        // offset is where the number starts in the body, after its prefix: "MQTY0120" has it at 4,
        // "FB:1" at 3 and "LC00004321" at 2.
        const char *command, *parameter;
        int offset, value;
    } numbers[] = {
        {"STATUS", "", 0, 1100},         {"INFO", "MQTY", 4, 120},
        {"INFO", "RQTY", 4, 77},         {"INFO", "FREE_PBUFFER", 3, 1},
        {"INFO", "RESOLUTION_H", 2, 300}, {"INFO", "RESOLUTION_V", 2, 600},
        {"INFO", "UNIT_STATUS", 0, 5017}, {"MNT_RD", "COUNTER_LIFE", 2, 4321},
        {"MNT_RD", "COUNTER_A", 2, 5},   {"MNT_RD", "COUNTER_B", 2, 6},
        {"MNT_RD", "COUNTER_P", 2, 7},   {"MNT_RD", "COUNTER_MATTE", 4, 12},
        {"MNT_RD", "COUNTER_DUPLEX", 4, 88}, {"MNT_RD", "USB_ISERI_SET", 0, 1},
    };
    for (const Number &n : numbers) {
        SCOPED_TRACE(std::string(n.command) + " " + n.parameter);
        std::string raw = link.query_raw(n.command, n.parameter);
        ASSERT_GE(raw.size(), 8u);
        // The length field is eight ASCII digits, and its value equals the body's size.
        for (int i = 0; i < 8; i++)
            EXPECT_TRUE(raw[i] >= '0' && raw[i] <= '9');
        std::string body = raw.substr(8);
        EXPECT_EQ(std::atoi(raw.substr(0, 8).c_str()), int(body.size()));
        ASSERT_LT(size_t(n.offset), body.size());
        EXPECT_EQ(std::atoi(body.c_str() + n.offset), n.value);
        // a prefix before the offset keeps a read from the wrong place from matching
        if (n.offset > 0)
            EXPECT_NE(std::atoi(body.c_str()), n.value);
    }
    struct Text {
        const char *command, *parameter, *text;
    } texts[] = {
        {"INFO", "SERIAL_NUMBER", "D100"}, {"INFO", "FVER", "VT25DUP 2.01"},
        {"INFO", "MEDIA", "MT00500"},      {"INFO", "MEDIA_CLASS_RFID", "0003"},
        {"INFO", "MLOT", cfg.media_lot},   {"INFO", "UNIT_FVER", cfg.unit_firmware},
        {"INFO", "SENSOR", cfg.sensor},    {"INFO", "PANORAMA_PRINT", cfg.panorama},
        {"TBL_RD", "Version", cfg.table_version},
    };
    for (const Text &t : texts)
        EXPECT_EQ(link.query(t.command, t.parameter), t.text) << t.command << " " << t.parameter;

    // A query the emulator does not know gets an empty body: a length field of zeros and nothing
    // after it.
    EXPECT_EQ(link.query_raw("INFO", "NO_SUCH_THING"), "00000000");

    // reply_cr adds a carriage return to text replies, and the length field counts it.
    ASSERT_EQ(zovemu_set(id, "reply_cr", "1"), 0);
    EXPECT_EQ(link.query("INFO", "MEDIA"), "MT00500\r");
    const char odd[] = "0000000X";
    // With a last argument of 1, the bytes replace the whole reply, length field included, so even
    // a malformed length can be served. Passing nullptr clears the override. With 0, the bytes are
    // only the body and get a correct length field, as the STATUS reply shows.
    ASSERT_EQ(zovemu_set_reply(id, "INFO", "MQTY", odd, 8, 1), 0);
    EXPECT_EQ(link.query_raw("INFO", "MQTY").substr(0, 8), "0000000X");
    ASSERT_EQ(zovemu_set_reply(id, "INFO", "MQTY", nullptr, 0, 0), 0);
    EXPECT_EQ(link.query("INFO", "MQTY"), "MQTY0120");
    ASSERT_EQ(zovemu_set_reply(id, "STATUS", "", "00900", 5, 0), 0);
    EXPECT_EQ(link.query("STATUS", ""), "00900");

    // Overridden and odd replies are not protocol errors. When the count is not 0, the last
    // error's message is printed.
    EXPECT_EQ(zovemu_protocol_errors(id), 0) << zovemu_last_protocol_error(id);
}

TEST_F(Emulator, PrinterWithoutDuplexUnitGivesEmptyUnitReplies)
{
    zovemu_add_model("VT15", "P15");
    Link link("P15");
    // A printer without the duplex unit answers the unit queries with a zero length and no body,
    // not with an error.
    EXPECT_EQ(link.query_raw("INFO", "UNIT_STATUS"), "00000000");
    EXPECT_EQ(link.query_raw("MNT_RD", "COUNTER_DUPLEX"), "00000000");
    EXPECT_EQ(link.query_raw("INFO", "UNIT_FVER"), "00000000");

    // a VT25 whose firmware says it carries the duplex unit answers for it
    int id = zovemu_add_model("VT25", "P25");
    // Whether the unit answers depends on the firmware text, not only on the model.
    ASSERT_EQ(zovemu_set(id, "firmware", "VT25DUP 1.30"), 0);
    ASSERT_EQ(zovemu_set(id, "unit_status", "5017"), 0);
    Link vt25("P25");
    EXPECT_EQ(vt25.query("INFO", "UNIT_STATUS"), "5017");
}

TEST_F(Emulator, RecordsCommandsQueriesAndBadHeaders)
{
    int id = zovemu_add_model("VT330", "R1");
    Link link("R1");
    ASSERT_EQ(link.command("CNTRL", "OVERCOAT", "00000001"), 0);
    link.query("INFO", "MQTY");
    ASSERT_EQ(link.command("TBL_CL", ""), 0);
    ASSERT_EQ(link.command("TBL_WT", "Version", "CTAB-7"), 0);
    // A 600-byte payload is logged with its length only; short payloads are shown in full.
    ASSERT_EQ(link.command("TBL_WT", "CTRLD_UPDATE_KB", std::string(600, '\x07')), 0);
    // An unknown command is accepted on the wire, logged, and counted as a protocol error.
    ASSERT_EQ(link.command("BOGUS", "THING", "xy"), 0);
    std::string bad = header("CNTRL", "START", 0);
    bad[26] = '7'; // length field neither digits nor blanks
    ASSERT_EQ(link.send(bad), 0);

    // The query is left out of this text but counted by zovemu_log_count. The bad header is logged
    // by its command and parameter with length 0. Entries keep arrival order: 1 is the INFO query,
    // 4 the 600-byte table, 5 BOGUS and 6 the bad header.
    EXPECT_EQ(log_text(id),
              "CNTRL OVERCOAT 8 00000001\n"
              "TBL_CL  0\n"
              "TBL_WT Version 6 CTAB-7\n"
              "TBL_WT CTRLD_UPDATE_KB 600\n"
              "BOGUS THING 2 xy\n"
              "CNTRL START 0\n");
    ASSERT_EQ(zovemu_log_count(id), 7);
    zovemu_log_entry e;
    ASSERT_EQ(zovemu_log_get(id, 1, &e), 0);
    EXPECT_EQ(e.kind, ZOVEMU_LOG_QUERY);
    EXPECT_STREQ(e.command, "INFO");
    EXPECT_STREQ(e.parameter, "MQTY");
    // The entry keeps the raw 32 header bytes, and they match what header() built.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(e.header), 32), header("INFO", "MQTY", 0));
    ASSERT_EQ(zovemu_log_get(id, 4, &e), 0);
    ASSERT_NE(e.payload, nullptr);
    EXPECT_EQ(e.payload_received, 600);
    // The whole payload is kept; its last byte is the 0x07 filler.
    EXPECT_EQ(e.payload[599], 7);
    ASSERT_EQ(zovemu_log_get(id, 5, &e), 0);
    EXPECT_EQ(e.kind, ZOVEMU_LOG_UNKNOWN);
    ASSERT_EQ(zovemu_log_get(id, 6, &e), 0);
    EXPECT_EQ(e.kind, ZOVEMU_LOG_BAD);
    EXPECT_EQ(zovemu_protocol_errors(id), 2); // the unknown name and the bad header
    // the written table name is what the printer reports afterwards
    EXPECT_EQ(link.query("TBL_RD", "Version"), "CTAB-7");
    // Clearing empties this printer's log.
    zovemu_log_clear(id);
    EXPECT_EQ(zovemu_log_count(id), 0);
}

TEST_F(Emulator, HeaderAndPayloadMaySplitAnywhere)
{
    int id = zovemu_add_model("VT15", "S1");
    Link link("S1");
    // 32 + 8 + 32 bytes, sent one byte per transfer, so the emulator has to join headers and
    // payloads across any split.
    std::string stream = header("CNTRL", "CUTTER", 8) + "00000120" + header("INFO", "FVER", 0);
    for (char ch : stream) // one byte per transfer
        ASSERT_EQ(link.send(std::string(1, ch)), 0);
    std::string reply;
    ASSERT_EQ(link.read(512, reply), 0);
    zovemu_printer_config cfg;
    zovemu_get_config(id, &cfg);
    // The expected length field is written as seven zeros and one digit, so it holds for a
    // firmware text of at most nine characters.
    EXPECT_EQ(reply, std::string("0000000") + char('0' + std::strlen(cfg.firmware)) + cfg.firmware);
    EXPECT_EQ(log_text(id, 1), "CNTRL CUTTER 8 00000120\nINFO FVER 0\n");
    // a query sent while the last reply is unread is a protocol error
    ASSERT_EQ(link.send(header("INFO", "MQTY", 0)), 0);
    // The two errors are CUTTER sent outside a page and MLOT sent before the MQTY reply was read.
    ASSERT_EQ(link.send(header("INFO", "MLOT", 0)), 0);
    EXPECT_EQ(zovemu_protocol_errors(id), 2); // CUTTER outside a page, unread reply
    EXPECT_NE(std::string(zovemu_last_protocol_error(id)).find("before the last reply"), std::string::npos);
}

TEST_F(Emulator, KeepsCheckedPagesAndWritesThemAsImages)
{
    int id = zovemu_add_model("PZ270", "PZ1");
    const int w = 1408, h = 3;
    std::vector<unsigned char> y(w * h), m(w * h), c(w * h);
    // Each plane gets its own pattern, and c changes with the row, so a swapped plane or row would
    // not compare equal.
    for (int i = 0; i < w * h; i++) {
        y[i] = (unsigned char)(i % 251);
        m[i] = (unsigned char)(i % 13);
        c[i] = (unsigned char)(i / w * 50);
    }
    Link link("PZ1");
    ASSERT_EQ(link.command("CNTRL", "OVERCOAT", "00000000"), 0);
    send_page(link, "00000048", plane(w, h, 600, y), plane(w, h, 600, m), plane(w, h, 600, c), false);
    ASSERT_EQ(link.command("CNTRL", "DECURL", "01000001"), 0);
    ASSERT_EQ(link.command("CNTRL", "START"), 0);

    // Each plane is logged as 1408 x 3 pixels plus the 1088-byte header: 4224 + 1088 = 5312 bytes.
    EXPECT_EQ(log_text(id), "CNTRL OVERCOAT 8 00000000\n"
                            "IMAGE MULTICUT 8 00000048\n"
                            "IMAGE YPLANE 5312\n"
                            "IMAGE MPLANE 5312\n"
                            "IMAGE CPLANE 5312\n"
                            "CNTRL BUFFCNTRL 8 00000001\n"
                            "CNTRL DECURL 8 01000001\n"
                            "CNTRL START 0\n");
    zovemu_log_entry e;
    ASSERT_EQ(zovemu_log_get(id, 3, &e), 0);
    ASSERT_NE(e.payload, nullptr);
    // Log entry 3 is the MPLANE command. Its payload keeps the BMP header, so the pixels start at
    // byte 1088.
    EXPECT_EQ(0, std::memcmp(e.payload + 1088, m.data(), m.size()));

    ASSERT_EQ(zovemu_page_count(id), 1);
    zovemu_page p;
    ASSERT_EQ(zovemu_page_get(id, 0, &p), 0);
    // The page keeps the layout code, overcoat, decurl and buffer control sent with it. cutter is
    // empty because no CUTTER was sent.
    EXPECT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.width, w);
    EXPECT_EQ(p.height, h);
    EXPECT_EQ(p.dpi, 600);
    EXPECT_EQ(p.planes, 3);
    EXPECT_TRUE(p.started);
    EXPECT_FALSE(p.pattern);
    EXPECT_STREQ(p.multicut, "00000048");
    EXPECT_STREQ(p.overcoat, "00000000");
    EXPECT_STREQ(p.decurl, "01000001");
    EXPECT_STREQ(p.buffer_control, "00000001");
    EXPECT_STREQ(p.cutter, "");
    ASSERT_NE(p.y, nullptr);
    EXPECT_EQ(0, std::memcmp(p.y, y.data(), y.size()));
    EXPECT_EQ(0, std::memcmp(p.c, c.data(), c.size()));

    // the composed pixel at (x, row) was sent mirrored, at (w-1-x, row)
    unsigned char rgb[3];
    // zovemu_page_pixel takes x, then the row, and gives red from the cyan plane, green from
    // magenta and blue from yellow. For x 5 in row 2 of a 1408-wide page, the sent index is 2 *
    // 1408 + 1402 = 4218.
    ASSERT_EQ(zovemu_page_pixel(id, 0, 5, 2, rgb), 0);
    int sent = 2 * w + (w - 1 - 5);
    EXPECT_EQ(rgb[0], c[sent]);
    EXPECT_EQ(rgb[1], m[sent]);
    EXPECT_EQ(rgb[2], y[sent]);
    // An x equal to the width is out of range and fails with -1.
    EXPECT_EQ(zovemu_page_pixel(id, 0, w, 0, rgb), -1);

    TempDir dir;
    std::string path = dir.path + "/page.ppm";
    ASSERT_EQ(zovemu_page_write_ppm(id, 0, path.c_str()), 0);
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int fw = 0, fh = 0, maxval = 0;
    in >> magic >> fw >> fh >> maxval;
    // After the text header, get() consumes the one whitespace byte before the binary pixels.
    in.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(fw, w);
    EXPECT_EQ(fh, h);
    EXPECT_EQ(maxval, 255);
    std::vector<unsigned char> pixels(size_t(w) * h * 3);
    in.read(reinterpret_cast<char *>(pixels.data()), std::streamsize(pixels.size()));
    ASSERT_TRUE(in.good());
    // Checks the first, a middle and the last column of every row against the mirrored pixel that
    // was sent.
    for (int row = 0; row < h; row++)
        for (int x : {0, 5, w - 1}) {
            int s = row * w + (w - 1 - x);
            const unsigned char *px = &pixels[size_t(row * w + x) * 3];
            EXPECT_EQ(px[0], c[s]);
            EXPECT_EQ(px[1], m[s]);
            EXPECT_EQ(px[2], y[s]);
        }
}

TEST_F(Emulator, FlagsPagesThatBreakTheRules)
{
    int id = zovemu_add_model("VT15", "F1");
    const int w = 1920;
    // px is a 1920 x 2 plane, px3 a three-row plane and narrow a 1900 x 2 plane, one width short
    // of the transmit width.
    std::vector<unsigned char> px(w * 2, 9), px3(w * 3, 9), narrow(1900 * 2, 9);
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, std::string>> commands;
        const char *error_part;
    } cases[] = {
        {"planes out of order",
         {{"MULTICUT", "00000002"}, {"MPLANE", plane(w, 2, 300, px)}, {"YPLANE", plane(w, 2, 300, px)},
          {"CPLANE", plane(w, 2, 300, px)}},
         "order must be YPLANE, MPLANE, CPLANE"},
        {"width not the transmit width",
         {{"MULTICUT", "00000002"}, {"YPLANE", plane(1900, 2, 300, narrow)},
          {"MPLANE", plane(1900, 2, 300, narrow)}, {"CPLANE", plane(1900, 2, 300, narrow)}},
         "transmit width is 1920"},
        {"planes of different sizes",
         {{"MULTICUT", "00000002"}, {"YPLANE", plane(w, 2, 300, px)}, {"MPLANE", plane(w, 3, 300, px3)},
          {"CPLANE", plane(w, 2, 300, px)}},
         "the first plane 1920x2"},
        {"missing plane", {{"MULTICUT", "00000002"}, {"YPLANE", plane(w, 2, 300, px)},
                           {"MPLANE", plane(w, 2, 300, px)}},
         "START after 2 planes"},
        {"no layout code", {{"YPLANE", plane(w, 2, 300, px)}, {"MPLANE", plane(w, 2, 300, px)},
                            {"CPLANE", plane(w, 2, 300, px)}},
         "without MULTICUT"},
    };
    // All cases share one link. Each START records a page, so index follows the cases in order,
    // and the page with the broken header comes after them.
    Link link("F1");
    int index = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        for (const auto &cmd : k.commands)
            ASSERT_EQ(link.command("IMAGE", cmd.first, cmd.second), 0);
        ASSERT_EQ(link.command("CNTRL", "BUFFCNTRL", "00000001"), 0);
        ASSERT_EQ(link.command("CNTRL", "START"), 0);
        zovemu_page p;
        ASSERT_EQ(zovemu_page_get(id, index++, &p), 0);
        // A page that breaks a rule is still kept, with ok false and an error text that names the
        // rule.
        EXPECT_FALSE(p.ok);
        EXPECT_NE(std::string(p.error).find(k.error_part), std::string::npos) << p.error;
    }
    // a corrupted header field is named
    std::string broken = plane(w, 2, 300, px);
    // Byte 38 is the first byte of the horizontal resolution field, which the emulator checks.
    broken[38] = 0x11;
    send_page(link, "00000002", broken, plane(w, 2, 300, px), plane(w, 2, 300, px));
    zovemu_page p;
    ASSERT_EQ(zovemu_page_get(id, index, &p), 0);
    EXPECT_NE(std::string(p.error).find("YPLANE horizontal resolution"), std::string::npos) << p.error;
}

TEST_F(Emulator, SimulatesPrintingAfterStart)
{
    int id = zovemu_add_model("VT15", "PR1");
    // 60 seconds keeps each page printing until zovemu_finish_printing ends it.
    ASSERT_EQ(zovemu_set(id, "print_ms", "60000"), 0);
    ASSERT_EQ(zovemu_set(id, "free_buffers", "2"), 0);
    ASSERT_EQ(zovemu_set(id, "media_quantity", "50"), 0);
    const int w = 1920;
    std::vector<unsigned char> px(w * 2, 128);
    std::string pl = plane(w, 2, 300, px);
    // two 6x4 prints cut from a page of their length
    const std::string two = plane(w, 2498, 300, std::vector<unsigned char>(size_t(w) * 2498, 128));
    Link link("PR1");
    EXPECT_EQ(link.query("STATUS", ""), "00000");
    send_page(link, "00000012", two, two, two); // two prints on one page
    EXPECT_TRUE(zovemu_is_printing(id));
    EXPECT_EQ(link.query("STATUS", ""), "00001");
    // The printing page holds one of the two buffers. Replies read "FB:" plus the count and "MQTY"
    // plus four digits.
    EXPECT_EQ(link.query("INFO", "FREE_PBUFFER"), "FB:1");
    EXPECT_EQ(link.query("INFO", "MQTY"), "MQTY0048");
    send_page(link, "00000002", pl, pl, pl);
    EXPECT_EQ(link.query("INFO", "FREE_PBUFFER"), "FB:0");
    EXPECT_EQ(link.query("INFO", "MQTY"), "MQTY0047");
    // a third page with no buffer free is kept but flagged
    send_page(link, "00000002", pl, pl, pl);
    zovemu_page p;
    // The third page is still kept, as index 2, with its error.
    ASSERT_EQ(zovemu_page_get(id, 2, &p), 0);
    EXPECT_NE(std::string(p.error).find("no free print buffer"), std::string::npos) << p.error;

    // Finishing frees both buffers and sets the status back to 0.
    zovemu_finish_printing(id);
    EXPECT_EQ(link.query("STATUS", ""), "00000");
    EXPECT_EQ(link.query("INFO", "FREE_PBUFFER"), "FB:2");

    // a short print time ends by itself (long enough to be seen printing
    // first, also on a busy machine)
    ASSERT_EQ(zovemu_set(id, "print_ms", "2000"), 0);
    send_page(link, "00000002", pl, pl, pl);
    // The status is 1 right after START because the 2 seconds have not passed yet.
    EXPECT_EQ(zovemu_current_status(id), 1);
    waitNotPrinting(id);
    EXPECT_EQ(zovemu_current_status(id), 0);
}

// The printer counts the prints it cuts from a page by the page itself:
// whole prints of its layout's length in the planes' image, at the page's
// vertical resolution; the bleed makes a page a little longer than its
// prints. A duplex side's digit cuts as the layout it stands for, a page
// shorter than its layout's prints still takes a sheet, and a layout the
// printer does not know cuts one print.
TEST_F(Emulator, CountsThePrintsCutFromThePageItReceived)
{
    struct Row {
        const char *model, *code;
        int height, dpi, prints;
    } rows[] = {
        {"VT15", "00000012", 2498, 300, 2},  // 6x4 prints, a 6x8-long page
        {"VT15", "00000012", 4996, 600, 2},
        {"VT15", "00000012", 1240, 300, 1},  // one print's length
        {"VT15", "00000004", 2436, 300, 1},  // 6x8
        {"VT15", "00000003", 2138, 300, 1},  // 5x7
        {"VT15", "00000022", 2176, 300, 2},  // 5x3.5 prints
        {"VT15", "00000002", 2, 300, 1},     // shorter than a print
        {"VT15", "00000099", 2498, 300, 1},  // a layout the printer does not know
        {"VT25", "00000020", 3768, 300, 3},  // 8x4 prints
        {"VT25", "00000020", 7536, 600, 3},
        {"VT25", "00000007", 3636, 300, 1},  // 8x12
        {"VT25D", "00000113", 2502, 300, 2}, // 8x4 prints on a cut sheet
        {"VT25D", "00000213", 2502, 300, 2}, // its front side
        {"VT25D", "00000313", 2502, 300, 2}, // its back side
        {"VT25D", "00000213", 1236, 300, 1},
        {"VT450", "00000035", 3598, 300, 2}, // A5 prints
        {"VT450", "00000041", 3544, 300, 1}, // A4
        {"PZ270", "00000048", 1836, 300, 1}, // 4x6
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.model) + " " + row.code + " " + std::to_string(row.height) + " at " +
                     std::to_string(row.dpi));
        // Each row starts from an empty emulator, so the counters and page index 0 belong to that
        // row alone.
        zovemu_reset();
        const int id = zovemu_add_model(row.model, "CP1");
        ASSERT_EQ(zovemu_set(id, "counter_life", "500"), 0);
        ASSERT_EQ(zovemu_set(id, "media_quantity", "40"), 0);
        // The plane has the model's transmit width, so only the height and dpi change the count.
        const int w = zovemu_transmit_width(row.model);
        const std::string pl =
            plane(w, row.height, row.dpi, std::vector<unsigned char>(size_t(w) * size_t(row.height), 60));
        {
            // The link has its own scope so it is closed before the page check and the next reset.
            Link link("CP1");
            send_page(link, row.code, pl, pl, pl);
            char text[16];
            // Counter replies read "LC" plus eight digits and media replies "MQTY" plus four. Both
            // move by the row's prints: 2 prints give "LC00000502" and "MQTY0038".
            std::snprintf(text, sizeof text, "LC%08d", 500 + row.prints);
            EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), text);
            std::snprintf(text, sizeof text, "MQTY%04d", 40 - row.prints);
            EXPECT_EQ(link.query("INFO", "MQTY"), text);
        }
        zovemu_page p;
        ASSERT_EQ(zovemu_page_get(id, 0, &p), 0);
        EXPECT_TRUE(p.ok) << p.error;
    }
}

// With count_at_end the life counter grows when a page has printed: while
// it prints, the counter does not hold it yet.
TEST_F(Emulator, TheLifeCounterMayGrowWhenThePageEnds)
{
    int id = zovemu_add_model("VT15", "PE1");
    ASSERT_EQ(zovemu_set(id, "counter_life", "100"), 0);
    ASSERT_EQ(zovemu_set(id, "count_at_end", "1"), 0);
    ASSERT_EQ(zovemu_set(id, "print_ms", "60000"), 0);
    const int w = 1920;
    std::vector<unsigned char> px(w * 2, 90);
    std::string pl = plane(w, 2, 300, px);
    const std::string two = plane(w, 2498, 300, std::vector<unsigned char>(size_t(w) * 2498, 90));
    Link link("PE1");
    // Both pages are sent while the first one still prints: 2 prints, then 1.
    send_page(link, "00000012", two, two, two); // two prints
    send_page(link, "00000002", pl, pl, pl);
    EXPECT_EQ(link.query("STATUS", ""), "00001");
    // With count_at_end neither page is counted yet, neither in the reply nor in the stored
    // config.
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000100");
    zovemu_printer_config cfg;
    ASSERT_EQ(zovemu_get_config(id, &cfg), 0);
    EXPECT_EQ(cfg.counter_life, 100);
    // Finishing ends both pages: 100 + 2 + 1 = 103.
    zovemu_finish_printing(id);
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000103");

    // a page whose print time runs out is counted then
    ASSERT_EQ(zovemu_set(id, "print_ms", "2000"), 0);
    // The 2-second page is not counted while it prints, so the reply stays at 103.
    send_page(link, "00000002", pl, pl, pl);
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000103");
    waitNotPrinting(id);
    EXPECT_EQ(zovemu_current_status(id), 0);
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000104");

    // without it, at START
    ASSERT_EQ(zovemu_set(id, "count_at_end", "0"), 0);
    // Without count_at_end the counter reaches 105 right after START, without waiting for the page
    // to end.
    ASSERT_EQ(zovemu_set(id, "print_ms", "60000"), 0);
    send_page(link, "00000002", pl, pl, pl);
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000105");
    EXPECT_EQ(zovemu_protocol_errors(id), 0) << zovemu_last_protocol_error(id);
}

// With ends_after_counter a page whose time is up is done only right after
// a life-counter reply: the status says printing until then, that reply
// still has the counter from before the page's end, and the status and
// buffers after it say the page is done.
TEST_F(Emulator, APageEndsRightAfterACounterReply)
{
    int id = zovemu_add_model("VT15", "PC1");
    ASSERT_EQ(zovemu_set(id, "counter_life", "100"), 0);
    ASSERT_EQ(zovemu_set(id, "count_at_end", "1"), 0);
    // 1 ms of print time is over by the first query, which follows a 20 ms sleep.
    ASSERT_EQ(zovemu_set(id, "print_ms", "1"), 0);
    ASSERT_EQ(zovemu_set(id, "ends_after_counter", "1"), 0);
    const int w = 1920;
    std::vector<unsigned char> px(w * 2, 90);
    std::string pl = plane(w, 2, 300, px);
    Link link("PC1");
    send_page(link, "00000002", pl, pl, pl);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(link.query("STATUS", ""), "00001");
    EXPECT_EQ(link.query("INFO", "FREE_PBUFFER"), "FB:1");
    // This reply still holds 100. The page ends right after it, so the next status and buffer
    // replies show it done and the next counter reply has 101.
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000100");
    EXPECT_EQ(link.query("STATUS", ""), "00000");
    EXPECT_EQ(link.query("INFO", "FREE_PBUFFER"), "FB:2");
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000101");
    EXPECT_EQ(zovemu_protocol_errors(id), 0) << zovemu_last_protocol_error(id);
}

// A printer whose cable is pulled keeps the page it was taking: put back,
// the page's START finishes it. Switched off and on, the page is gone and
// every buffer is free again; meanwhile the planes hold a buffer.
TEST_F(Emulator, AnUnpluggedPrinterKeepsItsPlanesASwitchedOffOneDoesNot)
{
    int id = zovemu_add_model("VT15", "UP1");
    const int w = 1920;
    std::vector<unsigned char> px(w * 2, 90);
    std::string pl = plane(w, 2, 300, px);
    {
        Link link("UP1");
        // No START yet: the planes hold one of the two buffers.
        send_page(link, "00000002", pl, pl, pl, false);
        EXPECT_EQ(link.query("INFO", "FREE_PBUFFER"), "FB:1");
        ASSERT_EQ(zovemu_set(id, "unplugged", "1"), 0);
        EXPECT_EQ(zovemu_is_present(id), 0);
        // While the printer is unplugged, commands fail and no new link can find it.
        EXPECT_NE(link.command("CNTRL", "START"), 0); // the cable is out
    }
    {
        Link gone("UP1");
        EXPECT_EQ(gone.handle, nullptr);
    }
    ASSERT_EQ(zovemu_set(id, "unplugged", "0"), 0);
    {
        Link link("UP1");
        // A START after plugging back in finishes the page held from before, and no new page is
        // recorded.
        ASSERT_EQ(link.command("CNTRL", "START"), 0);
        ASSERT_EQ(zovemu_page_count(id), 1);
        zovemu_page page;
        ASSERT_EQ(zovemu_page_get(id, 0, &page), 0);
        EXPECT_TRUE(page.ok && page.started) << page.error;

        // A second page without START holds a buffer again.
        send_page(link, "00000002", pl, pl, pl, false);
        EXPECT_EQ(link.query("INFO", "FREE_PBUFFER"), "FB:1");
    }
    // Switching off and on drops the held page and frees both buffers. The page stays in the list,
    // never started, as index 1.
    ASSERT_EQ(zovemu_set(id, "switched_off", "1"), 0);
    EXPECT_EQ(zovemu_is_present(id), 0);
    ASSERT_EQ(zovemu_set(id, "switched_off", "0"), 0);
    Link link("UP1");
    EXPECT_EQ(link.query("INFO", "FREE_PBUFFER"), "FB:2");
    send_page(link, "00000002", pl, pl, pl);
    EXPECT_EQ(zovemu_protocol_errors(id), 0) << zovemu_last_protocol_error(id);
    // Three pages: the one started after plugging back in, the one dropped by switching off, and
    // the last one.
    ASSERT_EQ(zovemu_page_count(id), 3);
    zovemu_page page;
    ASSERT_EQ(zovemu_page_get(id, 1, &page), 0);
    EXPECT_FALSE(page.started);
    ASSERT_EQ(zovemu_page_get(id, 2, &page), 0);
    EXPECT_TRUE(page.ok && page.started) << page.error;
}

// A printer that shows a START only a moment later: idle, its counter as
// before, then printing with the page counted. A print of its own raises
// the counter with no page.
TEST_F(Emulator, AStartMayShowLateAndTheCounterMayRiseWithoutAPage)
{
    int id = zovemu_add_model("VT15", "SL1");
    ASSERT_EQ(zovemu_set(id, "counter_life", "100"), 0);
    // The START shows only after this many ms. Until then the status is idle and the counter is
    // unchanged.
    ASSERT_EQ(zovemu_set(id, "start_shows_ms", "60000"), 0);
    const int w = 1920;
    std::vector<unsigned char> px(w * 2, 90);
    std::string pl = plane(w, 2, 300, px);
    Link link("SL1");
    send_page(link, "00000002", pl, pl, pl);
    EXPECT_EQ(link.query("STATUS", ""), "00000");
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000100");
    // Finishing a page whose START has not shown yet still counts it.
    zovemu_finish_printing(id);
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000101");

    // shown after its time
    ASSERT_EQ(zovemu_set(id, "start_shows_ms", "150"), 0);
    ASSERT_EQ(zovemu_set(id, "print_ms", "60000"), 0);
    send_page(link, "00000002", pl, pl, pl);
    EXPECT_EQ(link.query("STATUS", ""), "00000");
    // Polls up to 12000 times at 5 ms each, 60 seconds in all, for the late START to show.
    for (int i = 0; i < 12000 && zovemu_current_status(id) != 1; i++)
        usleep(5000);
    EXPECT_EQ(link.query("STATUS", ""), "00001");
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000102");
    zovemu_finish_printing(id);

    // own_prints adds to the counter without any page: 102 + 3 = 105.
    ASSERT_EQ(zovemu_set(id, "own_prints", "3"), 0);
    EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00000105");
    EXPECT_EQ(zovemu_page_count(id), 2);
    EXPECT_EQ(zovemu_protocol_errors(id), 0) << zovemu_last_protocol_error(id);
}

TEST_F(Emulator, PartialMatteSendsPatternPageFirst)
{
    int id = zovemu_add_model("VT25", "PM1");
    ASSERT_EQ(zovemu_set(id, "media_quantity", "10"), 0);
    const int w = 2560;
    std::vector<unsigned char> px(w * 2, 1);
    std::string pl = plane(w, 2, 300, px);
    Link link("PM1");
    // Overcoat "00000121" makes the emulator record a pattern page.
    ASSERT_EQ(link.command("CNTRL", "OVERCOAT", "00000121"), 0);
    send_page(link, "00000010", pl, pl, pl);
    send_page(link, "00000010", pl, pl, pl);
    // The first page sent is recorded as the pattern page and the second as the print. Only the
    // print takes media, so 10 becomes 9.
    ASSERT_EQ(zovemu_page_count(id), 2);
    zovemu_page p;
    zovemu_page_get(id, 0, &p);
    EXPECT_TRUE(p.pattern);
    EXPECT_TRUE(p.ok) << p.error;
    zovemu_page_get(id, 1, &p);
    EXPECT_FALSE(p.pattern);
    EXPECT_STREQ(p.overcoat, "00000121");
    zovemu_printer_config cfg;
    zovemu_get_config(id, &cfg);
    EXPECT_EQ(cfg.media_quantity, 9); // one print, not two

    // only the newest pages keep their plane bytes
    zovemu_keep_pages(1);
    // With one page kept, older pages lose their plane bytes and their log entries lose their
    // payloads. Writing such a page as an image returns -1.
    zovemu_page_get(id, 0, &p);
    EXPECT_EQ(p.y, nullptr);
    EXPECT_EQ(zovemu_page_write_ppm(id, 0, "/nonexistent/x.ppm"), -1);
    zovemu_page_get(id, 1, &p);
    EXPECT_NE(p.y, nullptr);
    zovemu_log_entry e;
    ASSERT_EQ(zovemu_log_get(id, 2, &e), 0);
    EXPECT_STREQ(e.parameter, "YPLANE");
    EXPECT_EQ(e.payload, nullptr);
}

TEST_F(Emulator, FirmwareFlashRestartsThePrinter)
{
    int id = zovemu_add_model("VT450", "FW1");
    // Set before the flash: the firmware reported after the restart, how many device lists the
    // printer is missing from, and the status it shows for how many polls once it is back.
    ASSERT_EQ(zovemu_set(id, "next_firmware", "VT450 2.00"), 0);
    ASSERT_EQ(zovemu_set(id, "restart_list_calls", "2"), 0);
    ASSERT_EQ(zovemu_set(id, "restart_status", "1000"), 0);
    ASSERT_EQ(zovemu_set(id, "restart_status_polls", "1"), 0);
    libusb_device **list = nullptr;
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 1);
    // The printer's address now, to compare with the one it gets after the restart.
    uint8_t old_address = libusb_get_device_address(list[0]);
    libusb_free_device_list(list, 1);

    std::string image(3000, '\0');
    // Filler bytes, only compared back.
    for (size_t i = 0; i < image.size(); i++)
        image[i] = char(i * 7);
    Link link("FW1");
    ASSERT_EQ(link.command("FW_UPD", "FLASH_REWRITE"), 0);
    ASSERT_EQ(link.command("FW_UPD", "FLASH_PROGRAM", image), 0);
    // FLASH_PROGRAM after FLASH_REWRITE counts as one flash, and the image is kept as it was
    // received.
    EXPECT_EQ(zovemu_flash_count(id), 1);
    const unsigned char *bytes = nullptr;
    size_t length = 0;
    ASSERT_EQ(zovemu_firmware_image(id, &bytes, &length), 0);
    ASSERT_EQ(length, image.size());
    EXPECT_EQ(0, std::memcmp(bytes, image.data(), length));
    EXPECT_EQ(zovemu_protocol_errors(id), 0) << zovemu_last_protocol_error(id);

    // the old connection is gone; closing it is still clean
    EXPECT_EQ(link.command("INFO", "FVER"), LIBUSB_ERROR_NO_DEVICE);
    // Closing the dead handle must still release everything, or TearDown fails.
    link.close();

    // The printer is missing from the next two device lists, as restart_list_calls says, and is
    // back in the third at a new address.
    for (int call = 0; call < 2; call++) {
        EXPECT_FALSE(zovemu_is_present(id));
        ASSERT_EQ(libusb_get_device_list(nullptr, &list), 0);
        libusb_free_device_list(list, 1);
    }
    EXPECT_TRUE(zovemu_is_present(id));
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 1);
    EXPECT_NE(libusb_get_device_address(list[0]), old_address);
    libusb_free_device_list(list, 1);
    Link again("FW1");
    // restart_status shows for one poll, as "01000", and then the printer is idle.
    EXPECT_EQ(again.query("STATUS", ""), "01000");
    EXPECT_EQ(again.query("STATUS", ""), "00000");
    EXPECT_EQ(again.query("INFO", "FVER"), "VT450 2.00");
}

TEST_F(Emulator, FlashProgramWithoutRewriteIsAProtocolError)
{
    int id = zovemu_add_model("VT15", "FW2");
    Link link("FW2");
    // The command is accepted on the wire and counted as one protocol error.
    ASSERT_EQ(link.command("FW_UPD", "FLASH_PROGRAM", "abc"), 0);
    EXPECT_EQ(zovemu_protocol_errors(id), 1);
}

TEST_F(Emulator, InjectsFailuresOfCalls)
{
    int id = zovemu_add_model("VT15", "I1");
    libusb_device **list = nullptr;
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 1);
    libusb_device_handle *h = nullptr;

    // the second open fails, once
    ASSERT_EQ(zovemu_fail_call(id, ZOVEMU_CALL_OPEN, 2, LIBUSB_ERROR_ACCESS, 1), 0);
    // zovemu_fail_call takes which call of a kind fails, counted from now, the error, and how many
    // times it fails, -1 for every time. Here only the second open fails; a failed open leaves the
    // handle null, and the next open succeeds.
    ASSERT_EQ(libusb_open(list[0], &h), 0);
    libusb_close(h);
    EXPECT_EQ(libusb_open(list[0], &h), LIBUSB_ERROR_ACCESS);
    EXPECT_EQ(h, nullptr);
    ASSERT_EQ(libusb_open(list[0], &h), 0);

    // every claim fails until cleared
    ASSERT_EQ(zovemu_fail_call(id, ZOVEMU_CALL_CLAIM_INTERFACE, 1, LIBUSB_ERROR_IO, -1), 0);
    // Every claim fails until zovemu_clear_failures removes the injection.
    EXPECT_EQ(libusb_claim_interface(h, 0), LIBUSB_ERROR_IO);
    EXPECT_EQ(libusb_claim_interface(h, 0), LIBUSB_ERROR_IO);
    zovemu_clear_failures(id);
    EXPECT_EQ(libusb_claim_interface(h, 0), 0);

    // the third call of any kind from now
    int before = zovemu_call_count(id, ZOVEMU_CALL_ANY);
    // Calls of any kind count: get_configuration is the first, get_device_descriptor the second,
    // and get_config_descriptor the third, which fails and leaves config null. The failed call is
    // counted too.
    ASSERT_EQ(zovemu_fail_call(id, ZOVEMU_CALL_ANY, 3, LIBUSB_ERROR_PIPE, 1), 0);
    int value;
    EXPECT_EQ(libusb_get_configuration(h, &value), 0);
    libusb_device_descriptor desc;
    EXPECT_EQ(libusb_get_device_descriptor(list[0], &desc), 0);
    libusb_config_descriptor *config = nullptr;
    EXPECT_EQ(libusb_get_config_descriptor(list[0], 0, &config), LIBUSB_ERROR_PIPE);
    EXPECT_EQ(config, nullptr);
    EXPECT_EQ(zovemu_call_count(id, ZOVEMU_CALL_ANY), before + 3);
    EXPECT_EQ(zovemu_call_count(id, ZOVEMU_CALL_GET_CONFIG_DESCRIPTOR), 1);

    // releasing fails but closing still frees the interface
    ASSERT_EQ(zovemu_fail_call(id, ZOVEMU_CALL_RELEASE_INTERFACE, 1, LIBUSB_ERROR_IO, 1), 0);
    // A failed release leaves the interface claimed; libusb_close releases it anyway.
    EXPECT_EQ(libusb_release_interface(h, 0), LIBUSB_ERROR_IO);
    EXPECT_EQ(zovemu_claimed_interfaces(id), 1);
    libusb_close(h);
    EXPECT_EQ(zovemu_claimed_interfaces(id), 0);
    libusb_free_device_list(list, 1);
}

TEST_F(Emulator, InjectsFailuresAtNamedCommands)
{
    int id = zovemu_add_model("VT15", "I2");
    const int w = 1920;
    std::vector<unsigned char> px(w * 2, 3);
    std::string pl = plane(w, 2, 300, px);
    Link link("I2");

    // the header of the second MPLANE does not get through
    ASSERT_EQ(zovemu_fail_command(id, "IMAGE", "MPLANE", 2, ZOVEMU_AT_HEADER, LIBUSB_ERROR_IO), 0);
    // zovemu_fail_command counts matching commands from now. This page's MPLANE is the first and
    // goes through; the next page's MPLANE header is the second and fails.
    send_page(link, "00000002", pl, pl, pl);
    ASSERT_EQ(link.command("IMAGE", "MULTICUT", "00000002"), 0);
    ASSERT_EQ(link.command("IMAGE", "YPLANE", pl), 0);
    // The failed header is not taken: page 1 keeps only its YPLANE, and the log marks the MPLANE
    // of 1920 x 2 + 1088 = 4928 bytes as failed.
    EXPECT_EQ(link.command("IMAGE", "MPLANE", pl), LIBUSB_ERROR_IO);
    zovemu_page p;
    ASSERT_EQ(zovemu_page_get(id, 1, &p), 0);
    EXPECT_EQ(p.planes, 1);
    std::string text = log_text(id);
    EXPECT_NE(text.find("IMAGE MPLANE 4928 [failed]"), std::string::npos) << text;
    // the stream is still in step: the retried header goes through
    ASSERT_EQ(link.command("IMAGE", "MPLANE", pl), 0);
    // The retry becomes the second plane, so the stream was not left in the middle of a command.
    ASSERT_EQ(zovemu_page_get(id, 1, &p), 0);
    EXPECT_EQ(p.planes, 2);

    // the payload of the next CUTTER fails at its first transfer
    ASSERT_EQ(zovemu_fail_command(id, "CNTRL", "CUTTER", 1, ZOVEMU_AT_PAYLOAD, LIBUSB_ERROR_TIMEOUT), 0);
    // The header goes through and the first payload transfer times out; sending the payload again
    // succeeds.
    ASSERT_EQ(link.send(header("CNTRL", "CUTTER", 8)), 0);
    EXPECT_EQ(link.send("00000120"), LIBUSB_ERROR_TIMEOUT);
    ASSERT_EQ(link.send("00000120"), 0);

    // the reply of any INFO query fails
    ASSERT_EQ(zovemu_fail_command(id, "INFO", nullptr, 1, ZOVEMU_AT_REPLY, LIBUSB_ERROR_OVERFLOW), 0);
    // A null parameter matches every INFO query. Reading the reply fails with
    // LIBUSB_ERROR_OVERFLOW.
    ASSERT_EQ(link.send(header("INFO", "MQTY", 0)), 0);
    std::string reply;
    EXPECT_EQ(link.read(8, reply), LIBUSB_ERROR_OVERFLOW);
    // A later query gets a normal reply. Only the first page got a START, so one print has come
    // off.
    EXPECT_EQ(link.query("INFO", "MQTY"), "MQTY0299"); // one page printed
}

// START reaches the printer and runs, and the sender hears of a failure
// with no byte moved: by injection, and by the scenario key.
TEST_F(Emulator, AStartThatArrivesMayReportAFailure)
{
    int id = zovemu_add_model("VT15", "I3");
    const int w = 1920;
    std::vector<unsigned char> px(w * 2, 3);
    std::string pl = plane(w, 2, 300, px);
    Link link("I3");
    zovemu_printer_config config;
    ASSERT_EQ(zovemu_get_config(id, &config), 0);
    const int life = config.counter_life;

    // ZOVEMU_AFTER_HEADER lets the START header reach the printer and run before the sender gets
    // the error.
    ASSERT_EQ(zovemu_fail_command(id, "CNTRL", "START", 1, ZOVEMU_AFTER_HEADER, LIBUSB_ERROR_TIMEOUT), 0);
    send_page(link, "00000002", pl, pl, pl, false);
    EXPECT_EQ(link.send(header("CNTRL", "START", 0)), LIBUSB_ERROR_TIMEOUT);
    zovemu_page p;
    ASSERT_EQ(zovemu_page_get(id, 0, &p), 0);
    // The page is started and counted even though the sender saw a time-out.
    EXPECT_EQ(p.started, 1);
    ASSERT_EQ(zovemu_get_config(id, &config), 0);
    EXPECT_EQ(config.counter_life, life + 1);

    // The second START of the printer, by the key.
    ASSERT_EQ(zovemu_set(id, "start_error", "2"), 0);
    // start_error picks the printer's nth START. The first was the injected one above, so this one
    // is the second.
    send_page(link, "00000002", pl, pl, pl, false);
    EXPECT_EQ(link.send(header("CNTRL", "START", 0)), LIBUSB_ERROR_TIMEOUT);
    ASSERT_EQ(zovemu_page_get(id, 1, &p), 0);
    EXPECT_EQ(p.started, 1);
    std::string text = log_text(id);
    // Both ways mark the START as failed in the log, and neither counts as a protocol error.
    EXPECT_NE(text.find("CNTRL START 0 [failed]"), std::string::npos) << text;
    EXPECT_EQ(zovemu_protocol_errors(id), 0);
}

// A transfer may report an error after its data moved, with the count of
// what moved: all of it (a late time-out, a stall after the data) or a part.
TEST_F(Emulator, ATransferMayReportAnErrorAfterItsBytesMoved)
{
    int id = zovemu_add_model("VT15", "I4");
    const int w = 1920;
    std::vector<unsigned char> px(w * 2, 3);
    std::string pl = plane(w, 2, 300, px);
    Link link("I4");
    // Transfers are made directly so that the moved count and the error of a single transfer can
    // be seen; Link::send hides both.
    auto transfer = [&link](unsigned char endpoint, std::string &bytes, int *moved) {
        return libusb_bulk_transfer(link.handle, endpoint, reinterpret_cast<unsigned char *>(&bytes[0]),
                                    int(bytes.size()), moved, 20000);
    };

    // START by command: it runs, and its transfer reports all 32 bytes moved.
    ASSERT_EQ(zovemu_fail_command(id, "CNTRL", "START", 1, ZOVEMU_AFTER_SENT, LIBUSB_ERROR_PIPE), 0);
    // ZOVEMU_AFTER_SENT moves all 32 header bytes before reporting the error.
    send_page(link, "00000002", pl, pl, pl, false);
    std::string start = header("CNTRL", "START", 0);
    int moved = -1;
    EXPECT_EQ(transfer(0x02, start, &moved), LIBUSB_ERROR_PIPE);
    EXPECT_EQ(moved, 32);
    zovemu_page p;
    ASSERT_EQ(zovemu_page_get(id, 0, &p), 0);
    EXPECT_EQ(p.started, 1);

    // The second OUT transfer from now moves all its bytes and fails; the
    // third moves 10 of 32 and fails, and only those 10 reach the printer.
    // (Each injection counts from when it was made.)
    ASSERT_EQ(zovemu_transfer_error(id, ZOVEMU_OUT, 2, -1, LIBUSB_ERROR_TIMEOUT), 0);
    // The fourth argument is how many bytes move: -1 for all of them, 10 for ten.
    ASSERT_EQ(zovemu_transfer_error(id, ZOVEMU_OUT, 3, 10, LIBUSB_ERROR_IO), 0);
    std::string overcoat = header("CNTRL", "OVERCOAT", 8) + "00000002";
    // The 40 bytes go in two transfers of 20. The first is the first OUT transfer and succeeds.
    // The second moves all 20 and then reports the time-out, so OVERCOAT is logged with its
    // payload.
    std::string first = overcoat.substr(0, 20), rest = overcoat.substr(20);
    moved = -1;
    EXPECT_EQ(transfer(0x02, first, &moved), 0);
    EXPECT_EQ(moved, 20);
    moved = -1;
    EXPECT_EQ(transfer(0x02, rest, &moved), LIBUSB_ERROR_TIMEOUT);
    EXPECT_EQ(moved, 20);
    std::string fver = header("INFO", "FVER", 0);
    moved = -1;
    // The third transfer moves 10 of the 32 header bytes, too few for INFO FVER to be logged yet.
    EXPECT_EQ(transfer(0x02, fver, &moved), LIBUSB_ERROR_IO);
    EXPECT_EQ(moved, 10);
    EXPECT_NE(log_text(id).find("CNTRL OVERCOAT 8 00000002"), std::string::npos);
    EXPECT_EQ(log_text(id, 1).find("INFO FVER"), std::string::npos);

    // IN: the reply's bytes come with the error, the rest stays to be read.
    ASSERT_EQ(link.send(fver.substr(10)), 0); // the rest of the cut header
    // The remaining 22 bytes complete the header, and the query is logged.
    EXPECT_NE(log_text(id, 1).find("INFO FVER"), std::string::npos);
    // On IN, the 8-byte length field arrives together with the time-out. The body waits for the
    // next read, so the stream stays in step.
    ASSERT_EQ(zovemu_transfer_error(id, ZOVEMU_IN, 1, -1, LIBUSB_ERROR_TIMEOUT), 0);
    std::string size(8, '\0');
    moved = -1;
    EXPECT_EQ(transfer(0x81, size, &moved), LIBUSB_ERROR_TIMEOUT);
    EXPECT_EQ(moved, 8);
    std::string body;
    EXPECT_EQ(link.read(std::stoi(size), body), 0);
    EXPECT_EQ(int(body.size()), std::stoi(size));
    EXPECT_EQ(zovemu_protocol_errors(id), 0) << zovemu_last_protocol_error(id);

    // A moved count below -1 and an error of 0 are both refused with -1.
    EXPECT_EQ(zovemu_transfer_error(id, ZOVEMU_OUT, 1, -2, LIBUSB_ERROR_IO), -1);
    EXPECT_EQ(zovemu_transfer_error(id, ZOVEMU_OUT, 1, -1, 0), -1);
}

// The life counter outlives the program in the output folder.
TEST_F(Emulator, TheLifeCounterIsKeptInTheOutputFolder)
{
    TempDir dir;
    std::string out = dir.path + "/out";
    ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
    // The counter file is named after the USB serial plus ".counter" and holds the number as text.
    std::ofstream(out + "/LIFE-1.counter") << "4321\n";
    // Reset first, then the output folder, then the printer: the counter is read when the printer
    // is added, so the folder must be set by then.
    zovemu_reset();
    zovemu_set_output_dir(out.c_str());
    const int id = zovemu_add_model("VT15", "LIFE-1");
    std::vector<unsigned char> px(1920 * 2, 120);
    std::string pl = plane(1920, 2, 300, px);
    {
        Link link("LIFE-1");
        EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00004321");
        send_page(link, "00000002", pl, pl, pl);
        EXPECT_EQ(link.query("MNT_RD", "COUNTER_LIFE"), "LC00004322");
    }
    // After the link is closed, the file holds 4322, the counter after one page.
    std::ifstream kept(out + "/LIFE-1.counter");
    int value = 0;
    kept >> value;
    EXPECT_EQ(value, 4322);
    (void)id;
    // Clearing the folder keeps later tests from writing into this one, which TempDir deletes.
    zovemu_set_output_dir(nullptr);
}

TEST_F(Emulator, ShortTransfers)
{
    int id = zovemu_add_model("VT15", "SH1");
    Link link("SH1");
    // The second IN transfer moves at most 3 bytes and reports success. The length field arrives
    // whole; the body is cut to "LOT" and its remaining bytes are lost.
    ASSERT_EQ(zovemu_short_transfer(id, ZOVEMU_IN, 2, 3), 0);
    ASSERT_EQ(link.send(header("INFO", "MLOT", 0)), 0);
    std::string part;
    ASSERT_EQ(link.read(8, part), 0);
    EXPECT_EQ(part.size(), 8u);
    ASSERT_EQ(link.read(8, part), 0);
    EXPECT_EQ(part, "LOT"); // cut to three bytes, the rest is lost
    // The next query comes back whole, so the cut reply left no bytes behind.
    EXPECT_EQ(link.query("INFO", "SERIAL_NUMBER"), "SH1");

    // The first OUT transfer moves 10 of its 32 bytes and reports success. The sender resends the
    // rest, and the command is logged once, when it is complete.
    ASSERT_EQ(zovemu_short_transfer(id, ZOVEMU_OUT, 1, 10), 0);
    std::string h = header("CNTRL", "OVERCOAT", 8);
    int moved = -1;
    ASSERT_EQ(libusb_bulk_transfer(link.handle, 0x02, reinterpret_cast<unsigned char *>(&h[0]), 32,
                                   &moved, 1000),
              0);
    EXPECT_EQ(moved, 10);
    ASSERT_EQ(link.send(h.substr(10) + "00000001"), 0);
    EXPECT_EQ(log_text(id), "CNTRL OVERCOAT 8 00000001\n");
}

TEST_F(Emulator, BusyInterfaceAndKernelDriver)
{
    zovemu_printer_config cfg;
    zovemu_config_init(&cfg, 0x1452, 0x8B01);
    std::snprintf(cfg.serial, sizeof cfg.serial, "K1");
    std::snprintf(cfg.usb_serial, sizeof cfg.usb_serial, "K1");
    // kernel_driver makes interface 0 appear bound to a kernel driver.
    cfg.kernel_driver = 1;
    int id = zovemu_add_printer(&cfg);
    libusb_device **list = nullptr;
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 1);
    libusb_device_handle *h = nullptr;
    ASSERT_EQ(libusb_open(list[0], &h), 0);
    EXPECT_EQ(libusb_kernel_driver_active(h, 0), 1);
    // While the driver is bound, set_configuration and claim report LIBUSB_ERROR_BUSY. Auto-detach
    // lets the claim through, and the driver is attached again on release.
    EXPECT_EQ(libusb_set_configuration(h, 1), LIBUSB_ERROR_BUSY);
    EXPECT_EQ(libusb_claim_interface(h, 0), LIBUSB_ERROR_BUSY);
    ASSERT_EQ(libusb_set_auto_detach_kernel_driver(h, 1), 0);
    ASSERT_EQ(libusb_claim_interface(h, 0), 0);
    EXPECT_EQ(libusb_kernel_driver_active(h, 0), 0);
    // a second handle cannot claim what the first holds
    libusb_device_handle *h2 = nullptr;
    ASSERT_EQ(libusb_open(list[0], &h2), 0);
    // One handle's claim blocks the other handle, while both count as open handles.
    EXPECT_EQ(libusb_claim_interface(h2, 0), LIBUSB_ERROR_BUSY);
    EXPECT_EQ(zovemu_open_handles(id), 2);
    EXPECT_EQ(zovemu_claimed_interfaces(id), 1);
    ASSERT_EQ(libusb_release_interface(h, 0), 0);
    EXPECT_EQ(libusb_kernel_driver_active(h, 0), 1); // given back on release
    libusb_close(h2);
    libusb_close(h);

    ASSERT_EQ(zovemu_set(id, "kernel_driver", "0"), 0);
    // busy makes the claim fail even with no kernel driver.
    ASSERT_EQ(zovemu_set(id, "busy", "1"), 0);
    ASSERT_EQ(libusb_open(list[0], &h), 0);
    EXPECT_EQ(libusb_claim_interface(h, 0), LIBUSB_ERROR_BUSY);
    libusb_close(h);
    libusb_free_device_list(list, 1);
}

TEST_F(Emulator, TransfersNeedAClaimedInterface)
{
    int id = zovemu_add_model("VT15", "U1");
    libusb_device **list = nullptr;
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 1);
    libusb_device_handle *h = nullptr;
    ASSERT_EQ(libusb_open(list[0], &h), 0);
    libusb_free_device_list(list, 1);
    std::string bytes = header("INFO", "FVER", 0);
    int moved = -1;
    // A transfer on an unclaimed interface fails with LIBUSB_ERROR_NOT_FOUND, counts as a protocol
    // error and logs nothing.
    EXPECT_EQ(libusb_bulk_transfer(h, 0x02, reinterpret_cast<unsigned char *>(&bytes[0]), 32, &moved, 1000),
              LIBUSB_ERROR_NOT_FOUND);
    EXPECT_EQ(zovemu_protocol_errors(id), 1);
    EXPECT_EQ(zovemu_log_count(id), 0);
    libusb_close(h);
}

TEST_F(Emulator, ResetForgetsLeakedHandles)
{
    zovemu_add_model("VT15", "L1");
    libusb_device **list = nullptr;
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 1);
    libusb_device_handle *h = nullptr;
    ASSERT_EQ(libusb_open(list[0], &h), 0);
    ASSERT_EQ(libusb_claim_interface(h, 0), 0);
    EXPECT_EQ(zovemu_open_handles(0), 1);
    EXPECT_EQ(zovemu_claimed_interfaces(0), 1);
    EXPECT_EQ(zovemu_device_refs(), 1);
    // Reset forgets handles, claims and references that were never released, so TearDown's checks
    // pass. The old handle then reports LIBUSB_ERROR_NO_DEVICE but can still be closed, and its
    // list freed.
    zovemu_reset();
    EXPECT_EQ(zovemu_open_handles(0), 0);
    EXPECT_EQ(zovemu_device_refs(), 0);
    EXPECT_EQ(libusb_claim_interface(h, 0), LIBUSB_ERROR_NO_DEVICE);
    libusb_close(h);
    libusb_free_device_list(list, 1);
}

TEST_F(Emulator, ScenarioFileFromTheEnvironment)
{
    TempDir dir;
    std::string scenario = dir.path + "/printers.txt";
    std::string out = dir.path + "/out";
    ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
    {
        std::ofstream f(scenario);
        // The scenario syntax used here: "#" comments, one "[printer]" line per printer, key =
        // value lines, hex numbers, quoted text with escapes such as \r, an empty value, and an
        // "after" change, which the next device list applies.
        f << "# two printers\n"
             "[printer]\n"
             "model = VT15\n"
             "serial = SC-1\n"
             "media = MT00310\n"
             "media_quantity = 0x20\n"
             "sensor = \"T:30\\rX\"\n"
             "after 0: status = 1100\n"
             "\n"
             "[printer]\n"
             "vendor = 0x1452\n"
             "product = 0x9201\n"
             "serial = SC-2\n"
             "media =\n";
    }
    zovemu_reset();
    // libusb_init reads both variables, so they are set just before it and removed right after;
    // the loaded printers stay.
    setenv("ZOVEMU_SCENARIO", scenario.c_str(), 1);
    setenv("ZOVEMU_OUTPUT_DIR", out.c_str(), 1);
    libusb_init(nullptr);
    unsetenv("ZOVEMU_SCENARIO");
    unsetenv("ZOVEMU_OUTPUT_DIR");
    // An empty error text means the scenario loaded.
    EXPECT_STREQ(zovemu_scenario_error(), "");
    int ids[4];
    // zovemu_printer_ids fills up to 4 ids and returns the number of printers.
    ASSERT_EQ(zovemu_printer_ids(ids, 4), 2);
    libusb_device **list = nullptr;
    ASSERT_EQ(libusb_get_device_list(nullptr, &list), 2); // applies the timed change
    libusb_free_device_list(list, 1);
    zovemu_printer_config cfg;
    ASSERT_EQ(zovemu_get_config(ids[0], &cfg), 0);
    EXPECT_EQ(cfg.media_quantity, 32);
    EXPECT_EQ(cfg.status, 1100);
    EXPECT_STREQ(cfg.sensor, "T:30\rX");
    ASSERT_EQ(zovemu_get_config(ids[1], &cfg), 0);
    // The second printer is given by vendor and product. Product 0x9201 is the PZ270, whose
    // transmit width of 1408 the page below uses.
    EXPECT_EQ(cfg.product_id, 0x9201);
    EXPECT_STREQ(cfg.media, "");
    EXPECT_STREQ(cfg.serial, "SC-2");

    // the page lands in the output folder with the command log
    {
        Link link("SC-2");
        std::vector<unsigned char> px(1408 * 2, 200);
        std::string pl = plane(1408, 2, 300, px);
        send_page(link, "00000048", pl, pl, pl);
    }
    struct stat st;
    // Page files are named after the serial with the page number, counting from 1.
    EXPECT_EQ(stat((out + "/SC-2-1.ppm").c_str(), &st), 0);
    // The file is the PPM text header plus 3 bytes per pixel: 14 + 1408 x 2 x 3 = 14 + 8448.
    EXPECT_EQ(st.st_size, long(std::string("P6\n1408 2\n255\n").size() + 1408 * 2 * 3));
    std::ifstream log(out + "/commands.log");
    std::stringstream ss;
    ss << log.rdbuf();
    // commands.log holds the commands of every printer, each line starting with the serial in
    // brackets. The plane length is 1408 x 2 + 1088 = 3904.
    EXPECT_NE(ss.str().find("[SC-2] IMAGE YPLANE 3904"), std::string::npos) << ss.str();
}

// Pages of an earlier run in the output folder are kept: the numbering of a
// printer's files goes on after the highest one of that printer.
TEST_F(Emulator, PageFilesContinueAfterThoseInTheOutputFolder)
{
    TempDir dir;
    std::string out = dir.path + "/out";
    ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
    // NUM-1's highest numbered earlier file is 7, so its next pages are 8 and 9. "NUM-10-50" does
    // not count for NUM-1 although its name starts the same, and NUM-2 starts at 1.
    for (const char *name : {"NUM-1-7.ppm", "NUM-1-3-pattern.ppm", "NUM-10-50.ppm", "NUM-1-x.ppm", "other.txt"})
        std::ofstream(out + "/" + name) << "earlier";
    zovemu_reset();
    ASSERT_GT(zovemu_add_model("VT15", "NUM-1"), 0);
    ASSERT_GT(zovemu_add_model("VT15", "NUM-2"), 0);
    // The folder is set after the printers are added, and the numbering still looks at the files
    // already in it.
    zovemu_set_output_dir(out.c_str());
    std::vector<unsigned char> px(1408 * 2, 120);
    std::string pl = plane(1408, 2, 300, px);
    {
        Link link("NUM-1");
        send_page(link, "00000048", pl, pl, pl);
        send_page(link, "00000048", pl, pl, pl);
    }
    {
        Link link("NUM-2");
        send_page(link, "00000048", pl, pl, pl);
    }
    struct stat st;
    EXPECT_EQ(stat((out + "/NUM-1-8.ppm").c_str(), &st), 0);
    EXPECT_EQ(stat((out + "/NUM-1-9.ppm").c_str(), &st), 0);
    EXPECT_EQ(stat((out + "/NUM-2-1.ppm").c_str(), &st), 0);
    // The earlier page is untouched.
    std::ifstream earlier(out + "/NUM-1-7.ppm");
    std::string text;
    earlier >> text;
    EXPECT_EQ(text, "earlier");
    zovemu_set_output_dir(nullptr);
}

TEST_F(Emulator, ScenarioErrorsAddNothing)
{
    TempDir dir;
    struct Case {
        // Each error names its line as ":n:" where there is one. A section without a model is
        // reported without a line.
        const char *text, *error;
    } cases[] = {
        {"model = VT15\n", ":1: expected [printer]"},
        {"[printer]\nmodel = VT99\n", ":2: unknown model"},
        {"[printer]\nserial = x\n", "needs a model"},
        {"[printer]\nmodel = VT15\ncolour = red\n", ":3: unknown key"},
        {"[printer]\nmodel = VT15\nstatus = busy\n", ":3: bad value"},
        {"[printer]\nmodel = VT15\n[printer]\nmodel = PZ270\nafter x: status = 1\n", ":5: bad number"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text);
        std::string path = dir.path + "/s.txt";
        std::ofstream(path) << k.text;
        EXPECT_EQ(zovemu_load_scenario(path.c_str()), -1);
        EXPECT_NE(std::string(zovemu_scenario_error()).find(k.error), std::string::npos)
            << zovemu_scenario_error();
        // A failed load adds no printer, not even the two complete sections before the bad line in
        // the last case. With a null buffer, zovemu_printer_ids only counts.
        EXPECT_EQ(zovemu_printer_ids(nullptr, 0), 0);
    }
    // A file that does not exist fails too.
    EXPECT_EQ(zovemu_load_scenario((dir.path + "/missing.txt").c_str()), -1);
}

TEST_F(Emulator, ExampleScenarioLoads)
{
    // Loading returns the number of printers added. The example folder comes from
    // ZOVEMU_EXAMPLES_DIR.
    ASSERT_EQ(zovemu_load_scenario(ZOVEMU_EXAMPLES_DIR "/station.txt"), 3) << zovemu_scenario_error();
    int id = zovemu_find_printer("251002");
    ASSERT_GT(id, 0);
    zovemu_printer_config cfg;
    ASSERT_EQ(zovemu_get_config(id, &cfg), 0);
    // Product 0x0008 is the VT25D, and the example gives it its duplex unit.
    EXPECT_EQ(cfg.product_id, 0x0008);
    EXPECT_EQ(cfg.duplex_unit, 1);
}

TEST_F(Emulator, ServesSeveralThreadsAtOnce)
{
    const int n = 4;
    for (int i = 0; i < n; i++)
        zovemu_add_model("VT15", ("T" + std::to_string(i)).c_str());
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    // Each thread opens its own link to its own printer and queries it 200 times. A reply with
    // another printer's serial would mean replies got mixed between threads. The atomic counter is
    // shared by all threads.
    for (int i = 0; i < n; i++)
        threads.emplace_back([i, &wrong] {
            Link link("T" + std::to_string(i));
            for (int k = 0; k < 200; k++)
                if (link.query("INFO", "SERIAL_NUMBER") != "T" + std::to_string(i))
                    wrong++;
        });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}
