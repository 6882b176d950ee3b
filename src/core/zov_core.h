#ifndef ZOV_CORE_ZOV_CORE_H
#define ZOV_CORE_ZOV_CORE_H

/* Printer command protocol: command header, queries and replies, discovery
 * and identity, the status snapshot, the print rule and its colour planes,
 * the layout tables, the print sequence and the firmware and colour-table
 * updates. Every operation that talks to a printer opens its context at the
 * start and closes it at the end. Not re-entrant: callers serialise. */

#include "bitmapx.h"
#include "listx.h"
#include "usbx.h"
#include "zov_message.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ZOV_CORE_HEADER_SIZE 32
#define ZOV_CORE_PLANE_HEADER_SIZE 1088
/* Largest payload the 8-digit length field of a header can carry. */
#define ZOV_CORE_MAX_PAYLOAD 99999999
/* Largest query reply body accepted. */
#define ZOV_CORE_MAX_REPLY (1024 * 1024)

/* Send states of zov_core_send_print_rule. */
enum {
    ZOV_CORE_STATE_WAIT = 1,
    ZOV_CORE_STATE_SENT = 2,
    ZOV_CORE_STATE_ERROR = 4,
    /* The planes went to the printer but the rule's before_start refused
     * the START: the page does not print. */
    ZOV_CORE_STATE_HELD = 8,
    /* The START of the image page was sent and its transfer failed: the
     * printer may or may not have taken it, so the page may have printed.
     * Only the printer's life counter tells. */
    ZOV_CORE_STATE_UNCERTAIN = 16
};

/* Printer status codes the core decides on. */
enum {
    ZOV_CORE_STATUS_IDLE = 0,
    ZOV_CORE_STATUS_PRINTING = 1,
    ZOV_CORE_STATUS_HEAD_COOLING = 500,
    ZOV_CORE_STATUS_MOTOR_COOLING = 510,
    ZOV_CORE_STATUS_STANDBY = 900,
    ZOV_CORE_STATUS_UNREADABLE = 99999,
    ZOV_CORE_DUPLEX_UNIT_OK = 5000
};

/* ---- command protocol ---------------------------------------------------- */

int zov_core_build_query(const char *command, const char *parameter, int length,
                         unsigned char header[ZOV_CORE_HEADER_SIZE]);
int zov_core_send_command(usbx_context_t *context, const char *command, const char *parameter, int length,
                          const unsigned char *payload);
int zov_core_execute_query(usbx_context_t *context, const unsigned char *header, unsigned char **reply,
                           int *reply_length);
int zov_core_get_info_as_str(usbx_context_t *context, const char *command, const char *parameter, char **text);
int zov_core_get_info_as_int(usbx_context_t *context, const char *command, const char *parameter, int offset,
                             int *value);

/* ---- discovery and identity ---------------------------------------------- */

int zov_core_accept_usb_device(uint16_t vendor_id, uint16_t product_id);
int zov_core_get_printer_model(usbx_context_t *context, char **text);
int zov_core_get_printer_id(usbx_context_t *context, char **text);
/* Destroys what *list holds and makes a new list of closed usbx_context_t,
 * one per accepted interface setting. Release with
 * listx_destroy_with_data(&list, usbx_context_destroy_element). */
int zov_core_query_devices(listx_t **list);

/* ---- status snapshot ----------------------------------------------------- */

int zov_core_get_message_printer(usbx_context_t *context, zov_message_printer_t **record);
int zov_core_get_printer_state(usbx_context_t *context, int duplex, int *status, int *unit_status,
                               int *media_quantity, int *remaining_quantity, int *free_buffers);
int zov_core_get_printer_installed_media(const char *model, const char *media_code, char **name);
int zov_core_get_printer_available_media(const char *model, const char *media_code, listx_t *list);

/* ---- print rule and colour planes ---------------------------------------- */

typedef struct zov_core_print_rule_t {
    usbx_context_t *usb_context; /* borrowed */
    int duplex;
    int front;
    int printer_status;
    int dpi;
    int high_density;
    int decurl;
    char *multicut_code;
    char *overcoat_code;
    char *cutter_code;
    bitmapx_t *page;
    bitmapx_t *pattern_page;
    char *job_id;
    char *media;
    char *model;
    char *serial_number;
    char *print_size;
    int overcoat;
    int demo;
    char *image_path;
    char *pattern_path;
    char *icc_path;
    int layout; /* 1 fit inside the slot, otherwise fill it */
    int source_width;
    int source_height;
    int page_width;
    int page_height;
    int slot_x;
    int slot_y;
    int slot_width;
    int slot_height;
    /* Called once per send, after the page's planes and control codes have
     * reached the printer and right before the START of the image page,
     * the command that makes the printer print (a partial-matte pattern
     * page has had its own START by then; it prints nothing). A result
     * other than 0 sends no START: the send ends with ZOV_CORE_STATE_HELD
     * and the page does not print. May be NULL. */
    int (*before_start)(void *data);
    void *before_start_data;
} zov_core_print_rule_t;

/* Sends the START of a page whose planes the printer holds already (a page
 * held before its START): opens the context, sends "CNTRL" "START", closes.
 * The state is ZOV_CORE_STATE_SENT, ZOV_CORE_STATE_UNCERTAIN when the START
 * was sent and its transfer failed, or ZOV_CORE_STATE_ERROR when the printer
 * could not be opened (nothing sent). */
int zov_core_send_start(usbx_context_t *context, int *state);

zov_core_print_rule_t *zov_core_print_rule_create(void);
int zov_core_print_rule_destroy(zov_core_print_rule_t **rule);
int zov_core_build_image_plane(const unsigned char *bytes, int width, int height, int dpi, unsigned char **image,
                               int *image_size);
int zov_core_send_plane(zov_core_print_rule_t *rule, const char *plane_name);
int zov_core_send_plane_pattern(zov_core_print_rule_t *rule, const char *plane_name);

/* ---- layout tables ------------------------------------------------------- */

int zov_core_get_code_overcoat(const char *model, int index, char **code);
int zov_core_get_multicut_code(const char *model, const char *print_size, int cut_paper, int count, int side,
                               char **code);
/* The index-th row (from 0) of the multicut table that
 * zov_core_get_multicut_code looks in: its print size (static text), 1 for a
 * cut-paper row, 0 for a roll row, and the prints it lays out. -1 past the
 * last row. */
int zov_core_get_multicut_row(int index, const char **print_size, int *cut_paper, int *count);
int zov_core_get_transmit_width(const char *model, int *width);
int zov_core_get_multicut_quantity(const char *model, const char *media, const char *print_size, int *quantity);
/* What a page of this multicut code adds to the printer's life counter: the
 * prints the printer cuts from it (2 for the two-up codes, 3 for the
 * three-up codes, else 1). Filler slots of a strip page are no prints of
 * their own: a strip sheet counts as one, like any code shared by single
 * and several prints. A duplex side's digit (the sixth, 2 or 3) counts as
 * the layout it stands for. */
int zov_core_get_counted_prints(const char *multicut_code);
/* The print buffers of a model: its free buffers while it holds nothing.
 * Every model of the transmit clearance table has two (a page needs one or
 * two of them free); 0 for a model not known here. */
int zov_core_get_print_buffers(const char *model);
int zov_core_get_image_size(const char *model, const char *multicut_code, int dpi, int *width, int *height);
int zov_core_get_transmit_clearance(const char *model, const char *multicut_code, const char *overcoat_code,
                                    int dpi, int free_buffers, int *clear);

/* ---- print sequence ------------------------------------------------------ */

int zov_core_send_print_rule(zov_core_print_rule_t *rule, int *state);

/* ---- firmware and colour tables ------------------------------------------ */

int zov_core_update_firmware(usbx_context_t *context, const unsigned char *image, int length);
int zov_core_clear_control_data(usbx_context_t *context);
int zov_core_update_color_control_data(usbx_context_t *context, const unsigned char *name, int name_length,
                                       const unsigned char *data, int data_length);
int zov_core_update_duplex_firmware(usbx_context_t *context, const unsigned char *image, int length);
/* Longest wait for the printer to report idle after flashing (default 600000 ms). */
void zov_core_set_firmware_idle_limit_ms(int milliseconds);

#ifdef __cplusplus
}
#endif

#endif
