// The udev rule the package installs opens exactly the USB devices the
// printer core accepts, and opens them only through the desktop session's
// access list.
#include <gtest/gtest.h>

extern "C" {
#include "zov_core.h"
}

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>

namespace {

using Device = std::pair<unsigned, unsigned>;

struct Rule
{
    std::set<Device> devices;
    std::string error;
};

Rule readRule(const std::string &path)
{
    Rule rule;
    std::ifstream in(path);
    if (!in) {
        rule.error = "cannot read " + path;
        return rule;
    }
    // sysfs writes the ids as four lower-case hex digits.
    static const std::regex line(
        R"re(SUBSYSTEM=="usb", ENV\{DEVTYPE\}=="usb_device", ATTR\{idVendor\}=="([0-9a-f]{4})", ATTR\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess")re");
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#')
            continue;
        std::smatch match;
        if (!std::regex_match(text, match, line)) {
            rule.error = "unexpected line: " + text;
            return rule;
        }
        const Device device{std::stoul(match[1].str(), nullptr, 16), std::stoul(match[2].str(), nullptr, 16)};
        if (!rule.devices.insert(device).second) {
            rule.error = "repeated line: " + text;
            return rule;
        }
    }
    return rule;
}

} // namespace

TEST(UdevRule, MatchesExactlyTheDevicesTheCoreAccepts)
{
    const Rule rule = readRule(ZOV_UDEV_RULE_FILE);
    ASSERT_EQ(rule.error, "");
    ASSERT_FALSE(rule.devices.empty());

    std::set<unsigned> vendors;
    std::set<unsigned> products;
    for (const Device &device : rule.devices) {
        vendors.insert(device.first);
        products.insert(device.second);
    }
    // Every product of the rule's vendors, and the rule's products under
    // every vendor: accepted by the core exactly when the rule names it.
    for (unsigned vendor : vendors) {
        for (unsigned product = 0; product <= 0xFFFF; ++product) {
            const bool inRule = rule.devices.count({vendor, product}) > 0;
            EXPECT_EQ(zov_core_accept_usb_device(uint16_t(vendor), uint16_t(product)) != 0, inRule)
                << std::hex << vendor << ":" << product;
        }
    }
    for (unsigned vendor = 0; vendor <= 0xFFFF; ++vendor) {
        for (unsigned product : products) {
            const bool inRule = rule.devices.count({vendor, product}) > 0;
            EXPECT_EQ(zov_core_accept_usb_device(uint16_t(vendor), uint16_t(product)) != 0, inRule)
                << std::hex << vendor << ":" << product;
        }
    }
}

TEST(UdevRule, NameSortsBeforeTheSeatRuleThatAppliesTheTag)
{
    std::string path = ZOV_UDEV_RULE_FILE;
    const std::string name = path.substr(path.rfind('/') + 1);
    EXPECT_LT(name, std::string("73-seat-late.rules"));
    EXPECT_EQ(name.substr(name.size() - 6), ".rules");
}
