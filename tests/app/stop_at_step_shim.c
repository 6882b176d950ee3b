/* Loaded into a process with LD_PRELOAD by the tests that stop or fail the
 * station at one step, the way a power cut, a kill -9 or a failing disk
 * would:
 *   ZOV_STOP_UNDER, ZOV_STOP_AT=n: the renames and removals of entries
 *       directly inside the folder ZOV_STOP_UNDER are counted, and the
 *       process is killed with SIGKILL just before the n-th;
 *   ZOV_FAIL_AT=n (with ZOV_STOP_UNDER): the n-th such step fails with EIO
 *       instead, and the process goes on ("n,m,..." fails each of them);
 *   ZOV_FAIL_RENAME_TO=path, ZOV_FAIL_RENAME_TO_COUNT=n: the first n
 *       renames onto that path fail with EIO (the first one without a
 *       count): a file written by a temporary renamed over it;
 *   ZOV_FAIL_SYNC_FOLDER, ZOV_FAIL_SYNC_AT=n: the n-th flush (fsync) of that
 *       folder fails with EIO (every one without ZOV_FAIL_SYNC_AT);
 *   ZOV_FAIL_SYNC_IN: every flush of a file directly inside that folder
 *       fails with EIO;
 *   ZOV_FAIL_FLOCK_IN, ZOV_FAIL_FLOCK_COUNT=n: the first n locks (flock) of
 *       files below that folder fail with ENOLCK (every one without a count).
 * The variables are read at each call, so a test may set them as it goes. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>

static int s_steps;

/* Tells the test that a failure was made (on the standard error). */
static void note(const char *what, const char *path)
{
    fprintf(stderr, "stop_at_step_shim: failed %s %s\n", what, path ? path : "");
}
static int s_folderSyncs;
static int s_locks;

/* Whether `path` is "<folder>/<name>" (or anything below the folder, with
 * `deep`). */
static int inside(const char *folder, const char *path, int deep)
{
    const size_t length = strlen(folder);
    if (strncmp(path, folder, length) != 0 || path[length] != '/' || path[length + 1] == '\0')
        return 0;
    return deep || !strchr(path + length + 1, '/');
}

/* Whether `n` is one of the numbers of a list "a,b,...". */
static int listed(const char *list, int n)
{
    for (const char *at = list; at && *at; at = strchr(at, ',') ? strchr(at, ',') + 1 : NULL) {
        if (atoi(at) == n)
            return 1;
    }
    return 0;
}

/* 0 to go on, -1 (errno EIO) to fail the step; a kill does not return. */
static int step(const char *path)
{
    const char *under = getenv("ZOV_STOP_UNDER");
    const char *at = getenv("ZOV_STOP_AT");
    const char *failAt = getenv("ZOV_FAIL_AT");
    if (!under || (!at && !failAt) || !path || !inside(under, path, 0))
        return 0;
    ++s_steps;
    if (at && s_steps == atoi(at))
        kill(getpid(), SIGKILL);
    if (failAt && listed(failAt, s_steps)) {
        note("step", path);
        errno = EIO;
        return -1;
    }
    return 0;
}

static int s_renamesTo;

/* 0 to go on, -1 (errno EIO) to fail a rename onto `to`. */
static int renameTo(const char *to)
{
    const char *path = getenv("ZOV_FAIL_RENAME_TO");
    if (!path || !to || strcmp(path, to) != 0)
        return 0;
    const char *count = getenv("ZOV_FAIL_RENAME_TO_COUNT");
    if (s_renamesTo++ >= (count ? atoi(count) : 1))
        return 0;
    note("rename to", to);
    errno = EIO;
    return -1;
}

static int pathOf(int fd, char *path, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, size - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    return 1;
}

static int failSync(int fd)
{
    const char *folder = getenv("ZOV_FAIL_SYNC_FOLDER");
    const char *in = getenv("ZOV_FAIL_SYNC_IN");
    char path[PATH_MAX];
    if ((!folder && !in) || !pathOf(fd, path, sizeof path))
        return 0;
    int fail = 0;
    if (in && inside(in, path, 0)) {
        fail = 1;
    } else if (folder && strcmp(path, folder) == 0) {
        const char *at = getenv("ZOV_FAIL_SYNC_AT");
        fail = !at || ++s_folderSyncs == atoi(at);
    }
    if (fail)
        note("flush", path);
    return fail;
}

int fsync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    if (failSync(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

int fdatasync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    if (failSync(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

int flock(int fd, int operation)
{
    static int (*real)(int, int);
    if (!real)
        real = (int (*)(int, int))dlsym(RTLD_NEXT, "flock");
    const char *in = getenv("ZOV_FAIL_FLOCK_IN");
    char path[PATH_MAX];
    if (in && !(operation & LOCK_UN) && pathOf(fd, path, sizeof path) && inside(in, path, 1)) {
        const char *count = getenv("ZOV_FAIL_FLOCK_COUNT");
        if (!count || s_locks++ < atoi(count)) {
            note("lock", path);
            errno = ENOLCK;
            return -1;
        }
    }
    return real(fd, operation);
}

int rename(const char *from, const char *to)
{
    static int (*real)(const char *, const char *);
    if (!real)
        real = (int (*)(const char *, const char *))dlsym(RTLD_NEXT, "rename");
    if (step(from) != 0 || renameTo(to) != 0)
        return -1;
    return real(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static int (*real)(int, const char *, int, const char *);
    if (!real)
        real = (int (*)(int, const char *, int, const char *))dlsym(RTLD_NEXT, "renameat");
    if ((fromDir == AT_FDCWD && step(from) != 0) || (toDir == AT_FDCWD && renameTo(to) != 0))
        return -1;
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    static int (*real)(int, const char *, int, const char *, unsigned int);
    if (!real)
        real = (int (*)(int, const char *, int, const char *, unsigned int))dlsym(RTLD_NEXT, "renameat2");
    if ((fromDir == AT_FDCWD && step(from) != 0) || (toDir == AT_FDCWD && renameTo(to) != 0))
        return -1;
    return real(fromDir, from, toDir, to, flags);
}

int unlink(const char *path)
{
    static int (*real)(const char *);
    if (!real)
        real = (int (*)(const char *))dlsym(RTLD_NEXT, "unlink");
    if (step(path) != 0)
        return -1;
    return real(path);
}

int unlinkat(int dir, const char *path, int flags)
{
    static int (*real)(int, const char *, int);
    if (!real)
        real = (int (*)(int, const char *, int))dlsym(RTLD_NEXT, "unlinkat");
    if (dir == AT_FDCWD && step(path) != 0)
        return -1;
    return real(dir, path, flags);
}

int rmdir(const char *path)
{
    static int (*real)(const char *);
    if (!real)
        real = (int (*)(const char *))dlsym(RTLD_NEXT, "rmdir");
    if (step(path) != 0)
        return -1;
    return real(path);
}
