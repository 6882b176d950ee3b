#pragma once

// A test program that mounts small file systems of its own (a full disk,
// made without privileges) runs again in a user and mount namespace of its
// own: the variable below is set for that run, whose main() calls
// enterOwnMounts() before it starts a thread.

#include <QByteArray>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// Set for a run of the test program in a mount namespace of its own.
const char *const s_ownMountsVariable = "ZOV_TEST_OWN_MOUNTS";
// This run has a mount namespace of its own.
inline bool s_ownMounts = false;

inline bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// A user and mount namespace of the process's own, as the same user; false
// where the system allows none. Only while the process has one thread.
inline bool enterOwnMounts()
{
    const QByteArray uid = QByteArray::number(uint(::getuid()));
    const QByteArray gid = QByteArray::number(uint(::getgid()));
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeProcFile("/proc/self/setgroups", "deny")
           && writeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1")
           && writeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1")
           && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
