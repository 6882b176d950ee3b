/*
 * zovemu: the printer emulator.
 *
 * A stand-in for libusb-1.0 that presents emulated dye-sublimation printers.
 * Link the static library `zov_usb_emulator` in place of libusb: the code under
 * test calls the ordinary libusb functions (declared by <libusb-1.0/libusb.h>)
 * and talks to the printers below. This header is the control side, used by
 * tests and by the emulated program build to set the printers up and to look
 * at what they received.
 *
 * Every function here and every libusb function of the emulator takes one
 * process-wide lock, so they may be called from any thread.
 *
 * Printers
 *   A printer is known by a positive id returned by zovemu_add_printer. It
 *   shows up in the next libusb_get_device_list call and disappears from the
 *   next one after zovemu_remove_printer (handles still open on it then fail
 *   with LIBUSB_ERROR_NO_DEVICE, libusb_close still works).
 *   USB view: device class 0, one configuration (value 1) holding
 *   `interfaces` interfaces of class 7 (printer), each with `alt_settings`
 *   alternate settings; interface i has bulk endpoints IN 0x81+i and
 *   OUT 0x02+i. String descriptors: 1 manufacturer, 2 product (model text),
 *   3 serial number (`usb_serial`).
 *
 * Protocol
 *   The OUT stream is cut into 32-byte headers: 0x1B, 'P', command (6 chars,
 *   blank padded), parameter (16 chars, blank padded), payload length (8
 *   decimal digits or 8 blanks). Commands are told from queries by their name:
 *   STATUS, INFO, TBL_RD and MNT_RD are queries; CNTRL, IMAGE, FW_UPD, TBL_CL
 *   and TBL_WT are commands. A command's payload (as many bytes as its length
 *   field says) follows its header. A query queues a reply on the IN endpoint:
 *   8 ASCII digits giving the body length, then the body.
 *
 *   Reply bodies (numbers are read by the host from the offset in brackets):
 *     STATUS                   "%05d" of the status                      [0]
 *     INFO SERIAL_NUMBER       serial          INFO FVER       firmware
 *     INFO MEDIA               media code      INFO MLOT       media_lot
 *     INFO MEDIA_CLASS_RFID    media_class     INFO SENSOR     sensor
 *     INFO UNIT_FVER           unit_firmware   INFO PANORAMA_PRINT panorama
 *     TBL_RD Version           table_version
 *     INFO RESOLUTION_H / _V   "RH" / "RV" + value                       [2]
 *     INFO MQTY                "MQTY" + "%04d"                           [4]
 *     INFO RQTY                "RQTY" + "%04d"                           [4]
 *     INFO FREE_PBUFFER        "FB:" + value                             [3]
 *     INFO UNIT_STATUS         value (5000 = no error)                   [0]
 *     MNT_RD COUNTER_LIFE/A/B/P "LC"/"CA"/"CB"/"CP" + "%08d"             [2]
 *     MNT_RD COUNTER_MATTE     "MATT" + "%08d"                           [4]
 *     MNT_RD COUNTER_DUPLEX    "DUPL" + "%08d"                           [4]
 *     MNT_RD USB_ISERI_SET     value                                     [0]
 *   Text replies get a trailing carriage return when `reply_cr` is set.
 *   UNIT_FVER, UNIT_STATUS and COUNTER_DUPLEX of a printer without a duplex
 *   unit, and any query the emulator does not know, get an empty body
 *   ("00000000"). zovemu_set_reply overrides any reply.
 *
 * Pages
 *   IMAGE MULTICUT opens a page (a plane without it opens one too, and the
 *   page notes the missing code); the planes must come as YPLANE, MPLANE,
 *   CPLANE, each an 8-bit image of 1088 header bytes plus width x height
 *   pixel bytes, width equal to the model's transmit width (1920 for VT15,
 *   VTLX7, VT330; 2560 for VT25, VT25D, VT450; 1408 for PZ270), all three of
 *   one size; CNTRL START ends the page. Every departure is written into the
 *   page's `error` text (and `ok` is 0) but the page is kept. After an
 *   OVERCOAT with a partial-matte code ("00000101", "00000121", "00000122")
 *   the first page is the pattern page and the next the image page.
 *
 * Printing
 *   START of an image page takes a free print buffer, lowers the media
 *   quantity by the prints on the page and makes the printer report status 1
 *   for `print_ms` milliseconds (pages queue behind each other; the buffer
 *   comes back when its page is done). The life counter grows at START, or
 *   with `count_at_end` when the page is done. The prints on a page are
 *   `prints_per_page` when that is above 0, else the prints the printer cuts
 *   from it: whole prints of the length its layout code names (the print
 *   size the layout cuts) in the planes' image height at the page's
 *   vertical resolution, at least 1; a layout code it does not know cuts
 *   one print, and a duplex side's digit cuts as the layout with a 1 there.
 *
 * Firmware
 *   FW_UPD FLASH_PROGRAM (after FLASH_REWRITE) stores the image and restarts
 *   the printer: it is absent from the next `restart_list_calls` device-list
 *   calls, then returns as a new USB device (new address) with the firmware
 *   text `next_firmware` (unchanged when that is empty) and, for its first
 *   `restart_status_polls` STATUS queries, the status `restart_status`.
 *
 * Environment (read by libusb_init when no scenario has been loaded yet)
 *   ZOVEMU_SCENARIO    path of a scenario file (format in emulator/README.md)
 *   ZOVEMU_OUTPUT_DIR  folder that receives every finished page as a PPM
 *                      image and the command log "commands.log"
 */
#ifndef ZOVEMU_H
#define ZOVEMU_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------ */
/* Printers                                                             */
/* ------------------------------------------------------------------ */

/* Everything a printer answers with; filled with model defaults by
 * zovemu_config_init. Texts are NUL-terminated. */
typedef struct zovemu_printer_config {
    uint16_t vendor_id;
    uint16_t product_id;
    char serial[64];          /* INFO SERIAL_NUMBER */
    char usb_serial[64];      /* USB serial-number string descriptor ("" = unreadable) */
    char firmware[64];        /* INFO FVER */
    char next_firmware[64];   /* FVER after a firmware restart ("" = keep) */
    char table_version[64];   /* TBL_RD Version */
    char media[16];           /* INFO MEDIA, e.g. "MT00310"; "" = no media */
    char media_class[16];     /* INFO MEDIA_CLASS_RFID, e.g. "0003" */
    char media_lot[32];       /* INFO MLOT */
    char unit_firmware[64];   /* INFO UNIT_FVER */
    char panorama[32];        /* INFO PANORAMA_PRINT */
    char sensor[64];          /* INFO SENSOR */
    int status;               /* STATUS while not printing */
    int media_quantity;       /* INFO MQTY (raw, as the printer counts) */
    int remaining_quantity;   /* INFO RQTY */
    int free_buffers;         /* INFO FREE_PBUFFER while nothing prints */
    int resolution_h;         /* INFO RESOLUTION_H */
    int resolution_v;         /* INFO RESOLUTION_V */
    int counter_life, counter_matte, counter_a, counter_b, counter_p, counter_duplex;
    int usb_iserial;          /* MNT_RD USB_ISERI_SET */
    int duplex_unit;          /* 1: a duplex unit is fitted (answers UNIT_*);
                                 a firmware text starting "VT25DUP" fits one too */
    int unit_status;          /* INFO UNIT_STATUS, 5000 = no error */
    int print_ms;             /* how long one page keeps status 1 */
    int prints_per_page;      /* media used per page; 0 = the prints cut from the page */
    int restart_list_calls;   /* device-list calls absent after flashing */
    int restart_status;       /* status reported right after a restart */
    int restart_status_polls; /* ... for this many STATUS queries */
    int reply_cr;             /* 1: text replies end with a carriage return */
    int interfaces;           /* 1..4 */
    int alt_settings;         /* 1..4, per interface */
    int configuration;        /* active configuration at power-on: 1, or 0 */
    int kernel_driver;        /* 1: a kernel driver holds the interfaces */
    int busy;                 /* 1: another process holds the interfaces */
    int hold_page;            /* the page of this number (1 = the printer's first
                                 since it was added) stops in its transfer: the
                                 bulk write that completes its YPLANE returns
                                 only after 60 s (0 = none) */
    int start_error;          /* the START of this number (1 = the printer's
                                 first since it was added) reaches the printer
                                 and its page prints, but the transfer reports
                                 LIBUSB_ERROR_TIMEOUT with no byte moved (0 =
                                 none) */
    int count_at_end;         /* 1: the life counter grows by a page's prints
                                 when the page has printed (its print_ms
                                 elapsed), not at its START (0) */
    int unplugged;            /* 1: the cable is out: absent from device lists,
                                 its handles fail with LIBUSB_ERROR_NO_DEVICE;
                                 a page it was taking (planes without START)
                                 stays in it (0) */
    int switched_off;         /* 1: switched off: absent like unplugged, and the
                                 page it was taking is gone; back on with 0 (0) */
    int start_shows_ms;       /* a START shows (status 1, and the life counter
                                 unless count_at_end) only this many ms after
                                 it arrived (0) */
    int own_prints;           /* prints the printer made of its own (a test or
                                 cleaning print): raising it raises the life
                                 counter by as much, with no page (0) */
    int ends_after_counter;   /* 1: a page whose time is up (and a START that
                                 is due to show) is done only right after the
                                 printer has answered a life-counter query:
                                 a reading that reads the counter before the
                                 status finds the page still counted as
                                 printing in the counter and done in the
                                 status and buffers, as when a page ends
                                 between the two queries (0) */
} zovemu_printer_config;

/* Forget every printer, log, page, injected failure and counter. Handles and
 * device lists still held by the caller become dead (their calls fail with
 * LIBUSB_ERROR_NO_DEVICE; closing and freeing them stays safe) and are no
 * longer counted. Also forgets that a scenario was loaded. */
void zovemu_reset(void);

/* Defaults for a printer of the given vendor/product pair: model-typical
 * firmware, media, status 0 (idle), 2 free buffers, media quantity 300,
 * print_ms 0, restart_list_calls 2, one interface with one setting,
 * configuration 1, serial "EMU0001". Pair 0x1343/0x0008 gets duplex_unit 1. */
void zovemu_config_init(zovemu_printer_config *cfg, uint16_t vendor_id, uint16_t product_id);

/* Add a printer; returns its id (> 0), or -1 for a null config. */
int zovemu_add_printer(const zovemu_printer_config *cfg);

/* Shortcut: a printer of a model text ("VT15", "VT25", "VT25D", "VTLX7",
 * "VT330", "VT450", "PZ270") with its defaults and the given serial (null
 * keeps the default). Returns the id or -1 for an unknown model. */
int zovemu_add_model(const char *model, const char *serial);

/* Remove a printer; 0, or -1 when there is no such printer. */
int zovemu_remove_printer(int id);

/* Read / replace a printer's config (takes effect for the next query).
 * Changing vendor_id or product_id makes the printer a new USB device.
 * 0, or -1 when there is no such printer. */
int zovemu_get_config(int id, zovemu_printer_config *out);
int zovemu_set_config(int id, const zovemu_printer_config *cfg);

/* Set one field by the scenario-file key (see README.md), e.g.
 * zovemu_set(id, "status", "1000"), zovemu_set(id, "model", "VT450").
 * 0, -1 for no such printer, -2 for an unknown key, -3 for a bad value. */
int zovemu_set(int id, const char *key, const char *value);

/* Ids of present and absent printers, in the order they were added.
 * Returns the number of printers; fills up to max ids. */
int zovemu_printer_ids(int *ids, int max);

/* Id of the printer with this serial, or -1. */
int zovemu_find_printer(const char *serial);

/* Model text of a vendor/product pair ("" when unknown) and the transmit
 * width of a model text (0 when unknown). */
const char *zovemu_model_of(uint16_t vendor_id, uint16_t product_id);
int zovemu_transmit_width(const char *model);

/* Override the reply of one query (parameter "" for STATUS and TBL_CL).
 * raw 0: body is framed with the 8-digit length; raw 1: bytes are sent
 * exactly as given (to test odd framings). A null body removes the
 * override. 0, or -1 when there is no such printer. */
int zovemu_set_reply(int id, const char *command, const char *parameter,
                     const void *body, size_t length, int raw);

/* ------------------------------------------------------------------ */
/* Live state                                                           */
/* ------------------------------------------------------------------ */

int zovemu_is_present(int id);        /* 1 while it shows in device lists */
int zovemu_is_printing(int id);       /* 1 while a page is being printed */
void zovemu_finish_printing(int id);  /* complete every page now (0 = all printers) */
int zovemu_current_status(int id);    /* what STATUS answers now */
int zovemu_current_free_buffers(int id);
int zovemu_flash_count(int id);       /* firmware images flashed */

/* The last flashed firmware image (pointer valid until the next flash,
 * removal or reset); 0, or -1 when none. */
int zovemu_firmware_image(int id, const unsigned char **bytes, size_t *length);

/* ------------------------------------------------------------------ */
/* Command log                                                          */
/* ------------------------------------------------------------------ */

enum zovemu_log_kind {
    ZOVEMU_LOG_COMMAND = 0, /* a command with its payload */
    ZOVEMU_LOG_QUERY = 1,   /* a query (a reply was queued) */
    ZOVEMU_LOG_UNKNOWN = 2, /* a well-formed header with a name the printer does not know */
    ZOVEMU_LOG_BAD = 3      /* bytes that are not a valid header (see `note`) */
};

typedef struct zovemu_log_entry {
    int printer;                  /* printer id */
    int kind;                     /* enum zovemu_log_kind */
    char command[7];              /* command name without padding */
    char parameter[17];           /* parameter without padding */
    long payload_length;          /* as the header says (0 for blanks) */
    long payload_received;        /* bytes of payload that arrived */
    unsigned char header[32];     /* the header bytes as received */
    const unsigned char *payload; /* the payload (null when none or dropped);
                                     valid until reset or log clear */
    int failed;                   /* an injected failure hit this exchange */
    char note[96];                /* what was wrong, "" when nothing */
} zovemu_log_entry;

/* Entries of one printer (id 0: of all printers, in arrival order). A log
 * that reaches 200000 entries drops its older half. */
int zovemu_log_count(int id);
int zovemu_log_get(int id, int index, zovemu_log_entry *out); /* 0 or -1 */
void zovemu_log_clear(int id);                                /* 0 = all */

/* The log as text, one line per entry: "COMMAND PARAMETER LENGTH" and, for
 * payloads of 1 to 16 printable bytes, a blank and the payload text, e.g.
 * "CNTRL OVERCOAT 8 00000121", "IMAGE YPLANE 4916288", "INFO MQTY 0",
 * "STATUS  0". Queries are left out unless with_queries is 1. Free the
 * result with zovemu_free. */
char *zovemu_log_format(int id, int with_queries);
void zovemu_free(void *p);

/* Count of protocol departures seen (bad headers, planes out of order, a
 * query sent before the last reply was read, a transfer on an interface not
 * claimed ...) and the latest one as text. */
int zovemu_protocol_errors(int id);
const char *zovemu_last_protocol_error(int id); /* "" when none; valid until the next call */

/* ------------------------------------------------------------------ */
/* Received pages                                                       */
/* ------------------------------------------------------------------ */

typedef struct zovemu_page {
    int printer;
    int width, height;        /* of the planes (0 when none arrived) */
    int dpi;                  /* 300 or 600 from the vertical resolution, 0 if neither */
    int pattern;              /* 1: the partial-matte pattern page */
    int planes;               /* planes received: 0..3 */
    int started;              /* CNTRL START received */
    char overcoat[9];         /* payloads of the commands of this page; "" when not sent */
    char multicut[9];
    char cutter[9];
    char print_speed[9];
    char buffer_control[9];
    char decurl[9];
    int ok;                   /* 1 when every check passed */
    char error[256];          /* the checks that failed, "; "-separated */
    const unsigned char *y, *m, *c; /* width*height bytes each, rows top first,
                                       as sent (mirrored); null when not kept.
                                       Valid until the page drops out of the
                                       kept ones, or pages are cleared */
} zovemu_page;

/* Pages of one printer (id 0: of all printers), oldest first. The plane
 * bytes of the latest 8 pages (of all printers) are kept, older pages keep
 * only their data; zovemu_keep_pages changes the number (reset: 8). */
int zovemu_page_count(int id);
int zovemu_page_get(int id, int index, zovemu_page *out); /* 0 or -1 */
void zovemu_pages_clear(int id);                          /* 0 = all */

/* Colour of the composed page at (x, y): the pixel the host painted there
 * before mirroring, red from the C plane, green from M, blue from Y.
 * 0, or -1 when out of range or not kept. */
int zovemu_page_pixel(int id, int index, int x, int y, unsigned char rgb[3]);

/* Write the page as a binary PPM (P6): R = C plane, G = M plane,
 * B = Y plane, mirrored back left to right. 0, or -1. */
int zovemu_page_write_ppm(int id, int index, const char *path);

void zovemu_keep_pages(int count);

/* Folder that receives every finished page as "<serial>-<n>.ppm"
 * ("<serial>-<n>-pattern.ppm" for pattern pages) and "commands.log";
 * n goes on after the highest page number of that printer already in the
 * folder, so earlier runs' pages are never overwritten;
 * null or "" stops writing. Set from ZOVEMU_OUTPUT_DIR by libusb_init. */
void zovemu_set_output_dir(const char *path);

/* ------------------------------------------------------------------ */
/* Failure injection                                                    */
/* ------------------------------------------------------------------ */

enum zovemu_call {
    ZOVEMU_CALL_ANY = 0,          /* every libusb call that names the printer */
    ZOVEMU_CALL_GET_DEVICE_DESCRIPTOR,
    ZOVEMU_CALL_GET_CONFIG_DESCRIPTOR, /* also the active and by-value variants */
    ZOVEMU_CALL_OPEN,
    ZOVEMU_CALL_GET_CONFIGURATION,
    ZOVEMU_CALL_SET_CONFIGURATION,
    ZOVEMU_CALL_SET_AUTO_DETACH,
    ZOVEMU_CALL_KERNEL_DRIVER_ACTIVE,
    ZOVEMU_CALL_DETACH_KERNEL_DRIVER,
    ZOVEMU_CALL_CLAIM_INTERFACE,
    ZOVEMU_CALL_RELEASE_INTERFACE,
    ZOVEMU_CALL_BULK_OUT,
    ZOVEMU_CALL_BULK_IN,
    ZOVEMU_CALL_GET_STRING_DESCRIPTOR,
    ZOVEMU_CALL_RESET_DEVICE,
    ZOVEMU_CALL_CLEAR_HALT,
    ZOVEMU_CALL_COUNT_
};

/* Make the nth next call (1 = the very next) of that kind on that printer
 * fail with error (a LIBUSB_ERROR_* value), and the times-1 calls after it
 * too (times -1: every later call). Calls that return no error code
 * (libusb_close, libusb_ref_device ...) are not counted. 0 or -1. */
int zovemu_fail_call(int id, int call, int nth, int error, int times);

enum zovemu_phase {
    ZOVEMU_AT_HEADER = 0,  /* the OUT transfer that completes the header fails
                              (the header does not reach the printer) */
    ZOVEMU_AT_PAYLOAD = 1, /* the first OUT transfer of the payload fails */
    ZOVEMU_AT_REPLY = 2,   /* the first IN transfer of the reply fails */
    ZOVEMU_AFTER_HEADER = 3, /* the header reaches the printer (a command
                                without payload runs) and then the OUT transfer
                                that completed it fails, reporting no byte
                                moved: the sender cannot tell it arrived */
    ZOVEMU_AFTER_SENT = 4    /* as ZOVEMU_AFTER_HEADER, but the failing
                                transfer reports every byte moved (a late
                                time-out or a stall after the data) */
};

/* Fail the occurrence-th next exchange (1 = the next) with that command and
 * parameter (null parameter: any) at the given phase with error. */
int zovemu_fail_command(int id, const char *command, const char *parameter,
                        int occurrence, int phase, int error);

enum zovemu_direction { ZOVEMU_OUT = 0, ZOVEMU_IN = 1 };

/* The nth next bulk transfer in that direction succeeds but moves only
 * bytes bytes (fewer than asked). For IN, the rest of that reply is dropped;
 * for OUT, only the bytes moved reach the printer. */
int zovemu_short_transfer(int id, int direction, int nth, int bytes);

/* The nth next bulk transfer in that direction moves bytes bytes (-1: all it
 * was asked for) and then reports error (a LIBUSB_ERROR_* value) with the
 * count of the bytes moved, as libusb does for a transfer that timed out or
 * stalled after part or all of its data went. The bytes moved reach the
 * printer (OUT) or the caller (IN; when bytes is not -1, the rest of that
 * reply is dropped). 0 or -1. */
int zovemu_transfer_error(int id, int direction, int nth, int bytes, int error);

/* Drop every pending injection of a printer (0 = all printers). */
void zovemu_clear_failures(int id);

/* Calls of a kind made on a printer since it was added (ZOVEMU_CALL_ANY:
 * all of them). */
int zovemu_call_count(int id, int call);

/* ------------------------------------------------------------------ */
/* Hygiene counters                                                     */
/* ------------------------------------------------------------------ */

int zovemu_open_handles(int id);        /* open libusb handles (0 = all printers) */
int zovemu_claimed_interfaces(int id);  /* interfaces claimed (0 = all) */
int zovemu_device_refs(void);           /* device references still held
                                           (device lists not freed, refs not dropped) */

/* ------------------------------------------------------------------ */
/* Scenario                                                             */
/* ------------------------------------------------------------------ */

/* Add the printers of a scenario file (format in README.md). Returns the
 * number of printers added, or -1 when the file cannot be read or holds an
 * error (then nothing is added and zovemu_scenario_error tells why). */
int zovemu_load_scenario(const char *path);
const char *zovemu_scenario_error(void); /* "" after a good load */

#ifdef __cplusplus
}
#endif

#endif /* ZOVEMU_H */
