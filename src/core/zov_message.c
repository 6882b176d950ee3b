/*
 * Creates, frees and deep-copies the printer status snapshot record. Each text field and the size
 * list with its texts belong to the record, so destroy frees them all. Clone gives the copy its
 * own texts while keeping the scalar fields and the borrowed USB context, and uses destroy to undo
 * a half-made copy.
 */
#include "zov_message.h"

#include <stdlib.h>

#include "stringx.h"
#include "utilx.h"

zov_message_printer_t *zov_message_printer_create(void)
{
    zov_message_printer_t *record = calloc(1, sizeof *record);
    if (!record) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return NULL;
    }
    /* A record leaves here with an empty list ready to append to; if the list cannot be made, the
       record is freed and NULL is returned. */
    record->sizes_offered = listx_create();
    if (!record->sizes_offered) {
        free(record);
        return NULL;
    }
    return record;
}

static int destroy_text_element(void **element)
{
    return stringx_destroy((char **)element);
}

int zov_message_printer_destroy(zov_message_printer_t **record)
{
    /* A NULL pointer or an already-destroyed record returns 0 and does nothing; *record is set to
       NULL at the end, so a second call is harmless. */
    if (!record || !*record)
        return 0;
    zov_message_printer_t *r = *record;
    stringx_destroy(&r->model);
    stringx_destroy(&r->serial_number);
    stringx_destroy(&r->firmware_version);
    stringx_destroy(&r->table_version);
    stringx_destroy(&r->installed_media);
    stringx_destroy(&r->media_batch);
    stringx_destroy(&r->duplex_firmware_version);
    stringx_destroy(&r->panorama);
    stringx_destroy(&r->sensor);
    stringx_destroy(&r->cvd);
    listx_destroy_with_data(&r->sizes_offered, destroy_text_element);
    free(r);
    *record = NULL;
    return 0;
}

int zov_message_printer_destroy_element(void **element)
{
    return zov_message_printer_destroy((zov_message_printer_t **)element);
}

static void *copy_text(const void *text)
{
    return stringx_create((const char *)text);
}

static int copy_field(char **target, const char *source)
{
    /* A NULL source leaves the target NULL and counts as success; only a failed allocation returns
       -1, which stops the chain below at that field. */
    if (!source)
        return 0;
    *target = stringx_create(source);
    return *target ? 0 : -1;
}

zov_message_printer_t *zov_message_printer_clone(const zov_message_printer_t *record)
{
    if (!record)
        return NULL;
    zov_message_printer_t *copy = calloc(1, sizeof *copy);
    if (!copy) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return NULL;
    }
    *copy = *record;
    /* The struct copy shared every text pointer with the source; clearing them before any
       allocation lets the failure path destroy the copy without freeing the source's texts. */
    copy->model = copy->serial_number = copy->firmware_version = copy->table_version = NULL;
    copy->installed_media = copy->media_batch = copy->duplex_firmware_version = NULL;
    copy->panorama = copy->sensor = copy->cvd = NULL;
    copy->sizes_offered = record->sizes_offered ? listx_clone(record->sizes_offered, copy_text) : listx_create();
    if (!copy->sizes_offered || copy_field(&copy->model, record->model) || copy_field(&copy->serial_number, record->serial_number) ||
        copy_field(&copy->firmware_version, record->firmware_version) ||
        copy_field(&copy->table_version, record->table_version) ||
        copy_field(&copy->installed_media, record->installed_media) ||
        copy_field(&copy->media_batch, record->media_batch) ||
        copy_field(&copy->duplex_firmware_version, record->duplex_firmware_version) ||
        copy_field(&copy->panorama, record->panorama) || copy_field(&copy->sensor, record->sensor) ||
        copy_field(&copy->cvd, record->cvd)) {
        zov_message_printer_destroy(&copy);
        return NULL;
    }
    return copy;
}
