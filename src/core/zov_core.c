/*
 * Talks to a family of USB printers over a fixed-size header protocol. Each command is a header
 * holding a command name, a parameter and an optional eight-digit payload length, followed by that
 * payload. Each query reads back an eight-digit reply length and then a body. On top of this sit
 * device discovery from a vendor/product table, status and full snapshot readers, colour planes
 * sent as bitmap images, the print sequence with its held and uncertain outcomes, and firmware and
 * colour-table updates. Most public calls open the usb context, run their steps and close it
 * again, but the duplex firmware update expects an already open context.
 */
#include "zov_core.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "stringx.h"
#include "utilx.h"

/* Logs the code with the caller's file and line and hands the code back, so FAIL can sit directly
   in a return. Nested calls each log their own FAIL, so one failure can produce several log lines,
   ending with the most generic code. */
static int fail(int code, const char *file, int line)
{
    utilx_log_error(code, file, line);
    return code;
}
#define FAIL(code) fail((code), __FILE__, __LINE__)

/* ======================================================================== */
/* Command protocol                                                          */
/* ======================================================================== */

int zov_core_build_query(const char *command, const char *parameter, int length,
                         unsigned char header[ZOV_CORE_HEADER_SIZE])
{
    /* Rejects the call before touching header, so on an argument or range failure the caller's
       buffer keeps whatever it held. */
    if (!command || !parameter || !header)
        return FAIL(UTILX_ERR_ARGUMENT);
    if (length < 0 || length > ZOV_CORE_MAX_PAYLOAD)
        return FAIL(UTILX_ERR_RANGE);
    utilx_log_format("zov_core_build_query %s %s", command, parameter);
    /* Every byte not written below stays 0x20, which is the padding for short names and the empty
       length field. */
    memset(header, 0x20, ZOV_CORE_HEADER_SIZE);
    header[0] = 0x1B;
    header[1] = 0x50;
    size_t n = strlen(command);
    /* The command takes bytes 2 to 7 and the parameter bytes 8 to 23. Longer strings are cut
       without any error, and no terminating NUL is copied. */
    memcpy(header + 2, command, n > 6 ? 6 : n);
    n = strlen(parameter);
    memcpy(header + 8, parameter, n > 16 ? 16 : n);
    /* A zero length leaves bytes 24 to 31 as padding instead of "00000000". For example, length
       1234 becomes "00001234" at bytes 24 to 31. */
    if (length > 0) {
        char digits[16];
        snprintf(digits, sizeof digits, "%08u", (unsigned)length);
        memcpy(header + 24, digits, 8);
    }
    return 0;
}

int zov_core_send_command(usbx_context_t *context, const char *command, const char *parameter, int length,
                          const unsigned char *payload)
{
    if (!context || !command || !parameter)
        return FAIL(UTILX_ERR_ARGUMENT);
    /* No upper limit is checked here, because zov_core_build_query rejects lengths above
       ZOV_CORE_MAX_PAYLOAD and this function turns that into a failure. */
    if (length < 0)
        return FAIL(UTILX_ERR_RANGE);
    /* A header that announces a payload which never follows would leave the
     * printer waiting for it. */
    if (length > 0 && !payload)
        return FAIL(UTILX_ERR_ARGUMENT);
    unsigned char header[ZOV_CORE_HEADER_SIZE];
    if (zov_core_build_query(command, parameter, length, header) != 0)
        return FAIL(UTILX_ERR_FAILED);
    /* The header and the payload go out as two separate transfers. If the second transfer fails,
       the printer has already received a header announcing the payload. */
    if (usbx_send_data(context, header, ZOV_CORE_HEADER_SIZE) != 0)
        return FAIL(UTILX_ERR_FAILED);
    if (length > 0 && usbx_send_data(context, payload, length) != 0)
        return FAIL(UTILX_ERR_FAILED);
    return 0;
}

int zov_core_execute_query(usbx_context_t *context, const unsigned char *header, unsigned char **reply,
                           int *reply_length)
{
    if (!context || !header || !reply || !reply_length)
        return FAIL(UTILX_ERR_ARGUMENT);
    /* The old reply is freed first, so *reply must be NULL or heap memory. On every failure after
       this point the caller gets NULL and length 0. */
    free(*reply);
    *reply = NULL;
    *reply_length = 0;
    if (usbx_send_data(context, header, ZOV_CORE_HEADER_SIZE) != 0)
        return FAIL(UTILX_ERR_FAILED);
    unsigned char size_text[8];
    if (usbx_read_data(context, size_text, 8) != 0)
        return FAIL(UTILX_ERR_FAILED);
    long length = 0;
    /* The reply size must be exactly eight ASCII digits. For example, "00000012" gives 12, and any
       non-digit byte rejects the reply before a body is read. */
    for (int i = 0; i < 8; ++i) {
        if (size_text[i] < '0' || size_text[i] > '9') {
            utilx_log_format("zov_core_execute_query reply length is not 8 digits");
            return FAIL(UTILX_ERR_CONTENT);
        }
        length = length * 10 + (size_text[i] - '0');
    }
    if (length > ZOV_CORE_MAX_REPLY) {
        utilx_log_format("zov_core_execute_query reply length %ld above the limit", length);
        return FAIL(UTILX_ERR_CONTENT);
    }
    /* A zero-length reply succeeds with *reply still NULL, so callers must accept a NULL body. */
    if (length == 0)
        return 0;
    /* The extra zeroed byte leaves the body NUL-terminated even though only length bytes are read
       into it. */
    unsigned char *body = calloc(1, (size_t)length + 1);
    if (!body)
        return FAIL(UTILX_ERR_ARGUMENT);
    if (usbx_read_data(context, body, (int)length) != 0) {
        free(body);
        return FAIL(UTILX_ERR_FAILED);
    }
    *reply = body;
    *reply_length = (int)length;
    return 0;
}

/* Runs a query and turns its reply into a text ending at the first CR. */
static int query_text(usbx_context_t *context, const char *command, const char *parameter, char **text)
{
    /* A query never carries a payload, so the length field of the header stays padding. */
    unsigned char header[ZOV_CORE_HEADER_SIZE];
    if (zov_core_build_query(command, parameter, 0, header) != 0)
        return FAIL(UTILX_ERR_FAILED);
    unsigned char *reply = NULL;
    int length = 0;
    if (zov_core_execute_query(context, header, &reply, &length) != 0)
        return FAIL(UTILX_ERR_FAILED);
    /* The text is cut at the first 0x0D byte, or at the end if there is none. A reply of "42"
       followed by 0x0D and more bytes gives "42", and an empty reply gives "". */
    int end = 0;
    while (end < length && reply[end] != 0x0D)
        ++end;
    char *result = malloc((size_t)end + 1);
    if (!result) {
        free(reply);
        return FAIL(UTILX_ERR_ARGUMENT);
    }
    if (end > 0)
        memcpy(result, reply, (size_t)end);
    result[end] = '\0';
    free(reply);
    *text = result;
    return 0;
}

/* The previous *text is released before the other arguments are checked, so even a rejected call
   leaves *text empty. The context must also carry a non-null handle, which the open calls
   elsewhere in this file provide. */
int zov_core_get_info_as_str(usbx_context_t *context, const char *command, const char *parameter, char **text)
{
    if (!text)
        return FAIL(UTILX_ERR_ARGUMENT);
    stringx_destroy(text);
    if (!context || !context->handle || !command || !parameter)
        return FAIL(UTILX_ERR_ARGUMENT);
    return query_text(context, command, parameter, text);
}

int zov_core_get_info_as_int(usbx_context_t *context, const char *command, const char *parameter, int offset,
                             int *value)
{
    /* *value is zeroed first, so every failure path reports 0. */
    if (value)
        *value = 0;
    if (!context || !context->handle || !command || !parameter || !value)
        return FAIL(UTILX_ERR_ARGUMENT);
    if (offset < 0)
        return FAIL(UTILX_ERR_RANGE);
    char *text = NULL;
    int rc = query_text(context, command, parameter, &text);
    if (rc != 0)
        return rc;
    /* The offset must point inside the text, so at least one character is left to parse. For
       example, offset 4 on a five-character reply parses only the last character. An offset equal
       to the length is rejected. */
    if (offset >= (int)strlen(text)) {
        utilx_log_format("zov_core_get_info_as_int %s %s: reply \"%s\" has no character %d", command, parameter,
                         text, offset);
        stringx_destroy(&text);
        return FAIL(UTILX_ERR_RANGE);
    }
    *value = stringx_to_int(text + offset);
    stringx_destroy(&text);
    return 0;
}

/* ======================================================================== */
/* Discovery and identity                                                    */
/* ======================================================================== */

typedef struct {
    uint16_t vendor_id;
    uint16_t product_id;
    const char *model;
} zov_device_row_t;

/* The lookup stops at the first row whose vendor id is 0, so that sentinel row must stay last. */
static const zov_device_row_t s_devices[] = {
    {0x1343, 0x0003, "VT15"},  {0x1343, 0x0004, "VT25"},  {0x1343, 0x0008, "VT25D"}, {0x1343, 0x0005, "VTLX7"},
    {0x1452, 0x8B01, "VT330"}, {0x1452, 0x9001, "VT450"}, {0x1452, 0x9201, "PZ270"}, {0, 0, NULL},
};

static const char *model_of(uint16_t vendor_id, uint16_t product_id)
{
    for (const zov_device_row_t *row = s_devices; row->vendor_id != 0; ++row) {
        if (row->vendor_id == vendor_id && row->product_id == product_id)
            return row->model;
    }
    return NULL;
}

int zov_core_accept_usb_device(uint16_t vendor_id, uint16_t product_id)
{
    return model_of(vendor_id, product_id) != NULL;
}

/* An unknown vendor/product pair is not an error. It returns 0 with *text left NULL, and callers
   needing a model must check for that. */
int zov_core_get_printer_model(usbx_context_t *context, char **text)
{
    if (!context || !text)
        return FAIL(UTILX_ERR_ARGUMENT);
    stringx_destroy(text);
    const char *model = model_of(context->vendor_id, context->product_id);
    if (model && !(*text = stringx_create(model)))
        return UTILX_ERR_ARGUMENT;
    return 0;
}

/* Also passed to usbx_context_open and usbx_query_devices as their identity callback. It reads the
   serial number through an INFO query on the context. */
int zov_core_get_printer_id(usbx_context_t *context, char **text)
{
    if (!context || !text)
        return FAIL(UTILX_ERR_ARGUMENT);
    stringx_destroy(text);
    if (!zov_core_accept_usb_device(context->vendor_id, context->product_id))
        return FAIL(USBX_ERR_UNSUPPORTED_DEVICE);
    if (zov_core_get_info_as_str(context, "INFO", "SERIAL_NUMBER", text) != 0)
        return FAIL(UTILX_ERR_FAILED);
    return 0;
}

int zov_core_query_devices(listx_t **list)
{
    utilx_log_to_file_default("----------- zov_core_query_devices START");
    int rc = 0;
    if (!list) {
        rc = FAIL(UTILX_ERR_ARGUMENT);
    } else if (usbx_query_devices(list, zov_core_accept_usb_device, zov_core_get_printer_model,
                                  zov_core_get_printer_id) != 0) {
        /* On failure, the list and every context stored in it are destroyed, so the caller never
           gets a partial list. */
        listx_destroy_with_data(list, usbx_context_destroy_element);
        rc = FAIL(UTILX_ERR_FAILED);
    }
    utilx_log_to_file_default("----------------------------------------");
    return rc;
}

/* ======================================================================== */
/* Status snapshot                                                           */
/* ======================================================================== */

static int is_vendor_1452_with(const usbx_context_t *context, int include_pz270)
{
    /* Matches vendor 0x1452 with product 0x8B01 or 0x9001. Product 0x9201 matches only when
       include_pz270 is set. */
    if (context->vendor_id != 0x1452)
        return 0;
    return context->product_id == 0x8B01 || context->product_id == 0x9001 ||
           (include_pz270 && context->product_id == 0x9201);
}

int zov_core_get_printer_state(usbx_context_t *context, int duplex, int *status, int *unit_status,
                               int *media_quantity, int *remaining_quantity, int *free_buffers)
{
    int rc = 0;
    /* unit_status and remaining_quantity are optional and may be NULL. The other three outputs are
       required. */
    if (!context || !status || !media_quantity || !free_buffers) {
        rc = FAIL(UTILX_ERR_ARGUMENT);
    } else if (!zov_core_accept_usb_device(context->vendor_id, context->product_id)) {
        rc = FAIL(USBX_ERR_UNSUPPORTED_DEVICE);
    } else if (zov_core_get_info_as_int(context, "STATUS", "", 0, status) != 0 ||
               zov_core_get_info_as_int(context, "INFO", "MQTY", 4, media_quantity) != 0 ||
               zov_core_get_info_as_int(context, "INFO", "FREE_PBUFFER", 3, free_buffers) != 0) {
        rc = FAIL(UTILX_ERR_FAILED);
    } else if (is_vendor_1452_with(context, 0) && remaining_quantity &&
               zov_core_get_info_as_int(context, "INFO", "RQTY", 4, remaining_quantity) != 0) {
        rc = FAIL(UTILX_ERR_FAILED);
    } else if (duplex == 1) {
        int value = 0;
        if (zov_core_get_info_as_int(context, "INFO", "UNIT_STATUS", 0, &value) != 0)
            rc = FAIL(UTILX_ERR_FAILED);
        else if (unit_status)
            *unit_status = value;
    } else if (unit_status) {
        *unit_status = 0;
    }
    /* On any failure the status becomes ZOV_CORE_STATUS_UNREADABLE and the required counts become
       0, so callers cannot mistake stale values for a reading. */
    if (rc != 0) {
        if (status)
            *status = ZOV_CORE_STATUS_UNREADABLE;
        if (media_quantity)
            *media_quantity = 0;
        if (free_buffers)
            *free_buffers = 0;
        if (unit_status)
            *unit_status = 0;
    }
    return rc;
}

static int snapshot_steps(usbx_context_t *context, zov_message_printer_t *r)
{
/* Both macros return from snapshot_steps on the first failed query. The record is then left partly
   filled, and zov_core_get_message_printer destroys it. */
#define TEXT(command, parameter, field)                                                                       \
    do {                                                                                                      \
        if (zov_core_get_info_as_str(context, command, parameter, &(field)) != 0)                             \
            return FAIL(UTILX_ERR_FAILED);                                                                    \
    } while (0)
#define NUMBER(command, parameter, offset, field)                                                             \
    do {                                                                                                      \
        if (zov_core_get_info_as_int(context, command, parameter, offset, &(field)) != 0)                     \
            return FAIL(UTILX_ERR_FAILED);                                                                    \
    } while (0)

    /* A device missing from the table yields no model and fails the snapshot, because later string
       comparisons need r->model. */
    if (zov_core_get_printer_model(context, &r->model) != 0 || !r->model)
        return FAIL(UTILX_ERR_FAILED);
    if (zov_core_get_printer_id(context, &r->serial_number) != 0)
        return FAIL(UTILX_ERR_FAILED);

    TEXT("INFO", "FVER", r->firmware_version);
    /* A firmware version starting with "VT25DUP" reports the duplex model regardless of the USB
       ids. This replaced model then decides r->duplex. */
    if (strncmp(r->firmware_version, "VT25DUP", 7) == 0) {
        stringx_destroy(&r->model);
        if (!(r->model = stringx_create("VT25D")))
            return UTILX_ERR_ARGUMENT;
    }
    r->duplex = strcmp(r->model, "VT25D") == 0;

    TEXT("TBL_RD", "Version", r->table_version);

    char *media_code = NULL;
    if (zov_core_get_info_as_str(context, "INFO", "MEDIA", &media_code) != 0)
        return FAIL(UTILX_ERR_FAILED);
    /* Only a seven-character media code is resolved into installed and offered media. Any other
       length is logged and those fields are left untouched. */
    if (strlen(media_code) == 7) {
        int rc = zov_core_get_printer_installed_media(r->model, media_code, &r->installed_media);
        if (rc == 0)
            rc = zov_core_get_printer_available_media(r->model, media_code, r->sizes_offered);
        if (rc != 0) {
            stringx_destroy(&media_code);
            return FAIL(UTILX_ERR_FAILED);
        }
    } else {
        /* No media loaded: the printer still reports its status. */
        utilx_log_format("zov_core_get_message_printer media code \"%s\": no media", media_code);
    }
    stringx_destroy(&media_code);

    /* Only these two models are asked for the media class. For the others, both class flags keep
       the values given by zov_message_printer_create. */
    if (strcmp(r->model, "VT450") == 0 || strcmp(r->model, "PZ270") == 0) {
        char *media_class = NULL;
        if (zov_core_get_info_as_str(context, "INFO", "MEDIA_CLASS_RFID", &media_class) != 0)
            return FAIL(UTILX_ERR_FAILED);
        r->media_class_3 = strcmp(media_class, "0003") == 0;
        r->media_class_2 = strcmp(media_class, "0002") == 0;
        stringx_destroy(&media_class);
    }

    TEXT("INFO", "MLOT", r->media_batch);
    NUMBER("INFO", "RESOLUTION_H", 2, r->resolution_h);
    NUMBER("INFO", "RESOLUTION_V", 2, r->resolution_v);
    NUMBER("MNT_RD", "COUNTER_LIFE", 2, r->counter_life);
    NUMBER("MNT_RD", "COUNTER_MATTE", 4, r->counter_matte);
    NUMBER("MNT_RD", "COUNTER_A", 2, r->counter_a);
    NUMBER("MNT_RD", "COUNTER_B", 2, r->counter_b);
    NUMBER("MNT_RD", "COUNTER_P", 2, r->counter_p);

    if (r->duplex) {
        TEXT("INFO", "UNIT_FVER", r->duplex_firmware_version);
        NUMBER("MNT_RD", "COUNTER_DUPLEX", 4, r->counter_duplex);
    }

    /* The state read comes after the counters, so that r->duplex, already known here, decides
       whether the unit status is queried. */
    if (zov_core_get_printer_state(context, r->duplex, &r->status, &r->duplex_unit_status, &r->media_quantity,
                                   &r->remaining_quantity, &r->free_buffers) != 0)
        return FAIL(UTILX_ERR_FAILED);
    /* The counter again: a page that ended between the counter's query and
     * the status's leaves a counter from before it beside an idle status. */
    int counter_after = 0;
    NUMBER("MNT_RD", "COUNTER_LIFE", 2, counter_after);
    r->counter_life_moved = counter_after != r->counter_life;

    /* For the three 0x1452 products this adds 50 to the reported media quantity and reads the USB
       serial setting from offset 0. */
    if (is_vendor_1452_with(context, 1)) {
        r->media_quantity += 50;
        NUMBER("MNT_RD", "USB_ISERI_SET", 0, r->usb_iserial);
    }
    if (strcmp(r->model, "VT330") == 0 || strcmp(r->model, "VT450") == 0)
        TEXT("INFO", "PANORAMA_PRINT", r->panorama);
    TEXT("INFO", "SENSOR", r->sensor);
    /* The same TBL_RD Version query is made again, this time into r->cvd. */
    TEXT("TBL_RD", "Version", r->cvd);
    return 0;
#undef TEXT
#undef NUMBER
}

int zov_core_get_message_printer(usbx_context_t *context, zov_message_printer_t **record)
{
    if (!context || !record)
        return FAIL(UTILX_ERR_ARGUMENT);
    /* Any previous record is destroyed first, so on failure *record is left NULL. */
    zov_message_printer_destroy(record);
    zov_message_printer_t *r = zov_message_printer_create();
    if (!r)
        return UTILX_ERR_ARGUMENT;
    /* The record only refers to the context and does not take it over. */
    r->usb_context = context;
    int rc;
    if (!zov_core_accept_usb_device(context->vendor_id, context->product_id)) {
        rc = FAIL(USBX_ERR_UNSUPPORTED_DEVICE);
    } else if (usbx_context_open(context, zov_core_get_printer_id) != 0) {
        rc = FAIL(UTILX_ERR_FAILED);
    } else {
        rc = snapshot_steps(context, r);
    }
    /* Runs on every branch, including the unsupported device branch where the context was never
       opened. */
    usbx_context_close(context);
    if (rc != 0) {
        zov_message_printer_destroy(&r);
        return rc;
    }
    *record = r;
    return 0;
}

/* ======================================================================== */
/* Print rule and colour planes                                              */
/* ======================================================================== */

zov_core_print_rule_t *zov_core_print_rule_create(void)
{
    zov_core_print_rule_t *rule = calloc(1, sizeof *rule);
    if (!rule)
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
    return rule;
}

/* Releases every string and both bitmaps. usb_context is not released here, so the context
   outlives any rule that points to it. */
int zov_core_print_rule_destroy(zov_core_print_rule_t **rule)
{
    if (!rule || !*rule)
        return 0;
    zov_core_print_rule_t *r = *rule;
    stringx_destroy(&r->multicut_code);
    stringx_destroy(&r->overcoat_code);
    stringx_destroy(&r->cutter_code);
    bitmapx_destroy(&r->page);
    bitmapx_destroy(&r->pattern_page);
    stringx_destroy(&r->job_id);
    stringx_destroy(&r->media);
    stringx_destroy(&r->model);
    stringx_destroy(&r->serial_number);
    stringx_destroy(&r->print_size);
    stringx_destroy(&r->image_path);
    stringx_destroy(&r->pattern_path);
    stringx_destroy(&r->icc_path);
    free(r);
    *rule = NULL;
    return 0;
}

/* Wraps one 8-bit plane in a bitmap header. The appends write the 14-byte file header and the
   40-byte info header: 1 plane, 8 bits per pixel, 256 colours. The pixel bytes are copied at
   ZOV_CORE_PLANE_HEADER_SIZE, and any bytes in between stay zero from calloc. */
int zov_core_build_image_plane(const unsigned char *bytes, int width, int height, int dpi, unsigned char **image,
                               int *image_size)
{
    if (!bytes || !image || !image_size)
        return FAIL(UTILX_ERR_ARGUMENT);
    /* The old image is freed and the outputs are reset first, so *image must be NULL or heap
       memory. */
    free(*image);
    *image = NULL;
    *image_size = 0;
    if (width < 1 || height < 1)
        return FAIL(UTILX_ERR_RANGE);
    if (dpi != 300 && dpi != 600)
        return FAIL(UTILX_ERR_UNSUPPORTED);
    long long pixels = (long long)width * height;
    /* The check is done in long long so that width times height cannot overflow before the limit
       test. For example, 1000 by 1000 needs 1,000,000 plus the header size to fit
       ZOV_CORE_MAX_PAYLOAD. */
    if (pixels + ZOV_CORE_PLANE_HEADER_SIZE > ZOV_CORE_MAX_PAYLOAD)
        return FAIL(UTILX_ERR_RANGE);
    int size = (int)pixels + ZOV_CORE_PLANE_HEADER_SIZE;
    unsigned char *buffer = calloc(1, (size_t)size);
    if (!buffer)
        return FAIL(UTILX_ERR_ARGUMENT);
    unsigned char *cursor = buffer;
    utilx_append_byte(&cursor, 'B');
    utilx_append_byte(&cursor, 'M');
    utilx_append_int(&cursor, (unsigned long)size);
    utilx_append_int(&cursor, 0);
    utilx_append_int(&cursor, ZOV_CORE_PLANE_HEADER_SIZE);
    utilx_append_int(&cursor, 40);
    utilx_append_int(&cursor, (unsigned long)width);
    utilx_append_int(&cursor, (unsigned long)height);
    utilx_append_short(&cursor, 1);
    utilx_append_short(&cursor, 8);
    utilx_append_int(&cursor, 0);
    utilx_append_int(&cursor, 0);
    utilx_append_int(&cursor, 11808);
    /* The horizontal resolution field is always 11808. Only the vertical field follows dpi. */
    utilx_append_int(&cursor, dpi == 600 ? 23615 : 11808);
    utilx_append_int(&cursor, 256);
    utilx_append_int(&cursor, 0);
    memcpy(buffer + ZOV_CORE_PLANE_HEADER_SIZE, bytes, (size_t)pixels);
    *image = buffer;
    *image_size = size;
    return 0;
}

/* Maps a plane name to its byte index within each interleaved pixel: 0 for CPLANE, 1 for MPLANE
   and 2 for YPLANE. Any other name gives -1. */
static int plane_channel(const char *plane_name)
{
    if (plane_name && strcmp(plane_name, "CPLANE") == 0)
        return 0;
    if (plane_name && strcmp(plane_name, "MPLANE") == 0)
        return 1;
    if (plane_name && strcmp(plane_name, "YPLANE") == 0)
        return 2;
    return -1;
}

static int send_plane_of(zov_core_print_rule_t *rule, const bitmapx_t *bitmap, const char *plane_name)
{
    if (!rule || !rule->usb_context || !bitmap || !bitmap->data || !plane_name)
        return FAIL(UTILX_ERR_ARGUMENT);
    int channel = plane_channel(plane_name);
    if (channel < 0)
        return FAIL(UTILX_ERR_PLANE);
    size_t size = 0;
    if (bitmapx_get_data_size(bitmap, &size) != 0)
        return FAIL(UTILX_ERR_FAILED);
    size_t pixels = (size_t)bitmap->width * (size_t)bitmap->height;
    unsigned char *plane = malloc(pixels);
    if (!plane)
        return FAIL(UTILX_ERR_ARGUMENT);
    /* Takes every channels-th byte starting at the plane's index. With 3 channels, MPLANE collects
       bytes 1, 4, 7 and so on. */
    const unsigned char *source = bitmap->data + channel;
    for (size_t i = 0; i < pixels; ++i, source += bitmap->channels)
        plane[i] = *source;
    unsigned char *image = NULL;
    int image_size = 0;
    /* The plane is built at the rule's dpi, so a rule whose dpi is neither 300 nor 600 fails here
       on the first plane. */
    int rc = zov_core_build_image_plane(plane, bitmap->width, bitmap->height, rule->dpi, &image, &image_size);
    free(plane);
    if (rc != 0)
        return FAIL(UTILX_ERR_FAILED);
    rc = zov_core_send_command(rule->usb_context, "IMAGE", plane_name, image_size, image);
    free(image);
    return rc != 0 ? FAIL(UTILX_ERR_FAILED) : 0;
}

int zov_core_send_plane(zov_core_print_rule_t *rule, const char *plane_name)
{
    return send_plane_of(rule, rule ? rule->page : NULL, plane_name);
}

int zov_core_send_plane_pattern(zov_core_print_rule_t *rule, const char *plane_name)
{
    return send_plane_of(rule, rule ? rule->pattern_page : NULL, plane_name);
}

/* ======================================================================== */
/* Print sequence                                                            */
/* ======================================================================== */

static int send_code(usbx_context_t *context, const char *command, const char *parameter, const char *value)
{
    /* The value's length is sent as the payload length, and its bytes are sent without the NUL. */
    return zov_core_send_command(context, command, parameter, (int)strlen(value), (const unsigned char *)value);
}

/* Returns 0, a failure, 1 when before_start held the image page (a
 * pattern page's START prints nothing: it is not asked), or 2 when the image
 * page's START was sent and its transfer failed (it may have arrived). */
static int send_page_sequence(zov_core_print_rule_t *rule, int pattern)
{
    /* The steps go out in a fixed order: the multicut code, the Y, M and C planes, then cutter,
       speed, buffer control and decurl settings, the before_start hook, and finally START. */
    usbx_context_t *context = rule->usb_context;
    static const char *const planes[] = {"YPLANE", "MPLANE", "CPLANE"};
    if (send_code(context, "IMAGE", "MULTICUT", rule->multicut_code) != 0)
        return FAIL(UTILX_ERR_FAILED);
    for (int i = 0; i < 3; ++i) {
        int rc = pattern ? zov_core_send_plane_pattern(rule, planes[i]) : zov_core_send_plane(rule, planes[i]);
        if (rc != 0)
            return FAIL(UTILX_ERR_FAILED);
    }
    if (rule->cutter_code && send_code(context, "CNTRL", "CUTTER", rule->cutter_code) != 0)
        return FAIL(UTILX_ERR_FAILED);
    /* High density wins over dpi and sends "00000030". Otherwise 600 dpi sends "00000010", and 300
       dpi sends no speed command at all. */
    const char *speed = rule->high_density ? "00000030" : rule->dpi == 600 ? "00000010" : NULL;
    if (speed && send_code(context, "CNTRL", "PRINTSPEED", speed) != 0)
        return FAIL(UTILX_ERR_FAILED);
    if (send_code(context, "CNTRL", "BUFFCNTRL", "00000001") != 0)
        return FAIL(UTILX_ERR_FAILED);
    /* Decurl is sent only for the PZ270 model string and only for the image page, with one of two
       fixed codes chosen by rule->decurl. */
    if (!pattern && rule->model && strcmp(rule->model, "PZ270") == 0 &&
        send_code(context, "CNTRL", "DECURL", rule->decurl ? "01000001" : "00000000") != 0)
        return FAIL(UTILX_ERR_FAILED);
    /* A nonzero return from the hook stops before START for the image page only. Everything before
       START has already been sent. */
    if (!pattern && rule->before_start && rule->before_start(rule->before_start_data) != 0) {
        utilx_log_format("zov_core_send_print_rule page held before START");
        return 1;
    }
    if (zov_core_send_command(context, "CNTRL", "START", 0, NULL) != 0) {
        /* A pattern page has no uncertain outcome: a failed START on it is an ordinary failure. */
        if (pattern)
            return FAIL(UTILX_ERR_FAILED);
        utilx_log_format("zov_core_send_print_rule START sent, its transfer failed: the page may have printed");
        return 2;
    }
    return 0;
}

static int is_partial_matte(const char *overcoat_code)
{
    /* These three overcoat codes need a pattern page printed before the image page. */
    return overcoat_code && (strcmp(overcoat_code, "00000101") == 0 || strcmp(overcoat_code, "00000121") == 0 ||
                             strcmp(overcoat_code, "00000122") == 0);
}

/* Steps after the context is open; returns the result, updates *state. */
static int print_rule_steps(zov_core_print_rule_t *rule, int *state)
{
    usbx_context_t *context = rule->usb_context;
    /* Only printer_status is kept in the rule. The other readings are local and serve only the
       decisions below. */
    int unit_status = 0, media_quantity = 0, remaining_quantity = 0, free_buffers = 0;
    if (zov_core_get_printer_state(context, rule->duplex, &rule->printer_status, &unit_status, &media_quantity,
                                   &remaining_quantity, &free_buffers) != 0)
        return FAIL(UTILX_ERR_FAILED);
    utilx_log_format("zov_core_send_print_rule status: %d, media: %d, free buffers: %d, unit: %d",
                     rule->printer_status, media_quantity, free_buffers, unit_status);
    /* With no media, the call returns success without sending anything, and *state keeps the value
       the caller gave it. */
    if (media_quantity < 1)
        return 0;
    switch (rule->printer_status) {
    case ZOV_CORE_STATUS_IDLE:
    /* Status -10000 is treated like idle, and the duplex unit check below also lets it through. */
    case -10000:
        break;
    case ZOV_CORE_STATUS_PRINTING: {
        int clear = 0;
        /* The rule's model is the one that knows a duplex VT25 as "VT25D". */
        if (zov_core_get_transmit_clearance(rule->model ? rule->model : context->model, rule->multicut_code,
                                            rule->overcoat_code, rule->dpi, free_buffers, &clear) != 0)
            return FAIL(UTILX_ERR_FAILED);
        *state = ZOV_CORE_STATE_WAIT;
        if (!clear)
            return 0;
        break;
    }
    case ZOV_CORE_STATUS_HEAD_COOLING:
    case ZOV_CORE_STATUS_MOTOR_COOLING:
    case ZOV_CORE_STATUS_STANDBY:
        *state = ZOV_CORE_STATE_WAIT;
        return 0;
    /* Any other status sends nothing and returns success with *state unchanged. */
    default:
        return 0;
    }
    if (rule->duplex == 1 && unit_status != ZOV_CORE_DUPLEX_UNIT_OK && rule->printer_status != -10000)
        return 0;
    /* Overcoat is sent once per call, before the pattern page and the image page. */
    if (rule->overcoat_code && send_code(context, "CNTRL", "OVERCOAT", rule->overcoat_code) != 0)
        return FAIL(UTILX_ERR_FAILED);
    if (is_partial_matte(rule->overcoat_code)) {
        if (!rule->pattern_page || !rule->pattern_page->data)
            return FAIL(UTILX_ERR_ARGUMENT);
        /* The pattern sequence returns only 0 or a failure, never the held or uncertain values, so
           any nonzero result is an error. */
        if (send_page_sequence(rule, 1) != 0)
            return FAIL(UTILX_ERR_FAILED);
    }
    const int rc = send_page_sequence(rule, 0);
    if (rc == 1) {
        *state = ZOV_CORE_STATE_HELD;
        return 0;
    }
    if (rc == 2) {
        *state = ZOV_CORE_STATE_UNCERTAIN;
        return 0;
    }
    if (rc != 0)
        return FAIL(UTILX_ERR_FAILED);
    *state = ZOV_CORE_STATE_SENT;
    return 0;
}

/* On every failure *state becomes ZOV_CORE_STATE_ERROR. On a success that sends nothing it may
   keep the caller's value, so callers should set it before the call. */
int zov_core_send_print_rule(zov_core_print_rule_t *rule, int *state)
{
    if (!state)
        return FAIL(UTILX_ERR_ARGUMENT);
    if (!rule || !rule->usb_context || !rule->page || !rule->page->data || !rule->multicut_code) {
        *state = ZOV_CORE_STATE_ERROR;
        return FAIL(UTILX_ERR_ARGUMENT);
    }
    utilx_log_format("zov_core_send_print_rule %s multicut %s overcoat %s", rule->serial_number ? rule->serial_number : "",
                     rule->multicut_code, rule->overcoat_code ? rule->overcoat_code : "none");
    int rc;
    if (usbx_context_open(rule->usb_context, zov_core_get_printer_id) != 0) {
        rule->printer_status = ZOV_CORE_STATUS_UNREADABLE;
        rc = FAIL(UTILX_ERR_FAILED);
    } else {
        rc = print_rule_steps(rule, state);
    }
    /* The context is closed even when opening it failed. */
    usbx_context_close(rule->usb_context);
    if (rc != 0)
        *state = ZOV_CORE_STATE_ERROR;
    return rc;
}

int zov_core_send_start(usbx_context_t *context, int *state)
{
    if (!state)
        return FAIL(UTILX_ERR_ARGUMENT);
    *state = ZOV_CORE_STATE_ERROR;
    if (!context)
        return FAIL(UTILX_ERR_ARGUMENT);
    int rc = 0;
    if (usbx_context_open(context, zov_core_get_printer_id) != 0) {
        rc = FAIL(UTILX_ERR_FAILED);
    } else if (zov_core_send_command(context, "CNTRL", "START", 0, NULL) != 0) {
        utilx_log_format("zov_core_send_start START sent, its transfer failed: the page may have printed");
        *state = ZOV_CORE_STATE_UNCERTAIN;
    } else {
        *state = ZOV_CORE_STATE_SENT;
    }
    usbx_context_close(context);
    return rc;
}

/* ======================================================================== */
/* Firmware and colour tables                                                */
/* ======================================================================== */

static int s_firmware_idle_limit_ms = 600000;

void zov_core_set_firmware_idle_limit_ms(int milliseconds)
{
    /* Zero or a negative value restores the 600000 ms default instead of disabling the wait. */
    s_firmware_idle_limit_ms = milliseconds > 0 ? milliseconds : 600000;
}

static long long monotonic_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

/* Polls snapshots every 2000 ms until the printer reports idle, for at most
 * the idle limit (counted by the time slept and the time passed, whichever is
 * larger, so a replaced sleep still ends the wait). */
static int wait_for_idle(usbx_context_t *context)
{
    /* Each poll runs zov_core_get_message_printer, which opens and closes the context itself. With
       the default limit and real two-second sleeps, this gives about 300 polls. */
    long long start = monotonic_ms();
    long long slept = 0;
    for (;;) {
        if (utilx_sleep(2000) != 0)
            return FAIL(UTILX_ERR_FAILED);
        slept += 2000;
        zov_message_printer_t *snapshot = NULL;
        /* A failed snapshot counts as not idle and is logged only when a record came back. */
        int idle = zov_core_get_message_printer(context, &snapshot) == 0 && snapshot->status == ZOV_CORE_STATUS_IDLE;
        if (snapshot)
            utilx_log_format("zov_core_update_firmware poll status: %d", snapshot->status);
        zov_message_printer_destroy(&snapshot);
        if (idle)
            return 0;
        long long waited = monotonic_ms() - start;
        if (slept > waited)
            waited = slept;
        if (waited >= s_firmware_idle_limit_ms) {
            utilx_log_format("zov_core_update_firmware printer not idle after %lld ms", waited);
            return FAIL(UTILX_ERR_FAILED);
        }
    }
}

/* The update runs in this order: FLASH_REWRITE, a 10 s pause, FLASH_PROGRAM with the image, a 6 s
   pause, then polling until the printer is idle. The context is closed between steps. */
int zov_core_update_firmware(usbx_context_t *context, const unsigned char *image, int length)
{
    if (!context || !image)
        return FAIL(UTILX_ERR_ARGUMENT);
    if (length < 0 || length > ZOV_CORE_MAX_PAYLOAD)
        return FAIL(UTILX_ERR_RANGE);
    utilx_log_format("zov_core_update_firmware %d bytes", length);
    int rc = 0;
    /* The || order means no command is sent if the open fails, and in both cases the close still
       follows. */
    if (usbx_context_open(context, zov_core_get_printer_id) != 0 ||
        zov_core_send_command(context, "FW_UPD", "FLASH_REWRITE", 0, NULL) != 0)
        rc = FAIL(UTILX_ERR_FAILED);
    usbx_context_close(context);
    if (rc != 0)
        return rc;
    if (utilx_sleep(10000) != 0)
        return FAIL(UTILX_ERR_FAILED);
    /* rc is still 0 here, because any earlier failure has already returned. */
    if (usbx_context_open(context, zov_core_get_printer_id) != 0 ||
        zov_core_send_command(context, "FW_UPD", "FLASH_PROGRAM", length, image) != 0)
        rc = FAIL(UTILX_ERR_FAILED);
    /* The printer restarts after flashing: nothing stays open meanwhile. */
    usbx_context_close(context);
    if (rc != 0)
        return rc;
    if (utilx_sleep(6000) != 0)
        return FAIL(UTILX_ERR_FAILED);
    rc = wait_for_idle(context);
    /* wait_for_idle leaves the context as zov_core_get_message_printer left it, and this close
       runs after it either way. */
    usbx_context_close(context);
    return rc;
}

int zov_core_clear_control_data(usbx_context_t *context)
{
    if (!context)
        return FAIL(UTILX_ERR_ARGUMENT);
    int rc = 0;
    /* TBL_CL carries an empty parameter and no payload. */
    if (usbx_context_open(context, zov_core_get_printer_id) != 0 ||
        zov_core_send_command(context, "TBL_CL", "", 0, NULL) != 0)
        rc = FAIL(UTILX_ERR_FAILED);
    usbx_context_close(context);
    return rc;
}

/* name may be NULL only when name_length is 0. The version name is written before the data, and
   the data is not sent if the name write fails. */
int zov_core_update_color_control_data(usbx_context_t *context, const unsigned char *name, int name_length,
                                       const unsigned char *data, int data_length)
{
    if (!context || !data || (!name && name_length > 0))
        return FAIL(UTILX_ERR_ARGUMENT);
    if (name_length < 0 || data_length < 0 || name_length > ZOV_CORE_MAX_PAYLOAD ||
        data_length > ZOV_CORE_MAX_PAYLOAD)
        return FAIL(UTILX_ERR_RANGE);
    int rc = 0;
    if (usbx_context_open(context, zov_core_get_printer_id) != 0 ||
        zov_core_send_command(context, "TBL_WT", "Version", name_length, name) != 0 ||
        zov_core_send_command(context, "TBL_WT", "CTRLD_UPDATE_KB", data_length, data) != 0)
        rc = FAIL(UTILX_ERR_FAILED);
    usbx_context_close(context);
    return rc;
}

/* Unlike the other updates, this neither opens nor closes the context, so it must be called on a
   context that is already open. */
int zov_core_update_duplex_firmware(usbx_context_t *context, const unsigned char *image, int length)
{
    if (!context || !image)
        return FAIL(UTILX_ERR_ARGUMENT);
    if (length < 0 || length > ZOV_CORE_MAX_PAYLOAD)
        return FAIL(UTILX_ERR_RANGE);
    /* The program step is sent only after the rewrite command succeeds. */
    if (zov_core_send_command(context, "FW_UPD", "DUNIT_REWRITE", 0, NULL) != 0 ||
        zov_core_send_command(context, "FW_UPD", "DUNITS_PROGRAM", length, image) != 0)
        return FAIL(UTILX_ERR_FAILED);
    return 0;
}
