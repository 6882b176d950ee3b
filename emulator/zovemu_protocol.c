/* The printer side of the command protocol: the OUT stream is cut into
 * headers and payloads, queries queue replies on the IN stream, commands
 * drive the page, print and firmware state. */
#include <ctype.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zovemu_internal.h"

/* Emulates the printer end of a bulk-transfer protocol. emu_bulk_out first walks host bytes in
   transfer_fails to find header-phase or armed payload failures, then feed cuts them into
   fixed-size headers and announced payloads. header_complete logs each header, arms injections and
   answers queries, and either runs a command at once or waits for its payload, which
   payload_complete hands to run_command. A query builds one framed reply (8 decimal digits of
   length, then the body) in p->reply, which emu_bulk_in drains. Printing is simulated by a small
   job queue whose show and end times drive the life counter and the status and free-buffer
   answers. */
enum { KIND_COMMAND = ZOVEMU_LOG_COMMAND, KIND_QUERY = ZOVEMU_LOG_QUERY,
       KIND_UNKNOWN = ZOVEMU_LOG_UNKNOWN, KIND_BAD = ZOVEMU_LOG_BAD };

static const char *query_names[] = {"STATUS", "INFO", "TBL_RD", "MNT_RD"};
static const char *command_names[] = {"CNTRL", "IMAGE", "FW_UPD", "TBL_CL", "TBL_WT"};

/* Returns 1 when name exactly equals one of the first count entries, and 0 otherwise; the
   comparison is case-sensitive. */
static int name_in(const char *name, const char **names, size_t count)
{
    for (size_t i = 0; i < count; i++)
        if (strcmp(name, names[i]) == 0)
            return 1;
    return 0;
}

/* A name found in neither table is KIND_UNKNOWN, not KIND_BAD, so it is still logged and any
   payload it announces is still consumed. */
static int kind_of(const char *command)
{
    if (name_in(command, query_names, sizeof query_names / sizeof query_names[0]))
        return KIND_QUERY;
    if (name_in(command, command_names, sizeof command_names / sizeof command_names[0]))
        return KIND_COMMAND;
    return KIND_UNKNOWN;
}

/* Copies a blank-padded field without its trailing blanks. */
static void field(char *dst, const unsigned char *src, int width)
{
    /* dst must hold width + 1 bytes; the callers pass 7 bytes for width 6 and 17 for width 16. An
       all-blank field gives an empty string, and "INFO  " becomes "INFO". */
    int n = width;
    while (n > 0 && src[n - 1] == ' ')
        n--;
    memcpy(dst, src, (size_t)n);
    dst[n] = '\0';
}

/* Result of one header: the command comes from bytes 2–7 and the parameter from bytes 8–23, both
   trimmed, and the length from bytes 24–31. */
typedef struct parsed_header {
    /* Set only after every check passes; a KIND_BAD header leaves it 0. */
    int valid;
    int kind;
    char command[7];
    char parameter[17];
    long length;
    /* Empty when nothing is unusual; a non-empty note on a valid header is still raised as a
       protocol error by header_complete. */
    char note[96];
} parsed_header;

static void parse_header(const unsigned char *h, parsed_header *out)
{
    /* The text fields are filled before any check, so even a bad header can be logged with its
       command and parameter. */
    memset(out, 0, sizeof *out);
    field(out->command, h + 2, 6);
    field(out->parameter, h + 8, 16);
    if (h[0] != 0x1B || h[1] != 'P') {
        out->kind = KIND_BAD;
        snprintf(out->note, sizeof out->note, "header does not start with ESC P");
        return;
    }
    /* Each flag stays 1 only while every length byte fits it, and length gathers the digits in
       decimal. "00000120" gives digits 1 and length 120, eight blanks give blanks 1, and "
       120" clears both and is bad. */
    int blanks = 1, digits = 1;
    long length = 0;
    for (int i = 24; i < 32; i++) {
        if (h[i] != ' ')
            blanks = 0;
        if (!isdigit(h[i]))
            digits = 0;
        else
            length = length * 10 + (h[i] - '0');
    }
    if (!blanks && !digits) {
        out->kind = KIND_BAD;
        snprintf(out->note, sizeof out->note, "length field is neither 8 digits nor 8 blanks");
        return;
    }
    /* The printable check comes after the length check, so a header failing both gets the length
       note. */
    for (int i = 2; i < 24; i++) {
        if (h[i] < 0x20 || h[i] > 0x7E) {
            out->kind = KIND_BAD;
            snprintf(out->note, sizeof out->note, "unprintable byte in command or parameter");
            return;
        }
    }
    out->valid = 1;
    /* Eight blanks mean no payload, the same as "00000000". */
    out->length = blanks ? 0 : length;
    out->kind = kind_of(out->command);
    /* An all-zero digit length is accepted as no payload but gets a note, which header_complete
       reports as a protocol error. */
    if (digits && length == 0)
        snprintf(out->note, sizeof out->note, "zero length written as digits");
    /* Such a query stays valid; header_complete answers it and then takes in the payload without
       running it. */
    if (out->kind == KIND_QUERY && out->length > 0)
        snprintf(out->note, sizeof out->note, "query with a payload length");
}

/* Drops any partial header, unfinished payload and unread reply, and clears pending payload and
   reply failures. It leaves delivered_fail_error, the job queue and page state untouched. */
void emu_stream_reset(emu_printer *p)
{
    p->header_length = 0;
    p->payload_expected = 0;
    p->payload_got = 0;
    free(p->payload);
    p->payload = NULL;
    p->current_log = -1;
    p->payload_fail_error = 0;
    free(p->reply);
    p->reply = NULL;
    p->reply_length = p->reply_position = 0;
    p->reply_fail_error = 0;
}

/* ---------------------------------------------------------------- */
/* Printing simulation                                                */
/* ---------------------------------------------------------------- */

static void count_life(emu_printer *p, int prints)
{
    /* Zero or negative counts skip the load and save; otherwise the counter is loaded, raised and
       saved on each call. */
    if (prints <= 0)
        return;
    emu_counter_load(p);
    p->cfg.counter_life += prints;
    emu_counter_save(p);
}

/* Counts prints made outside the job queue right away. */
void emu_own_prints(emu_printer *p, int prints)
{
    count_life(p, prints);
}

/* Pages whose print time is over are done; one counted at its end
 * (count_at_end) raises the life counter now, one that shows late
 * (start_shows_ms) when it shows. */
static void jobs_update(emu_printer *p)
{
    /* ends_after_counter: nothing ends until a life-counter reply has gone */
    if (p->cfg.ends_after_counter && !p->counter_answered)
        return;
    long long now = emu_now_ms();
    /* Compacts the four parallel job arrays in place: a job whose end is still ahead moves down to
       index kept, and a finished one is counted and dropped. Ends at now-5 and now+10 leave only
       the second, at index 0. */
    int kept = 0;
    for (int i = 0; i < p->jobs; i++) {
        /* A delayed START that has shown counts its prints once and zeroes its slot, so the end
           step adds nothing more for it. */
        if (p->job_show_prints[i] > 0 && p->job_show[i] <= now) {
            count_life(p, p->job_show_prints[i]);
            p->job_show_prints[i] = 0;
        }
        if (p->job_end[i] > now) {
            p->job_end[kept] = p->job_end[i];
            p->job_show[kept] = p->job_show[i];
            p->job_show_prints[kept] = p->job_show_prints[i];
            p->job_prints[kept++] = p->job_prints[i];
        } else {
            /* Counts the prints held for the end plus any show prints still pending in the slot. */
            count_life(p, p->job_prints[i] + p->job_show_prints[i]);
        }
    }
    p->jobs = kept;
}

/* Counts every queued job as if it had ended, whatever its times, and empties the queue; the
   ends_after_counter hold does not apply here. */
void emu_finish_jobs(emu_printer *p)
{
    for (int i = 0; i < p->jobs; i++)
        count_life(p, p->job_prints[i] + p->job_show_prints[i]);
    p->jobs = 0;
}

int emu_pending_jobs(emu_printer *p)
{
    /* Updating first keeps finished jobs out of the pending count. */
    jobs_update(p);
    return p->jobs;
}

/* A page whose START has shown is printing. */
static int shown_jobs(emu_printer *p)
{
    /* A job counts from its show time until it ends; a queued job that has not shown yet is
       pending but not printing. */
    jobs_update(p);
    long long now = emu_now_ms();
    int shown = 0;
    for (int i = 0; i < p->jobs; i++)
        shown += p->job_show[i] <= now;
    return shown;
}

/* After a restart, restart_status is returned while restart_polls_left is above zero, and only
   callers passing 1 use a poll up; in this file only the STATUS answer does. After that the status
   is 1 while any job shows, else cfg.status. */
int emu_current_status(emu_printer *p, int consume_restart_poll)
{
    if (p->restart_polls_left > 0) {
        if (consume_restart_poll)
            p->restart_polls_left--;
        return p->cfg.restart_status;
    }
    if (shown_jobs(p) > 0)
        return 1;
    return p->cfg.status;
}

int emu_current_free_buffers(emu_printer *p)
{
    /* pages printing, and the planes of a page waiting for its START */
    int held = p->open_page && !p->open_page->pattern && p->open_page->planes == 3;
    /* With free_buffers 3, two pending jobs and a held page, the result is 0; anything below zero
       is clamped to 0. */
    int free_buffers = p->cfg.free_buffers - emu_pending_jobs(p) - held;
    return free_buffers < 0 ? 0 : free_buffers;
}

static void start_job(emu_printer *p, int prints)
{
    /* Updating first frees the slots of finished jobs before the EMU_MAX_JOBS check. */
    jobs_update(p);
    p->cfg.media_quantity -= prints;
    if (p->cfg.media_quantity < 0)
        p->cfg.media_quantity = 0;
    /* remaining_quantity is only counted down while positive, so a configured 0 or negative value
       stays as it is. */
    if (p->cfg.remaining_quantity > 0) {
        p->cfg.remaining_quantity -= prints;
        if (p->cfg.remaining_quantity < 0)
            p->cfg.remaining_quantity = 0;
    }
    p->cfg.counter_a += prints;
    p->cfg.counter_b += prints;
    p->cfg.counter_p += prints;
    int delay = p->cfg.start_shows_ms > 0 ? p->cfg.start_shows_ms : 0;
    /* With no print time and no show delay, or with a full queue, the page is counted at once and
       nothing is queued. */
    if ((p->cfg.print_ms <= 0 && delay == 0) || p->jobs >= EMU_MAX_JOBS) {
        count_life(p, prints); /* printed at once */
        return;
    }
    /* The life counter grows at START (or when the START shows), or when
     * the page has printed. */
    int at_end = p->cfg.count_at_end ? prints : 0;
    long long shows = emu_now_ms() + delay;
    /* Counted now only when the prints are held neither for the end nor for a delayed show. */
    if (!at_end && delay == 0)
        count_life(p, prints);
    /* Jobs print one after another: a new job begins at its show time or when the latest queued
       job ends, whichever is later. With print_ms 2000, no delay and a job ending at now+1500,
       this one ends at now+3500. */
    long long start = shows;
    for (int i = 0; i < p->jobs; i++)
        if (p->job_end[i] > start)
            start = p->job_end[i];
    p->job_end[p->jobs] = start + (p->cfg.print_ms > 0 ? p->cfg.print_ms : 0);
    p->job_show[p->jobs] = shows;
    /* The prints are held in at most one slot: job_show_prints for a delayed START, job_prints for
       count_at_end, or neither when they were counted above. */
    p->job_show_prints[p->jobs] = !at_end && delay > 0 ? prints : 0;
    p->job_prints[p->jobs++] = at_end;
}

/* An image page got its START: the printer starts printing it. */
void emu_print_page(emu_printer *p, const emu_page *page)
{
    /* These three overcoat codes and any partial-matte code add one to counter_matte per page, not
       per print. */
    if (strcmp(page->overcoat, "00000001") == 0 || strcmp(page->overcoat, "00000021") == 0 ||
        strcmp(page->overcoat, "00000022") == 0 || emu_is_partial_matte(page->overcoat))
        p->cfg.counter_matte += 1;
    /* A prints_per_page above 0 overrides the count taken from the page. */
    int prints = p->cfg.prints_per_page > 0 ? p->cfg.prints_per_page : emu_prints_on_page(page);
    start_job(p, prints);
}

/* ---------------------------------------------------------------- */
/* Replies                                                            */
/* ---------------------------------------------------------------- */

static void queue_reply_bytes(emu_printer *p, const unsigned char *bytes, size_t length)
{
    /* A new reply replaces any unread one. An empty reply or a failed allocation leaves nothing
       queued, so the next read finds no reply waiting. */
    free(p->reply);
    p->reply = NULL;
    p->reply_length = p->reply_position = 0;
    if (length == 0)
        return;
    p->reply = malloc(length);
    if (!p->reply)
        return;
    memcpy(p->reply, bytes, length);
    p->reply_length = length;
}

static void queue_reply_body(emu_printer *p, const void *body, size_t length)
{
    /* One spare byte lets snprintf put its terminator after the 8 digits; the body then overwrites
       it, and only length + 8 bytes are queued. Body "FB:2" becomes "00000004FB:2". */
    unsigned char *framed = malloc(length + 9);
    if (!framed)
        return;
    snprintf((char *)framed, 9, "%08zu", length);
    if (length)
        memcpy(framed + 8, body, length);
    queue_reply_bytes(p, framed, length + 8);
    free(framed);
}

static void queue_text(emu_printer *p, const char *text, int is_text)
{
    char buffer[160];
    /* With is_text and reply_cr a carriage return is appended and counts in the framed length;
       text longer than the buffer is cut to 159 bytes. */
    snprintf(buffer, sizeof buffer, "%s%s", text, (is_text && p->cfg.reply_cr) ? "\r" : "");
    queue_reply_body(p, buffer, strlen(buffer));
}

static void queue_number(emu_printer *p, const char *prefix, const char *format, int value)
{
    char buffer[64], number[32];
    /* The value is formatted and then put behind the prefix: prefix "MQTY", format "%04d" and 37
       give "MQTY0037", framed as "00000008MQTY0037". */
    snprintf(number, sizeof number, format, value);
    snprintf(buffer, sizeof buffer, "%s%s", prefix, number);
    queue_reply_body(p, buffer, strlen(buffer));
}

/* The printer's own answers to queries: a text field, or a number field put
 * behind a prefix in a format. */
struct answer {
    const char *command, *parameter;
    /* A duplex-only row answers only when the printer counts as having a duplex unit. */
    int duplex_only;
    size_t offset; /* of the field in zovemu_printer_config */
    const char *prefix, *format; /* format NULL: the field is a text */
};

/* Searched in order with exact, case-sensitive matches; the pairs are unique, so at most one row
   answers a query. */
static const struct answer answers[] = {
    {"TBL_RD", "Version", 0, offsetof(zovemu_printer_config, table_version), NULL, NULL},
    {"INFO", "SERIAL_NUMBER", 0, offsetof(zovemu_printer_config, serial), NULL, NULL},
    {"INFO", "FVER", 0, offsetof(zovemu_printer_config, firmware), NULL, NULL},
    {"INFO", "MEDIA", 0, offsetof(zovemu_printer_config, media), NULL, NULL},
    {"INFO", "MEDIA_CLASS_RFID", 0, offsetof(zovemu_printer_config, media_class), NULL, NULL},
    {"INFO", "MLOT", 0, offsetof(zovemu_printer_config, media_lot), NULL, NULL},
    {"INFO", "SENSOR", 0, offsetof(zovemu_printer_config, sensor), NULL, NULL},
    {"INFO", "PANORAMA_PRINT", 0, offsetof(zovemu_printer_config, panorama), NULL, NULL},
    {"INFO", "UNIT_FVER", 1, offsetof(zovemu_printer_config, unit_firmware), NULL, NULL},
    {"INFO", "RESOLUTION_H", 0, offsetof(zovemu_printer_config, resolution_h), "RH", "%d"},
    {"INFO", "RESOLUTION_V", 0, offsetof(zovemu_printer_config, resolution_v), "RV", "%d"},
    {"INFO", "MQTY", 0, offsetof(zovemu_printer_config, media_quantity), "MQTY", "%04d"},
    {"INFO", "RQTY", 0, offsetof(zovemu_printer_config, remaining_quantity), "RQTY", "%04d"},
    {"INFO", "UNIT_STATUS", 1, offsetof(zovemu_printer_config, unit_status), "", "%d"},
    {"MNT_RD", "COUNTER_LIFE", 0, offsetof(zovemu_printer_config, counter_life), "LC", "%08d"},
    {"MNT_RD", "COUNTER_A", 0, offsetof(zovemu_printer_config, counter_a), "CA", "%08d"},
    {"MNT_RD", "COUNTER_B", 0, offsetof(zovemu_printer_config, counter_b), "CB", "%08d"},
    {"MNT_RD", "COUNTER_P", 0, offsetof(zovemu_printer_config, counter_p), "CP", "%08d"},
    {"MNT_RD", "COUNTER_MATTE", 0, offsetof(zovemu_printer_config, counter_matte), "MATT", "%08d"},
    {"MNT_RD", "COUNTER_DUPLEX", 1, offsetof(zovemu_printer_config, counter_duplex), "DUPL", "%08d"},
    {"MNT_RD", "USB_ISERI_SET", 0, offsetof(zovemu_printer_config, usb_iserial), "", "%d"},
};

static void answer_query_now(emu_printer *p, const char *command, const char *parameter);

/* Wraps answer_query_now so a COUNTER_LIFE reply shows the counter before jobs held back by
   ends_after_counter are let through. */
static void answer_query(emu_printer *p, const char *command, const char *parameter)
{
    answer_query_now(p, command, parameter);
    if (strcmp(command, "MNT_RD") == 0 && strcmp(parameter, "COUNTER_LIFE") == 0) {
        /* the reply holds the counter as it stood; what was due ends now */
        p->counter_answered = 1;
        /* With counter_answered set for this one call, due jobs end and count, so the next
           COUNTER_LIFE read sees them; clearing it afterwards restores the hold. */
        jobs_update(p);
        p->counter_answered = 0;
    }
}

static void answer_query_now(emu_printer *p, const char *command, const char *parameter)
{
    /* The counter is loaded and due jobs are ended before any lookup, so counter and status
       answers are current. */
    emu_counter_load(p);
    jobs_update(p);
    /* Scripted replies take precedence over built-in answers; raw ones are queued byte for byte,
       the others get the 8-digit length frame. */
    for (emu_reply *r = p->replies; r; r = r->next) {
        if (strcmp(r->command, command) == 0 && strcmp(r->parameter, parameter) == 0) {
            if (r->raw)
                queue_reply_bytes(p, r->bytes, r->length);
            else
                queue_reply_body(p, r->bytes, r->length);
            return;
        }
    }
    const zovemu_printer_config *c = &p->cfg;
    /* a duplex unit shows in the firmware text too */
    int duplex = c->duplex_unit || strncmp(c->firmware, "VT25DUP", 7) == 0;
    if (strcmp(command, "STATUS") == 0) {
        /* STATUS ignores its parameter and uses up a restart poll; status 1 gives "00001", framed
           as "0000000500001". */
        queue_number(p, "", "%05d", emu_current_status(p, 1));
        return;
    }
    if (strcmp(command, "INFO") == 0 && strcmp(parameter, "FREE_PBUFFER") == 0) {
        queue_number(p, "FB:", "%d", emu_current_free_buffers(p));
        return;
    }
    for (size_t i = 0; i < sizeof answers / sizeof answers[0]; i++) {
        const struct answer *a = &answers[i];
        if (strcmp(command, a->command) != 0 || strcmp(parameter, a->parameter) != 0)
            continue;
        /* Break, not continue: a duplex-only row on a printer without duplex ends the search, and
           the empty reply follows. */
        if (a->duplex_only && !duplex)
            break;
        const char *field = (const char *)c + a->offset;
        if (a->format)
            queue_number(p, a->prefix, a->format, *(const int *)field);
        else
            queue_text(p, field, 1);
        return;
    }
    /* An unanswered pair gets the frame "00000000" with no body. */
    queue_reply_body(p, "", 0);
}

/* ---------------------------------------------------------------- */
/* Commands                                                           */
/* ---------------------------------------------------------------- */

static void payload_text(char *dst, size_t size, const unsigned char *payload, long length)
{
    /* Copies at most size - 1 bytes as a string; a zero or negative length or a NULL payload gives
       an empty string, and a 100-byte payload into 64 bytes keeps 63. */
    size_t n = length < 0 ? 0 : (size_t)length;
    if (n >= size)
        n = size - 1;
    if (payload && n)
        memcpy(dst, payload, n);
    dst[n] = '\0';
}

static void flash(emu_printer *p, unsigned char *image, long length)
{
    /* A missing FLASH_REWRITE is reported, but the flash still goes ahead. */
    if (!p->flash_rewrite)
        emu_protocol_error(p, "FLASH_PROGRAM without FLASH_REWRITE");
    /* Takes ownership of image, freeing the previous image, then counts the flash and restarts the
       printer. */
    free(p->firmware_image);
    p->firmware_image = image;
    p->firmware_length = (size_t)length;
    p->flash_count++;
    emu_output_line(p, "firmware flashed, restarting");
    emu_printer_restart(p);
}

/* Carries out a complete command. Takes the payload buffer (it may keep it). */
static void run_command(emu_printer *p, const char *command, const char *parameter,
                        unsigned char *payload, long length, int log_index)
{
    char text[64];
    if (strcmp(command, "IMAGE") == 0) {
        /* A nonzero result means the page kept the payload as a plane, so it must not be freed or
           logged here. */
        if (emu_page_command(p, parameter, payload, length, log_index))
            payload = NULL; /* a plane, kept by its page */
    } else if (strcmp(command, "CNTRL") == 0) {
        if (strcmp(parameter, "OVERCOAT") == 0) {
            if (p->open_page)
                emu_protocol_error(p, "OVERCOAT inside a page");
            /* Only the first 8 characters become the overcoat, and a wrong length is reported
               while the text is still taken; a partial-matte overcoat sets pattern_next. */
            payload_text(text, sizeof text, payload, length);
            snprintf(p->overcoat, sizeof p->overcoat, "%.8s", text);
            p->pattern_next = emu_is_partial_matte(p->overcoat);
            if (length != 8)
                emu_protocol_error(p, "OVERCOAT payload of %ld bytes", length);
        } else if (strcmp(parameter, "START") == 0) {
            emu_page_start(p);
        } else {
            emu_page_control(p, parameter, payload, length);
        }
    } else if (strcmp(command, "FW_UPD") == 0) {
        if (strcmp(parameter, "FLASH_REWRITE") == 0) {
            /* Only sets the flag that FLASH_PROGRAM checks; nothing in this file clears it, and
               other FW_UPD parameters are ignored. */
            p->flash_rewrite = 1;
        } else if (strcmp(parameter, "FLASH_PROGRAM") == 0) {
            if (length <= 0)
                emu_protocol_error(p, "FLASH_PROGRAM without an image");
            flash(p, payload, length);
            payload = NULL; /* kept as the firmware image */
        }
    } else if (strcmp(command, "TBL_CL") == 0) {
        /* Clears the version text, so TBL_RD Version answers with an empty text until TBL_WT
           Version writes a new one. */
        p->cfg.table_version[0] = '\0';
    } else if (strcmp(command, "TBL_WT") == 0 && strcmp(parameter, "Version") == 0) {
        payload_text(p->cfg.table_version, sizeof p->cfg.table_version, payload, length);
    }
    /* the log keeps a copy of every other payload */
    if (payload && log_index >= 0 && log_index < emu.log_count && !emu.logs[log_index].payload &&
        !emu.logs[log_index].page) {
        /* The log entry takes the payload only when it holds neither a payload nor a page;
           otherwise the payload is freed below. */
        emu.logs[log_index].payload = payload;
        payload = NULL;
    }
    free(payload);
}

static void log_line(emu_printer *p, const zovemu_log_entry *e)
{
    char line[200];
    /* Gives lines like "CNTRL START 0" or, with a note, "INFO MEDIA 5 ! query with a payload
       length". */
    snprintf(line, sizeof line, "%s %s %ld%s%s", e->command, e->parameter, e->payload_length,
             e->note[0] ? " ! " : "", e->note);
    emu_output_line(p, line);
}

/* A complete header arrived. */
static void header_complete(emu_printer *p)
{
    parsed_header h;
    parse_header(p->header, &h);
    zovemu_log_entry e;
    memset(&e, 0, sizeof e);
    e.printer = p->id;
    e.kind = h.kind;
    snprintf(e.command, sizeof e.command, "%s", h.command);
    snprintf(e.parameter, sizeof e.parameter, "%s", h.parameter);
    e.payload_length = h.length;
    memcpy(e.header, p->header, EMU_HEADER_SIZE);
    snprintf(e.note, sizeof e.note, "%s", h.note);
    /* Cleared first, so the next byte begins a new header even after a bad one. */
    p->header_length = 0;
    /* A bad header is logged and reported, but nothing is answered, run or expected; any length it
       announced is not skipped, so the next EMU_HEADER_SIZE bytes are read as a header. */
    if (h.kind == KIND_BAD) {
        emu_log_add(&e);
        emu_protocol_error(p, "%s", h.note);
        log_line(p, &e);
        return;
    }
    /* A new header while a reply is unread is a protocol error, and the unread reply is dropped. */
    if (p->reply_position < p->reply_length) {
        emu_protocol_error(p, "%s %s sent before the last reply was read", h.command, h.parameter);
        free(p->reply);
        p->reply = NULL;
        p->reply_length = p->reply_position = 0;
    }
    if (h.note[0])
        emu_protocol_error(p, "%s %s: %s", h.command, h.parameter, h.note);
    if (h.kind == KIND_UNKNOWN)
        emu_protocol_error(p, "unknown command %s %s", h.command, h.parameter);
    /* The log index may be negative; each later use checks it first. */
    int index = emu_log_add(&e);
    log_line(p, &e);

    /* injections armed by this exchange */
    for (emu_injection *inj = p->injections; inj; inj = inj->next) {
        /* Header-phase injections fire earlier, in transfer_fails; here only later phases are
           armed, and skip lets that many matching exchanges pass first. */
        if (inj->kind != EMU_INJ_COMMAND || inj->phase == ZOVEMU_AT_HEADER)
            continue;
        if (strcmp(inj->command, h.command) != 0 ||
            (!inj->any_parameter && strcmp(inj->parameter, h.parameter) != 0))
            continue;
        if (inj->skip > 0) {
            inj->skip--;
            continue;
        }
        /* At most one injection is armed per header. A payload-phase one needs a non-query with a
           payload and a reply-phase one needs a query; one that does not fit is left for a later
           exchange. */
        if (inj->phase == ZOVEMU_AT_PAYLOAD && h.length > 0 && h.kind != KIND_QUERY)
            p->payload_fail_error = inj->error;
        else if (inj->phase == ZOVEMU_AFTER_HEADER || inj->phase == ZOVEMU_AFTER_SENT) {
            p->delivered_fail_error = inj->error;
            p->delivered_fail_moved = inj->phase == ZOVEMU_AFTER_SENT;
        }
        else if (inj->phase == ZOVEMU_AT_REPLY && h.kind == KIND_QUERY)
            p->reply_fail_error = inj->error;
        else
            continue;
        inj->times = 0;
        /* Marked spent so the loop below unlinks and frees it. */
        inj->skip = -1; /* spent */
        if (index >= 0)
            emu.logs[index].entry.failed = 1;
        break;
    }
    /* Walking by pointer to pointer removes the head the same way as any other node. */
    for (emu_injection **q = &p->injections; *q;) {
        if ((*q)->kind == EMU_INJ_COMMAND && (*q)->skip == -1) {
            emu_injection *dead = *q;
            *q = dead->next;
            free(dead);
        } else {
            q = &(*q)->next;
        }
    }

    /* starts_seen counts every CNTRL START; when it reaches cfg.start_error and no failure is
       armed, the START still runs but its transfer reports a time-out. start_error 3 fails only
       the third START, and 0 or less never matches. */
    if (strcmp(h.command, "CNTRL") == 0 && strcmp(h.parameter, "START") == 0 && ++p->starts_seen == p->cfg.start_error &&
        !p->delivered_fail_error) {
        p->delivered_fail_error = LIBUSB_ERROR_TIMEOUT;
        p->delivered_fail_moved = 0;
        if (index >= 0)
            emu.logs[index].entry.failed = 1;
        emu_output_line(p, "START received, its transfer reports a time-out");
    }

    if (h.kind == KIND_QUERY) {
        /* A query is answered as soon as its header arrives, so the reply is ready before the host
           reads. */
        answer_query(p, h.command, h.parameter);
        /* A query that announces a payload goes on to take in that payload as KIND_UNKNOWN, which
           payload_complete logs without running. */
        if (h.length > 0) {
            /* a query carries no payload; skip what the header announced */
            p->current_kind = KIND_UNKNOWN;
        } else {
            return;
        }
    }
    snprintf(p->current_command, sizeof p->current_command, "%s", h.command);
    snprintf(p->current_parameter, sizeof p->current_parameter, "%s", h.parameter);
    p->current_kind = h.kind == KIND_QUERY ? KIND_UNKNOWN : h.kind;
    p->current_log = index;
    /* The whole payload is allocated at once, and the command runs only when payload_complete has
       all of it. */
    if (h.length > 0) {
        p->payload_expected = h.length;
        p->payload_got = 0;
        free(p->payload);
        p->payload = malloc((size_t)h.length);
        if (!p->payload) {
            emu_protocol_error(p, "payload of %ld bytes too large", h.length);
            /* With payload_expected 0 after a failed allocation, the announced payload bytes are
               then read as headers. */
            p->payload_expected = 0;
        }
        return;
    }
    /* An unknown command with no payload is only logged. */
    if (h.kind == KIND_COMMAND)
        run_command(p, h.command, h.parameter, NULL, 0, index);
    p->current_log = -1;
}

static void payload_complete(emu_printer *p)
{
    /* The payload state is cleared before running the command, so anything it calls that resets
       the stream finds no payload left to free. */
    unsigned char *payload = p->payload;
    long length = p->payload_expected;
    int index = p->current_log;
    p->payload = NULL;
    p->payload_expected = 0;
    p->payload_got = 0;
    p->current_log = -1;
    p->payload_fail_error = 0;
    if (p->current_kind == KIND_COMMAND) {
        run_command(p, p->current_command, p->current_parameter, payload, length, index);
    } else {
        /* Payloads of queries and unknown commands go to the log entry if it has none, else they
           are freed. */
        if (index >= 0 && index < emu.log_count && !emu.logs[index].payload)
            emu.logs[index].payload = payload;
        else
            free(payload);
    }
}

static void feed(emu_printer *p, const unsigned char *data, int length)
{
    /* A header may span transfers because header_length persists in p, and one transfer may hold
       several headers and payloads. */
    int i = 0;
    while (i < length) {
        if (p->payload_expected > 0) {
            long want = p->payload_expected - p->payload_got;
            /* Only what the payload still needs is taken; the rest of the transfer goes on as the
               next header. */
            long n = length - i < want ? length - i : want;
            memcpy(p->payload + p->payload_got, data + i, (size_t)n);
            p->payload_got += n;
            i += (int)n;
            /* payload_received follows each chunk, so the log shows a partly received payload. */
            if (p->current_log >= 0 && p->current_log < emu.log_count)
                emu.logs[p->current_log].entry.payload_received = p->payload_got;
            if (p->payload_got == p->payload_expected)
                payload_complete(p);
            continue;
        }
        p->header[p->header_length++] = data[i++];
        if (p->header_length == EMU_HEADER_SIZE)
            header_complete(p);
    }
}

/* Walks the transfer without changing anything and tells whether an armed
 * or header-phase injection makes it fail. */
static int transfer_fails(emu_printer *p, const unsigned char *data, int length, int *log_failed)
{
    /* Works on copies of the header bytes and payload count, so p changes only when a header
       injection fires. */
    unsigned char header[EMU_HEADER_SIZE];
    int header_length = p->header_length;
    memcpy(header, p->header, (size_t)header_length);
    long remaining = p->payload_expected - p->payload_got;
    /* An armed payload failure applies only when this transfer begins the current payload; a
       payload already partly received goes through. */
    int first_payload = p->payload_expected > 0 && p->payload_got == 0;
    int i = 0;
    *log_failed = -1;
    while (i < length) {
        if (remaining > 0) {
            if (first_payload && p->payload_fail_error) {
                *log_failed = p->current_log;
                return p->payload_fail_error;
            }
            long n = length - i < remaining ? length - i : remaining;
            remaining -= n;
            i += (int)n;
            first_payload = 0;
            continue;
        }
        header[header_length++] = data[i++];
        if (header_length < EMU_HEADER_SIZE)
            continue;
        header_length = 0;
        parsed_header h;
        parse_header(header, &h);
        /* Bad headers trigger no injection, and their lengths are not skipped, the same as in
           feed. */
        if (!h.valid)
            continue;
        for (emu_injection *inj = p->injections; inj; inj = inj->next) {
            if (inj->kind != EMU_INJ_COMMAND || inj->phase != ZOVEMU_AT_HEADER)
                continue;
            if (strcmp(inj->command, h.command) != 0 ||
                (!inj->any_parameter && strcmp(inj->parameter, h.parameter) != 0))
                continue;
            if (inj->skip > 0) {
                inj->skip--;
                continue;
            }
            /* A fired header injection is unlinked and freed and logged as its own failed entry;
               emu_bulk_out then feeds nothing from this transfer. */
            int error = inj->error;
            for (emu_injection **q = &p->injections; *q; q = &(*q)->next) {
                if (*q == inj) {
                    *q = inj->next;
                    free(inj);
                    break;
                }
            }
            zovemu_log_entry e;
            memset(&e, 0, sizeof e);
            e.printer = p->id;
            e.kind = h.kind;
            snprintf(e.command, sizeof e.command, "%s", h.command);
            snprintf(e.parameter, sizeof e.parameter, "%s", h.parameter);
            e.payload_length = h.length;
            memcpy(e.header, header, EMU_HEADER_SIZE);
            e.failed = 1;
            snprintf(e.note, sizeof e.note, "injected failure of the header");
            emu_log_add(&e);
            return error;
        }
        /* Payloads announced inside this transfer are skipped; failures for them are armed only
           when feed parses their headers. */
        if (h.kind != KIND_QUERY && h.length > 0) {
            remaining = h.length;
            first_payload = 0; /* its failure, if any, is armed by the real feed */
        }
    }
    return 0;
}

int emu_bulk_out(emu_printer *p, const unsigned char *data, int length, int *moved)
{
    int log_failed = -1;
    int error = transfer_fails(p, data, length, &log_failed);
    /* An injected failure found beforehand moves no bytes and leaves the stream as it was. */
    if (error) {
        if (log_failed >= 0 && log_failed < emu.log_count)
            emu.logs[log_failed].entry.failed = 1;
        /* Clearing the payload failure makes it fire once, so resending the same bytes goes
           through. */
        if (p->payload_fail_error && log_failed >= 0)
            p->payload_fail_error = 0;
        *moved = 0;
        return error;
    }
    feed(p, data, length);
    if (p->delivered_fail_error) {
        /* Everything arrived and ran; only the sender hears of a failure. */
        error = p->delivered_fail_error;
        *moved = p->delivered_fail_moved ? length : 0;
        p->delivered_fail_error = 0;
        p->delivered_fail_moved = 0;
        return error;
    }
    *moved = length;
    return 0;
}

int emu_bulk_in(emu_printer *p, unsigned char *data, int length, int *moved)
{
    *moved = 0;
    /* An armed reply failure fires once and discards the whole reply, read or not. */
    if (p->reply_fail_error) {
        int error = p->reply_fail_error;
        p->reply_fail_error = 0;
        free(p->reply);
        p->reply = NULL;
        p->reply_length = p->reply_position = 0;
        return error;
    }
    size_t available = p->reply_length - p->reply_position;
    /* Reading with no reply queued is a protocol error and is answered with a time-out. */
    if (available == 0) {
        emu_protocol_error(p, "read with no reply waiting");
        return LIBUSB_ERROR_TIMEOUT;
    }
    /* A reply may be read in several pieces; it is freed once the last byte has been read. */
    size_t n = (size_t)length < available ? (size_t)length : available;
    memcpy(data, p->reply + p->reply_position, n);
    p->reply_position += n;
    if (p->reply_position == p->reply_length) {
        free(p->reply);
        p->reply = NULL;
        p->reply_length = p->reply_position = 0;
    }
    *moved = (int)n;
    return 0;
}
