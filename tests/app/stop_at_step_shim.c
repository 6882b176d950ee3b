/* Loaded into a child process with LD_PRELOAD by the import stop tests: it
 * counts the renames and removals of entries directly inside one folder
 * (ZOV_STOP_UNDER) and kills the process with SIGKILL just before the one
 * numbered ZOV_STOP_AT, the way a power cut or a kill -9 would stop the
 * station between two steps. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int s_steps;

static void step(const char *path)
{
    const char *under = getenv("ZOV_STOP_UNDER");
    const char *at = getenv("ZOV_STOP_AT");
    if (!under || !at || !path)
        return;
    const size_t length = strlen(under);
    /* Only entries directly inside the folder: "<under>/<name>". */
    if (strncmp(path, under, length) != 0 || path[length] != '/' || strchr(path + length + 1, '/'))
        return;
    if (++s_steps == atoi(at))
        kill(getpid(), SIGKILL);
}

int rename(const char *from, const char *to)
{
    static int (*real)(const char *, const char *);
    if (!real)
        real = (int (*)(const char *, const char *))dlsym(RTLD_NEXT, "rename");
    step(from);
    return real(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static int (*real)(int, const char *, int, const char *);
    if (!real)
        real = (int (*)(int, const char *, int, const char *))dlsym(RTLD_NEXT, "renameat");
    if (fromDir == AT_FDCWD)
        step(from);
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    static int (*real)(int, const char *, int, const char *, unsigned int);
    if (!real)
        real = (int (*)(int, const char *, int, const char *, unsigned int))dlsym(RTLD_NEXT, "renameat2");
    if (fromDir == AT_FDCWD)
        step(from);
    return real(fromDir, from, toDir, to, flags);
}

int unlink(const char *path)
{
    static int (*real)(const char *);
    if (!real)
        real = (int (*)(const char *))dlsym(RTLD_NEXT, "unlink");
    step(path);
    return real(path);
}

int unlinkat(int dir, const char *path, int flags)
{
    static int (*real)(int, const char *, int);
    if (!real)
        real = (int (*)(int, const char *, int))dlsym(RTLD_NEXT, "unlinkat");
    if (dir == AT_FDCWD)
        step(path);
    return real(dir, path, flags);
}

int rmdir(const char *path)
{
    static int (*real)(const char *);
    if (!real)
        real = (int (*)(const char *))dlsym(RTLD_NEXT, "rmdir");
    step(path);
    return real(path);
}
