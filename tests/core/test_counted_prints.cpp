// What a page adds to a printer's life counter as the station reckons it
// (zov_core_get_counted_prints, the figure a page is judged by), against the
// life counter of the emulated printer that received the page and cut it:
// every row of the multicut table on every model that prints its code, roll
// and cut paper, the single side and both duplex sides, at 300 and 600 dpi.
#include <map>
#include <set>
#include <string>

#include "bitmapx.h"
#include "emu_support.h"
#include "stringx.h"
#include "zov_message.h"

namespace {

const char *const kModels[] = {"VT15", "VTLX7", "VT330", "VT25", "VT25D", "VT450", "PZ270"};

std::string serialOf(const char *model)
{
    return std::string("CNT-") + model;
}

class CountedPrints : public EmulatorTest {
protected:
    // The life counter as the core reads it from the printer; -1 unread.
    int lifeCounter(const char *model)
    {
        zov_message_printer_t *snapshot = nullptr;
        const int rc = zov_core_get_message_printer(context(serialOf(model)), &snapshot);
        const int life = rc == 0 && snapshot ? snapshot->counter_life : -1;
        zov_message_printer_destroy(&snapshot);
        return life;
    }

    // Sends one page of the code through the core's print sequence and
    // returns how much the printer's life counter grew; -1 when the page
    // did not go or the printer did not take it.
    int growthOfOnePage(const char *model, const std::string &code, int dpi, int duplex, int side)
    {
        int transmit = 0, width = 0, height = 0;
        if (zov_core_get_transmit_width(model, &transmit) != 0 ||
            zov_core_get_image_size(model, code.c_str(), dpi, &width, &height) != 0 || height <= 0) {
            ADD_FAILURE() << model << " " << code << ": no page size";
            return -1;
        }
        zov_core_print_rule_t *rule = zov_core_print_rule_create();
        rule->usb_context = context(serialOf(model));
        rule->model = stringx_create(model);
        rule->serial_number = stringx_create(serialOf(model).c_str());
        rule->multicut_code = stringx_create(code.c_str());
        rule->overcoat_code = stringx_create("00000000");
        rule->dpi = dpi;
        rule->duplex = duplex;
        rule->front = side == 1;
        bitmapx_create(transmit, height, 3, 8, 200, &rule->page);
        const int before = lifeCounter(model);
        int state = -1;
        const int rc = zov_core_send_print_rule(rule, &state);
        zov_core_print_rule_destroy(&rule);
        const int after = lifeCounter(model);
        const int id = zovemu_find_printer(serialOf(model).c_str());
        zovemu_page page;
        if (rc != 0 || state != ZOV_CORE_STATE_SENT || zovemu_page_get(id, zovemu_page_count(id) - 1, &page) != 0) {
            ADD_FAILURE() << model << " " << code << " at " << dpi << ": not sent (" << rc << ", state " << state
                          << ")";
            return -1;
        }
        EXPECT_EQ(1, page.ok) << model << " " << code << ": " << page.error;
        EXPECT_STREQ(code.c_str(), page.multicut);
        EXPECT_EQ(height, page.height);
        if (before < 0 || after < 0) {
            ADD_FAILURE() << model << ": life counter unread";
            return -1;
        }
        return after - before;
    }
};

} // namespace

TEST_F(CountedPrints, EveryLayoutAddsWhatThePrinterCounts)
{
    for (const char *model : kModels)
        addPrinter(model, serialOf(model).c_str(), [](zovemu_printer_config &c) {
            c.media_quantity = 9000;
            c.remaining_quantity = 9000;
        });
    discover();

    // One page per model, code and resolution; every row that leads to it
    // is compared with what it made the counter do.
    std::map<std::string, int> growth;
    std::set<std::string> modelsPrinted;
    const char *size = nullptr;
    int cut = 0, count = 0;
    for (int row = 0; zov_core_get_multicut_row(row, &size, &cut, &count) == 0; ++row) {
        for (const char *model : kModels) {
            for (int side = 0; side <= 2; ++side) {
                char *code = nullptr;
                ASSERT_EQ(0, zov_core_get_multicut_code(model, size, cut, count, side, &code));
                const std::string layout = code ? code : "";
                stringx_destroy(&code);
                for (int dpi : {300, 600}) {
                    int width = 0, height = 0;
                    if (layout.empty() || zov_core_get_image_size(model, layout.c_str(), dpi, &width, &height) != 0 ||
                        height <= 0)
                        continue; // the model has no page of this layout
                    const std::string key = std::string(model) + " " + layout + " " + std::to_string(dpi);
                    if (!growth.count(key))
                        growth[key] = growthOfOnePage(model, layout, dpi, cut == 1 && side != 0 ? 1 : 0, side);
                    modelsPrinted.insert(model);
                    EXPECT_EQ(zov_core_get_counted_prints(layout.c_str()), growth[key])
                        << model << " " << size << " " << (cut ? "C" : "R") << count << " side " << side << " at "
                        << dpi << " dpi: page " << layout << " (station's count against the printer's counter)";
                }
            }
        }
    }
    for (const char *model : kModels)
        EXPECT_TRUE(modelsPrinted.count(model)) << model << " printed no layout of the table";
}
