#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <regex>

#include <sys/stat.h>
#include <string>
#include <vector>

#include "stringx.h"
#include "test_support.h"
#include "utilx.h"

namespace {
// Points the core log at a folder of its own for one test.
class OwnLogRoot {
public:
    explicit OwnLogRoot(const std::string &root) { utilx_set_log_root(root.c_str()); }
    ~OwnLogRoot() { utilx_set_log_root(testLogRoot().c_str()); }
};

std::string currentLogPath(const std::string &root)
{
    char tail[64];
    std::time_t now = std::time(nullptr);
    std::strftime(tail, sizeof tail, "/%Y_%m_%d/core_%H.log", std::localtime(&now));
    return root + tail;
}

std::vector<unsigned> s_sleeps;
void recordSleep(unsigned ms)
{
    s_sleeps.push_back(ms);
}
} // namespace

TEST(UtilxLog, LinesGoToTheHourFileOfANewDayFolder)
{
    TempFolder folder;
    const std::string root = folder.path() + "/zovlumo/Logs";  // not there yet
    OwnLogRoot own(root);

    char *path = utilx_get_log_path();
    ASSERT_NE(nullptr, path);
    EXPECT_EQ(currentLogPath(root), path);
    stringx_destroy(&path);

    ASSERT_EQ(0, utilx_log_to_file_default("first line"));
    ASSERT_EQ(0, utilx_log_format("Vendor ID: %d", 4931));
    const std::string log = readFile(currentLogPath(root));
    const std::regex line(R"(\[\d\d/\d\d/\d\d \d\d:\d\d:\d\d\] first line\n)"
                          R"(\[\d\d/\d\d/\d\d \d\d:\d\d:\d\d\] Vendor ID: 4931\n)");
    EXPECT_TRUE(std::regex_match(log, line)) << log;

    char *stamp = utilx_get_timestamp();
    ASSERT_NE(nullptr, stamp);
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\[\d\d/\d\d/\d\d \d\d:\d\d:\d\d\])")));
    stringx_destroy(&stamp);
}

TEST(UtilxLog, ErrorLinesCarryCodeFileAndLine)
{
    TempFolder folder;
    OwnLogRoot own(folder.path());
    EXPECT_EQ(0, utilx_log_error(-1002, "src/core/zov_core.c", 12));
    EXPECT_EQ(0, utilx_log_error(-1001, "src/core/zov_core.c", 34));
    EXPECT_EQ(-1002, utilx_log_error(-1003, nullptr, 1));
    const std::string log = readFile(currentLogPath(folder.path()));
    EXPECT_NE(std::string::npos, log.find("] Error: -1002|file: src/core/zov_core.c; line: 12\n")) << log;
    EXPECT_NE(std::string::npos, log.find("] file: src/core/zov_core.c; line: 34\n")) << log;
    EXPECT_EQ(std::string::npos, log.find("-1001"));
}

TEST(UtilxLog, AnUnwritableLogIsReportedNotFatal)
{
    TempFolder folder;
    writeFile(folder.file("plain"), "x");
    OwnLogRoot own(folder.file("plain"));  // a file where the root should be
    EXPECT_EQ(-1001, utilx_log_to_file_default("lost"));
    EXPECT_EQ(-1001, utilx_log_error(-1006, "here.c", 1));
    EXPECT_EQ(-1002, utilx_log_to_file(nullptr, "x"));
    EXPECT_EQ(-1006, utilx_log_to_file(folder.file("missing/x.log").c_str(), "x"));
}

TEST(UtilxLog, AFifoOrALinkAtTheLogsNameTakesNoLine)
{
    TempFolder folder;
    const std::string fifo = folder.file("fifo.log");
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    EXPECT_EQ(-1006, utilx_log_to_file(fifo.c_str(), "never waits"));
    writeFile(folder.file("outside.txt"), "");
    ASSERT_EQ(0, symlink(folder.file("outside.txt").c_str(), folder.file("link.log").c_str()));
    EXPECT_EQ(-1006, utilx_log_to_file(folder.file("link.log").c_str(), "not through a link"));
    EXPECT_EQ("", readFile(folder.file("outside.txt")));
}

TEST(UtilxBytes, LittleEndianWriters)
{
    unsigned char buffer[8] = {0};
    unsigned char *cursor = buffer;
    EXPECT_EQ(0, utilx_append_int(&cursor, 0x01020304UL));
    EXPECT_EQ(0, utilx_append_short(&cursor, 0x0A0B));
    EXPECT_EQ(0, utilx_append_byte(&cursor, 0x1FF));
    EXPECT_EQ(buffer + 7, cursor);
    const unsigned char expected[8] = {0x04, 0x03, 0x02, 0x01, 0x0B, 0x0A, 0xFF, 0x00};
    EXPECT_EQ(0, memcmp(expected, buffer, 8));

    unsigned char *none = nullptr;
    EXPECT_EQ(-1002, utilx_append_byte(&none, 1));
    EXPECT_EQ(-1002, utilx_append_int(nullptr, 1));

    void *block = malloc(4);
    EXPECT_EQ(0, utilx_safe_destroy(&block));
    EXPECT_EQ(nullptr, block);
}

TEST(UtilxProcess, ArgumentsArePassedLiterallyWithoutAShell)
{
    TempFolder folder;
    // A shell would run the substitutions in the working folder.
    char previous[4096];
    ASSERT_NE(nullptr, getcwd(previous, sizeof previous));
    ASSERT_EQ(0, chdir(folder.path().c_str()));
    const std::string weird = folder.file("a b;c \"q\" `touch injected` $(touch injected).txt");
    writeFile(weird, "payload");
    const std::string copy = folder.file("copy.txt");
    const char *argv[] = {"cp", "--", weird.c_str(), copy.c_str(), nullptr};
    const int rc = utilx_execute_process(argv);
    ASSERT_EQ(0, chdir(previous));
    ASSERT_EQ(0, rc);
    EXPECT_EQ("payload", readFile(copy));
    EXPECT_FALSE(fileExists(folder.file("injected")));
}

TEST(UtilxProcess, FailuresAndTimeOut)
{
    const char *failing[] = {"false", nullptr};
    EXPECT_EQ(-1009, utilx_execute_process(failing));
    const char *missing[] = {"/nonexistent/tool", nullptr};
    EXPECT_EQ(-1009, utilx_execute_process(missing));
    EXPECT_EQ(-1002, utilx_execute_process(nullptr));
    const char *empty[] = {nullptr};
    EXPECT_EQ(-1002, utilx_execute_process(empty));

    utilx_set_process_timeout_ms(300);
    const auto start = std::chrono::steady_clock::now();
    const char *slow[] = {"sleep", "30", nullptr};
    EXPECT_EQ(-1009, utilx_execute_process(slow)); // left to run, it would end well
    const auto took = std::chrono::steady_clock::now() - start;
    utilx_set_process_timeout_ms(0);
    EXPECT_GE(took, std::chrono::milliseconds(300));
}

// The children of process parent, read from /proc.
// Children of parent that already run the program called name (past their exec).
static std::vector<pid_t> childrenOf(pid_t parent, const std::string &name)
{
    std::vector<pid_t> found;
    DIR *proc = opendir("/proc");
    if (proc == nullptr)
        return found;
    while (dirent *entry = readdir(proc)) {
        const pid_t pid = (pid_t)std::atoi(entry->d_name);
        if (pid <= 0)
            continue;
        std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
        std::string line;
        std::getline(stat, line);
        // pid (name) state ppid ...: the name may hold spaces, so after the last ')'
        const size_t close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        char state = 0;
        int ppid = 0;
        const size_t open = line.find('(');
        if (open == std::string::npos || line.compare(open + 1, close - open - 1, name) != 0)
            continue;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent)
            found.push_back(pid);
    }
    closedir(proc);
    return found;
}

TEST(UtilxProcess, AStationThatIsKilledLeavesNoToolRunning)
{
    // This test process takes in orphans, so it can see how the tool ended.
    ASSERT_EQ(0, prctl(PR_SET_CHILD_SUBREAPER, 1));
    const pid_t runner = fork();
    ASSERT_GE(runner, 0);
    if (runner == 0) {
        const char *slow[] = {"sleep", "30", nullptr};
        _exit(utilx_execute_process(slow) == 0 ? 0 : 1);
    }
    pid_t tool = -1;
    const auto starting = std::chrono::steady_clock::now();
    while (tool < 0 && std::chrono::steady_clock::now() - starting < std::chrono::milliseconds(ZOV_TEST_HANG_MS)) {
        // Before its exec the child is still a copy of the runner, and one
        // that finds its parent gone leaves by itself rather than by signal.
        const std::vector<pid_t> children = childrenOf(runner, "sleep");
        if (!children.empty())
            tool = children.front();
        else
            usleep(10000);
    }
    ASSERT_GT(tool, 0) << "the tool did not start";
    ASSERT_EQ(0, kill(runner, SIGKILL));
    int status = 0;
    ASSERT_EQ(runner, waitpid(runner, &status, 0));

    // The tool goes with it, killed (left alone, it would end by itself
    // after its 30 s).
    pid_t ended = 0;
    const auto start = std::chrono::steady_clock::now();
    while (ended == 0 && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(ZOV_TEST_HANG_MS)) {
        ended = waitpid(tool, &status, WNOHANG);
        if (ended == 0)
            usleep(10000);
    }
    if (ended == 0) {
        kill(tool, SIGKILL);
        waitpid(tool, &status, 0);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_EQ(tool, ended) << "the tool outlived the process that started it";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(UtilxProcess, ToolsAreFoundInThePathAndStartErrorsReported)
{
    TempFolder folder;
    const std::string copy = folder.file("copy.txt");
    writeFile(folder.file("in.txt"), "x");
    const std::string in = folder.file("in.txt");
    // In PATH, by its full path, and names that start nothing.
    const char *byName[] = {"cp", in.c_str(), copy.c_str(), nullptr};
    EXPECT_EQ(0, utilx_execute_process(byName));
    EXPECT_EQ("x", readFile(copy));
    const char *byPath[] = {"/bin/true", nullptr};
    EXPECT_EQ(0, utilx_execute_process(byPath));
    const char *notInPath[] = {"no-such-tool-zovlumo", nullptr};
    EXPECT_EQ(-1009, utilx_execute_process(notInPath));
    const char *notExecutable[] = {in.c_str(), nullptr};
    EXPECT_EQ(-1009, utilx_execute_process(notExecutable));
    const char *folderName[] = {folder.path().c_str(), nullptr};
    EXPECT_EQ(-1009, utilx_execute_process(folderName));
}

TEST(UtilxSleep, HookReplacesRealSleeping)
{
    s_sleeps.clear();
    utilx_set_sleep_hook(recordSleep);
    // An hour: really slept, it would hold the test up until its time-out.
    EXPECT_EQ(0, utilx_sleep(3600000));
    EXPECT_EQ(0, utilx_sleep(2000));
    utilx_set_sleep_hook(nullptr);
    EXPECT_EQ((std::vector<unsigned>{3600000, 2000}), s_sleeps);

    const auto real = std::chrono::steady_clock::now();
    EXPECT_EQ(0, utilx_sleep(30));
    EXPECT_GE(std::chrono::steady_clock::now() - real, std::chrono::milliseconds(30));
    EXPECT_EQ(-1003, utilx_sleep(-1));
}
