/*
 * Runs every core operation against every injected USB fault on an emulated VT15 with serial SICK,
 * while a healthy VT330 with serial OTHER shares the bus. After each pair it checks that the
 * emulator reports no open handle, no claimed interface and no device reference. Each pair starts
 * from zovemu_reset and a fresh discovery, so faults and counts never carry over between pairs.
 * Faults are stored as callbacks taking the printer's emulator id, and operations as callbacks
 * taking the fixture and the SICK context. Most operations ignore their return codes, because only
 * what they leave open is checked.
 */
#include <libusb-1.0/libusb.h>

#include <functional>
#include <string>
#include <vector>

#include "emu_support.h"
#include "stringx.h"
#include "utilx.h"

namespace {
// Lets firmware updates skip their real waits.
void noSleep(unsigned) {}

class Hygiene : public EmulatorTest {};

// A named fault; inject arms it, after discovery, on the printer with the given emulator id.
struct Failure {
    const char *what;
    std::function<void(int)> inject;
};

// Arms the nth call of one libusb call kind to fail with error, times times; entries whose labels
// describe a lasting fault pass -1.
std::function<void(int)> call(int kind, int nth, int error, int times = 1)
{
    return [=](int id) { zovemu_fail_call(id, kind, nth, error, times); };
}
} // namespace

// Every core operation, failed or not, leaves no handle open, no interface
// claimed and no device reference held.
TEST_F(Hygiene, NothingStaysOpenAfterInjectedFailures)
{
    const std::vector<Failure> failures = {
        {"open refused", call(ZOVEMU_CALL_OPEN, 1, LIBUSB_ERROR_ACCESS)},
        {"open always refused", call(ZOVEMU_CALL_OPEN, 1, LIBUSB_ERROR_ACCESS, -1)},
        {"configuration unknown and refused",
         [](int id) {
             zovemu_fail_call(id, ZOVEMU_CALL_GET_CONFIGURATION, 1, LIBUSB_ERROR_IO, 1);
             zovemu_fail_call(id, ZOVEMU_CALL_SET_CONFIGURATION, 1, LIBUSB_ERROR_BUSY, 1);
         }},
        {"claim refused", call(ZOVEMU_CALL_CLAIM_INTERFACE, 1, LIBUSB_ERROR_BUSY)},
        {"release fails", call(ZOVEMU_CALL_RELEASE_INTERFACE, 1, LIBUSB_ERROR_IO, -1)},
        {"first write fails", call(ZOVEMU_CALL_BULK_OUT, 1, LIBUSB_ERROR_IO)},
        {"fifth write fails", call(ZOVEMU_CALL_BULK_OUT, 5, LIBUSB_ERROR_PIPE)},
        {"device gone on a write", call(ZOVEMU_CALL_BULK_OUT, 4, LIBUSB_ERROR_NO_DEVICE, -1)},
        {"first read times out", call(ZOVEMU_CALL_BULK_IN, 1, LIBUSB_ERROR_TIMEOUT)},
        {"third read fails", call(ZOVEMU_CALL_BULK_IN, 3, LIBUSB_ERROR_IO)},
        {"short read", [](int id) { zovemu_short_transfer(id, ZOVEMU_IN, 2, 3); }},
        {"short write", [](int id) { zovemu_short_transfer(id, ZOVEMU_OUT, 3, 7); }},
        {"serial reply lost", [](int id) {
             // Fails the reply to the serial number query, which discovery sends to each supported
             // printer.
             zovemu_fail_command(id, "INFO", "SERIAL_NUMBER", 1, ZOVEMU_AT_REPLY, LIBUSB_ERROR_IO);
         }},
    };
    const std::string firmware(2000, 'f');
    const std::string table(100, 't');
    struct Operation {
        const char *what;
        std::function<void(Hygiene *, usbx_context_t *)> run;
    };
    const std::vector<Operation> operations = {
        {"discovery",
         [](Hygiene *t, usbx_context_t *) {
             listx_t *list = nullptr;
             // Discovery runs again here with the fault armed. Whatever happens to SICK, the
             // healthy OTHER printer must still be listed.
             EXPECT_EQ(0, zov_core_query_devices(&list));
             ASSERT_NE(nullptr, list);
             bool other = false;
             for (listx_node_t *n = list->head; n; n = n->next)
                 other |= std::string(static_cast<usbx_context_t *>(n->data)->serial_number) == "OTHER";
             EXPECT_TRUE(other) << "the healthy printer is still found";
             // The list owns its contexts, so they are destroyed along with it.
             listx_destroy_with_data(&list, usbx_context_destroy_element);
             (void)t;
         }},
        {"snapshot",
         [](Hygiene *, usbx_context_t *c) {
             zov_message_printer_t *r = nullptr;
             zov_core_get_message_printer(c, &r);
             zov_message_printer_destroy(&r);
         }},
        {"print",
         [](Hygiene *, usbx_context_t *c) {
             zov_core_print_rule_t *rule = zov_core_print_rule_create();
             rule->usb_context = c;
             rule->model = stringx_create("VT15");
             rule->multicut_code = stringx_create("00000002");
             rule->overcoat_code = stringx_create("00000121");
             rule->dpi = 300;
             // Page and pattern page are two rows of 1920 pixels, the VT15 transmit width checked
             // in the end-to-end test.
             bitmapx_create(1920, 2, 3, 8, 128, &rule->page);
             bitmapx_create(1920, 2, 3, 8, 64, &rule->pattern_page);
             int state = -1;
             const int rc = zov_core_send_print_rule(rule, &state);
             // The page either went, with rc 0 and state 2, or the call failed with state 4; any
             // other combination fails the test.
             EXPECT_TRUE((rc == 0 && state == 2) || (rc != 0 && state == 4)) << rc << " " << state;
             zov_core_print_rule_destroy(&rule);
         }},
        {"firmware",
         [&](Hygiene *, usbx_context_t *c) {
             zov_core_update_firmware(c, reinterpret_cast<const unsigned char *>(firmware.data()),
                                      (int)firmware.size());
         }},
        {"colour tables",
         [&](Hygiene *, usbx_context_t *c) {
             zov_core_clear_control_data(c);
             zov_core_update_color_control_data(c, reinterpret_cast<const unsigned char *>("T.bin"), 5,
                                                reinterpret_cast<const unsigned char *>(table.data()),
                                                (int)table.size());
         }},
    };
    // A 20 s idle limit bounds the firmware operation when a fault keeps the printer from reaching
    // idle. It is set back to 0 after the loops.
    zov_core_set_firmware_idle_limit_ms(20000);
    for (const auto &op : operations) {
        for (const auto &failure : failures) {
            SCOPED_TRACE(std::string(op.what) + ": " + failure.what);
            zovemu_reset();
            utilx_set_sleep_hook(noSleep);
            // Contexts from the previous pair are freed before new printers are added, so
            // context() finds only this pair's devices.
            listx_destroy_with_data(&m_devices, usbx_context_destroy_element);
            const int id = addPrinter("VT15", "SICK");
            addPrinter("VT330", "OTHER");
            discover();
            failure.inject(id);
            op.run(this, context("SICK"));
            EXPECT_EQ(0, zovemu_open_handles(0));
            EXPECT_EQ(0, zovemu_claimed_interfaces(0));
            EXPECT_EQ(0, zovemu_device_refs());
        }
    }
    zov_core_set_firmware_idle_limit_ms(0);
}
