/* The control side of the emulator: printers, logs, pages, injections and
 * counters for tests and for the emulated program. */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zovemu_internal.h"

/* ---------------------------------------------------------------- */
/* Printers                                                           */
/* ---------------------------------------------------------------- */

void zovemu_reset(void)
{
    emu_lock();
    emu_pages_free(0);
    free(emu.pages);
    emu.pages = NULL;
    emu.page_count = emu.page_capacity = 0;
    for (int i = 0; i < emu.log_count; i++)
        free(emu.logs[i].payload);
    free(emu.logs);
    emu.logs = NULL;
    emu.log_count = emu.log_capacity = 0;
    while (emu.printers) {
        emu_printer *n = emu.printers->next;
        emu_printer_free(emu.printers);
        emu.printers = n;
    }
    while (emu.timed) {
        emu_timed_change *n = emu.timed->next;
        free(emu.timed);
        emu.timed = n;
    }
    /* objects the caller still holds stay valid but lead nowhere */
    for (struct libusb_device *d = emu.devices; d; d = d->next)
        d->dead = 1;
    for (struct libusb_device_handle *h = emu.handles; h; h = h->next)
        h->dead = 1;
    emu.next_id = 1;
    emu.next_address = 2;
    emu.kept_pages = EMU_KEPT_PAGES;
    emu.output_dir[0] = '\0';
    emu.scenario_loaded = 0;
    emu.scenario_error[0] = '\0';
    emu.protocol_errors = 0;
    emu.last_error[0] = '\0';
    emu_unlock();
}

static void sanitize_config(zovemu_printer_config *c)
{
    if (c->interfaces < 1)
        c->interfaces = 1;
    if (c->interfaces > 4)
        c->interfaces = 4;
    if (c->alt_settings < 1)
        c->alt_settings = 1;
    if (c->alt_settings > 4)
        c->alt_settings = 4;
    if (c->configuration != 0)
        c->configuration = 1;
    /* texts always end inside their arrays */
    c->serial[sizeof c->serial - 1] = '\0';
    c->usb_serial[sizeof c->usb_serial - 1] = '\0';
    c->firmware[sizeof c->firmware - 1] = '\0';
    c->next_firmware[sizeof c->next_firmware - 1] = '\0';
    c->table_version[sizeof c->table_version - 1] = '\0';
    c->media[sizeof c->media - 1] = '\0';
    c->media_class[sizeof c->media_class - 1] = '\0';
    c->media_lot[sizeof c->media_lot - 1] = '\0';
    c->unit_firmware[sizeof c->unit_firmware - 1] = '\0';
    c->panorama[sizeof c->panorama - 1] = '\0';
    c->sensor[sizeof c->sensor - 1] = '\0';
}

int emu_add_printer_locked(const zovemu_printer_config *cfg)
{
    emu_printer *p = calloc(1, sizeof *p);
    if (!p)
        return -1;
    p->id = emu.next_id++;
    p->cfg = *cfg;
    sanitize_config(&p->cfg);
    p->address = emu.next_address++;
    if (emu.next_address > 127 || emu.next_address < 2)
        emu.next_address = 2;
    p->active_configuration = p->cfg.configuration;
    p->kernel_attached = p->cfg.kernel_driver;
    p->current_log = -1;
    /* appended, so device lists keep the order printers were added in */
    emu_printer **q = &emu.printers;
    while (*q)
        q = &(*q)->next;
    *q = p;
    return p->id;
}

int zovemu_add_printer(const zovemu_printer_config *cfg)
{
    if (!cfg)
        return -1;
    emu_lock();
    int id = emu_add_printer_locked(cfg);
    emu_unlock();
    return id;
}

int zovemu_add_model(const char *model, const char *serial)
{
    uint16_t vid, pid;
    if (emu_model_pair(model, &vid, &pid) != 0)
        return -1;
    zovemu_printer_config cfg;
    zovemu_config_init(&cfg, vid, pid);
    if (serial) {
        snprintf(cfg.serial, sizeof cfg.serial, "%s", serial);
        snprintf(cfg.usb_serial, sizeof cfg.usb_serial, "%s", serial);
    }
    return zovemu_add_printer(&cfg);
}

int zovemu_remove_printer(int id)
{
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    if (p) {
        /* the record stays (logs and pages name it) but is gone from USB */
        p->removed = 1;
        p->claimed_mask = 0;
        p->open_page = NULL;
        emu_stream_reset(p);
    }
    emu_unlock();
    return p ? 0 : -1;
}

int zovemu_get_config(int id, zovemu_printer_config *out)
{
    if (!out)
        return -1;
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    if (p) {
        emu_pending_jobs(p); /* pages done by now are counted */
        *out = p->cfg;
    }
    emu_unlock();
    return p ? 0 : -1;
}

/* Replaces a printer's config; a new vendor/product pair or interface
 * layout makes it a new USB device. */
void emu_apply_config(emu_printer *p, const zovemu_printer_config *cfg)
{
    zovemu_printer_config c = *cfg;
    sanitize_config(&c);
    int new_device = c.vendor_id != p->cfg.vendor_id || c.product_id != p->cfg.product_id ||
                     c.interfaces != p->cfg.interfaces || c.alt_settings != p->cfg.alt_settings ||
                     /* plugged in again, it is a new USB device */
                     (c.unplugged || c.switched_off) != (p->cfg.unplugged || p->cfg.switched_off);
    if (c.kernel_driver != p->cfg.kernel_driver)
        p->kernel_attached = c.kernel_driver;
    int own = c.own_prints - p->cfg.own_prints;
    int switched_off = c.switched_off && !p->cfg.switched_off;
    p->cfg = c;
    if (own > 0)
        emu_own_prints(p, own);
    if (switched_off)
        emu_page_drop(p);
    if (new_device) {
        p->generation++;
        p->claimed_mask = 0;
        p->active_configuration = c.configuration;
        emu_stream_reset(p);
    }
}

int zovemu_set_config(int id, const zovemu_printer_config *cfg)
{
    if (!cfg)
        return -1;
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    if (p)
        emu_apply_config(p, cfg);
    emu_unlock();
    return p ? 0 : -1;
}

int zovemu_set(int id, const char *key, const char *value)
{
    if (!key || !value)
        return -3;
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    int result = p ? emu_set_key(p, key, value) : -1;
    emu_unlock();
    return result;
}

int zovemu_printer_ids(int *ids, int max)
{
    emu_lock();
    int n = 0;
    for (emu_printer *p = emu.printers; p; p = p->next) {
        if (p->removed)
            continue;
        if (ids && n < max)
            ids[n] = p->id;
        n++;
    }
    emu_unlock();
    return n;
}

int zovemu_find_printer(const char *serial)
{
    if (!serial)
        return -1;
    emu_lock();
    int id = -1;
    for (emu_printer *p = emu.printers; p; p = p->next)
        if (!p->removed && strcmp(p->cfg.serial, serial) == 0) {
            id = p->id;
            break;
        }
    emu_unlock();
    return id;
}

int zovemu_set_reply(int id, const char *command, const char *parameter, const void *body,
                     size_t length, int raw)
{
    if (!command)
        return -1;
    if (!parameter)
        parameter = "";
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    if (!p) {
        emu_unlock();
        return -1;
    }
    for (emu_reply **q = &p->replies; *q; q = &(*q)->next) {
        if (strcmp((*q)->command, command) == 0 && strcmp((*q)->parameter, parameter) == 0) {
            emu_reply *old = *q;
            *q = old->next;
            free(old->bytes);
            free(old);
            break;
        }
    }
    int result = 0;
    if (body) {
        emu_reply *r = calloc(1, sizeof *r);
        unsigned char *bytes = malloc(length ? length : 1);
        if (!r || !bytes) {
            free(r);
            free(bytes);
            result = -1;
        } else {
            snprintf(r->command, sizeof r->command, "%s", command);
            snprintf(r->parameter, sizeof r->parameter, "%s", parameter);
            memcpy(bytes, body, length);
            r->bytes = bytes;
            r->length = length;
            r->raw = raw;
            r->next = p->replies;
            p->replies = r;
        }
    }
    emu_unlock();
    return result;
}

/* ---------------------------------------------------------------- */
/* Live state                                                         */
/* ---------------------------------------------------------------- */

int zovemu_is_present(int id)
{
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    int present = p && p->absent_lists == 0 && !p->cfg.unplugged && !p->cfg.switched_off;
    emu_unlock();
    return present;
}

int zovemu_is_printing(int id)
{
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    int printing = p && emu_pending_jobs(p) > 0;
    emu_unlock();
    return printing;
}

void zovemu_finish_printing(int id)
{
    emu_lock();
    for (emu_printer *p = emu.printers; p; p = p->next)
        if (id == 0 || p->id == id)
            emu_finish_jobs(p);
    emu_unlock();
}

int zovemu_current_status(int id)
{
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    int status = p ? emu_current_status(p, 0) : -1;
    emu_unlock();
    return status;
}

int zovemu_current_free_buffers(int id)
{
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    int n = p ? emu_current_free_buffers(p) : -1;
    emu_unlock();
    return n;
}

int zovemu_flash_count(int id)
{
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    int n = p ? p->flash_count : 0;
    emu_unlock();
    return n;
}

int zovemu_firmware_image(int id, const unsigned char **bytes, size_t *length)
{
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    int result = -1;
    if (p && p->firmware_image) {
        if (bytes)
            *bytes = p->firmware_image;
        if (length)
            *length = p->firmware_length;
        result = 0;
    }
    emu_unlock();
    return result;
}

/* ---------------------------------------------------------------- */
/* Log                                                                */
/* ---------------------------------------------------------------- */

static emu_log *log_nth(int id, int index)
{
    if (index < 0)
        return NULL;
    for (int i = 0; i < emu.log_count; i++) {
        if (id != 0 && emu.logs[i].entry.printer != id)
            continue;
        if (index-- == 0)
            return &emu.logs[i];
    }
    return NULL;
}

static const unsigned char *log_payload(const emu_log *l)
{
    if (l->payload)
        return l->payload;
    if (l->page && l->plane >= 0 && l->plane < 3)
        return l->page->image[l->plane];
    return NULL;
}

int zovemu_log_count(int id)
{
    emu_lock();
    int n = 0;
    for (int i = 0; i < emu.log_count; i++)
        if (id == 0 || emu.logs[i].entry.printer == id)
            n++;
    emu_unlock();
    return n;
}

int zovemu_log_get(int id, int index, zovemu_log_entry *out)
{
    if (!out)
        return -1;
    emu_lock();
    emu_log *l = log_nth(id, index);
    if (l) {
        *out = l->entry;
        out->payload = log_payload(l);
    }
    emu_unlock();
    return l ? 0 : -1;
}

void zovemu_log_clear(int id)
{
    emu_lock();
    int kept = 0;
    for (int i = 0; i < emu.log_count; i++) {
        if (id == 0 || emu.logs[i].entry.printer == id) {
            free(emu.logs[i].payload);
            continue;
        }
        emu.logs[kept++] = emu.logs[i];
    }
    emu.log_count = kept;
    /* the records moved: a running exchange loses its link to the log */
    for (emu_printer *p = emu.printers; p; p = p->next)
        p->current_log = -1;
    emu_unlock();
}

typedef struct text_buffer {
    char *data;
    size_t length, capacity;
} text_buffer;

static void text_append(text_buffer *t, const char *s)
{
    size_t n = strlen(s);
    if (t->length + n + 1 > t->capacity) {
        size_t capacity = t->capacity ? t->capacity * 2 : 1024;
        while (capacity < t->length + n + 1)
            capacity *= 2;
        char *data = realloc(t->data, capacity);
        if (!data)
            return;
        t->data = data;
        t->capacity = capacity;
    }
    memcpy(t->data + t->length, s, n + 1);
    t->length += n;
}

char *zovemu_log_format(int id, int with_queries)
{
    text_buffer t = {0};
    text_append(&t, "");
    emu_lock();
    for (int i = 0; i < emu.log_count; i++) {
        const emu_log *l = &emu.logs[i];
        const zovemu_log_entry *e = &l->entry;
        if (id != 0 && e->printer != id)
            continue;
        if (e->kind == ZOVEMU_LOG_QUERY && !with_queries)
            continue;
        char line[200];
        snprintf(line, sizeof line, "%s %s %ld", e->command, e->parameter, e->payload_length);
        text_append(&t, line);
        const unsigned char *payload = log_payload(l);
        if (payload && e->payload_length >= 1 && e->payload_length <= 16 &&
            e->payload_received == e->payload_length) {
            int printable = 1;
            for (long k = 0; k < e->payload_length; k++)
                if (payload[k] < 0x20 || payload[k] > 0x7E)
                    printable = 0;
            if (printable) {
                char text[20];
                memcpy(text, payload, (size_t)e->payload_length);
                text[e->payload_length] = '\0';
                text_append(&t, " ");
                text_append(&t, text);
            }
        }
        if (e->failed)
            text_append(&t, " [failed]");
        text_append(&t, "\n");
    }
    emu_unlock();
    return t.data;
}

void zovemu_free(void *p)
{
    free(p);
}

int zovemu_protocol_errors(int id)
{
    emu_lock();
    int n;
    if (id == 0) {
        n = emu.protocol_errors;
    } else {
        emu_printer *p = emu_printer_find(id);
        n = p ? p->protocol_errors : 0;
    }
    emu_unlock();
    return n;
}

const char *zovemu_last_protocol_error(int id)
{
    static _Thread_local char text[160];
    emu_lock();
    if (id == 0) {
        snprintf(text, sizeof text, "%s", emu.last_error);
    } else {
        emu_printer *p = emu_printer_find(id);
        snprintf(text, sizeof text, "%s", p ? p->last_error : "");
    }
    emu_unlock();
    return text;
}

/* ---------------------------------------------------------------- */
/* Pages                                                              */
/* ---------------------------------------------------------------- */

static emu_page *page_nth(int id, int index)
{
    if (index < 0)
        return NULL;
    for (int i = 0; i < emu.page_count; i++) {
        if (id != 0 && emu.pages[i]->printer != id)
            continue;
        if (index-- == 0)
            return emu.pages[i];
    }
    return NULL;
}

int zovemu_page_count(int id)
{
    emu_lock();
    int n = 0;
    for (int i = 0; i < emu.page_count; i++)
        if (id == 0 || emu.pages[i]->printer == id)
            n++;
    emu_unlock();
    return n;
}

int zovemu_page_get(int id, int index, zovemu_page *out)
{
    if (!out)
        return -1;
    emu_lock();
    emu_page *page = page_nth(id, index);
    if (page) {
        memset(out, 0, sizeof *out);
        out->printer = page->printer;
        out->width = page->width;
        out->height = page->height;
        out->dpi = page->dpi;
        out->pattern = page->pattern;
        out->planes = page->planes;
        out->started = page->started;
        memcpy(out->overcoat, page->overcoat, sizeof out->overcoat);
        memcpy(out->multicut, page->multicut, sizeof out->multicut);
        memcpy(out->cutter, page->cutter, sizeof out->cutter);
        memcpy(out->print_speed, page->print_speed, sizeof out->print_speed);
        memcpy(out->buffer_control, page->buffer_control, sizeof out->buffer_control);
        memcpy(out->decurl, page->decurl, sizeof out->decurl);
        out->ok = page->ok;
        memcpy(out->error, page->error, sizeof out->error);
        size_t need = (size_t)page->width * (size_t)page->height + EMU_PLANE_HEADER;
        const unsigned char **planes[3] = {&out->y, &out->m, &out->c};
        for (int k = 0; k < 3; k++)
            *planes[k] = (page->image[k] && page->width > 0 && page->image_length[k] >= need)
                             ? page->image[k] + EMU_PLANE_HEADER
                             : NULL;
    }
    emu_unlock();
    return page ? 0 : -1;
}

void zovemu_pages_clear(int id)
{
    emu_lock();
    emu_pages_free(id);
    emu_unlock();
}

int zovemu_page_pixel(int id, int index, int x, int y, unsigned char rgb[3])
{
    if (!rgb)
        return -1;
    emu_lock();
    int result = emu_page_pixel(page_nth(id, index), x, y, rgb);
    emu_unlock();
    return result;
}

int zovemu_page_write_ppm(int id, int index, const char *path)
{
    emu_lock();
    int result = emu_page_write(page_nth(id, index), path);
    emu_unlock();
    return result;
}

void zovemu_keep_pages(int count)
{
    emu_lock();
    emu.kept_pages = count < 1 ? 1 : count;
    emu_page_trim();
    emu_unlock();
}

void zovemu_set_output_dir(const char *path)
{
    emu_lock();
    snprintf(emu.output_dir, sizeof emu.output_dir, "%s", path ? path : "");
    emu.output_generation++;
    emu_unlock();
}

/* ---------------------------------------------------------------- */
/* Injection                                                          */
/* ---------------------------------------------------------------- */

static int add_injection(int id, const emu_injection *proto)
{
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    emu_injection *inj = p ? malloc(sizeof *inj) : NULL;
    if (inj) {
        *inj = *proto;
        /* appended: injections fire in the order they were made */
        inj->next = NULL;
        emu_injection **q = &p->injections;
        while (*q)
            q = &(*q)->next;
        *q = inj;
    }
    emu_unlock();
    return inj ? 0 : -1;
}

int zovemu_fail_call(int id, int call, int nth, int error, int times)
{
    if (call < 0 || call >= ZOVEMU_CALL_COUNT_ || nth < 1 || error >= 0 || times == 0)
        return -1;
    emu_injection inj = {0};
    inj.kind = EMU_INJ_CALL;
    inj.call = call;
    inj.skip = nth - 1;
    inj.times = times < 0 ? -1 : times;
    inj.error = error;
    return add_injection(id, &inj);
}

int zovemu_fail_command(int id, const char *command, const char *parameter, int occurrence,
                        int phase, int error)
{
    if (!command || occurrence < 1 || error >= 0 || phase < ZOVEMU_AT_HEADER ||
        phase > ZOVEMU_AFTER_SENT)
        return -1;
    emu_injection inj = {0};
    inj.kind = EMU_INJ_COMMAND;
    snprintf(inj.command, sizeof inj.command, "%s", command);
    snprintf(inj.parameter, sizeof inj.parameter, "%s", parameter ? parameter : "");
    inj.any_parameter = parameter == NULL;
    inj.skip = occurrence - 1;
    inj.times = 1;
    inj.phase = phase;
    inj.error = error;
    return add_injection(id, &inj);
}

/* The nth transfer in `direction` moves `bytes` bytes (-1: all it was asked
 * for), then reports `error` (0: no error, only the short count). */
static int add_transfer_injection(int id, int direction, int nth, int bytes, int error)
{
    emu_injection inj = {0};
    inj.kind = EMU_INJ_SHORT;
    inj.direction = direction;
    inj.skip = nth - 1;
    inj.bytes = bytes;
    inj.error = error;
    return add_injection(id, &inj);
}

int zovemu_short_transfer(int id, int direction, int nth, int bytes)
{
    if ((direction != ZOVEMU_IN && direction != ZOVEMU_OUT) || nth < 1 || bytes < 0)
        return -1;
    return add_transfer_injection(id, direction, nth, bytes, 0);
}

int zovemu_transfer_error(int id, int direction, int nth, int bytes, int error)
{
    if ((direction != ZOVEMU_IN && direction != ZOVEMU_OUT) || nth < 1 || bytes < -1 || error >= 0)
        return -1;
    return add_transfer_injection(id, direction, nth, bytes, error);
}

void zovemu_clear_failures(int id)
{
    emu_lock();
    for (emu_printer *p = emu.printers; p; p = p->next) {
        if (id != 0 && p->id != id)
            continue;
        while (p->injections) {
            emu_injection *n = p->injections->next;
            free(p->injections);
            p->injections = n;
        }
        p->payload_fail_error = 0;
        p->reply_fail_error = 0;
    }
    emu_unlock();
}

int zovemu_call_count(int id, int call)
{
    if (call < 0 || call >= ZOVEMU_CALL_COUNT_)
        return 0;
    emu_lock();
    emu_printer *p = emu_printer_find(id);
    int n = p ? p->call_counts[call] : 0;
    emu_unlock();
    return n;
}

/* ---------------------------------------------------------------- */
/* Counters                                                           */
/* ---------------------------------------------------------------- */

int zovemu_open_handles(int id)
{
    emu_lock();
    int n = 0;
    for (struct libusb_device_handle *h = emu.handles; h; h = h->next)
        if (!h->dead && (id == 0 || h->device->printer_id == id))
            n++;
    emu_unlock();
    return n;
}

int zovemu_claimed_interfaces(int id)
{
    emu_lock();
    int n = 0;
    for (struct libusb_device_handle *h = emu.handles; h; h = h->next) {
        if (h->dead || (id != 0 && h->device->printer_id != id))
            continue;
        for (unsigned m = h->claimed_mask; m; m &= m - 1)
            n++;
    }
    emu_unlock();
    return n;
}

int zovemu_device_refs(void)
{
    emu_lock();
    int n = 0;
    for (struct libusb_device *d = emu.devices; d; d = d->next)
        if (!d->dead)
            n += d->refcount;
    for (struct libusb_device_handle *h = emu.handles; h; h = h->next)
        if (!h->dead && !h->device->dead)
            n--;
    emu_unlock();
    return n;
}
