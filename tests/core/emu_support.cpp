#include "emu_support.h"

#include <sstream>

#include "stringx.h"
#include "utilx.h"

void EmulatorTest::SetUp()
{
    zovemu_reset();
    utilx_set_sleep_hook(nullptr);
}

void EmulatorTest::TearDown()
{
    listx_destroy_with_data(&m_devices, usbx_context_destroy_element);
    utilx_set_sleep_hook(nullptr);
    EXPECT_EQ(0, zovemu_open_handles(0)) << "handles left open";
    EXPECT_EQ(0, zovemu_claimed_interfaces(0)) << "interfaces left claimed";
    EXPECT_EQ(0, zovemu_device_refs()) << "device references left";
}

void EmulatorTest::discover()
{
    ASSERT_EQ(0, zov_core_query_devices(&m_devices));
    ASSERT_NE(nullptr, m_devices);
}

usbx_context_t *EmulatorTest::context(const std::string &serial) const
{
    for (listx_node_t *n = m_devices ? m_devices->head : nullptr; n; n = n->next) {
        auto *c = static_cast<usbx_context_t *>(n->data);
        if (serial == c->serial_number)
            return c;
    }
    ADD_FAILURE() << "no context for " << serial;
    return nullptr;
}

std::vector<std::string> queriesOf(int printer)
{
    std::vector<std::string> out;
    const int count = zovemu_log_count(printer);
    for (int i = 0; i < count; ++i) {
        zovemu_log_entry e;
        if (zovemu_log_get(printer, i, &e) == 0 && e.kind == ZOVEMU_LOG_QUERY)
            out.push_back(std::string(e.command) + " " + e.parameter);
    }
    return out;
}

std::vector<std::string> commandsOf(int printer)
{
    std::vector<std::string> out;
    char *text = zovemu_log_format(printer, 0);
    std::istringstream in(text ? text : "");
    zovemu_free(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::string payloadOf(int printer, const std::string &parameter, int occurrence)
{
    const int count = zovemu_log_count(printer);
    for (int i = 0; i < count; ++i) {
        zovemu_log_entry e;
        if (zovemu_log_get(printer, i, &e) == 0 && e.kind == ZOVEMU_LOG_COMMAND && parameter == e.parameter &&
            occurrence-- == 0)
            return e.payload ? std::string(reinterpret_cast<const char *>(e.payload), e.payload_received) : "";
    }
    return "<missing>";
}
