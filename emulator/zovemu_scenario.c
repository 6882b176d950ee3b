/* Printer fields by name, and scenario files made of them. */
#include <ctype.h>
#include <errno.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zovemu_internal.h"

typedef struct text_key {
    const char *key;
    size_t offset;
    size_t size;
} text_key;

#define TEXT_KEY(name, field) {name, offsetof(zovemu_printer_config, field), sizeof(((zovemu_printer_config *)0)->field)}

static const text_key text_keys[] = {
    TEXT_KEY("usb_serial", usb_serial),
    TEXT_KEY("firmware", firmware),
    TEXT_KEY("next_firmware", next_firmware),
    TEXT_KEY("table_version", table_version),
    TEXT_KEY("media", media),
    TEXT_KEY("media_class", media_class),
    TEXT_KEY("media_lot", media_lot),
    TEXT_KEY("unit_firmware", unit_firmware),
    TEXT_KEY("panorama", panorama),
    TEXT_KEY("sensor", sensor),
};

typedef struct int_key {
    const char *key;
    size_t offset;
} int_key;

#define INT_KEY(name, field) {name, offsetof(zovemu_printer_config, field)}

static const int_key int_keys[] = {
    INT_KEY("status", status),
    INT_KEY("media_quantity", media_quantity),
    INT_KEY("remaining_quantity", remaining_quantity),
    INT_KEY("free_buffers", free_buffers),
    INT_KEY("resolution_h", resolution_h),
    INT_KEY("resolution_v", resolution_v),
    INT_KEY("counter_life", counter_life),
    INT_KEY("counter_matte", counter_matte),
    INT_KEY("counter_a", counter_a),
    INT_KEY("counter_b", counter_b),
    INT_KEY("counter_p", counter_p),
    INT_KEY("counter_duplex", counter_duplex),
    INT_KEY("usb_iserial", usb_iserial),
    INT_KEY("duplex_unit", duplex_unit),
    INT_KEY("unit_status", unit_status),
    INT_KEY("print_ms", print_ms),
    INT_KEY("prints_per_page", prints_per_page),
    INT_KEY("restart_list_calls", restart_list_calls),
    INT_KEY("restart_status", restart_status),
    INT_KEY("restart_status_polls", restart_status_polls),
    INT_KEY("reply_cr", reply_cr),
    INT_KEY("interfaces", interfaces),
    INT_KEY("alt_settings", alt_settings),
    INT_KEY("configuration", configuration),
    INT_KEY("kernel_driver", kernel_driver),
    INT_KEY("busy", busy),
    INT_KEY("hold_page", hold_page),
    INT_KEY("start_error", start_error),
    INT_KEY("count_at_end", count_at_end),
    INT_KEY("unplugged", unplugged),
    INT_KEY("switched_off", switched_off),
    INT_KEY("start_shows_ms", start_shows_ms),
    INT_KEY("own_prints", own_prints),
    INT_KEY("ends_after_counter", ends_after_counter),
};

/* Decimal, or hexadecimal after "0x"; the whole text must be the number. */
static int parse_int(const char *text, long *out)
{
    const char *s = text;
    while (isspace((unsigned char)*s))
        s++;
    int base = 10;
    int negative = 0;
    if (*s == '-' || *s == '+')
        negative = *s++ == '-';
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s += 2;
    }
    if (!*s)
        return -1;
    errno = 0;
    char *end;
    long value = strtol(s, &end, base);
    if (errno || end == s || *end != '\0' || *s == '-' || *s == '+')
        return -1;
    *out = negative ? -value : value;
    return 0;
}

int emu_set_key(emu_printer *p, const char *key, const char *value)
{
    zovemu_printer_config c = p->cfg;
    long number;
    if (strcmp(key, "model") == 0) {
        if (emu_model_pair(value, &c.vendor_id, &c.product_id) != 0)
            return -3;
    } else if (strcmp(key, "vendor") == 0 || strcmp(key, "product") == 0) {
        if (parse_int(value, &number) != 0 || number < 0 || number > 0xFFFF)
            return -3;
        if (key[0] == 'v')
            c.vendor_id = (uint16_t)number;
        else
            c.product_id = (uint16_t)number;
    } else if (strcmp(key, "serial") == 0) {
        /* the serial number answers both the query and the USB descriptor */
        if (strlen(value) >= sizeof c.serial)
            return -3;
        snprintf(c.serial, sizeof c.serial, "%s", value);
        snprintf(c.usb_serial, sizeof c.usb_serial, "%s", value);
    } else {
        int found = 0;
        for (size_t i = 0; i < sizeof text_keys / sizeof text_keys[0] && !found; i++) {
            if (strcmp(text_keys[i].key, key) != 0)
                continue;
            if (strlen(value) >= text_keys[i].size)
                return -3;
            snprintf((char *)&c + text_keys[i].offset, text_keys[i].size, "%s", value);
            found = 1;
        }
        for (size_t i = 0; i < sizeof int_keys / sizeof int_keys[0] && !found; i++) {
            if (strcmp(int_keys[i].key, key) != 0)
                continue;
            if (parse_int(value, &number) != 0 || number < -2147483647L || number > 2147483647L)
                return -3;
            memcpy((char *)&c + int_keys[i].offset, &(int){(int)number}, sizeof(int));
            found = 1;
        }
        if (!found)
            return -2;
    }
    emu_apply_config(p, &c);
    return 0;
}

/* ---------------------------------------------------------------- */
/* Scenario files                                                     */
/* ---------------------------------------------------------------- */

typedef struct pending_printer {
    zovemu_printer_config cfg;
    emu_timed_change *timed; /* printer field not yet known */
    struct pending_printer *next;
} pending_printer;

static char *trim(char *s)
{
    while (isspace((unsigned char)*s))
        s++;
    size_t n = strlen(s);
    while (n > 0 && isspace((unsigned char)s[n - 1]))
        s[--n] = '\0';
    return s;
}

/* A value in double quotes may hold \r, \n, \t, \\ and \". */
static int unquote(char *value)
{
    size_t n = strlen(value);
    if (n == 0 || value[0] != '"')
        return 0;
    if (n < 2 || value[n - 1] != '"')
        return -1;
    char *out = value;
    for (size_t i = 1; i < n - 1; i++) {
        char ch = value[i];
        if (ch == '\\' && i + 1 < n - 1) {
            char e = value[++i];
            ch = e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
        *out++ = ch;
    }
    *out = '\0';
    return 0;
}

static void free_pending(pending_printer *list)
{
    while (list) {
        pending_printer *n = list->next;
        while (list->timed) {
            emu_timed_change *t = list->timed->next;
            free(list->timed);
            list->timed = t;
        }
        free(list);
        list = n;
    }
}

typedef struct section_line {
    int number;
    char key[32];
    char value[128];
    long after_seconds; /* -1 for a field set at once */
} section_line;

static int fail(char *error, size_t size, const char *path, int line, const char *what)
{
    snprintf(error, size, "%s:%d: %s", path, line, what);
    return -1;
}

/* Turns the lines of one section into a printer (checked on a scratch
 * printer, so a bad key or value is found before anything is added). */
static int build_section(section_line *lines, int count, pending_printer **out, const char *path,
                         char *error, size_t size)
{
    uint16_t vid = 0, pid = 0;
    int have_pair = 0;
    long number;
    for (int i = 0; i < count; i++) {
        if (lines[i].after_seconds >= 0)
            continue;
        if (strcmp(lines[i].key, "model") == 0) {
            if (emu_model_pair(lines[i].value, &vid, &pid) != 0)
                return fail(error, size, path, lines[i].number, "unknown model");
            have_pair = 1;
        } else if (strcmp(lines[i].key, "vendor") == 0 && parse_int(lines[i].value, &number) == 0) {
            vid = (uint16_t)number;
            have_pair |= 2;
        } else if (strcmp(lines[i].key, "product") == 0 && parse_int(lines[i].value, &number) == 0) {
            pid = (uint16_t)number;
            have_pair |= 4;
        }
    }
    if (!(have_pair & 1) && have_pair != 6)
        return fail(error, size, path, count ? lines[0].number : 0,
                    "a printer needs a model, or a vendor and a product");
    emu_printer scratch;
    memset(&scratch, 0, sizeof scratch);
    scratch.current_log = -1;
    zovemu_config_init(&scratch.cfg, vid, pid);
    pending_printer *pending = calloc(1, sizeof *pending);
    if (!pending)
        return fail(error, size, path, 0, "out of memory");
    for (int i = 0; i < count; i++) {
        int result;
        if (lines[i].after_seconds >= 0) {
            emu_printer probe = scratch;
            result = emu_set_key(&probe, lines[i].key, lines[i].value);
            if (result == 0) {
                emu_timed_change *t = calloc(1, sizeof *t);
                if (!t) {
                    free_pending(pending);
                    return fail(error, size, path, lines[i].number, "out of memory");
                }
                t->at_ms = lines[i].after_seconds * 1000;
                snprintf(t->key, sizeof t->key, "%s", lines[i].key);
                snprintf(t->value, sizeof t->value, "%s", lines[i].value);
                emu_timed_change **q = &pending->timed;
                while (*q)
                    q = &(*q)->next;
                *q = t;
            }
        } else {
            result = emu_set_key(&scratch, lines[i].key, lines[i].value);
        }
        if (result != 0) {
            free_pending(pending);
            return fail(error, size, path, lines[i].number,
                        result == -2 ? "unknown key" : "bad value");
        }
    }
    pending->cfg = scratch.cfg;
    *out = pending;
    return 0;
}

static int parse_file(FILE *f, const char *path, pending_printer **result, char *error, size_t size)
{
    enum { MAX_LINES = 128 };
    section_line lines[MAX_LINES];
    int count = 0, in_section = 0, number = 0;
    pending_printer *head = NULL, **tail = &head;
    char buffer[512];
    int done = 0;
    while (!done) {
        char *line = fgets(buffer, sizeof buffer, f);
        if (line) {
            number++;
            size_t n = strlen(line);
            if (n == sizeof buffer - 1 && line[n - 1] != '\n') {
                free_pending(head);
                return fail(error, size, path, number, "line too long");
            }
            line = trim(line);
            if (line[0] == '\0' || line[0] == '#')
                continue;
        } else {
            done = 1;
        }
        if (done || strcmp(line, "[printer]") == 0) {
            if (in_section) {
                pending_printer *p = NULL;
                if (build_section(lines, count, &p, path, error, size) != 0) {
                    free_pending(head);
                    return -1;
                }
                *tail = p;
                tail = &p->next;
            }
            in_section = 1;
            count = 0;
            continue;
        }
        if (!in_section) {
            free_pending(head);
            return fail(error, size, path, number, "expected [printer]");
        }
        if (count == MAX_LINES) {
            free_pending(head);
            return fail(error, size, path, number, "too many lines in one printer");
        }
        section_line *l = &lines[count];
        l->number = number;
        l->after_seconds = -1;
        if (strncmp(line, "after ", 6) == 0) {
            char *colon = strchr(line, ':');
            long seconds;
            if (!colon) {
                free_pending(head);
                return fail(error, size, path, number, "expected \"after SECONDS: key = value\"");
            }
            *colon = '\0';
            if (parse_int(trim(line + 6), &seconds) != 0 || seconds < 0) {
                free_pending(head);
                return fail(error, size, path, number, "bad number of seconds");
            }
            l->after_seconds = seconds;
            line = trim(colon + 1);
        }
        char *eq = strchr(line, '=');
        if (!eq) {
            free_pending(head);
            return fail(error, size, path, number, "expected key = value");
        }
        *eq = '\0';
        char *key = trim(line);
        char *value = trim(eq + 1);
        if (strlen(key) >= sizeof l->key || strlen(value) >= sizeof l->value ||
            unquote(value) != 0) {
            free_pending(head);
            return fail(error, size, path, number, "bad key or value");
        }
        snprintf(l->key, sizeof l->key, "%s", key);
        snprintf(l->value, sizeof l->value, "%s", value);
        count++;
    }
    *result = head;
    return 0;
}

int zovemu_load_scenario(const char *path)
{
    char error[256] = "";
    if (!path) {
        emu_lock();
        snprintf(emu.scenario_error, sizeof emu.scenario_error, "no scenario file named");
        emu_unlock();
        return -1;
    }
    FILE *f = fopen(path, "r");
    if (!f) {
        emu_lock();
        snprintf(emu.scenario_error, sizeof emu.scenario_error, "%s: %s", path, strerror(errno));
        emu.scenario_loaded = 1;
        emu_unlock();
        return -1;
    }
    pending_printer *list = NULL;
    int result = parse_file(f, path, &list, error, sizeof error);
    fclose(f);
    emu_lock();
    emu.scenario_loaded = 1;
    snprintf(emu.scenario_error, sizeof emu.scenario_error, "%s", result == 0 ? "" : error);
    int added = 0;
    if (result == 0) {
        long long now = emu_now_ms();
        for (pending_printer *p = list; p; p = p->next) {
            int id = emu_add_printer_locked(&p->cfg);
            if (id < 0)
                continue;
            added++;
            while (p->timed) {
                emu_timed_change *t = p->timed;
                p->timed = t->next;
                t->printer = id;
                t->at_ms += now;
                t->next = emu.timed;
                emu.timed = t;
            }
        }
    }
    emu_unlock();
    free_pending(list);
    return result == 0 ? added : -1;
}

const char *zovemu_scenario_error(void)
{
    static _Thread_local char text[256];
    emu_lock();
    snprintf(text, sizeof text, "%s", emu.scenario_error);
    emu_unlock();
    return text;
}
