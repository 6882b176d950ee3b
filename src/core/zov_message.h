#ifndef ZOV_CORE_ZOV_MESSAGE_H
#define ZOV_CORE_ZOV_MESSAGE_H

/* Status snapshot of one printer, as read by zov_core_get_message_printer.
 * Texts and the size list (with its texts) belong to the record; the USB
 * context is borrowed from the discovery list. */

#include "listx.h"
#include "usbx.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zov_message_printer_t {
    usbx_context_t *usb_context;
    char *model;
    char *serial_number;
    char *firmware_version;
    char *table_version;
    char *installed_media; /* print-size name of the loaded media, null when none */
    int media_class_3;
    int media_class_2;
    char *media_batch;
    int status;
    int resolution_h;
    int resolution_v;
    int media_quantity;
    int free_buffers;
    int remaining_quantity;
    int counter_life;
    /* 1: the life counter, read again right after the status and free
     * buffers, was not what it was before them: a page ended (or a START
     * showed) while the snapshot was taken, and counter_life may be from
     * before what the status says. 0: the counter stood still across
     * them. */
    int counter_life_moved;
    int counter_matte;
    int counter_a;
    int counter_b;
    int counter_p;
    int counter_duplex;
    int usb_iserial;
    int duplex;
    int duplex_unit_status;
    char *duplex_firmware_version;
    listx_t *sizes_offered; /* list of char*, print-size names */
    char *panorama;
    char *sensor;
    char *cvd;
} zov_message_printer_t;

zov_message_printer_t *zov_message_printer_create(void);
int zov_message_printer_destroy(zov_message_printer_t **record);
/* For listx_destroy_with_data. */
int zov_message_printer_destroy_element(void **element);
zov_message_printer_t *zov_message_printer_clone(const zov_message_printer_t *record);

#ifdef __cplusplus
}
#endif

#endif
