/*
 * Tests the core's firmware, duplex-unit and colour-table updates against emulated printers. The
 * Firmware fixture routes every wait through the sleep hook, set to recordSleep in SetUp, so a
 * test can check the exact order of pauses in s_sleeps without waiting for them. Each test clears
 * the emulator log after discovery, so commandsOf returns only the update's own commands.
 * zovemu_fail_command makes one command fail at a chosen phase (header or payload), which lets a
 * test check how far an update got before it stopped.
 */
#include <libusb-1.0/libusb.h>

#include <numeric>
#include <string>
#include <vector>

#include "emu_support.h"
#include "stringx.h"
#include "utilx.h"

namespace {
// Milliseconds of each sleep the core asked for, in order. It is cleared in SetUp, and a test may
// clear it again between calls.
std::vector<unsigned> s_sleeps;
void recordSleep(unsigned ms)
{
    s_sleeps.push_back(ms);
}

class Firmware : public EmulatorTest {
protected:
    void SetUp() override
    {
        EmulatorTest::SetUp();
        s_sleeps.clear();
        utilx_set_sleep_hook(recordSleep);
    }
    // Returns size bytes that vary with position, i*31+7 truncated to a char, so an image that was
    // cut, shifted or reordered does not compare equal.
    static std::string image(size_t size)
    {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i)
            bytes[i] = (char)(i * 31 + 7);
        return bytes;
    }
    static const unsigned char *bytes(const std::string &s) { return reinterpret_cast<const unsigned char *>(s.data()); }
};
} // namespace

TEST_F(Firmware, FlashesWaitsAndPollsUntilIdle)
{
    // The printer stays away for two calls after restarting, then reports status 1000 for two
    // polls before it goes idle. That gives the five 2 s polls expected below.
    const int id = addPrinter("VT330", "F-1", [](zovemu_printer_config &c) {
        snprintf(c.next_firmware, sizeof c.next_firmware, "VT330 1.16");
        c.restart_list_calls = 2;
        c.restart_status = 1000;
        c.restart_status_polls = 2;
    });
    discover();
    zovemu_log_clear(id);
    const std::string fw = image(70000);
    ASSERT_EQ(0, zov_core_update_firmware(context("F-1"), bytes(fw), (int)fw.size()));

    // 10 s to prepare, 6 s after flashing, then one 2 s pause per poll: two
    // polls while the printer is away, two while it reports 1000, one idle.
    EXPECT_EQ((std::vector<unsigned>{10000, 6000, 2000, 2000, 2000, 2000, 2000}), s_sleeps);
    // After the log is cleared, only the two flash commands remain: the rewrite first, then the
    // program command carrying the image length.
    EXPECT_EQ((std::vector<std::string>{"FW_UPD FLASH_REWRITE 0", "FW_UPD FLASH_PROGRAM 70000"}), commandsOf(id));
    EXPECT_EQ(1, zovemu_flash_count(id));
    const unsigned char *flashed = nullptr;
    size_t length = 0;
    // The emulator keeps the bytes it flashed, so the image can be compared byte for byte.
    ASSERT_EQ(0, zovemu_firmware_image(id, &flashed, &length));
    EXPECT_EQ(fw, std::string(reinterpret_cast<const char *>(flashed), length));

    zov_message_printer_t *after = nullptr;
    ASSERT_EQ(0, zov_core_get_message_printer(context("F-1"), &after));
    EXPECT_STREQ("VT330 1.16", after->firmware_version);
    zov_message_printer_destroy(&after);
}

TEST_F(Firmware, WaitForIdleIsBounded)
{
    // Status stays at 1000 far longer than any limit, so the update can only end by giving up.
    addPrinter("VT15", "F-2", [](zovemu_printer_config &c) {
        c.restart_list_calls = 0;
        c.restart_status = 1000;
        c.restart_status_polls = 1000000;
    });
    discover();
    const std::string fw = image(100);
    EXPECT_EQ(-1001, zov_core_update_firmware(context("F-2"), bytes(fw), (int)fw.size()));
    // The first two sleeps are the fixed 10 s and 6 s waits. The rest are 2 s polls totalling
    // 600000 ms, which is 300 polls.
    const unsigned waited = std::accumulate(s_sleeps.begin() + 2, s_sleeps.end(), 0u);
    EXPECT_EQ(600000u, waited);  // ten minutes of polls, then the update gives up

    // With a 6000 ms limit, the 10 s and 6 s waits plus three 2 s polls make five sleeps. The
    // limit is set back to 0 at the end so it does not carry into other tests.
    zov_core_set_firmware_idle_limit_ms(6000);
    s_sleeps.clear();
    EXPECT_EQ(-1001, zov_core_update_firmware(context("F-2"), bytes(fw), (int)fw.size()));
    EXPECT_EQ(5u, s_sleeps.size());
    zov_core_set_firmware_idle_limit_ms(0);
}

TEST_F(Firmware, RefusalsAndFailures)
{
    const int id = addPrinter("VT15", "F-3");
    discover();
    zovemu_log_clear(id);
    const std::string fw = image(64);
    // Longer than the 8-digit length field: refused before anything is sent.
    EXPECT_EQ(-1003, zov_core_update_firmware(context("F-3"), bytes(fw), 100000000));
    // A null image or a null context gives -1002. Like the oversized length, it is refused before
    // any command is logged or any sleep is taken.
    EXPECT_EQ(-1002, zov_core_update_firmware(context("F-3"), nullptr, 10));
    EXPECT_EQ(-1002, zov_core_update_firmware(nullptr, bytes(fw), 10));
    EXPECT_EQ(0, zovemu_log_count(id));
    EXPECT_TRUE(s_sleeps.empty());

    // A failed FLASH_REWRITE header stops the update before the 10 s wait, so no sleep is
    // recorded.
    zovemu_fail_command(id, "FW_UPD", "FLASH_REWRITE", 1, ZOVEMU_AT_HEADER, LIBUSB_ERROR_IO);
    EXPECT_EQ(-1001, zov_core_update_firmware(context("F-3"), bytes(fw), (int)fw.size()));
    EXPECT_TRUE(s_sleeps.empty());

    // A failed FLASH_PROGRAM payload comes after the 10 s wait but before the 6 s one, and nothing
    // is counted as flashed.
    zovemu_fail_command(id, "FW_UPD", "FLASH_PROGRAM", 1, ZOVEMU_AT_PAYLOAD, LIBUSB_ERROR_IO);
    EXPECT_EQ(-1001, zov_core_update_firmware(context("F-3"), bytes(fw), (int)fw.size()));
    EXPECT_EQ((std::vector<unsigned>{10000}), s_sleeps);
    EXPECT_EQ(0, zovemu_flash_count(id));
}

TEST_F(Firmware, ColourTablesAndDuplexUnit)
{
    const int id = addPrinter("VT25D", "C-1");
    discover();
    zovemu_log_clear(id);
    usbx_context_t *c = context("C-1");
    // Clearing sends TBL_CL 0. Each table write then sends a Version command with the name's
    // length and the name, 9 and CWD_A.bin here or just 0 for a null name, followed by the data
    // under CTRLD_UPDATE_KB with its byte count.
    EXPECT_EQ(0, zov_core_clear_control_data(c));
    const std::string name = "CWD_A.bin";
    const std::string table = image(3000);
    EXPECT_EQ(0, zov_core_update_color_control_data(c, bytes(name), (int)name.size(), bytes(table),
                                                    (int)table.size()));
    EXPECT_EQ(0, zov_core_update_color_control_data(c, nullptr, 0, bytes(table), 16));
    EXPECT_EQ((std::vector<std::string>{"TBL_CL  0", "TBL_WT Version 9 CWD_A.bin", "TBL_WT CTRLD_UPDATE_KB 3000",
                                        "TBL_WT Version 0",
                                        "TBL_WT CTRLD_UPDATE_KB 16"}),
              commandsOf(id));
    // The bytes sent with CTRLD_UPDATE_KB are expected to equal the full 3000-byte table.
    EXPECT_EQ(table, payloadOf(id, "CTRLD_UPDATE_KB"));
    // A null table is refused with -1002 even when a name is given.
    EXPECT_EQ(-1002, zov_core_update_color_control_data(c, bytes(name), 9, nullptr, 0));
    EXPECT_EQ(-1002, zov_core_clear_control_data(nullptr));

    // The duplex unit's firmware goes over a context the caller opened.
    zovemu_log_clear(id);
    const std::string unit = image(600);
    // On the closed context the duplex update fails with -1001. It succeeds once the context is
    // opened with zov_core_get_printer_id, and the rewrite and program commands name the 600-byte
    // image.
    EXPECT_EQ(-1001, zov_core_update_duplex_firmware(c, bytes(unit), (int)unit.size()));
    ASSERT_EQ(0, usbx_context_open(c, zov_core_get_printer_id));
    EXPECT_EQ(0, zov_core_update_duplex_firmware(c, bytes(unit), (int)unit.size()));
    usbx_context_close(c);
    EXPECT_EQ((std::vector<std::string>{"FW_UPD DUNIT_REWRITE 0", "FW_UPD DUNITS_PROGRAM 600"}), commandsOf(id));

    // This runs on the context closed above, as the earlier table updates did; the failed header
    // is expected to give -1001.
    zovemu_fail_command(id, "TBL_WT", "CTRLD_UPDATE_KB", 1, ZOVEMU_AT_HEADER, LIBUSB_ERROR_IO);
    EXPECT_EQ(-1001, zov_core_update_color_control_data(c, bytes(name), (int)name.size(), bytes(table),
                                                        (int)table.size()));
}
