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

/* The length of one print in the feed direction, in hundredths of an inch,
 * of each layout the printer knows by its code: the print size the layout
 * cuts (the A sizes' millimetres turned to inches). A layout that lays out
 * several prints cuts prints of the same length one after the other. */
static const struct {
    const char *code;
    int length;
} cut_lengths[] = {
    /* 5- and 6-inch media */
    {"00000001", 350},  /* 5x3.5 */
    {"00000022", 350},  /* 5x3.5 */
    {"00000002", 400},  /* 6x4 */
    {"00000012", 400},  /* 6x4 */
    {"00000003", 700},  /* 5x7 */
    {"00000004", 800},  /* 6x8 */
    {"00000005", 900},  /* 6x9 */
    {"00000027", 600},  /* 6x6 */
    {"00000029", 500},  /* 5x5 */
    {"00000030", 450},  /* 6x4.5 */
    {"00000031", 450},  /* 6x4.5 */
    /* 8-inch media */
    {"00000008", 400},  /* 8x4 */
    {"00000013", 400},  /* 8x4 */
    {"00000020", 400},  /* 8x4 */
    {"00000009", 500},  /* 8x5 */
    {"00000014", 500},  /* 8x5 */
    {"00000010", 600},  /* 8x6 */
    {"00000015", 600},  /* 8x6 */
    {"00000032", 700},  /* 8x7 */
    {"00000011", 800},  /* 8x8 */
    {"00000033", 900},  /* 8x9 */
    {"00000006", 1000}, /* 8x10 */
    {"00000021", 1169}, /* 8xA4: 297 mm */
    {"00000007", 1200}, /* 8x12 */
    /* cut sheets of the duplex printer */
    {"00000108", 400},  /* 8x4 */
    {"00000113", 400},  /* 8x4 */
    {"00000128", 400},  /* 8x4 */
    {"00000109", 500},  /* 8x5 */
    {"00000114", 500},  /* 8x5 */
    {"00000110", 600},  /* 8x6 */
    {"00000115", 600},  /* 8x6 */
    {"00000111", 800},  /* 8x8 */
    {"00000106", 1000}, /* 8x10 */
    {"00000107", 1200}, /* 8x12 */
    /* A4-wide media */
    {"00000034", 583},  /* A5: 148 mm */
    {"00000035", 583},  /* A5 */
    {"00000037", 500},  /* A4x5 */
    {"00000043", 500},  /* A4x5 */
    {"00000038", 600},  /* A4x6 */
    {"00000039", 800},  /* A4x8 */
    {"00000040", 1000}, /* A4x10 */
    {"00000041", 1169}, /* A4: 297 mm */
    /* 4- and 4.5-inch media */
    {"00000047", 400},  /* 4x4 */
    {"00000048", 600},  /* 4x6 */
    {"00000049", 800},  /* 4x8 */
    {"00000050", 450},  /* 4.5x4.5 */
    {"00000051", 600},  /* 4.5x6 */
    {"00000052", 800},  /* 4.5x8 */
    /* single prints that rewind the ribbon */
    {"00000401", 350},  /* 5x3.5 */
    {"00000402", 400},  /* 6x4 */
    {"00000430", 450},  /* 6x4.5 */
    {"00000408", 400},  /* 8x4 */
    {"00000409", 500},  /* 8x5 */
    {"00000410", 600},  /* 8x6 */
    {"00000434", 583},  /* A5 */
    {"00000437", 500},  /* A4x5 */
};

/* The prints the printer cuts from a page, found from what it received:
 * as many whole prints of its layout's length as the planes' image is long
 * at the page's vertical resolution (the bleed around the prints makes a
 * page a little longer than its prints, never a print longer). A page
 * shorter than one print still takes a sheet, and a layout the printer does
 * not know is cut as one print. The two-inch cut (CNTRL CUTTER) splits a
 * print into strips of one sheet and adds none. A duplex page carries its
 * side in the sixth digit (2 front, 3 back) and is cut as the layout with a
 * 1 there, on either side. */
int emu_prints_on_page(const emu_page *page)
{
    if (!page || page->height < 1)
        return 1;
    char layout[16];
    snprintf(layout, sizeof layout, "%s", page->multicut);
    if (strlen(layout) == 8 && (layout[5] == '2' || layout[5] == '3'))
        layout[5] = '1';
    int length = 0;
    for (size_t i = 0; i < sizeof cut_lengths / sizeof cut_lengths[0]; i++)
        if (strcmp(cut_lengths[i].code, layout) == 0)
            length = cut_lengths[i].length;
    if (length <= 0)
        return 1;
    long long dpi = page->dpi > 0 ? page->dpi : 300;
    long long prints = (long long)page->height * 100 / (length * dpi);
    return prints < 1 ? 1 : (int)prints;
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
