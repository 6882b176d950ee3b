/* The libusb-1.0 functions, answered by the emulated printers. */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "zovemu_internal.h"

struct libusb_context {
    int unused;
};

static struct libusb_context default_context;

/* ---------------------------------------------------------------- */
/* Library                                                            */
/* ---------------------------------------------------------------- */

int LIBUSB_CALL libusb_init(libusb_context **ctx)
{
    emu_lock();
    int load = !emu.scenario_loaded;
    if (!emu.output_dir[0]) {
        const char *dir = getenv("ZOVEMU_OUTPUT_DIR");
        if (dir && dir[0])
            snprintf(emu.output_dir, sizeof emu.output_dir, "%s", dir);
    }
    emu_unlock();
    if (load) {
        const char *path = getenv("ZOVEMU_SCENARIO");
        if (path && path[0]) {
            if (zovemu_load_scenario(path) < 0)
                fprintf(stderr, "zovemu: scenario %s: %s\n", path, zovemu_scenario_error());
        }
    }
    if (ctx)
        *ctx = &default_context;
    return LIBUSB_SUCCESS;
}

void LIBUSB_CALL libusb_exit(libusb_context *ctx)
{
    (void)ctx;
}

void LIBUSB_CALL libusb_set_debug(libusb_context *ctx, int level)
{
    (void)ctx;
    (void)level;
}

int LIBUSB_CALL libusb_set_option(libusb_context *ctx, enum libusb_option option, ...)
{
    (void)ctx;
    (void)option;
    return LIBUSB_SUCCESS;
}

const struct libusb_version *LIBUSB_CALL libusb_get_version(void)
{
    static const struct libusb_version version = {1, 0, 26, 0, "-zovemu", "printer emulator"};
    return &version;
}

int LIBUSB_CALL libusb_has_capability(uint32_t capability)
{
    return capability == LIBUSB_CAP_HAS_CAPABILITY ||
           capability == LIBUSB_CAP_SUPPORTS_DETACH_KERNEL_DRIVER;
}

const char *LIBUSB_CALL libusb_error_name(int code)
{
    switch (code) {
    case LIBUSB_SUCCESS: return "LIBUSB_SUCCESS / LIBUSB_TRANSFER_COMPLETED";
    case LIBUSB_ERROR_IO: return "LIBUSB_ERROR_IO";
    case LIBUSB_ERROR_INVALID_PARAM: return "LIBUSB_ERROR_INVALID_PARAM";
    case LIBUSB_ERROR_ACCESS: return "LIBUSB_ERROR_ACCESS";
    case LIBUSB_ERROR_NO_DEVICE: return "LIBUSB_ERROR_NO_DEVICE";
    case LIBUSB_ERROR_NOT_FOUND: return "LIBUSB_ERROR_NOT_FOUND";
    case LIBUSB_ERROR_BUSY: return "LIBUSB_ERROR_BUSY";
    case LIBUSB_ERROR_TIMEOUT: return "LIBUSB_ERROR_TIMEOUT";
    case LIBUSB_ERROR_OVERFLOW: return "LIBUSB_ERROR_OVERFLOW";
    case LIBUSB_ERROR_PIPE: return "LIBUSB_ERROR_PIPE";
    case LIBUSB_ERROR_INTERRUPTED: return "LIBUSB_ERROR_INTERRUPTED";
    case LIBUSB_ERROR_NO_MEM: return "LIBUSB_ERROR_NO_MEM";
    case LIBUSB_ERROR_NOT_SUPPORTED: return "LIBUSB_ERROR_NOT_SUPPORTED";
    case LIBUSB_ERROR_OTHER: return "LIBUSB_ERROR_OTHER";
    default: return "**UNKNOWN**";
    }
}

const char *LIBUSB_CALL libusb_strerror(int code)
{
    switch (code) {
    case LIBUSB_SUCCESS: return "Success";
    case LIBUSB_ERROR_IO: return "Input/Output Error";
    case LIBUSB_ERROR_INVALID_PARAM: return "Invalid parameter";
    case LIBUSB_ERROR_ACCESS: return "Access denied (insufficient permissions)";
    case LIBUSB_ERROR_NO_DEVICE: return "No such device (it may have been disconnected)";
    case LIBUSB_ERROR_NOT_FOUND: return "Entity not found";
    case LIBUSB_ERROR_BUSY: return "Resource busy";
    case LIBUSB_ERROR_TIMEOUT: return "Operation timed out";
    case LIBUSB_ERROR_OVERFLOW: return "Overflow";
    case LIBUSB_ERROR_PIPE: return "Pipe error";
    case LIBUSB_ERROR_INTERRUPTED: return "System call interrupted (perhaps due to signal)";
    case LIBUSB_ERROR_NO_MEM: return "Insufficient memory";
    case LIBUSB_ERROR_NOT_SUPPORTED: return "Operation not supported or unimplemented on this platform";
    case LIBUSB_ERROR_OTHER: return "Other error";
    default: return "Unknown error";
    }
}

/* ---------------------------------------------------------------- */
/* Devices                                                            */
/* ---------------------------------------------------------------- */

static struct libusb_device *device_for(emu_printer *p)
{
    for (struct libusb_device *d = emu.devices; d; d = d->next)
        if (!d->dead && d->printer_id == p->id && d->generation == p->generation)
            return d;
    struct libusb_device *d = calloc(1, sizeof *d);
    if (!d)
        return NULL;
    d->printer_id = p->id;
    d->generation = p->generation;
    d->bus = 1;
    d->address = p->address;
    d->vendor_id = p->cfg.vendor_id;
    d->product_id = p->cfg.product_id;
    d->interfaces = p->cfg.interfaces;
    d->alt_settings = p->cfg.alt_settings;
    d->next = emu.devices;
    emu.devices = d;
    return d;
}

static void device_unref(struct libusb_device *dev)
{
    if (!dev || --dev->refcount > 0)
        return;
    for (struct libusb_device **q = &emu.devices; *q; q = &(*q)->next) {
        if (*q == dev) {
            *q = dev->next;
            break;
        }
    }
    free(dev);
}

ssize_t LIBUSB_CALL libusb_get_device_list(libusb_context *ctx, libusb_device ***list)
{
    (void)ctx;
    if (!list)
        return LIBUSB_ERROR_INVALID_PARAM;
    emu_lock();
    emu_apply_timed_changes();
    int count = 0;
    for (emu_printer *p = emu.printers; p; p = p->next)
        if (!p->removed)
            count++;
    libusb_device **devices = calloc((size_t)count + 1, sizeof *devices);
    if (!devices) {
        emu_unlock();
        return LIBUSB_ERROR_NO_MEM;
    }
    int n = 0;
    for (emu_printer *p = emu.printers; p; p = p->next) {
        if (p->removed || p->cfg.unplugged || p->cfg.switched_off)
            continue;
        if (p->absent_lists > 0) {
            p->absent_lists--;
            continue;
        }
        struct libusb_device *d = device_for(p);
        if (!d)
            continue;
        d->refcount++;
        devices[n++] = d;
    }
    devices[n] = NULL;
    *list = devices;
    emu_unlock();
    return n;
}

void LIBUSB_CALL libusb_free_device_list(libusb_device **list, int unref_devices)
{
    if (!list)
        return;
    emu_lock();
    if (unref_devices)
        for (libusb_device **d = list; *d; d++)
            device_unref(*d);
    emu_unlock();
    free(list);
}

libusb_device *LIBUSB_CALL libusb_ref_device(libusb_device *dev)
{
    emu_lock();
    if (dev)
        dev->refcount++;
    emu_unlock();
    return dev;
}

void LIBUSB_CALL libusb_unref_device(libusb_device *dev)
{
    emu_lock();
    device_unref(dev);
    emu_unlock();
}

uint8_t LIBUSB_CALL libusb_get_bus_number(libusb_device *dev)
{
    return dev ? dev->bus : 0;
}

uint8_t LIBUSB_CALL libusb_get_device_address(libusb_device *dev)
{
    return dev ? dev->address : 0;
}

uint8_t LIBUSB_CALL libusb_get_port_number(libusb_device *dev)
{
    return dev ? (uint8_t)(1 + dev->printer_id % 15) : 0;
}

int LIBUSB_CALL libusb_get_port_numbers(libusb_device *dev, uint8_t *ports, int length)
{
    if (!dev || !ports || length < 1)
        return length < 1 ? LIBUSB_ERROR_OVERFLOW : LIBUSB_ERROR_INVALID_PARAM;
    ports[0] = libusb_get_port_number(dev);
    return 1;
}

libusb_device *LIBUSB_CALL libusb_get_parent(libusb_device *dev)
{
    (void)dev;
    return NULL;
}

int LIBUSB_CALL libusb_get_device_speed(libusb_device *dev)
{
    return dev ? LIBUSB_SPEED_HIGH : LIBUSB_SPEED_UNKNOWN;
}

static int endpoint_valid(const struct libusb_device *dev, unsigned char endpoint)
{
    int i = (endpoint & 0x80) ? (endpoint & 0x7F) - 1 : endpoint - 2;
    return i >= 0 && i < dev->interfaces;
}

int LIBUSB_CALL libusb_get_max_packet_size(libusb_device *dev, unsigned char endpoint)
{
    if (!dev)
        return LIBUSB_ERROR_INVALID_PARAM;
    return endpoint_valid(dev, endpoint) ? 512 : LIBUSB_ERROR_NOT_FOUND;
}

int LIBUSB_CALL libusb_get_device_descriptor(libusb_device *dev,
                                             struct libusb_device_descriptor *desc)
{
    if (!dev || !desc)
        return LIBUSB_ERROR_INVALID_PARAM;
    emu_lock();
    int error = emu_call_check(emu_device_printer(dev), ZOVEMU_CALL_GET_DEVICE_DESCRIPTOR);
    if (!error) {
        memset(desc, 0, sizeof *desc);
        desc->bLength = LIBUSB_DT_DEVICE_SIZE;
        desc->bDescriptorType = LIBUSB_DT_DEVICE;
        desc->bcdUSB = 0x0200;
        desc->bDeviceClass = 0;
        desc->bMaxPacketSize0 = 64;
        desc->idVendor = dev->vendor_id;
        desc->idProduct = dev->product_id;
        desc->bcdDevice = 0x0100;
        desc->iManufacturer = 1;
        desc->iProduct = 2;
        desc->iSerialNumber = 3;
        desc->bNumConfigurations = 1;
    }
    emu_unlock();
    return error;
}

static int build_config(const struct libusb_device *dev, struct libusb_config_descriptor **out)
{
    int ni = dev->interfaces, na = dev->alt_settings;
    size_t size = sizeof(struct libusb_config_descriptor) +
                  (size_t)ni * sizeof(struct libusb_interface) +
                  (size_t)(ni * na) * sizeof(struct libusb_interface_descriptor) +
                  (size_t)(ni * na * 2) * sizeof(struct libusb_endpoint_descriptor);
    unsigned char *block = calloc(1, size);
    if (!block)
        return LIBUSB_ERROR_NO_MEM;
    struct libusb_config_descriptor *config = (struct libusb_config_descriptor *)block;
    struct libusb_interface *interfaces = (struct libusb_interface *)(config + 1);
    struct libusb_interface_descriptor *settings =
        (struct libusb_interface_descriptor *)(interfaces + ni);
    struct libusb_endpoint_descriptor *endpoints =
        (struct libusb_endpoint_descriptor *)(settings + ni * na);
    config->bLength = LIBUSB_DT_CONFIG_SIZE;
    config->bDescriptorType = LIBUSB_DT_CONFIG;
    config->wTotalLength = (uint16_t)(LIBUSB_DT_CONFIG_SIZE + ni * na * (LIBUSB_DT_INTERFACE_SIZE +
                                                                         2 * LIBUSB_DT_ENDPOINT_SIZE));
    config->bNumInterfaces = (uint8_t)ni;
    config->bConfigurationValue = 1;
    config->bmAttributes = 0xC0;
    config->MaxPower = 1;
    config->interface = interfaces;
    for (int i = 0; i < ni; i++) {
        interfaces[i].altsetting = settings + i * na;
        interfaces[i].num_altsetting = na;
        for (int a = 0; a < na; a++) {
            struct libusb_interface_descriptor *s = &settings[i * na + a];
            struct libusb_endpoint_descriptor *e = &endpoints[(i * na + a) * 2];
            s->bLength = LIBUSB_DT_INTERFACE_SIZE;
            s->bDescriptorType = LIBUSB_DT_INTERFACE;
            s->bInterfaceNumber = (uint8_t)i;
            s->bAlternateSetting = (uint8_t)a;
            s->bNumEndpoints = 2;
            s->bInterfaceClass = LIBUSB_CLASS_PRINTER;
            s->bInterfaceSubClass = 1;
            s->bInterfaceProtocol = 2;
            s->endpoint = e;
            e[0].bLength = LIBUSB_DT_ENDPOINT_SIZE;
            e[0].bDescriptorType = LIBUSB_DT_ENDPOINT;
            e[0].bEndpointAddress = (uint8_t)(0x81 + i);
            e[0].bmAttributes = LIBUSB_TRANSFER_TYPE_BULK;
            e[0].wMaxPacketSize = 512;
            e[1] = e[0];
            e[1].bEndpointAddress = (uint8_t)(0x02 + i);
        }
    }
    *out = config;
    return LIBUSB_SUCCESS;
}

/* The descriptor of configuration `value` (the printer has only 1); -1 asks
 * for the active one. */
static int config_by_value(libusb_device *dev, int value, struct libusb_config_descriptor **config)
{
    if (!dev || !config)
        return LIBUSB_ERROR_INVALID_PARAM;
    *config = NULL;
    emu_lock();
    emu_printer *p = emu_device_printer(dev);
    int error = emu_call_check(p, ZOVEMU_CALL_GET_CONFIG_DESCRIPTOR);
    if (!error && value < 0) {
        if (!p)
            error = LIBUSB_ERROR_NO_DEVICE;
        else
            value = p->active_configuration;
    }
    if (!error)
        error = value == 1 ? build_config(dev, config) : LIBUSB_ERROR_NOT_FOUND;
    emu_unlock();
    return error;
}

int LIBUSB_CALL libusb_get_config_descriptor(libusb_device *dev, uint8_t index,
                                             struct libusb_config_descriptor **config)
{
    return config_by_value(dev, index == 0 ? 1 : 0, config);
}

int LIBUSB_CALL libusb_get_config_descriptor_by_value(libusb_device *dev, uint8_t value,
                                                      struct libusb_config_descriptor **config)
{
    return config_by_value(dev, value, config);
}

int LIBUSB_CALL libusb_get_active_config_descriptor(libusb_device *dev,
                                                    struct libusb_config_descriptor **config)
{
    return config_by_value(dev, -1, config);
}

void LIBUSB_CALL libusb_free_config_descriptor(struct libusb_config_descriptor *config)
{
    free(config);
}

/* ---------------------------------------------------------------- */
/* Handles                                                            */
/* ---------------------------------------------------------------- */

int LIBUSB_CALL libusb_open(libusb_device *dev, libusb_device_handle **handle)
{
    if (!dev || !handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    *handle = NULL;
    emu_lock();
    emu_printer *p = emu_device_printer(dev);
    int error = p ? emu_call_check(p, ZOVEMU_CALL_OPEN) : LIBUSB_ERROR_NO_DEVICE;
    if (!error) {
        struct libusb_device_handle *h = calloc(1, sizeof *h);
        if (!h) {
            error = LIBUSB_ERROR_NO_MEM;
        } else {
            h->device = dev;
            dev->refcount++;
            h->next = emu.handles;
            emu.handles = h;
            *handle = h;
        }
    }
    emu_unlock();
    return error;
}

static void release_all(struct libusb_device_handle *h, emu_printer *p)
{
    if (p) {
        p->claimed_mask &= ~h->claimed_mask;
        if (h->detached_mask && p->cfg.kernel_driver)
            p->kernel_attached = 1;
    }
    h->claimed_mask = 0;
    h->detached_mask = 0;
}

void LIBUSB_CALL libusb_close(libusb_device_handle *handle)
{
    if (!handle)
        return;
    emu_lock();
    release_all(handle, emu_handle_printer(handle));
    for (struct libusb_device_handle **q = &emu.handles; *q; q = &(*q)->next) {
        if (*q == handle) {
            *q = handle->next;
            break;
        }
    }
    device_unref(handle->device);
    free(handle);
    emu_unlock();
}

libusb_device *LIBUSB_CALL libusb_get_device(libusb_device_handle *handle)
{
    return handle ? handle->device : NULL;
}

/* Printer of a handle and the injected error of the call, or NO_DEVICE. */
static emu_printer *handle_call(libusb_device_handle *handle, int call, int *error)
{
    emu_printer *p = emu_handle_printer(handle);
    if (!p) {
        *error = LIBUSB_ERROR_NO_DEVICE;
        return NULL;
    }
    *error = emu_call_check(p, call);
    return *error ? NULL : p;
}

int LIBUSB_CALL libusb_get_configuration(libusb_device_handle *handle, int *config)
{
    if (!handle || !config)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_GET_CONFIGURATION, &error);
    if (p)
        *config = p->active_configuration;
    emu_unlock();
    return error;
}

int LIBUSB_CALL libusb_set_configuration(libusb_device_handle *handle, int configuration)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_SET_CONFIGURATION, &error);
    if (p) {
        if (configuration != 1 && configuration != 0 && configuration != -1)
            error = LIBUSB_ERROR_NOT_FOUND;
        else if (p->claimed_mask || p->kernel_attached)
            error = LIBUSB_ERROR_BUSY;
        else
            p->active_configuration = configuration == 1 ? 1 : 0;
    }
    emu_unlock();
    return error;
}

int LIBUSB_CALL libusb_set_auto_detach_kernel_driver(libusb_device_handle *handle, int enable)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    if (handle_call(handle, ZOVEMU_CALL_SET_AUTO_DETACH, &error))
        handle->auto_detach = enable ? 1 : 0;
    emu_unlock();
    return error;
}

static int interface_valid(const emu_printer *p, int number)
{
    return number >= 0 && number < p->cfg.interfaces && number < 32;
}

int LIBUSB_CALL libusb_kernel_driver_active(libusb_device_handle *handle, int number)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_KERNEL_DRIVER_ACTIVE, &error);
    int result = error;
    if (p)
        result = !interface_valid(p, number) ? LIBUSB_ERROR_NOT_FOUND : p->kernel_attached ? 1 : 0;
    emu_unlock();
    return result;
}

int LIBUSB_CALL libusb_detach_kernel_driver(libusb_device_handle *handle, int number)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_DETACH_KERNEL_DRIVER, &error);
    if (p) {
        if (!interface_valid(p, number) || !p->kernel_attached)
            error = LIBUSB_ERROR_NOT_FOUND;
        else
            p->kernel_attached = 0;
    }
    emu_unlock();
    return error;
}

int LIBUSB_CALL libusb_attach_kernel_driver(libusb_device_handle *handle, int number)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error = 0;
    emu_lock();
    emu_printer *p = emu_handle_printer(handle);
    if (!p)
        error = LIBUSB_ERROR_NO_DEVICE;
    else if (!interface_valid(p, number) || !p->cfg.kernel_driver)
        error = LIBUSB_ERROR_NOT_FOUND;
    else if (p->kernel_attached || p->claimed_mask)
        error = LIBUSB_ERROR_BUSY;
    else
        p->kernel_attached = 1;
    emu_unlock();
    return error;
}

int LIBUSB_CALL libusb_claim_interface(libusb_device_handle *handle, int number)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_CLAIM_INTERFACE, &error);
    if (p) {
        unsigned bit = 1u << (number & 31);
        if (!interface_valid(p, number) || p->active_configuration != 1) {
            error = LIBUSB_ERROR_NOT_FOUND;
        } else if (handle->claimed_mask & bit) {
            error = LIBUSB_SUCCESS;
        } else if (p->cfg.busy || (p->claimed_mask & bit)) {
            error = LIBUSB_ERROR_BUSY;
        } else if (p->kernel_attached && !handle->auto_detach) {
            error = LIBUSB_ERROR_BUSY;
        } else {
            if (p->kernel_attached) {
                p->kernel_attached = 0;
                handle->detached_mask |= (int)bit;
            }
            handle->claimed_mask |= bit;
            p->claimed_mask |= bit;
            emu_stream_reset(p);
        }
    }
    emu_unlock();
    return error;
}

int LIBUSB_CALL libusb_release_interface(libusb_device_handle *handle, int number)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_RELEASE_INTERFACE, &error);
    if (p) {
        unsigned bit = 1u << (number & 31);
        if (!interface_valid(p, number) || !(handle->claimed_mask & bit)) {
            error = LIBUSB_ERROR_NOT_FOUND;
        } else {
            handle->claimed_mask &= ~bit;
            p->claimed_mask &= ~bit;
            if (handle->detached_mask & (int)bit) {
                handle->detached_mask &= ~(int)bit;
                if (p->cfg.kernel_driver)
                    p->kernel_attached = 1;
            }
        }
    }
    emu_unlock();
    return error;
}

int LIBUSB_CALL libusb_set_interface_alt_setting(libusb_device_handle *handle, int number,
                                                 int alternate)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error = 0;
    emu_lock();
    emu_printer *p = emu_handle_printer(handle);
    if (!p)
        error = LIBUSB_ERROR_NO_DEVICE;
    else if (!interface_valid(p, number) || !(handle->claimed_mask & (1u << number)) ||
             alternate < 0 || alternate >= p->cfg.alt_settings)
        error = LIBUSB_ERROR_NOT_FOUND;
    emu_unlock();
    return error;
}

int LIBUSB_CALL libusb_reset_device(libusb_device_handle *handle)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_RESET_DEVICE, &error);
    if (p)
        emu_stream_reset(p);
    emu_unlock();
    return error;
}

int LIBUSB_CALL libusb_clear_halt(libusb_device_handle *handle, unsigned char endpoint)
{
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_CLEAR_HALT, &error);
    if (p && !endpoint_valid(handle->device, endpoint))
        error = LIBUSB_ERROR_NOT_FOUND;
    emu_unlock();
    return error;
}

libusb_device_handle *LIBUSB_CALL libusb_open_device_with_vid_pid(libusb_context *ctx,
                                                                  uint16_t vendor_id,
                                                                  uint16_t product_id)
{
    libusb_device **list = NULL;
    libusb_device_handle *handle = NULL;
    ssize_t n = libusb_get_device_list(ctx, &list);
    for (ssize_t i = 0; i < n; i++) {
        struct libusb_device_descriptor desc;
        if (libusb_get_device_descriptor(list[i], &desc) == 0 && desc.idVendor == vendor_id &&
            desc.idProduct == product_id) {
            if (libusb_open(list[i], &handle) != 0)
                handle = NULL;
            break;
        }
    }
    if (n >= 0)
        libusb_free_device_list(list, 1);
    return handle;
}

/* ---------------------------------------------------------------- */
/* Strings                                                            */
/* ---------------------------------------------------------------- */

static const char *string_of(const emu_printer *p, int index)
{
    switch (index) {
    case 1: return "Emulated printers";
    case 2: {
        const char *model = emu_model_text(p->cfg.vendor_id, p->cfg.product_id);
        return model[0] ? model : "Printer";
    }
    case 3: return p->cfg.usb_serial[0] ? p->cfg.usb_serial : NULL;
    default: return NULL;
    }
}

int LIBUSB_CALL libusb_get_string_descriptor_ascii(libusb_device_handle *handle,
                                                   uint8_t index, unsigned char *data, int length)
{
    if (!handle || !data || length < 1)
        return LIBUSB_ERROR_INVALID_PARAM;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_GET_STRING_DESCRIPTOR, &error);
    int result = error;
    if (p) {
        const char *text = string_of(p, index);
        if (!text) {
            result = LIBUSB_ERROR_PIPE;
        } else {
            int n = (int)strlen(text);
            if (n > length - 1)
                n = length - 1;
            memcpy(data, text, (size_t)n);
            data[n] = '\0';
            result = n;
        }
    }
    emu_unlock();
    return result;
}

int LIBUSB_CALL libusb_control_transfer(libusb_device_handle *handle, uint8_t request_type,
                                        uint8_t request, uint16_t value, uint16_t index,
                                        unsigned char *data, uint16_t length, unsigned int timeout)
{
    (void)timeout;
    (void)index;
    if (!handle)
        return LIBUSB_ERROR_INVALID_PARAM;
    /* only string descriptors are served */
    if (request_type != LIBUSB_ENDPOINT_IN || request != LIBUSB_REQUEST_GET_DESCRIPTOR ||
        (value >> 8) != LIBUSB_DT_STRING)
        return LIBUSB_ERROR_PIPE;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, ZOVEMU_CALL_GET_STRING_DESCRIPTOR, &error);
    int result = error;
    if (p) {
        unsigned char buffer[256];
        int n;
        if ((value & 0xFF) == 0) {
            unsigned char languages[4] = {4, LIBUSB_DT_STRING, 0x09, 0x04};
            memcpy(buffer, languages, 4);
            n = 4;
        } else {
            const char *text = string_of(p, value & 0xFF);
            if (!text) {
                emu_unlock();
                return LIBUSB_ERROR_PIPE;
            }
            int chars = (int)strlen(text);
            if (chars > 126)
                chars = 126;
            n = 2 + chars * 2;
            buffer[0] = (unsigned char)n;
            buffer[1] = LIBUSB_DT_STRING;
            for (int i = 0; i < chars; i++) {
                buffer[2 + i * 2] = (unsigned char)text[i];
                buffer[3 + i * 2] = 0;
            }
        }
        if (n > length)
            n = length;
        if (data && n > 0)
            memcpy(data, buffer, (size_t)n);
        result = n;
    }
    emu_unlock();
    return result;
}

/* ---------------------------------------------------------------- */
/* Bulk transfers                                                     */
/* ---------------------------------------------------------------- */

/* A transfer injection of that direction due now: 1 with the bytes it lets
 * move (-1: all that was asked) and the error it then reports (0: none),
 * else 0. Every injection waiting for a later transfer counts this one. */
static int transfer_injection_due(emu_printer *p, int direction, int *bytes, int *error)
{
    emu_injection **due = NULL;
    for (emu_injection **q = &p->injections; *q; q = &(*q)->next) {
        emu_injection *inj = *q;
        if (inj->kind != EMU_INJ_SHORT || inj->direction != direction)
            continue;
        if (inj->skip > 0)
            inj->skip--;
        else if (!due)
            due = q;
    }
    if (!due)
        return 0;
    emu_injection *inj = *due;
    *bytes = inj->bytes;
    *error = inj->error;
    *due = inj->next;
    free(inj);
    return 1;
}

int LIBUSB_CALL libusb_bulk_transfer(libusb_device_handle *handle, unsigned char endpoint,
                                     unsigned char *data, int length, int *transferred,
                                     unsigned int timeout)
{
    (void)timeout;
    if (transferred)
        *transferred = 0;
    if (!handle || length < 0 || (!data && length > 0))
        return LIBUSB_ERROR_INVALID_PARAM;
    int in = (endpoint & 0x80) != 0;
    int error;
    emu_lock();
    emu_printer *p = handle_call(handle, in ? ZOVEMU_CALL_BULK_IN : ZOVEMU_CALL_BULK_OUT, &error);
    if (!p) {
        emu_unlock();
        return error;
    }
    int number = in ? (endpoint & 0x7F) - 1 : endpoint - 2;
    if (!endpoint_valid(handle->device, endpoint)) {
        emu_protocol_error(p, "transfer on endpoint 0x%02X, which the printer does not have",
                           endpoint);
        emu_unlock();
        return LIBUSB_ERROR_NOT_FOUND;
    }
    if (!(handle->claimed_mask & (1u << number))) {
        emu_protocol_error(p, "transfer on interface %d, which is not claimed", number);
        emu_unlock();
        return LIBUSB_ERROR_NOT_FOUND;
    }
    int moved = 0;
    int limit = -1;
    int late_error = 0;
    if (!transfer_injection_due(p, in ? ZOVEMU_IN : ZOVEMU_OUT, &limit, &late_error))
        limit = -1;
    int want = (limit >= 0 && limit < length) ? limit : length;
    if (in) {
        error = emu_bulk_in(p, data, want, &moved);
        if (!error && limit >= 0) {
            /* the rest of a cut reply is lost */
            free(p->reply);
            p->reply = NULL;
            p->reply_length = p->reply_position = 0;
        }
    } else {
        error = emu_bulk_out(p, data, want, &moved);
    }
    /* A transfer that timed out or stalled after moving its bytes: libusb
     * reports the error together with the count of what moved. */
    if (!error && late_error)
        error = late_error;
    if (transferred)
        *transferred = moved;
    const int hold = p->hold_due;
    p->hold_due = 0;
    emu_unlock();
    /* A transfer held for hold_page: nothing else of the emulator waits. */
    for (int i = 0; hold && i < 600; i++) {
        const struct timespec tenth = {0, 100000000L};
        nanosleep(&tenth, NULL);
    }
    return error;
}

int LIBUSB_CALL libusb_interrupt_transfer(libusb_device_handle *handle, unsigned char endpoint,
                                          unsigned char *data, int length, int *transferred,
                                          unsigned int timeout)
{
    (void)handle;
    (void)endpoint;
    (void)data;
    (void)length;
    (void)timeout;
    if (transferred)
        *transferred = 0;
    return LIBUSB_ERROR_NOT_SUPPORTED;
}
