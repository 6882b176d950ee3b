/*
 * Provides the test helpers: temporary folders removed with their contents, whole-file read and
 * write, and gathering of every core log file under a folder. A Google Test global environment,
 * registered during static initialization, makes a temporary folder the core log root before the
 * first test and unsets the root before removing that folder, so testLogRoot is valid only while
 * tests run.
 */
#include "test_support.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {
// lstat does not follow links, so a link to a folder is unlinked rather than entered. Names are
// collected and the stream closed before recursing, so no directory handle stays open while
// entries are deleted; failures are ignored.
void removeTree(const std::string &path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        if (DIR *dir = opendir(path.c_str())) {
            std::vector<std::string> names;
            while (dirent *entry = readdir(dir)) {
                std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            closedir(dir);
            for (const auto &name : names)
                removeTree(path + "/" + name);
        }
        rmdir(path.c_str());
    } else {
        unlink(path.c_str());
    }
}

// stat follows links here; only files whose names begin with "core_" are read, in directory order,
// which is unsorted.
void collectLogs(const std::string &path, std::string &out)
{
    DIR *dir = opendir(path.c_str());
    if (!dir)
        return;
    std::vector<std::string> names;
    while (dirent *entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    for (const auto &name : names) {
        std::string full = path + "/" + name;
        struct stat st;
        if (stat(full.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            collectLogs(full, out);
        else if (name.rfind("core_", 0) == 0)
            out += readFile(full);
    }
}
} // namespace

TempFolder::TempFolder()
{
    const char *base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp; mkdtemp replaces the six X's in a writable copy
    // and creates the folder.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zovtest-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = buffer.data();
}

TempFolder::~TempFolder()
{
    removeTree(m_path);
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    // A missing or unreadable file gives an empty string.
    return out.str();
}

void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Truncates an existing file; write failures are not reported.
    out << bytes;
}

bool fileExists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string readCoreLog(const std::string &root)
{
    std::string out;
    collectLogs(root, out);
    return out;
}

#include <gtest/gtest.h>

#include "utilx.h"

namespace {
class LogRootEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_folder = new TempFolder;
        // Runs once before the first test, so every test's core log goes under this folder.
        utilx_set_log_root(m_folder->path().c_str());
    }
    void TearDown() override
    {
        // The root is unset before the folder is deleted, so nothing logs into a removed path.
        utilx_set_log_root(nullptr);
        delete m_folder;
        m_folder = nullptr;
    }
    TempFolder *m_folder = nullptr;
};

// Google Test owns the environment object and runs its SetUp and TearDown around all tests.
LogRootEnvironment *s_environment =
    static_cast<LogRootEnvironment *>(::testing::AddGlobalTestEnvironment(new LogRootEnvironment));
} // namespace

const std::string &testLogRoot()
{
    return s_environment->m_folder->path();
}
