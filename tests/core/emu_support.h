#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zov_core.h"
#include "zovemu.h"

// Printers of the emulator, reset for every test; afterwards no handle,
// claimed interface or device reference may be left behind.
class EmulatorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a printer of a model text with the model's defaults, changed by tweak.
    template <typename Tweak>
    int addPrinter(const char *model, const char *serial, Tweak tweak)
    {
        const int id = zovemu_add_model(model, serial);
        zovemu_printer_config cfg;
        zovemu_get_config(id, &cfg);
        tweak(cfg);
        zovemu_set_config(id, &cfg);
        return id;
    }
    int addPrinter(const char *model, const char *serial)
    {
        return addPrinter(model, serial, [](zovemu_printer_config &) {});
    }

    // Discovery into m_devices; the context of a serial number.
    void discover();
    usbx_context_t *context(const std::string &serial) const;

    listx_t *m_devices = nullptr;
};

// "COMMAND PARAMETER" of every query the printer received, in order.
std::vector<std::string> queriesOf(int printer);
// "COMMAND PARAMETER LENGTH[ PAYLOAD]" of every command, in order.
std::vector<std::string> commandsOf(int printer);
// Payload of the index-th command entry with that parameter.
std::string payloadOf(int printer, const std::string &parameter, int occurrence = 0);
