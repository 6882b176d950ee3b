/* Fixed data of the emulated printer models. */
#include <stdio.h>
#include <string.h>

#include "zovemu_internal.h"

typedef struct emu_model {
    uint16_t vendor_id;
    uint16_t product_id;
    const char *model;
    int width;
    const char *firmware;
    const char *media;
} emu_model;

static const emu_model models[] = {
    {0x1343, 0x0003, "VT15", 1920, "VT15 1.07", "MT00310"},
    {0x1343, 0x0004, "VT25", 2560, "VT25 1.20", "MT00510"},
    {0x1343, 0x0008, "VT25D", 2560, "VT25DUP 1.20", "MT00510"},
    {0x1343, 0x0005, "VTLX7", 1920, "VTLX7 1.02", "MT00310"},
    {0x1452, 0x8B01, "VT330", 1920, "VT330 1.15", "MT00310"},
    {0x1452, 0x9001, "VT450", 2560, "VT450 1.08", "MT00510"},
    {0x1452, 0x9201, "PZ270", 1408, "PZ270 1.03", "MT00151"},
};
#define MODEL_COUNT ((int)(sizeof models / sizeof models[0]))

static const emu_model *model_by_pair(uint16_t vendor_id, uint16_t product_id)
{
    for (int i = 0; i < MODEL_COUNT; i++)
        if (models[i].vendor_id == vendor_id && models[i].product_id == product_id)
            return &models[i];
    return NULL;
}

const char *emu_model_text(uint16_t vendor_id, uint16_t product_id)
{
    const emu_model *m = model_by_pair(vendor_id, product_id);
    return m ? m->model : "";
}

int emu_model_pair(const char *model, uint16_t *vendor_id, uint16_t *product_id)
{
    if (!model)
        return -1;
    for (int i = 0; i < MODEL_COUNT; i++) {
        if (strcmp(models[i].model, model) == 0) {
            *vendor_id = models[i].vendor_id;
            *product_id = models[i].product_id;
            return 0;
        }
    }
    return -1;
}

int emu_model_width(const char *model)
{
    if (!model)
        return 0;
    for (int i = 0; i < MODEL_COUNT; i++)
        if (strcmp(models[i].model, model) == 0)
            return models[i].width;
    return 0;
}

/* Prints the printer cuts from one page, by its layout code: the two- and
 * three-up layouts; a layout shared by single and several prints cuts one.
 * A duplex page carries its side in the sixth digit (2 front, 3 back) and is
 * cut as the layout the code names with a 1 there, on either side. */
int emu_prints_for_code(const char *multicut)
{
    static const char *two[] = {"00000012", "00000022", "00000013", "00000014", "00000015",
                                "00000031", "00000043", "00000035", "00000113", "00000114",
                                "00000115"};
    static const char *three[] = {"00000020", "00000128"};
    if (!multicut)
        return 1;
    char layout[16];
    snprintf(layout, sizeof layout, "%s", multicut);
    if (strlen(layout) == 8 && (layout[5] == '2' || layout[5] == '3'))
        layout[5] = '1';
    for (size_t i = 0; i < sizeof two / sizeof two[0]; i++)
        if (strcmp(two[i], layout) == 0)
            return 2;
    for (size_t i = 0; i < sizeof three / sizeof three[0]; i++)
        if (strcmp(three[i], layout) == 0)
            return 3;
    return 1;
}

int emu_is_partial_matte(const char *overcoat)
{
    return overcoat && (strcmp(overcoat, "00000101") == 0 || strcmp(overcoat, "00000121") == 0 ||
                        strcmp(overcoat, "00000122") == 0);
}

static void copy_text(char *dst, size_t size, const char *src)
{
    snprintf(dst, size, "%s", src ? src : "");
}

void zovemu_config_init(zovemu_printer_config *cfg, uint16_t vendor_id, uint16_t product_id)
{
    if (!cfg)
        return;
    memset(cfg, 0, sizeof *cfg);
    const emu_model *m = model_by_pair(vendor_id, product_id);
    cfg->vendor_id = vendor_id;
    cfg->product_id = product_id;
    copy_text(cfg->serial, sizeof cfg->serial, "EMU0001");
    copy_text(cfg->usb_serial, sizeof cfg->usb_serial, "EMU0001");
    copy_text(cfg->firmware, sizeof cfg->firmware, m ? m->firmware : "EMU 1.00");
    copy_text(cfg->table_version, sizeof cfg->table_version, "CVD 1.00");
    copy_text(cfg->media, sizeof cfg->media, m ? m->media : "MT00310");
    copy_text(cfg->media_class, sizeof cfg->media_class, "0001");
    copy_text(cfg->media_lot, sizeof cfg->media_lot, "LOT-0001");
    copy_text(cfg->unit_firmware, sizeof cfg->unit_firmware, "DUNIT 1.01");
    copy_text(cfg->panorama, sizeof cfg->panorama, "0");
    copy_text(cfg->sensor, sizeof cfg->sensor, "HDT:28 MDT:25 PMT:24 RH:45");
    cfg->status = 0;
    cfg->media_quantity = 300;
    cfg->remaining_quantity = 300;
    cfg->free_buffers = 2;
    cfg->resolution_h = 300;
    cfg->resolution_v = 300;
    cfg->counter_life = 1200;
    cfg->counter_matte = 150;
    cfg->counter_a = 1200;
    cfg->counter_b = 1200;
    cfg->counter_p = 1200;
    cfg->counter_duplex = 0;
    cfg->usb_iserial = 1;
    cfg->duplex_unit = (vendor_id == 0x1343 && product_id == 0x0008) ? 1 : 0;
    cfg->unit_status = 5000;
    cfg->print_ms = 0;
    cfg->prints_per_page = 0;
    cfg->restart_list_calls = 2;
    cfg->restart_status = 0;
    cfg->restart_status_polls = 0;
    cfg->reply_cr = 0;
    cfg->interfaces = 1;
    cfg->alt_settings = 1;
    cfg->configuration = 1;
    cfg->kernel_driver = 0;
    cfg->busy = 0;
}

const char *zovemu_model_of(uint16_t vendor_id, uint16_t product_id)
{
    return emu_model_text(vendor_id, product_id);
}

int zovemu_transmit_width(const char *model)
{
    return emu_model_width(model);
}
