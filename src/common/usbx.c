/*
 * Finds, opens and talks to USB devices through libusb's default context. usbx_query_devices walks
 * every device and, for each accepted one, collect_device makes one context per configuration,
 * interface and alternate setting; identify_context opens it through open_on_device, reads model
 * and serial number, and closes it again, so listed contexts hold no handle. Later
 * usbx_context_open reopens a listed context by vendor id, product id and serial number, and
 * usbx_send_data and usbx_read_data move bytes in chunks through transfer while the handle is
 * open. The only shared state is s_initialized; device_list initialises the library itself, so no
 * call order is needed before a query.
 */
#include "usbx.h"

#include <libusb-1.0/libusb.h>
#include <stdlib.h>
#include <string.h>

#include "stringx.h"
#include "utilx.h"

/* Becomes 1 once libusb_init succeeds and stays so; until then each device listing tries the
   initialisation again. */
static int s_initialized;

int usbx_initialize(void)
{
    int rc = libusb_init(NULL);
    if (rc == 0)
        s_initialized = 1;
    else
        utilx_log_format("usbx_initialize libusb_init result: %d", rc);
    return 0;
}

int usbx_release(void)
{
    return 0;
}

int usbx_find_busses(void)
{
    return 0;
}

static void ensure_initialized(void)
{
    if (!s_initialized)
        usbx_initialize();
}

usbx_context_t *usbx_context_create(void)
{
    usbx_context_t *context = calloc(1, sizeof *context);
    if (!context)
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
    return context;
}

int usbx_context_destroy(usbx_context_t **context)
{
    if (!context || !*context)
        return 0;
    /* Closing first gives back the claimed interface and handle before the context's memory goes. */
    usbx_context_close(*context);
    stringx_destroy(&(*context)->model);
    stringx_destroy(&(*context)->serial_number);
    free(*context);
    *context = NULL;
    return 0;
}

int usbx_context_destroy_element(void **element)
{
    /* A null slot is passed through and returns 0, which usbx_query_devices relies on for contexts
       it has already moved out. */
    return usbx_context_destroy((usbx_context_t **)element);
}

int usbx_context_close(usbx_context_t *context)
{
    if (!context) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    if (!context->handle)
        return 0;
    int rc = 0;
    /* Only an interface actually claimed is released, which is why open_on_device sets
       interface_claimed last. */
    if (context->interface_claimed) {
        int released = libusb_release_interface(context->handle, context->interface_number);
        if (released < 0) {
            utilx_log_format("usbx_context_close release interface result: %d", released);
            UTILX_LOG_ERROR(USBX_ERR_RELEASE);
            rc = USBX_ERR_RELEASE;
        }
    }
    /* The handle goes in every case: a failed release must not leak it. */
    libusb_close(context->handle);
    context->handle = NULL;
    context->interface_claimed = 0;
    return rc;
}

/* Opens device into context->handle, sets its configuration when another one
 * is active and claims the context's interface. Leaves no handle on failure. */
static int open_on_device(usbx_context_t *context, libusb_device *device)
{
    libusb_device_handle *handle = NULL;
    int rc = libusb_open(device, &handle);
    if (rc < 0 || !handle) {
        utilx_log_format("Open device result: %d", rc);
        UTILX_LOG_ERROR(USBX_ERR_OPEN);
        return USBX_ERR_OPEN;
    }
    /* The handle is stored before configuring and claiming, so each failure path below can clean
       up with usbx_context_close. */
    context->handle = handle;
    context->interface_claimed = 0;
    /* Lets libusb take the interface from the kernel's printer driver and give
     * it back on release; not supported everywhere, so the result is ignored. */
    libusb_set_auto_detach_kernel_driver(handle, 1);

    int active = -1;
    /* The configuration is set when the active one cannot be read or differs; otherwise the device
       is left as it is. */
    if (libusb_get_configuration(handle, &active) < 0 || active != context->configuration) {
        rc = libusb_set_configuration(handle, context->configuration);
        if (rc < 0) {
            utilx_log_format("Set configuration result: %d", rc);
            UTILX_LOG_ERROR(USBX_ERR_SET_CONFIGURATION);
            usbx_context_close(context);
            return USBX_ERR_SET_CONFIGURATION;
        }
    }
    rc = libusb_claim_interface(handle, context->interface_number);
    utilx_log_format("Claim interface result: %d", rc);
    if (rc < 0) {
        UTILX_LOG_ERROR(USBX_ERR_CLAIM);
        usbx_context_close(context);
        return USBX_ERR_CLAIM;
    }
    context->interface_claimed = 1;
    return 0;
}

static void fill_endpoints(usbx_context_t *context, const struct libusb_interface_descriptor *setting)
{
    for (int e = 0; e < setting->bNumEndpoints; ++e) {
        int address = setting->endpoint[e].bEndpointAddress;
        /* The direction bit decides the role, so 0x81 is an IN endpoint and 0x02 an OUT one; with
           several of a kind, the last one wins, and with none the field keeps 0. */
        if (address & LIBUSB_ENDPOINT_IN)
            context->endpoint_in = address;
        else
            context->endpoint_out = address;
    }
}

/* Opens, identifies and closes one context of an accepted device.
 * Returns 0, -1002 (memory: fatal) or another failure (the device is skipped). */
static int identify_context(usbx_context_t *context, libusb_device *device, uint8_t serial_index,
                            usbx_reader_fn model_reader, usbx_reader_fn serial_reader)
{
    int rc = open_on_device(context, device);
    if (rc != 0)
        return rc;
    if (model_reader && model_reader(context, &context->model) != 0) {
        UTILX_LOG_ERROR(UTILX_ERR_FAILED);
        usbx_context_close(context);
        return UTILX_ERR_FAILED;
    }
    /* After success model is never null: an empty text stands in when no reader set it. */
    if (!context->model && !(context->model = stringx_create(""))) {
        usbx_context_close(context);
        return UTILX_ERR_ARGUMENT;
    }
    if (serial_reader && serial_reader(context, &context->serial_number) != 0) {
        UTILX_LOG_ERROR(UTILX_ERR_FAILED);
        usbx_context_close(context);
        return UTILX_ERR_FAILED;
    }
    /* Without a reader result, the serial number falls back to the device's own string descriptor;
       index 0 means the device has none, giving "". */
    if (!context->serial_number) {
        unsigned char buffer[128];
        memset(buffer, 0, sizeof buffer);
        /* Reading at most sizeof buffer - 1 bytes into a zeroed buffer keeps the text
           NUL-terminated. */
        int n = serial_index ? libusb_get_string_descriptor_ascii(context->handle, serial_index, buffer,
                                                                  (int)sizeof buffer - 1)
                             : -1;
        context->serial_number = stringx_create(n > 0 ? (const char *)buffer : "");
        if (!context->serial_number) {
            usbx_context_close(context);
            return UTILX_ERR_ARGUMENT;
        }
    }
    /* The context is closed again on success, so a listed context never keeps the device claimed. */
    rc = usbx_context_close(context);
    if (rc != 0) {
        UTILX_LOG_ERROR(UTILX_ERR_FAILED);
        return UTILX_ERR_FAILED;
    }
    return 0;
}

/* Walks the interface settings of one accepted device; appends its contexts
 * to found. Returns 0, -1002 (fatal) or another failure (device skipped). */
static int collect_device(libusb_device *device, const struct libusb_device_descriptor *descriptor,
                          listx_t *found, usbx_reader_fn model_reader, usbx_reader_fn serial_reader)
{
    /* One config with two interfaces of one and two alternate settings yields three contexts, each
       opened, identified and closed in turn. */
    for (uint8_t c = 0; c < descriptor->bNumConfigurations; ++c) {
        struct libusb_config_descriptor *config = NULL;
        int rc = libusb_get_config_descriptor(device, c, &config);
        if (rc < 0 || !config) {
            utilx_log_format("Configuration descriptor %d result: %d", c, rc);
            UTILX_LOG_ERROR(USBX_ERR_CONFIG_DESCRIPTOR);
            return USBX_ERR_CONFIG_DESCRIPTOR;
        }
        for (int i = 0; i < config->bNumInterfaces; ++i) {
            const struct libusb_interface *interface = &config->interface[i];
            for (int a = 0; a < interface->num_altsetting; ++a) {
                const struct libusb_interface_descriptor *setting = &interface->altsetting[a];
                usbx_context_t *context = usbx_context_create();
                if (!context) {
                    libusb_free_config_descriptor(config);
                    return UTILX_ERR_ARGUMENT;
                }
                context->device_class = descriptor->bDeviceClass;
                context->vendor_id = descriptor->idVendor;
                context->product_id = descriptor->idProduct;
                context->configuration = config->bConfigurationValue;
                context->interface_number = setting->bInterfaceNumber;
                context->alternate_setting = setting->bAlternateSetting;
                fill_endpoints(context, setting);
                context->chunk_size = USBX_CHUNK_SIZE;
                context->timeout_ms = USBX_TIMEOUT_MS;
                rc = identify_context(context, device, descriptor->iSerialNumber, model_reader, serial_reader);
                /* The first failure ends the walk for the whole device; contexts already pushed
                   stay in found for the caller to destroy. */
                if (rc == 0 && !listx_push_back(found, context))
                    rc = UTILX_ERR_ARGUMENT;
                if (rc != 0) {
                    usbx_context_destroy(&context);
                    libusb_free_config_descriptor(config);
                    return rc;
                }
            }
        }
        libusb_free_config_descriptor(config);
    }
    return 0;
}

/* The devices on the bus (initialising the library first); a negative count,
 * logged, when the list cannot be had. */
static ssize_t device_list(libusb_device ***devices)
{
    ensure_initialized();
    /* The returned array must be given back with libusb_free_device_list. */
    ssize_t count = libusb_get_device_list(NULL, devices);
    if (count < 0) {
        utilx_log_format("libusb_get_device_list result: %d", (int)count);
        UTILX_LOG_ERROR(UTILX_ERR_SYSTEM);
    }
    return count;
}

/* A device's descriptor; nonzero, logged, when it cannot be read. */
static int device_descriptor(libusb_device *device, struct libusb_device_descriptor *descriptor)
{
    int drc = libusb_get_device_descriptor(device, descriptor);
    if (drc < 0) {
        utilx_log_format("Device descriptor result: %d", drc);
        UTILX_LOG_ERROR(USBX_ERR_DEVICE_DESCRIPTOR);
        return 1;
    }
    return 0;
}

int usbx_query_devices(listx_t **list, usbx_accept_fn accept, usbx_reader_fn model_reader,
                       usbx_reader_fn serial_reader)
{
    utilx_log_to_file_default("usbx_query_devices START");
    if (!list) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    /* The caller's old list and all its contexts are freed first, which also nulls *list; it stays
       null unless the query succeeds. */
    if (listx_destroy_with_data(list, usbx_context_destroy_element) != 0) {
        UTILX_LOG_ERROR(UTILX_ERR_FAILED);
        return UTILX_ERR_FAILED;
    }
    listx_t *result = listx_create();
    if (!result)
        return UTILX_ERR_ARGUMENT;

    libusb_device **devices = NULL;
    ssize_t count = device_list(&devices);
    if (count < 0) {
        listx_destroy(&result);
        return UTILX_ERR_SYSTEM;
    }
    int rc = 0;
    /* Only UTILX_ERR_ARGUMENT, used here for allocation failures, stops the walk; other device
       failures only skip that device. */
    for (ssize_t d = 0; d < count && rc != UTILX_ERR_ARGUMENT; ++d) {
        struct libusb_device_descriptor descriptor;
        if (device_descriptor(devices[d], &descriptor) != 0)
            continue;
        utilx_log_to_file_default("USB DEVICE FOUND");
        utilx_log_format("Vendor ID: %d", descriptor.idVendor);
        utilx_log_format("Product ID: %d", descriptor.idProduct);
        if (accept && !accept(descriptor.idVendor, descriptor.idProduct)) {
            utilx_log_to_file_default("### DEVICE REJECTED ###");
            continue;
        }
        /* A separate list per device means a device adds all of its contexts to result or none. */
        listx_t *found = listx_create();
        if (!found) {
            rc = UTILX_ERR_ARGUMENT;
            break;
        }
        int crc = collect_device(devices[d], &descriptor, found, model_reader, serial_reader);
        if (crc == 0) {
            for (listx_node_t *node = found->head; node; node = node->next) {
                if (!listx_push_back(result, node->data)) {
                    crc = UTILX_ERR_ARGUMENT;
                    break;
                }
                /* Nulling the slot marks the context as moved, so destroying found below frees
                   only contexts left behind. */
                node->data = NULL;
                utilx_log_to_file_default("*** DEVICE OK ***");
            }
        } else if (crc != UTILX_ERR_ARGUMENT) {
            utilx_log_format("### DEVICE SKIPPED ### (%d)", crc);
        }
        listx_destroy_with_data(&found, usbx_context_destroy_element);
        if (crc == UTILX_ERR_ARGUMENT)
            rc = UTILX_ERR_ARGUMENT;
    }
    libusb_free_device_list(devices, 1);
    if (rc != 0) {
        listx_destroy_with_data(&result, usbx_context_destroy_element);
        return rc;
    }
    *list = result;
    return 0;
}

int usbx_context_open(usbx_context_t *context, usbx_reader_fn serial_reader)
{
    /* A stored serial number and a reader are both needed, since devices of one vendor and product
       pair are told apart only by the serial number the reader returns. */
    if (!context || !context->serial_number || !serial_reader) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    if (context->handle)
        usbx_context_close(context);

    libusb_device **devices = NULL;
    ssize_t count = device_list(&devices);
    if (count < 0) {
        return UTILX_ERR_SYSTEM;
    }
    int found = 0;
    for (ssize_t d = 0; d < count && !found; ++d) {
        struct libusb_device_descriptor descriptor;
        if (device_descriptor(devices[d], &descriptor) != 0)
            continue;
        if (descriptor.idVendor != context->vendor_id || descriptor.idProduct != context->product_id)
            continue;
        /* open_on_device uses the context's stored configuration and interface, so each candidate
           is opened the way it was when listed. */
        if (open_on_device(context, devices[d]) != 0)
            continue; /* another candidate may still be the printer */
        char *serial = NULL;
        if (serial_reader(context, &serial) != 0) {
            UTILX_LOG_ERROR(UTILX_ERR_FAILED);
        } else if (stringx_equal(serial, context->serial_number)) {
            found = 1;
        }
        stringx_destroy(&serial);
        /* A candidate whose serial does not match, or cannot be read, is closed before the next
           one; the match keeps its handle open and its interface claimed. */
        if (!found)
            usbx_context_close(context);
    }
    libusb_free_device_list(devices, 1);
    if (!found) {
        utilx_log_format("usbx_context_open no device %04x:%04x with serial number \"%s\"", context->vendor_id,
                         context->product_id, context->serial_number);
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    return 0;
}

static int transfer(usbx_context_t *context, unsigned char *bytes, int length, int in)
{
    int error = in ? USBX_ERR_READ : USBX_ERR_WRITE;
    if (!context || !context->handle || !bytes) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    if (length < 0) {
        UTILX_LOG_ERROR(UTILX_ERR_RANGE);
        return UTILX_ERR_RANGE;
    }
    /* Non-positive settings fall back to the defaults, so a context filled by hand still
       transfers. */
    int chunk_size = context->chunk_size > 0 ? context->chunk_size : USBX_CHUNK_SIZE;
    int timeout = context->timeout_ms > 0 ? context->timeout_ms : USBX_TIMEOUT_MS;
    unsigned char endpoint = (unsigned char)(in ? context->endpoint_in : context->endpoint_out);
    int position = 0;
    while (position < length) {
        /* Bytes go in slices of at most chunk_size: 1300 bytes with 512 go as 512, 512 and 276. */
        int chunk = length - position < chunk_size ? length - position : chunk_size;
        int moved = 0;
        int rc = libusb_bulk_transfer(context->handle, endpoint, bytes + position, chunk, &moved, timeout);
        /* Counting moved bytes even on error makes position in the log show how far the transfer
           got. */
        if (moved > 0)
            position += moved;
        if (!in && rc < 0 && moved == chunk) {
            /* Every byte went out: the error came after them (a late
             * time-out, a stall of the status stage). */
            utilx_log_format("usbx_send_data transfer result: %d after all %d bytes moved, taken as sent", rc, chunk);
            continue;
        }
        /* A short transfer without an error also fails, so a read must fill the whole length; a
           length of 0 moves nothing and returns 0. */
        if (rc < 0 || moved != chunk) {
            utilx_log_format("%s transfer result: %d, moved %d of %d bytes (%d of %d done)",
                             in ? "usbx_read_data" : "usbx_send_data", rc, moved, chunk, position, length);
            UTILX_LOG_ERROR(error);
            return error;
        }
    }
    return 0;
}

int usbx_send_data(usbx_context_t *context, const unsigned char *bytes, int length)
{
    /* The cast is needed because transfer serves both directions with one non-const pointer. */
    return transfer(context, (unsigned char *)bytes, length, 0);
}

int usbx_read_data(usbx_context_t *context, unsigned char *buffer, int length)
{
    /* Zeroing first leaves every byte a failed or short read did not fill at 0. */
    if (buffer && length > 0)
        memset(buffer, 0, (size_t)length);
    return transfer(context, buffer, length, 1);
}
