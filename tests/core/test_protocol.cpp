/*
 * Checks the 32-byte command header built by zov_core_build_query: ESC and 'P', then the command
 * padded or cut to 6 characters, then the parameter padded or cut to 16, then 8 length digits.
 * That is 2 + 6 + 16 + 8 = 32 bytes. A length of 0 leaves the digits as eight spaces, and 1088
 * becomes "00001088". The file also checks the refusal codes and that each header is written to
 * the core log.
 */
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "zov_core.h"

namespace {
// The buffer is zeroed first, so any byte the builder leaves unwritten shows up as a mismatch
// against the golden string. rc is optional.
std::string header(const char *command, const char *parameter, int length, int *rc = nullptr)
{
    unsigned char bytes[ZOV_CORE_HEADER_SIZE];
    memset(bytes, 0, sizeof bytes);
    const int result = zov_core_build_query(command, parameter, length, bytes);
    if (rc)
        *rc = result;
    return std::string(reinterpret_cast<char *>(bytes), sizeof bytes);
}
} // namespace

TEST(CommandHeader, GoldenBytes)
{
    struct Case {
        const char *command;
        const char *parameter;
        int length;
        std::string expected;
    } cases[] = {
        {"INFO", "MQTY", 0, std::string("\x1bPINFO  MQTY            ") + "        "},
        {"STATUS", "", 0, std::string("\x1bPSTATUS                ") + "        "},
        {"IMAGE", "YPLANE", 1088, std::string("\x1bPIMAGE YPLANE          ") + "00001088"},
        {"CNTRL", "OVERCOAT", 8, std::string("\x1bPCNTRL OVERCOAT        ") + "00000008"},
        {"FW_UPD", "FLASH_PROGRAM", 99999999, std::string("\x1bPFW_UPDFLASH_PROGRAM   ") + "99999999"},
        // Names are cut at 6 characters, parameters at 16.
        {"COMMANDX", "ABCDEFGHIJKLMNOPQRST", 0, std::string("\x1bPCOMMANABCDEFGHIJKLMNOP") + "        "},
    };
    for (const auto &c : cases) {
        int rc = -1;
        const std::string bytes = header(c.command, c.parameter, c.length, &rc);
        EXPECT_EQ(0, rc) << c.command;
        // Guards the table itself: each golden header must be exactly 32 bytes.
        EXPECT_EQ(32u, c.expected.size());
        EXPECT_EQ(c.expected, bytes) << c.command << " " << c.parameter;
    }
}

TEST(CommandHeader, RefusesBadArgumentsAndLogsEveryHeader)
{
    unsigned char bytes[ZOV_CORE_HEADER_SIZE];
    EXPECT_EQ(-1002, zov_core_build_query(nullptr, "", 0, bytes));
    EXPECT_EQ(-1002, zov_core_build_query("INFO", nullptr, 0, bytes));
    EXPECT_EQ(-1002, zov_core_build_query("INFO", "", 0, nullptr));
    EXPECT_EQ(-1003, zov_core_build_query("INFO", "", -1, bytes));
    // Nine digits would run past the header.
    EXPECT_EQ(-1003, zov_core_build_query("IMAGE", "YPLANE", 100000000, bytes));

    ASSERT_EQ(0, zov_core_build_query("MNT_RD", "COUNTER_LIFE", 0, bytes));
    // Each built header is logged as the function name followed by the command and the parameter,
    // in the core log under the test log root.
    EXPECT_NE(std::string::npos, readCoreLog(testLogRoot()).find("] zov_core_build_query MNT_RD COUNTER_LIFE\n"));
}
