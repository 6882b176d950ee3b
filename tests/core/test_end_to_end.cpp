/*
 * Runs one whole session through the core against two emulated printers: discovery, a status
 * snapshot of the VT15, two image files composed into one two-up page and sent, then a firmware
 * update. The EndToEnd fixture holds the print rules, the slot list given to the composer and the
 * snapshot, and frees them in TearDown before the emulator's own teardown. The source images are
 * made by running ImageMagick's convert through utilx_execute_process, so that tool must be on the
 * path. The received page is checked against the composed bitmap, first plane by plane and then by
 * sampled pixels.
 */
#include <string>
#include <vector>

#include "emu_support.h"
#include "stringx.h"
#include "test_support.h"
#include "utilx.h"
#include "zov_bitmap.h"

namespace {
// Sleep hook that returns at once, so the firmware update's waits cost no time.
void noSleep(unsigned) {}

class EndToEnd : public EmulatorTest {
protected:
    // The slot list holds the same pointers as m_rules, so it is destroyed without its data and
    // each rule is freed once, through m_rules.
    void TearDown() override
    {
        for (auto *r : m_rules)
            zov_core_print_rule_destroy(&r);
        listx_destroy(&m_slots);
        zov_message_printer_destroy(&m_snapshot);
        EmulatorTest::TearDown();
    }
    // Every rule the test makes is kept here, so each one is freed even when an ASSERT ends the
    // test early.
    std::vector<zov_core_print_rule_t *> m_rules;
    listx_t *m_slots = listx_create();
    zov_message_printer_t *m_snapshot = nullptr;
};

// Compares the first three bytes with an RGB triple and allows a difference of up to 4 per
// channel.
void expectNear(const unsigned char *got, int r, int g, int b, const std::string &what)
{
    EXPECT_NEAR(r, got[0], 4) << what;
    EXPECT_NEAR(g, got[1], 4) << what;
    EXPECT_NEAR(b, got[2], 4) << what;
}
} // namespace

// Discovery, a snapshot, one two-up page composed with ImageMagick and
// printed, then a firmware update, all through the core on emulated printers.
TEST_F(EndToEnd, DiscoverSnapshotPrintAndUpdate)
{
    // fixtures holds the generated source images; app is the folder passed to the composer as its
    // first argument.
    TempFolder fixtures, app;
    // Appends two 150x200 solids into one 300x200 image, red on the left and blue on the right.
    // Only the first 8 arguments are copied, so the output path and a fresh terminating null can
    // be pushed after them.
    const char *const redBlue[] = {"convert", "-size", "150x200", "xc:#ff0000", "-size", "150x200", "xc:#0000ff",
                                   "+append", nullptr};
    std::vector<const char *> a(redBlue, redBlue + 8);
    const std::string first = fixtures.file("first photo.png"), second = fixtures.file("second.png");
    a.push_back(first.c_str());
    a.push_back(nullptr);
    ASSERT_EQ(0, utilx_execute_process(a.data()));
    // A 300x200 solid green image, used as the second photo.
    const char *green[] = {"convert", "-size", "300x200", "xc:#00ff00", second.c_str(), nullptr};
    ASSERT_EQ(0, utilx_execute_process(green));

    // The snapshot below is expected to read MT00310 as 6x8 media. next_firmware is the version
    // the update at the end should install, and the printer starts with 200 prints of media.
    const int vt15 = addPrinter("VT15", "E2E-15", [](zovemu_printer_config &c) {
        snprintf(c.media, sizeof c.media, "MT00310");
        snprintf(c.next_firmware, sizeof c.next_firmware, "VT15 1.08");
        c.media_quantity = 200;
    });
    // A second printer so that discovery finds two devices; nothing else is done with it.
    addPrinter("PZ270", "E2E-PZ");
    discover();
    ASSERT_EQ(2, m_devices->count);

    ASSERT_EQ(0, zov_core_get_message_printer(context("E2E-15"), &m_snapshot));
    ASSERT_STREQ("6x8", m_snapshot->installed_media);
    EXPECT_EQ(0, m_snapshot->status);

    // Two 6x4 prints fill a 6x8 page.
    int quantity = 0;
    // The core works out that 6x8 media holds two 6x4 prints, and that quantity then selects the
    // multicut code.
    ASSERT_EQ(0, zov_core_get_multicut_quantity(m_snapshot->model, m_snapshot->installed_media, "6x4", &quantity));
    ASSERT_EQ(2, quantity);
    char *multicut = nullptr, *overcoat = nullptr;
    ASSERT_EQ(0, zov_core_get_multicut_code(m_snapshot->model, "6x4", 0, quantity, 0, &multicut));
    ASSERT_EQ(0, zov_core_get_code_overcoat(m_snapshot->model, 1, &overcoat));
    int transmit = 0, width = 0, height = 0;
    ASSERT_EQ(0, zov_core_get_transmit_width(m_snapshot->model, &transmit));
    ASSERT_EQ(0, zov_core_get_image_size(m_snapshot->model, multicut, 300, &width, &height));
    // The page is 1920 pixels across as transmitted and 2498 rows at 300 dpi, so each of the two
    // slots is 1249 rows high.
    ASSERT_EQ(1920, transmit);
    ASSERT_EQ(2498, height);
    // The two rules describe the same page. They differ only in the image file and in slot_y,
    // which is 0 for the first photo and 1249 for the second.
    for (int i = 0; i < 2; ++i) {
        zov_core_print_rule_t *rule = zov_core_print_rule_create();
        rule->usb_context = m_snapshot->usb_context;
        rule->model = stringx_create(m_snapshot->model);
        rule->serial_number = stringx_create(m_snapshot->serial_number);
        rule->print_size = stringx_create("6x4");
        rule->image_path = stringx_create(i == 0 ? first.c_str() : second.c_str());
        rule->dpi = 300;
        rule->source_width = 300;
        rule->source_height = 200;
        rule->page_width = width;
        rule->page_height = height;
        rule->slot_y = i * (height / 2);
        rule->slot_width = width;
        rule->slot_height = height / 2;
        m_rules.push_back(rule);
        listx_push_back(m_slots, rule);
    }
    // The first rule also carries the codes and the composed bitmap, and it is the one sent; the
    // second only supplies a slot for composition.
    zov_core_print_rule_t *page = m_rules[0];
    page->multicut_code = multicut;
    page->overcoat_code = overcoat;
    // Composes both slots into one page, transmit pixels wide and height rows tall at 300 dpi, and
    // stores it in page->page.
    ASSERT_EQ(0, zov_bitmap_compose2(app.path().c_str(), m_slots, 2, transmit, height, 300, &page->page, 0, 0));

    // Clears the emulator log so that later checks only see what this print sent.
    zovemu_log_clear(vt15);
    int state = -1;
    ASSERT_EQ(0, zov_core_send_print_rule(page, &state));
    ASSERT_EQ(2, state);

    // The printer got exactly the composed page, plane by plane.
    ASSERT_EQ(1, zovemu_page_count(vt15));
    zovemu_page received;
    ASSERT_EQ(0, zovemu_page_get(vt15, 0, &received));
    EXPECT_EQ(1, received.ok) << received.error;
    ASSERT_EQ(transmit, received.width);
    ASSERT_EQ(height, received.height);
    EXPECT_STREQ("00000012", received.multicut);
    EXPECT_STREQ("00000000", received.overcoat);
    // The composed page has 3 bytes per pixel, while the received page is split into Y, M and C
    // planes. C is compared with byte 0, M with byte 1 and Y with byte 2.
    const size_t pixels = (size_t)transmit * height;
    ASSERT_TRUE(received.y && received.m && received.c);
    size_t mismatches = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char *p = page->page->data + i * 3;
        mismatches += received.c[i] != p[0] || received.m[i] != p[1] || received.y[i] != p[2];
    }
    EXPECT_EQ(0u, mismatches);

    // Read back unmirrored, the photos sit in their slots as they were.
    unsigned char rgb[3];
    // The received page is read unmirrored. x 100 falls in the red left half of the first photo
    // and x 1820 in its blue right half, while row 1900 lies past 1249, in the green second slot.
    ASSERT_EQ(0, zovemu_page_pixel(vt15, 0, 100, 600, rgb));
    expectNear(rgb, 255, 0, 0, "left half of the first photo");
    ASSERT_EQ(0, zovemu_page_pixel(vt15, 0, 1820, 600, rgb));
    expectNear(rgb, 0, 0, 255, "right half of the first photo");
    ASSERT_EQ(0, zovemu_page_pixel(vt15, 0, 960, 1900, rgb));
    expectNear(rgb, 0, 255, 0, "second photo");
    // The composed bitmap itself is mirrored, so at the same point, x 100 and row 600, it holds
    // the blue from the photo's right side.
    expectNear(page->page->data + ((size_t)600 * transmit + 100) * 3, 0, 0, 255, "composed page is mirrored");
    zovemu_printer_config cfg;
    ASSERT_EQ(0, zovemu_get_config(vt15, &cfg));
    // Media started at 200 and the two-up page used two prints.
    EXPECT_EQ(198, cfg.media_quantity);  // two prints used

    // Firmware update of the same printer, without the real waits.
    utilx_set_sleep_hook(noSleep);
    // After the flash, the snapshot is expected to report the next_firmware set on this printer.
    const std::string firmware(5000, 'F');
    ASSERT_EQ(0, zov_core_update_firmware(context("E2E-15"), reinterpret_cast<const unsigned char *>(firmware.data()),
                                          (int)firmware.size()));
    EXPECT_EQ(1, zovemu_flash_count(vt15));
    ASSERT_EQ(0, zov_core_get_message_printer(context("E2E-15"), &m_snapshot));
    EXPECT_STREQ("VT15 1.08", m_snapshot->firmware_version);
    // No malformed command reached the emulated printer during the whole session.
    EXPECT_EQ(0, zovemu_protocol_errors(vt15)) << zovemu_last_protocol_error(vt15);
}
