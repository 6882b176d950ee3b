#ifndef ZOV_COMMON_UTILX_H
#define ZOV_COMMON_UTILX_H

/* Result codes, the hourly core log, little-endian byte writers, the child
 * process runner and sleeping. */

#ifdef __cplusplus
extern "C" {
#endif

enum {
    UTILX_OK = 0,
    UTILX_ERR_FAILED = -1001,      /* an operation called from here failed (already logged) */
    UTILX_ERR_ARGUMENT = -1002,    /* missing argument or memory exhausted */
    UTILX_ERR_RANGE = -1003,       /* size, length or offset out of range */
    UTILX_ERR_UNSUPPORTED = -1004, /* unsupported value */
    UTILX_ERR_PLANE = -1005,       /* colour-plane name other than the three */
    UTILX_ERR_FILE = -1006,        /* file cannot be opened, or a short write */
    UTILX_ERR_CONTENT = -1007,     /* file or reply content not as expected */
    UTILX_ERR_RELEASE = -1008,     /* releasing the previous output failed */
    UTILX_ERR_SYSTEM = -1009,      /* a system service failed (process, sleep) */
    UTILX_ERR_LIST = -1011,        /* destroying list elements failed */
    UTILX_ERR_MUTEX = -1012,
    USBX_ERR_SET_CONFIGURATION = -2004,
    USBX_ERR_CLAIM = -2005,
    USBX_ERR_RELEASE = -2006,
    USBX_ERR_WRITE = -2007,
    USBX_ERR_READ = -2008,
    USBX_ERR_OPEN = -2011,
    USBX_ERR_UNSUPPORTED_DEVICE = -2013,
    USBX_ERR_DEVICE_DESCRIPTOR = -2014,
    USBX_ERR_CONFIG_DESCRIPTOR = -2015
};

/* Logs an error line for code at the current source position. */
#define UTILX_LOG_ERROR(code) utilx_log_error((code), __FILE__, __LINE__)

/* Folder that holds the day folders of the core log ("YYYY_MM_DD/core_HH.log").
 * A null or empty root restores the default, "zovlumo/Logs" under the XDG data
 * folder ($XDG_DATA_HOME, else ~/.local/share). A missing day folder is created
 * on the first line of the day. */
void utilx_set_log_root(const char *root);
/* New text with the current log root. */
char *utilx_get_log_root(void);

char *utilx_get_timestamp(void);
char *utilx_get_log_path(void);
int utilx_log_to_file(const char *path, const char *text);
int utilx_log_to_file_default(const char *text);
/* printf-style convenience over utilx_log_to_file_default. */
int utilx_log_format(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
int utilx_log_error(int code, const char *source_path, int line);

int utilx_append_byte(unsigned char **cursor, unsigned value);
int utilx_append_short(unsigned char **cursor, unsigned value);
int utilx_append_int(unsigned char **cursor, unsigned long value);
int utilx_safe_destroy(void **block);

/* Runs argv[0] (looked up in PATH when it holds no slash) with the argument
 * vector argv (null-terminated), without a shell, and waits for it. Standard
 * input is /dev/null. A child that runs longer than the process time-out is
 * killed. Result 0 when it exited with status 0; -1009 (logged) when it could
 * not start, exited otherwise or timed out; -1002 for a missing argv. */
int utilx_execute_process(const char *const argv[]);
/* Time-out of utilx_execute_process in milliseconds (default 120000); a value
 * of 0 or less restores the default. */
void utilx_set_process_timeout_ms(int milliseconds);

/* Suspends the calling thread, or hands the time to the sleep hook when one is
 * set. -1003 for a negative time, -1009 (logged) when the system refuses. */
int utilx_sleep(int milliseconds);
typedef void (*utilx_sleep_hook_t)(unsigned milliseconds);
/* Replaces real sleeping (tests); null restores it. */
void utilx_set_sleep_hook(utilx_sleep_hook_t hook);

#ifdef __cplusplus
}
#endif

#endif
