#pragma once

#include <string>

// A private folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::string &path() const { return m_path; }
    std::string file(const std::string &name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &bytes);
bool fileExists(const std::string &path);
// Every core log line written so far under root (all day folders and hours).
std::string readCoreLog(const std::string &root);

// The core log root of this test program: a temporary folder set before the
// first test runs.
const std::string &testLogRoot();
