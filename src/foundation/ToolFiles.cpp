/*
 * Gives the ImageMagick tools paths they can take as plain file names. ToolFiles::IsPathSafe
 * checks each character against a short ASCII list. ToolInput passes a safe path through
 * unchanged, and otherwise points a link with a temporary name at the real file. ToolOutput passes
 * a safe path through, and otherwise hands out a temporary name that commit moves onto the real
 * target. Each temporary file is removed by the destructor.
 */
#include "ToolFiles.h"

#include "TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

// Checks each UTF-16 unit against the list, so "ä", "[" or ":" anywhere refuses the path, and so
// does "-in.png".
bool ToolFiles::IsPathSafe(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar ch : path) {
        const ushort u = ch.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' '
            || u == '.' || u == '_' || u == '-' || u == '+' || u == ',' || u == '=' || u == '/';
        if (!plain)
            return false;
    }
    return true;
}

// QFileInfo::suffix takes the text after the last dot, so "a.tar.gz" gives ".gz", while "a.jpg[0]"
// fails the pattern and gives "".
QString ToolFiles::PlainSuffix(const QString &path)
{
    // Never destroyed: a worker may use it while the process exits.
    static const QRegularExpression &plain = *new QRegularExpression(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString suffix = QFileInfo(path).suffix();
    return plain.match(suffix).hasMatch() ? QStringLiteral(".") + suffix : QString();
}

ToolInput::ToolInput(const QString &path)
{
    if (ToolFiles::IsPathSafe(path)) {
        m_path = path;
        return;
    }
    const QString link = TempFolder::NewFilePath(ToolFiles::PlainSuffix(path));
    // The link points at the absolute path, because a relative target would be resolved from the
    // temporary folder. If the link fails, path() stays empty.
    if (link.isEmpty() || !QFile::link(QFileInfo(path).absoluteFilePath(), link)) {
        qDebug() << "ToolInput: no safe name for the input" << path;
        return;
    }
    m_link = link;
    m_path = link;
}

// Only the link this object made is removed, never the caller's file.
ToolInput::~ToolInput()
{
    if (!m_link.isEmpty())
        QFile::remove(m_link);
}

ToolOutput::ToolOutput(const QString &path)
    : m_target(path)
{
    // Read before the tool runs, so that discard can tell a file from before the run from one the
    // tool made.
    m_existed = QFileInfo::exists(path);
    if (ToolFiles::IsPathSafe(path)) {
        m_path = path;
        return;
    }
    m_path = TempFolder::NewFilePath(ToolFiles::PlainSuffix(path));
    m_staged = !m_path.isEmpty();
    if (!m_staged)
        qDebug() << "ToolOutput: no safe name for the output" << path;
}

ToolOutput::~ToolOutput()
{
    if (m_staged)
        QFile::remove(m_path);
}

// Unstaged, the tool wrote the target itself, and success is simply whether it exists.
// QFile::rename does not overwrite, so an old target is removed first.
bool ToolOutput::commit()
{
    if (!m_staged)
        return QFileInfo::exists(m_target);
    if (QFileInfo::exists(m_target) && !QFile::remove(m_target))
        return false;
    // Across file systems rename copies and removes.
    const bool moved = QFile::rename(m_path, m_target);
    if (moved)
        m_staged = false;
    return moved;
}

void ToolOutput::discard()
{
    // Only a directly written target that did not exist before is removed. A staged file goes in
    // the destructor.
    if (!m_staged && !m_existed && !m_target.isEmpty())
        QFile::remove(m_target);
}
