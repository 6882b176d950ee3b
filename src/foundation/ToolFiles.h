#pragma once

#include <QString>

// File names as the ImageMagick tools may be given them. A tool reads some
// characters of a file name as a format prefix, a frame selection, a
// file-name pattern or an escape ("%", "[", "]", ":", "*", "?", ...); such a
// path is handed over as a link of a plain name in the process's temporary
// folder (inputs), or written there and moved into place (outputs).
namespace ToolFiles {

// True when the path can be given to the tools as it stands: it holds only
// letters and digits of ASCII, blanks and "._-+,=/" and does not begin with
// "-".
bool IsPathSafe(const QString &path);

// The suffix of a file name when it is a plain one (letters and digits, at
// most 8), with its dot; empty otherwise.
QString PlainSuffix(const QString &path);

} // namespace ToolFiles

// An input file as the tools may be given it: the path itself when it is
// safe, else a link with a plain name in the temporary folder, removed again
// when this object ends.
class ToolInput
{
public:
    explicit ToolInput(const QString &path);
    ~ToolInput();
    ToolInput(const ToolInput &) = delete;
    ToolInput &operator=(const ToolInput &) = delete;

    // Empty when no safe name could be made.
    QString path() const { return m_path; }

private:
    QString m_path;
    QString m_link;
};

// An output file as the tools may be given it: the path itself when it is
// safe, else a plain name in the temporary folder whose file `commit` moves
// to the real path (replacing a file there).
class ToolOutput
{
public:
    explicit ToolOutput(const QString &path);
    ~ToolOutput();
    ToolOutput(const ToolOutput &) = delete;
    ToolOutput &operator=(const ToolOutput &) = delete;

    // Empty when no safe name could be made.
    QString path() const { return m_path; }

    // After a good run: the written file in its place.
    bool commit();
    // After a failed run: no half-written file stays behind (a file that was
    // there before the run is left alone).
    void discard();

private:
    QString m_target;
    QString m_path;
    bool m_staged = false;
    bool m_existed = false;
};
