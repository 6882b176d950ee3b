/*
 * Keeps process-wide settings behind one mutex (the log root, the child-process time-out and the
 * sleep hook) and builds on them. The hourly log path is the root plus a local-time day folder and
 * hour file, and each log line is appended there behind a bracketed time stamp; error lines are
 * both logged and echoed to standard output. A child process is resolved against PATH before the
 * fork, started in a process group of its own with a pipe that reports a failed exec, and polled
 * with growing pauses until it ends or the time-out kills its group. The byte writers store values
 * low byte first and advance the caller's cursor. _GNU_SOURCE exposes pipe2, used when a child is
 * started.
 */
#define _GNU_SOURCE
#include "utilx.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "stringx.h"


/* Longest log path utilx_get_log_path accepts; a longer joined path makes it return null rather
   than a shortened path. */
#define UTILX_LOG_PATH_MAX 254
/* Two minutes; restored whenever utilx_set_process_timeout_ms gets 0 or less. */
#define UTILX_DEFAULT_PROCESS_TIMEOUT_MS 120000

/* Guards s_log_root, s_log_root_set, s_sleep_hook and s_process_timeout_ms; readers copy a value
   under the lock and use the copy after unlocking. */
static pthread_mutex_t s_lock = PTHREAD_MUTEX_INITIALIZER;
static char s_log_root[PATH_MAX];
/* While zero, s_log_root is ignored and the default is worked out from the environment on every
   call, so a changed HOME or XDG_DATA_HOME takes effect at once. */
static int s_log_root_set;
static utilx_sleep_hook_t s_sleep_hook;
static int s_process_timeout_ms = UTILX_DEFAULT_PROCESS_TIMEOUT_MS;

/* ---- log root ---------------------------------------------------------- */

static void default_log_root(char *buffer, size_t size)
{
    /* XDG_DATA_HOME counts only when it is absolute; a relative value falls through to HOME, and
       an unset or empty HOME falls back to /tmp, so HOME=/home/a yields a root under
       /home/a/.local/share. */
    const char *data = getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') {
        snprintf(buffer, size, "%s/zovlumo/Logs", data);
        return;
    }
    const char *home = getenv("HOME");
    snprintf(buffer, size, "%s/.local/share/zovlumo/Logs", home && home[0] ? home : "/tmp");
}

void utilx_set_log_root(const char *root)
{
    pthread_mutex_lock(&s_lock);
    if (root && root[0]) {
        /* A root of PATH_MAX bytes or more is cut short by snprintf. */
        snprintf(s_log_root, sizeof s_log_root, "%s", root);
        /* No trailing slash, so paths join cleanly. */
        size_t n = strlen(s_log_root);
        /* The n > 1 bound keeps a root of "/" whole; "/var/log//" becomes "/var/log". */
        while (n > 1 && s_log_root[n - 1] == '/')
            s_log_root[--n] = '\0';
        s_log_root_set = 1;
    } else {
        s_log_root_set = 0;
    }
    pthread_mutex_unlock(&s_lock);
}

static void current_log_root(char *buffer, size_t size)
{
    /* The copy is made under the lock so a concurrent utilx_set_log_root cannot hand back half of
       an old and half of a new root. */
    pthread_mutex_lock(&s_lock);
    if (s_log_root_set)
        snprintf(buffer, size, "%s", s_log_root);
    else
        default_log_root(buffer, size);
    pthread_mutex_unlock(&s_lock);
}

char *utilx_get_log_root(void)
{
    char root[PATH_MAX];
    current_log_root(root, sizeof root);
    return stringx_create(root);
}

/* Makes every missing folder of path (mkdir -p). */
static int make_folders(const char *path)
{
    char buffer[PATH_MAX];
    /* A path too long for the buffer fails before any folder is made. */
    if (snprintf(buffer, sizeof buffer, "%s", path) >= (int)sizeof buffer)
        return -1;
    /* Starting one byte in keeps the leading slash of an absolute path from yielding mkdir("").
       Each slash is cut in turn to make one prefix, so "/a/b/c" makes /a and /a/b here and /a/b/c
       after the loop; EEXIST is accepted so folders that already exist pass. */
    for (char *p = buffer + 1; *p; ++p) {
        if (*p != '/')
            continue;
        *p = '\0';
        if (mkdir(buffer, 0755) != 0 && errno != EEXIST)
            return -1;
        *p = '/';
    }
    if (mkdir(buffer, 0755) != 0 && errno != EEXIST)
        return -1;
    return 0;
}

/* Error line printed on the standard output stream only (log failures). */
static void print_error_line(int code, const char *source_path, int line)
{
    /* Writes only to standard output, never to the log, so a failure inside logging cannot recurse
       into logging. UTILX_ERR_FAILED drops the code prefix, matching the format of
       utilx_log_error. */
    if (code == UTILX_ERR_FAILED)
        printf("file: %s; line: %d\n", source_path, line);
    else
        printf("Error: %d|file: %s; line: %d\n", code, source_path, line);
    fflush(stdout);
}

/* ---- time stamps and log files ----------------------------------------- */

static int local_now(struct tm *out)
{
    time_t now = time(NULL);
    /* localtime_r is the thread-safe form; its failure makes the callers return null. */
    return localtime_r(&now, out) ? 0 : -1;
}

char *utilx_get_timestamp(void)
{
    struct tm tm;
    char buffer[64];
    /* Day, month and two-digit year, then 24-hour time, all in brackets; 64 bytes leaves ample
       room, and strftime returning 0 means it did not fit. */
    if (local_now(&tm) != 0 || strftime(buffer, sizeof buffer, "[%d/%m/%y %H:%M:%S]", &tm) == 0)
        return NULL;
    return stringx_create(buffer);
}

char *utilx_get_log_path(void)
{
    struct tm tm;
    char root[PATH_MAX];
    char tail[64];
    char path[PATH_MAX];
    /* Local time picks a day folder and an hour file, so a new file begins each hour and a new
       folder each day. */
    if (local_now(&tm) != 0 || strftime(tail, sizeof tail, "/%Y_%m_%d/core_%H.log", &tm) == 0)
        return NULL;
    current_log_root(root, sizeof root);
    int n = snprintf(path, sizeof path, "%s%s", root, tail);
    /* A join truncated to PATH_MAX also exceeds the 254-byte limit, so it is rejected here as
       well. */
    if (n < 0 || n > UTILX_LOG_PATH_MAX)
        return NULL;
    return stringx_create(path);
}

/* Strips the last path part; a path without a slash, or a file directly under "/", needs no
   folder, and an existing folder skips make_folders. */
static int ensure_parent_folder(const char *path)
{
    char folder[PATH_MAX];
    snprintf(folder, sizeof folder, "%s", path);
    char *slash = strrchr(folder, '/');
    if (!slash || slash == folder)
        return 0;
    *slash = '\0';
    struct stat st;
    if (stat(folder, &st) == 0 && S_ISDIR(st.st_mode))
        return 0;
    return make_folders(folder);
}

int utilx_log_to_file(const char *path, const char *text)
{
    if (!path || !text) {
        print_error_line(UTILX_ERR_ARGUMENT, __FILE__, __LINE__);
        return UTILX_ERR_ARGUMENT;
    }
    char *stamp = utilx_get_timestamp();
    if (!stamp) {
        print_error_line(UTILX_ERR_ARGUMENT, __FILE__, __LINE__);
        return UTILX_ERR_ARGUMENT;
    }
    int rc = 0;
    /* A plain file of this user's only: never through a link, never
     * waiting on a FIFO planted at the log's name. */
    FILE *file = NULL;
    /* O_CLOEXEC keeps the log descriptor out of children started by utilx_execute_process; mode
       0644 applies only when the file is created. */
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd >= 0) {
        struct stat info;
        /* fstat checks the descriptor just opened rather than the name, so the checks and the
           writes concern the same file. A file that is not regular or belongs to another user is
           closed and reported as UTILX_ERR_FILE. */
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
            file = fdopen(fd, "a");
        if (!file)
            close(fd);
    }
    if (!file) {
        print_error_line(UTILX_ERR_FILE, __FILE__, __LINE__);
        stringx_destroy(&stamp);
        return UTILX_ERR_FILE;
    }
    size_t stamp_length = strlen(stamp);
    size_t text_length = strlen(text);
    /* Line layout: stamp, one space, text, newline. A short write sets rc, but the file is still
       closed and the stamp released. */
    if (fwrite(stamp, 1, stamp_length, file) != stamp_length || fputc(' ', file) == EOF ||
        fwrite(text, 1, text_length, file) != text_length || fputc('\n', file) == EOF)
        rc = UTILX_ERR_FILE;
    /* fclose flushes the stream, so a buffered write that fails shows up here. */
    if (fclose(file) != 0)
        rc = UTILX_ERR_FILE;
    if (rc != 0)
        print_error_line(rc, __FILE__, __LINE__);
    stringx_destroy(&stamp);
    return rc;
}

int utilx_log_to_file_default(const char *text)
{
    /* The path is worked out again on every call, so logging rolls over to the new hour's file
       while the program runs. */
    char *path = utilx_get_log_path();
    if (!path) {
        print_error_line(UTILX_ERR_RANGE, __FILE__, __LINE__);
        return UTILX_ERR_FAILED;
    }
    int rc = UTILX_ERR_FAILED;
    /* The day folder is made first so that the O_CREAT open succeeds on the first line of a day. */
    if (ensure_parent_folder(path) != 0)
        print_error_line(UTILX_ERR_FILE, __FILE__, __LINE__);
    else if (utilx_log_to_file(path, text) == 0)
        rc = 0;
    stringx_destroy(&path);
    return rc;
}

int utilx_log_format(const char *format, ...)
{
    if (!format)
        return UTILX_ERR_ARGUMENT;
    char buffer[2048];
    va_list args;
    va_start(args, format);
    /* Messages longer than 2047 bytes are cut short and still logged. */
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return utilx_log_to_file_default(buffer);
}

int utilx_log_error(int code, const char *source_path, int line)
{
    if (!source_path) {
        print_error_line(UTILX_ERR_ARGUMENT, __FILE__, __LINE__);
        return UTILX_ERR_ARGUMENT;
    }
    /* Room for the source path plus the prefix and two numbers. */
    char text[PATH_MAX + 128];
    if (code == UTILX_ERR_FAILED)
        snprintf(text, sizeof text, "file: %s; line: %d", source_path, line);
    else
        snprintf(text, sizeof text, "Error: %d|file: %s; line: %d", code, source_path, line);
    /* The line is echoed to standard output whether or not the log write succeeded; only the
       return value reflects the log failure. */
    int rc = utilx_log_to_file_default(text);
    printf("%s\n", text);
    fflush(stdout);
    if (rc != 0) {
        print_error_line(UTILX_ERR_FAILED, __FILE__, __LINE__);
        return UTILX_ERR_FAILED;
    }
    return 0;
}

/* ---- byte writers ------------------------------------------------------ */

int utilx_append_byte(unsigned char **cursor, unsigned value)
{
    /* No bounds are checked: the caller must leave room for the bytes written, and the cursor ends
       just past them. */
    if (!cursor || !*cursor) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    *(*cursor)++ = (unsigned char)(value & 0xFF);
    return 0;
}

int utilx_append_short(unsigned char **cursor, unsigned value)
{
    if (!cursor || !*cursor) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    *(*cursor)++ = (unsigned char)(value & 0xFF);
    *(*cursor)++ = (unsigned char)((value >> 8) & 0xFF);
    return 0;
}

int utilx_append_int(unsigned char **cursor, unsigned long value)
{
    if (!cursor || !*cursor) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    /* Always four bytes, low first, whatever the width of unsigned long: 0x0A0B0C0D writes 0D 0C
       0B 0A. */
    for (int i = 0; i < 4; ++i)
        *(*cursor)++ = (unsigned char)((value >> (8 * i)) & 0xFF);
    return 0;
}

int utilx_safe_destroy(void **block)
{
    /* Nulls the caller's pointer after freeing, so a second call on the same pointer does nothing;
       the result is 0 in every case. */
    if (block && *block) {
        free(*block);
        *block = NULL;
    }
    return 0;
}

/* ---- child processes --------------------------------------------------- */

void utilx_set_process_timeout_ms(int milliseconds)
{
    pthread_mutex_lock(&s_lock);
    s_process_timeout_ms = milliseconds > 0 ? milliseconds : UTILX_DEFAULT_PROCESS_TIMEOUT_MS;
    pthread_mutex_unlock(&s_lock);
}

static long long monotonic_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    /* A monotonic clock, so a change of the wall clock neither shortens nor stretches the
       deadline. */
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

static void pause_ms(long ms)
{
    struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
    /* nanosleep writes the remaining time back into ts, so an interrupted pause resumes with what
       is left; any other error ends it early. */
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

/* The file that argv[0] names: itself when it holds a slash, else the first
 * executable file of that name in PATH (or the default path). Looked up
 * before the fork, so the child only calls exec. */
static int find_program(const char *name, char *out, size_t size)
{
    if (name[0] == '\0')
        return 0;
    if (strchr(name, '/') != NULL) {
        /* A name with a slash is taken as given, with no existence check; a missing file is
           reported later by the failed exec. */
        if (strlen(name) >= size)
            return 0;
        strcpy(out, name);
        return 1;
    }
    const char *paths = getenv("PATH");
    if (paths == NULL || paths[0] == '\0')
        paths = "/usr/local/bin:/usr/bin:/bin";
    const size_t name_length = strlen(name);
    for (const char *p = paths;;) {
        const char *colon = strchr(p, ':');
        const size_t length = colon != NULL ? (size_t)(colon - p) : strlen(p);
        /* an empty entry is the current folder */
        const char *folder = length > 0 ? p : ".";
        const size_t folder_length = length > 0 ? length : 1;
        /* Candidates that would not fit are skipped rather than truncated. With PATH
           "/bin::/usr/bin" and name x, the tries are "/bin/x", "./x" and "/usr/bin/x". */
        if (folder_length + 1 + name_length < size) {
            memcpy(out, folder, folder_length);
            out[folder_length] = '/';
            memcpy(out + folder_length + 1, name, name_length + 1);
            struct stat info;
            /* S_ISREG excludes folders, which would otherwise pass the X_OK test. */
            if (stat(out, &info) == 0 && S_ISREG(info.st_mode) && access(out, X_OK) == 0)
                return 1;
        }
        if (colon == NULL)
            return 0;
        p = colon + 1;
    }
}

/* Starts path with argv: standard input from /dev/null, a process group of
 * its own (a time-out kills whatever the tool started), default signal
 * handling, and the end of the child when the thread that started it dies,
 * so a station that is killed leaves no tool running. Returns the child's id,
 * or -1 with the reason in *error. */
static pid_t start_child(const char *path, const char *const argv[], int *error)
{
    /* Both ends are close-on-exec: a successful exec closes the child's write end, so the parent's
       read returns 0, while a failure in the child sends its errno through the pipe. */
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        *error = errno;
        return -1;
    }
    sigset_t all, previous;
    sigfillset(&all);
    /* No handler of this process may run in the child before exec. */
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    /* Taken before the fork so the child can compare it with getppid: if the parent died before
       prctl took effect, the death signal would never arrive. */
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        /* Only async-signal-safe calls from here to exec. */
        close(report[0]);
        struct sigaction dfl;
        memset(&dfl, 0, sizeof dfl);
        dfl.sa_handler = SIG_DFL;
        /* Handlers of this process reset (exec would, but the mask is lifted
         * before it); signals it ignores stay ignored, except SIGPIPE and
         * SIGCHLD, which the tools expect in their default state. */
        for (int sig = 1; sig < NSIG; ++sig) {
            struct sigaction old;
            if (sigaction(sig, NULL, &old) != 0)
                continue;
            if (sig == SIGPIPE || sig == SIGCHLD || old.sa_handler != SIG_IGN)
                sigaction(sig, &dfl, NULL);
        }
        int reason = 0;
        /* setpgid(0, 0) gives the child a group whose id equals its pid, which lets kill(-pid)
           reach everything it starts; PR_SET_PDEATHSIG delivers SIGKILL when the thread that
           forked it ends. */
        if (setpgid(0, 0) != 0 || prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
            reason = errno;
        else if (getppid() != parent)
            reason = ESRCH; /* the station ended before the tool could start */
        if (reason == 0) {
            const int in = open("/dev/null", O_RDONLY);
            /* When stdin was closed, open returns descriptor 0 itself, which is kept as is without
               a dup2. */
            if (in < 0 || (in != STDIN_FILENO && dup2(in, STDIN_FILENO) < 0))
                reason = errno;
            else if (in != STDIN_FILENO)
                close(in);
        }
        if (reason == 0) {
            sigset_t none;
            sigemptyset(&none);
            /* The mask survives exec, so without clearing it the tool would start with every
               signal blocked. */
            sigprocmask(SIG_SETMASK, &none, NULL);
            execv(path, (char *const *)argv);
            reason = errno;
        }
        while (write(report[1], &reason, sizeof reason) < 0 && errno == EINTR) {
        }
        /* _exit rather than exit, so atexit handlers and stdio buffers copied from the parent do
           not run in the failed child. */
        _exit(127);
    }
    /* errno is saved before pthread_sigmask and close can change it. */
    const int fork_error = errno;
    pthread_sigmask(SIG_SETMASK, &previous, NULL);
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        *error = fork_error;
        return -1;
    }
    /* Nothing arrives when exec succeeded (the pipe closed with it). */
    int reason = 0;
    ssize_t got;
    /* Blocks until the child either execs (pipe closed, 0 bytes) or reports a failure (a whole
       int). */
    while ((got = read(report[0], &reason, sizeof reason)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    /* The failed child is reaped at once so it leaves no zombie, and its errno becomes *error. */
    if (got == (ssize_t)sizeof reason) {
        int status;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        *error = reason;
        return -1;
    }
    return pid;
}

int utilx_execute_process(const char *const argv[])
{
    if (!argv || !argv[0]) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    pthread_mutex_lock(&s_lock);
    /* The time-out is read once, so a change made while a child runs applies only to the next
       call. */
    int timeout_ms = s_process_timeout_ms;
    pthread_mutex_unlock(&s_lock);

    int argc = 0;
    while (argv[argc])
        ++argc;
    /* Only the program name and the argument count are logged, not the arguments. */
    utilx_log_format("utilx_execute_process %s (%d arguments)", argv[0], argc - 1);

    char path[PATH_MAX];
    if (!find_program(argv[0], path, sizeof path)) {
        /* A program that cannot be found is reported as ENOENT. */
        utilx_log_format("utilx_execute_process cannot start %s: %s", argv[0], strerror(ENOENT));
        UTILX_LOG_ERROR(UTILX_ERR_SYSTEM);
        return UTILX_ERR_SYSTEM;
    }
    int spawn_rc = 0;
    pid_t pid = start_child(path, argv, &spawn_rc);
    if (pid < 0) {
        utilx_log_format("utilx_execute_process cannot start %s: %s", argv[0], strerror(spawn_rc));
        UTILX_LOG_ERROR(UTILX_ERR_SYSTEM);
        return UTILX_ERR_SYSTEM;
    }

    long long deadline = monotonic_ms() + timeout_ms;
    /* Pauses double 1, 2, 4, 8, 16, 32, 64 ms and then stay at 64, so the time-out can be overshot
       by about one pause. */
    long step = 1;
    int status = 0;
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            break;
        /* EINTR is retried; any other waitpid error gives up after killing the child's group. */
        if (r < 0 && errno != EINTR) {
            utilx_log_format("utilx_execute_process lost %s: %s", argv[0], strerror(errno));
            kill(-pid, SIGKILL);
            UTILX_LOG_ERROR(UTILX_ERR_SYSTEM);
            return UTILX_ERR_SYSTEM;
        }
        if (monotonic_ms() >= deadline) {
            kill(-pid, SIGKILL);
            /* The child is also signalled directly in case it has left its own group; the blocking
               waitpid then reaps it. */
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            utilx_log_format("utilx_execute_process %s killed after %d ms", argv[0], timeout_ms);
            UTILX_LOG_ERROR(UTILX_ERR_SYSTEM);
            return UTILX_ERR_SYSTEM;
        }
        pause_ms(step);
        if (step < 50)
            step *= 2;
    }
    /* A nonzero exit and an end by signal both yield UTILX_ERR_SYSTEM, with the status or signal
       number logged. */
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFEXITED(status))
            utilx_log_format("utilx_execute_process %s exit status %d", argv[0], WEXITSTATUS(status));
        else
            utilx_log_format("utilx_execute_process %s ended by signal %d", argv[0],
                             WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        UTILX_LOG_ERROR(UTILX_ERR_SYSTEM);
        return UTILX_ERR_SYSTEM;
    }
    return 0;
}

/* ---- sleeping ---------------------------------------------------------- */

void utilx_set_sleep_hook(utilx_sleep_hook_t hook)
{
    pthread_mutex_lock(&s_lock);
    s_sleep_hook = hook;
    pthread_mutex_unlock(&s_lock);
}

int utilx_sleep(int milliseconds)
{
    if (milliseconds < 0) {
        UTILX_LOG_ERROR(UTILX_ERR_RANGE);
        return UTILX_ERR_RANGE;
    }
    pthread_mutex_lock(&s_lock);
    /* The hook is copied under the lock and called after unlocking, so a hook may itself call
       utilx_set_sleep_hook without deadlock. */
    utilx_sleep_hook_t hook = s_sleep_hook;
    pthread_mutex_unlock(&s_lock);
    if (hook) {
        /* With a hook set, no real sleep happens and the result is always 0. */
        hook((unsigned)milliseconds);
        return 0;
    }
    /* 1500 ms becomes {1 s, 500000000 ns}. */
    struct timespec ts = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    /* On EINTR the loop resumes with the remaining time that nanosleep stored in ts. */
    while (nanosleep(&ts, &ts) != 0) {
        if (errno != EINTR) {
            UTILX_LOG_ERROR(UTILX_ERR_SYSTEM);
            return UTILX_ERR_SYSTEM;
        }
    }
    return 0;
}
