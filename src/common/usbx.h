#ifndef ZOV_COMMON_USBX_H
#define ZOV_COMMON_USBX_H

/* USB link to the printers over libusb-1.0: discovery into one context per
 * interface setting, reopening by vendor id, product id and serial number, and
 * bulk transfers in chunks of chunk_size bytes. Knows nothing of printers:
 * acceptance, model and serial number come from callbacks. */

#include <stdint.h>

#include "listx.h"

#ifdef __cplusplus
extern "C" {
#endif

struct libusb_device_handle;

#define USBX_CHUNK_SIZE 512
#define USBX_TIMEOUT_MS 20000

typedef struct usbx_context_t {
    uint16_t device_class;
    uint16_t vendor_id;
    uint16_t product_id;
    uint8_t configuration;
    uint8_t interface_number;
    uint8_t alternate_setting;
    int endpoint_in;
    int endpoint_out;
    int chunk_size;
    int timeout_ms;
    char *model;
    char *serial_number;
    struct libusb_device_handle *handle; /* set only between an open and its close */
    int interface_claimed;
} usbx_context_t;

/* Non-zero for a device to keep. */
typedef int (*usbx_accept_fn)(uint16_t vendor_id, uint16_t product_id);
/* Reads a text from an open context into *text (new heap text, or left null); 0 on success. */
typedef int (*usbx_reader_fn)(usbx_context_t *context, char **text);

int usbx_initialize(void);
int usbx_release(void);
int usbx_find_busses(void);

usbx_context_t *usbx_context_create(void);
int usbx_context_destroy(usbx_context_t **context);
/* For listx_destroy_with_data. */
int usbx_context_destroy_element(void **element);
/* Releases the claimed interface and closes the handle; the handle is closed
 * even when the release fails (then -2006). */
int usbx_context_close(usbx_context_t *context);

/* Builds a new list of closed contexts, one per interface setting of every
 * accepted device. A device that cannot be read, opened, configured, claimed
 * or asked for its serial number is logged and skipped. */
int usbx_query_devices(listx_t **list, usbx_accept_fn accept, usbx_reader_fn model_reader,
                       usbx_reader_fn serial_reader);
/* Opens the device with the context's vendor id, product id and serial number;
 * every candidate of the same pair is tried. */
int usbx_context_open(usbx_context_t *context, usbx_reader_fn serial_reader);

int usbx_send_data(usbx_context_t *context, const unsigned char *bytes, int length);
int usbx_read_data(usbx_context_t *context, unsigned char *buffer, int length);

#ifdef __cplusplus
}
#endif

#endif
