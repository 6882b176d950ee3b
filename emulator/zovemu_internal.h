/*
 * Internal state of the printer emulator, shared by its modules.
 * Everything here is used with the emulator lock held (emu_lock/emu_unlock).
 */
#ifndef ZOVEMU_INTERNAL_H
#define ZOVEMU_INTERNAL_H

#include <libusb-1.0/libusb.h>
#include <stddef.h>
#include <stdint.h>

#include "zovemu.h"

#define EMU_HEADER_SIZE 32
#define EMU_PLANE_HEADER 1088
#define EMU_MAX_JOBS 64
#define EMU_KEPT_PAGES 8
#define EMU_LOG_LIMIT 200000

/* One reply override of a printer. */
typedef struct emu_reply {
    char command[7];
    char parameter[17];
    unsigned char *bytes;
    size_t length;
    int raw;
    struct emu_reply *next;
} emu_reply;

enum emu_injection_kind { EMU_INJ_CALL, EMU_INJ_COMMAND, EMU_INJ_SHORT };

typedef struct emu_injection {
    int kind;
    int call;          /* EMU_INJ_CALL */
    int skip;          /* matching events to let pass before it fires */
    int times;         /* firings left, -1 without end */
    int error;
    char command[7];   /* EMU_INJ_COMMAND */
    char parameter[17];
    int any_parameter;
    int phase;
    int direction;     /* EMU_INJ_SHORT: also a late error in error */
    int bytes;         /* bytes the transfer moves, -1 all */
    struct emu_injection *next;
} emu_injection;

/* One received page. The plane buffers hold the whole plane images (header
 * and pixels) as they arrived. */
typedef struct emu_page {
    int printer;
    int serial_no;              /* n-th page of its printer, from 1 */
    int width, height, dpi;
    int pattern, planes, started, ok;
    char overcoat[9], multicut[9], cutter[9], print_speed[9], buffer_control[9], decurl[9];
    char error[256];
    unsigned char *image[3];    /* Y, M, C plane images */
    size_t image_length[3];
} emu_page;

/* One log record; the payload is owned (payload) or is a plane of a page. */
typedef struct emu_log {
    zovemu_log_entry entry;
    unsigned char *payload;
    emu_page *page;
    int plane;
} emu_log;

typedef struct emu_printer {
    int id;
    zovemu_printer_config cfg;
    int removed;
    int generation;             /* grows whenever the printer becomes a new USB device */
    uint8_t address;
    int absent_lists;           /* device-list calls it still stays away */
    int active_configuration;
    int kernel_attached;        /* a kernel driver is bound (when cfg.kernel_driver) */
    unsigned claimed_mask;      /* interfaces claimed by some handle */

    /* OUT stream */
    unsigned char header[EMU_HEADER_SIZE];
    int header_length;
    long payload_expected;
    long payload_got;
    unsigned char *payload;
    int current_log;            /* index of the log record of the exchange, -1 */
    int current_kind;
    char current_command[7];
    char current_parameter[17];
    int payload_fail_error;     /* armed failure of the payload, 0 when none */
    int delivered_fail_error;   /* the current OUT transfer reached the printer
                                   and then reports this failure, 0 when none */
    int delivered_fail_moved;   /* ... with every byte reported moved */
    int starts_seen;            /* START commands received, for start_error */

    /* IN stream */
    unsigned char *reply;
    size_t reply_length, reply_position;
    int reply_fail_error;       /* armed failure of the next IN transfer */

    /* pages and printing */
    emu_page *open_page;
    char overcoat[9];
    int pattern_next;
    int pages_done;
    int pages_opened;           /* pages begun (MULTICUT), for hold_page */
    int hold_due;               /* 1: the current bulk write holds the transfer */
    /* Page files already in the output folder when this printer first wrote
     * there (numbering goes on after them); valid while
     * file_offset_generation is output_generation + 1. */
    int file_offset;
    int file_offset_generation;
    /* The life counter was taken from the output folder (a printer keeps
     * it across runs of the program); valid while it is output_generation
     * + 1. */
    int counter_generation;
    long long job_end[EMU_MAX_JOBS];
    int job_prints[EMU_MAX_JOBS]; /* prints of the page, for count_at_end */
    long long job_show[EMU_MAX_JOBS]; /* when the page shows (start_shows_ms) */
    int job_show_prints[EMU_MAX_JOBS]; /* prints counted when it shows */
    int jobs;
    int counter_answered;       /* 1 right after a life-counter reply (ends_after_counter) */

    /* firmware */
    int flash_rewrite;
    unsigned char *firmware_image;
    size_t firmware_length;
    int flash_count;
    int restart_polls_left;

    int call_counts[ZOVEMU_CALL_COUNT_];
    emu_injection *injections;
    emu_reply *replies;
    int protocol_errors;
    char last_error[160];

    struct emu_printer *next;
} emu_printer;

struct libusb_device {
    int printer_id;
    int generation;
    int refcount;
    int dead;                   /* belongs to a world before zovemu_reset */
    uint8_t bus, address;
    uint16_t vendor_id, product_id; /* kept for descriptors of a device gone */
    int interfaces, alt_settings;
    struct libusb_device *next;
};

struct libusb_device_handle {
    struct libusb_device *device;
    unsigned claimed_mask;
    int auto_detach;
    int detached_mask;          /* interfaces whose kernel driver this handle detached */
    int dead;
    struct libusb_device_handle *next;
};

typedef struct emu_timed_change {
    int printer;
    long long at_ms;
    char key[32];
    char value[128];
    struct emu_timed_change *next;
} emu_timed_change;

typedef struct emu_state {
    emu_printer *printers;
    int next_id;
    uint8_t next_address;
    struct libusb_device *devices;
    struct libusb_device_handle *handles;
    emu_log *logs;
    int log_count, log_capacity;
    emu_page **pages;
    int page_count, page_capacity;
    int kept_pages;             /* pages whose plane bytes are kept */
    char output_dir[512];
    int output_generation;      /* counts changes of output_dir */
    int scenario_loaded;
    char scenario_error[256];
    int protocol_errors;
    char last_error[160];
    emu_timed_change *timed;
} emu_state;

extern emu_state emu;

void emu_lock(void);
void emu_unlock(void);
long long emu_now_ms(void);

/* state */
emu_printer *emu_printer_find(int id);
emu_printer *emu_device_printer(const struct libusb_device *dev);
emu_printer *emu_handle_printer(const struct libusb_device_handle *h);
void emu_printer_free(emu_printer *p);
void emu_protocol_error(emu_printer *p, const char *fmt, ...);
int emu_call_check(emu_printer *p, int call);
void emu_apply_timed_changes(void);
int emu_log_add(const zovemu_log_entry *entry);
int emu_set_key(emu_printer *p, const char *key, const char *value);
void emu_printer_restart(emu_printer *p);
void emu_apply_config(emu_printer *p, const zovemu_printer_config *cfg);
int emu_add_printer_locked(const zovemu_printer_config *cfg);

/* models */
const char *emu_model_text(uint16_t vendor_id, uint16_t product_id);
int emu_model_pair(const char *model, uint16_t *vendor_id, uint16_t *product_id);
int emu_model_width(const char *model);
int emu_prints_on_page(const emu_page *page);
int emu_is_partial_matte(const char *overcoat);

/* protocol */
void emu_stream_reset(emu_printer *p);
int emu_bulk_out(emu_printer *p, const unsigned char *data, int length, int *moved);
int emu_bulk_in(emu_printer *p, unsigned char *data, int length, int *moved);
int emu_current_status(emu_printer *p, int consume_restart_poll);
int emu_current_free_buffers(emu_printer *p);
/* The printer makes prints of its own (own_prints): its life counter grows. */
void emu_own_prints(emu_printer *p, int prints);
/* The printer was switched off: the page it was taking is gone. */
void emu_page_drop(emu_printer *p);
int emu_pending_jobs(emu_printer *p);
/* Every page printing is done now. */
void emu_finish_jobs(emu_printer *p);
void emu_print_page(emu_printer *p, const emu_page *page);

/* pages */
int emu_page_command(emu_printer *p, const char *parameter, unsigned char *payload,
                     long length, int log_index);
void emu_page_control(emu_printer *p, const char *parameter, const unsigned char *payload,
                      long length);
void emu_page_start(emu_printer *p);
void emu_page_trim(void);
int emu_page_pixel(const emu_page *page, int x, int y, unsigned char rgb[3]);
int emu_page_write(const emu_page *page, const char *path);
void emu_pages_free(int id);
void emu_output_line(emu_printer *p, const char *line);
/* In the output folder, the life counter outlives the program as a real
 * printer's does: read from "<serial>.counter" once, written at each change. */
void emu_counter_load(emu_printer *p);
void emu_counter_save(emu_printer *p);

#endif
