/* The emulator's global state: the lock, the printers, the log, injections. */
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "zovemu_internal.h"

emu_state emu = {.next_id = 1, .next_address = 2, .kept_pages = EMU_KEPT_PAGES};

static pthread_mutex_t emu_mutex = PTHREAD_MUTEX_INITIALIZER;

void emu_lock(void)
{
    pthread_mutex_lock(&emu_mutex);
}

void emu_unlock(void)
{
    pthread_mutex_unlock(&emu_mutex);
}

long long emu_now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

emu_printer *emu_printer_find(int id)
{
    for (emu_printer *p = emu.printers; p; p = p->next)
        if (p->id == id && !p->removed)
            return p;
    return NULL;
}

/* The printer a device object stands for, or null when the printer is gone
 * or has since become another USB device. */
emu_printer *emu_device_printer(const struct libusb_device *dev)
{
    if (!dev || dev->dead)
        return NULL;
    emu_printer *p = emu_printer_find(dev->printer_id);
    if (!p || p->generation != dev->generation || p->cfg.unplugged || p->cfg.switched_off)
        return NULL;
    return p;
}

emu_printer *emu_handle_printer(const struct libusb_device_handle *h)
{
    if (!h || h->dead)
        return NULL;
    return emu_device_printer(h->device);
}

void emu_printer_free(emu_printer *p)
{
    if (!p)
        return;
    free(p->payload);
    free(p->reply);
    free(p->firmware_image);
    while (p->injections) {
        emu_injection *n = p->injections->next;
        free(p->injections);
        p->injections = n;
    }
    while (p->replies) {
        emu_reply *n = p->replies->next;
        free(p->replies->bytes);
        free(p->replies);
        p->replies = n;
    }
    free(p);
}

void emu_protocol_error(emu_printer *p, const char *fmt, ...)
{
    char text[160];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    emu.protocol_errors++;
    snprintf(emu.last_error, sizeof emu.last_error, "%s", text);
    if (p) {
        p->protocol_errors++;
        snprintf(p->last_error, sizeof p->last_error, "%s", text);
        char line[200];
        snprintf(line, sizeof line, "protocol error: %s", text);
        emu_output_line(p, line);
    }
}

static void injection_remove(emu_printer *p, emu_injection *inj)
{
    for (emu_injection **q = &p->injections; *q; q = &(*q)->next) {
        if (*q == inj) {
            *q = inj->next;
            free(inj);
            return;
        }
    }
}

/* Counts a call of the printer and returns the error an injection wants it
 * to fail with, or 0. */
int emu_call_check(emu_printer *p, int call)
{
    if (!p)
        return 0;
    p->call_counts[call]++;
    if (call != ZOVEMU_CALL_ANY)
        p->call_counts[ZOVEMU_CALL_ANY]++;
    int error = 0;
    emu_injection *inj = p->injections;
    while (inj) {
        emu_injection *next = inj->next;
        if (inj->kind == EMU_INJ_CALL && (inj->call == call || inj->call == ZOVEMU_CALL_ANY)) {
            if (inj->skip > 0) {
                inj->skip--;
            } else if (!error) {
                error = inj->error;
                if (inj->times > 0 && --inj->times == 0)
                    injection_remove(p, inj);
            }
        }
        inj = next;
    }
    return error;
}

/* Drops the older half of a log that reached its limit, so a long run of
 * the emulated program does not grow without end. */
static void log_shrink(void)
{
    int drop = emu.log_count / 2;
    for (int i = 0; i < drop; i++)
        free(emu.logs[i].payload);
    memmove(emu.logs, emu.logs + drop, (size_t)(emu.log_count - drop) * sizeof *emu.logs);
    emu.log_count -= drop;
    for (emu_printer *p = emu.printers; p; p = p->next)
        p->current_log = p->current_log >= drop ? p->current_log - drop : -1;
}

int emu_log_add(const zovemu_log_entry *entry)
{
    if (emu.log_count >= EMU_LOG_LIMIT)
        log_shrink();
    if (emu.log_count == emu.log_capacity) {
        int capacity = emu.log_capacity ? emu.log_capacity * 2 : 256;
        emu_log *logs = realloc(emu.logs, (size_t)capacity * sizeof *logs);
        if (!logs)
            return -1;
        emu.logs = logs;
        emu.log_capacity = capacity;
    }
    emu_log *l = &emu.logs[emu.log_count];
    memset(l, 0, sizeof *l);
    l->entry = *entry;
    l->entry.payload = NULL;
    l->plane = -1;
    return emu.log_count++;
}

/* The printer restarts (after flashing): the current USB device goes away,
 * and a new one comes after the configured number of device-list calls. */
void emu_printer_restart(emu_printer *p)
{
    p->generation++;
    p->address = emu.next_address++;
    if (emu.next_address > 127 || emu.next_address < 2)
        emu.next_address = 2;
    p->absent_lists = p->cfg.restart_list_calls > 0 ? p->cfg.restart_list_calls : 0;
    p->claimed_mask = 0;
    p->kernel_attached = p->cfg.kernel_driver;
    p->active_configuration = p->cfg.configuration;
    p->flash_rewrite = 0;
    p->jobs = 0;
    if (p->cfg.next_firmware[0])
        snprintf(p->cfg.firmware, sizeof p->cfg.firmware, "%s", p->cfg.next_firmware);
    p->restart_polls_left = p->cfg.restart_status_polls;
    emu_stream_reset(p);
}

void emu_apply_timed_changes(void)
{
    if (!emu.timed)
        return;
    long long now = emu_now_ms();
    emu_timed_change **q = &emu.timed;
    while (*q) {
        emu_timed_change *c = *q;
        if (c->at_ms <= now) {
            emu_printer *p = emu_printer_find(c->printer);
            if (p)
                emu_set_key(p, c->key, c->value);
            *q = c->next;
            free(c);
        } else {
            q = &c->next;
        }
    }
}
