/* Pages as the printer receives them: the layout code, the three colour
 * planes with their checks, the control commands, START; and the images
 * written from them. */
#include <dirent.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include "zovemu_internal.h"

static const char *plane_names[3] = {"YPLANE", "MPLANE", "CPLANE"};

static void page_error(emu_page *page, const char *fmt, ...)
{
    char text[128];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    page->ok = 0;
    size_t used = strlen(page->error);
    if (used + 3 >= sizeof page->error)
        return;
    snprintf(page->error + used, sizeof page->error - used, "%s%s", used ? "; " : "", text);
}

static uint32_t le32(const unsigned char *b)
{
    return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
}

static uint16_t le16(const unsigned char *b)
{
    return (uint16_t)(b[0] | b[1] << 8);
}

static int add_page(emu_page *page)
{
    if (emu.page_count == emu.page_capacity) {
        int capacity = emu.page_capacity ? emu.page_capacity * 2 : 32;
        emu_page **pages = realloc(emu.pages, (size_t)capacity * sizeof *pages);
        if (!pages)
            return -1;
        emu.pages = pages;
        emu.page_capacity = capacity;
    }
    emu.pages[emu.page_count++] = page;
    return 0;
}

/* Keeps the plane bytes of the latest pages only. */
void emu_page_trim(void)
{
    for (int i = 0; i < emu.page_count - emu.kept_pages; i++) {
        emu_page *page = emu.pages[i];
        for (int k = 0; k < 3; k++) {
            free(page->image[k]);
            page->image[k] = NULL;
        }
    }
}

static void page_close(emu_printer *p)
{
    emu_page *page = p->open_page;
    if (!page)
        return;
    p->open_page = NULL;
    if (!page->started)
        page_error(page, "page ended without START");
}

void emu_page_drop(emu_printer *p)
{
    emu_page *page = p->open_page;
    if (!page)
        return;
    p->open_page = NULL;
    if (!page->started)
        page_error(page, "dropped: the printer was switched off before its START");
}

static emu_page *page_open(emu_printer *p)
{
    if (p->open_page) {
        emu_protocol_error(p, "a new page began before START of the last one");
        page_close(p);
    }
    emu_page *page = calloc(1, sizeof *page);
    if (!page)
        return NULL;
    page->printer = p->id;
    page->ok = 1;
    page->pattern = p->pattern_next;
    snprintf(page->overcoat, sizeof page->overcoat, "%s", p->overcoat);
    if (add_page(page) != 0) {
        free(page);
        return NULL;
    }
    p->open_page = page;
    p->pages_opened++;
    emu_page_trim();
    return page;
}

static void copy_code(char *dst, const unsigned char *payload, long length, emu_printer *p,
                      const char *what)
{
    long n = length > 8 ? 8 : length;
    if (payload && n > 0)
        memcpy(dst, payload, (size_t)n);
    dst[n > 0 ? n : 0] = '\0';
    if (length != 8)
        emu_protocol_error(p, "%s payload of %ld bytes", what, length);
}

static void check_plane(emu_printer *p, emu_page *page, int k, const unsigned char *b, long length)
{
    const char *name = plane_names[k];
    if (length < EMU_PLANE_HEADER) {
        page_error(page, "%s of %ld bytes is shorter than its header", name, length);
        return;
    }
    long w = (int32_t)le32(b + 18);
    long h = (int32_t)le32(b + 22);
    uint32_t vres = le32(b + 42);
    if (b[0] != 'B' || b[1] != 'M')
        page_error(page, "%s does not begin with BM", name);
    if (le32(b + 2) != (uint32_t)length)
        page_error(page, "%s file size field %u, image is %ld bytes", name, le32(b + 2), length);
    if (le32(b + 6) != 0)
        page_error(page, "%s reserved field not 0", name);
    if (le32(b + 10) != EMU_PLANE_HEADER)
        page_error(page, "%s pixel offset %u, not 1088", name, le32(b + 10));
    if (le32(b + 14) != 40)
        page_error(page, "%s information header size %u, not 40", name, le32(b + 14));
    if (w < 1 || h < 1)
        page_error(page, "%s size %ldx%ld", name, w, h);
    if (le16(b + 26) != 1)
        page_error(page, "%s planes field %u, not 1", name, le16(b + 26));
    if (le16(b + 28) != 8)
        page_error(page, "%s bits per pixel %u, not 8", name, le16(b + 28));
    if (le32(b + 30) != 0 || le32(b + 34) != 0)
        page_error(page, "%s compression or image size not 0", name);
    if (le32(b + 38) != 11808)
        page_error(page, "%s horizontal resolution %u, not 11808", name, le32(b + 38));
    if (vres != 11808 && vres != 23615)
        page_error(page, "%s vertical resolution %u", name, vres);
    if (le32(b + 46) != 256)
        page_error(page, "%s colours used %u, not 256", name, le32(b + 46));
    if (le32(b + 50) != 0)
        page_error(page, "%s important colours not 0", name);
    for (int i = 54; i < EMU_PLANE_HEADER; i++) {
        if (b[i] != 0) {
            page_error(page, "%s colour table space not zero", name);
            break;
        }
    }
    if (w >= 1 && h >= 1 && w * h + EMU_PLANE_HEADER != length)
        page_error(page, "%s of %ldx%ld needs %ld bytes, got %ld", name, w, h,
                   w * h + EMU_PLANE_HEADER, length);
    int width = emu_model_width(emu_model_text(p->cfg.vendor_id, p->cfg.product_id));
    if (width > 0 && w != width)
        page_error(page, "%s width %ld, the model's transmit width is %d", name, w, width);
    int dpi = vres == 11808 ? 300 : vres == 23615 ? 600 : 0;
    if (page->planes == 0 || page->width == 0) {
        page->width = (int)w;
        page->height = (int)h;
        page->dpi = dpi;
    } else if (page->width != w || page->height != h || page->dpi != dpi) {
        page_error(page, "%s is %ldx%ld at %d dpi, the first plane %dx%d at %d dpi", name, w, h,
                   dpi, page->width, page->height, page->dpi);
    }
}

/* An IMAGE command; returns 1 when the page kept the payload (a plane). */
int emu_page_command(emu_printer *p, const char *parameter, unsigned char *payload,
                     long length, int log_index)
{
    if (strcmp(parameter, "MULTICUT") == 0) {
        emu_page *page = page_open(p);
        if (page)
            copy_code(page->multicut, payload, length, p, "MULTICUT");
        return 0;
    }
    int k = -1;
    for (int i = 0; i < 3; i++)
        if (strcmp(parameter, plane_names[i]) == 0)
            k = i;
    if (k < 0) {
        emu_protocol_error(p, "unknown IMAGE parameter %s", parameter);
        return 0;
    }
    emu_page *page = p->open_page;
    if (!page || page->started) {
        page = page_open(p);
        if (!page)
            return 0;
        page_error(page, "%s without MULTICUT", parameter);
    }
    if (k != page->planes)
        page_error(page, "%s arrived as plane %d (order must be YPLANE, MPLANE, CPLANE)", parameter,
                   page->planes + 1);
    if (page->image[k]) {
        page_error(page, "%s sent twice", parameter);
        free(page->image[k]);
    }
    if (!payload || length <= 0)
        page_error(page, "%s without image", parameter);
    else
        check_plane(p, page, k, payload, length);
    page->image[k] = payload;
    page->image_length[k] = payload ? (size_t)length : 0;
    page->planes++;
    if (k == 0 && !page->pattern && p->cfg.hold_page > 0 && p->pages_opened == p->cfg.hold_page) {
        char line[96];
        snprintf(line, sizeof line, "page %d held in its transfer after IMAGE YPLANE", p->cfg.hold_page);
        emu_output_line(p, line);
        p->hold_due = 1;
    }
    if (log_index >= 0 && log_index < emu.log_count) {
        emu.logs[log_index].page = page;
        emu.logs[log_index].plane = k;
    }
    return 1;
}

void emu_page_control(emu_printer *p, const char *parameter, const unsigned char *payload,
                      long length)
{
    emu_page *page = p->open_page;
    char *slot = NULL;
    if (page) {
        if (strcmp(parameter, "CUTTER") == 0)
            slot = page->cutter;
        else if (strcmp(parameter, "PRINTSPEED") == 0)
            slot = page->print_speed;
        else if (strcmp(parameter, "BUFFCNTRL") == 0)
            slot = page->buffer_control;
        else if (strcmp(parameter, "DECURL") == 0)
            slot = page->decurl;
    }
    if (!slot) {
        if (!page)
            emu_protocol_error(p, "CNTRL %s outside a page", parameter);
        else
            emu_protocol_error(p, "unknown CNTRL parameter %s", parameter);
        return;
    }
    copy_code(slot, payload, length, p, parameter);
    if (page->planes < 3)
        page_error(page, "CNTRL %s before the three planes", parameter);
}

/* The highest page number n among "<serial>-<n>.ppm" and
 * "<serial>-<n>-pattern.ppm" in the output folder; 0 when there is none. */
static int highest_page_file(const char *serial)
{
    DIR *dir = opendir(emu.output_dir);
    if (!dir)
        return 0;
    size_t prefix = strlen(serial);
    int highest = 0;
    struct dirent *entry;
    while ((entry = readdir(dir)) != NULL) {
        const char *name = entry->d_name;
        if (strncmp(name, serial, prefix) != 0 || name[prefix] != '-')
            continue;
        const char *digits = name + prefix + 1;
        char *end = NULL;
        long n = strtol(digits, &end, 10);
        if (end == digits || n <= 0 || n > 1000000000L)
            continue;
        if (strcmp(end, ".ppm") != 0 && strcmp(end, "-pattern.ppm") != 0)
            continue;
        if (n > highest)
            highest = (int)n;
    }
    closedir(dir);
    return highest;
}

/* The printer's name in the output folder's file names. */
static void file_name_of(const emu_printer *p, char *serial, size_t size)
{
    size_t n = 0;
    for (const char *s = p->cfg.serial; *s && n < size - 1; s++) {
        char c = *s;
        int ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_';
        serial[n++] = ok ? c : '_';
    }
    serial[n] = '\0';
    if (!n)
        snprintf(serial, size, "printer");
}

/* The printer's "<serial>.counter" in the output folder, opened in mode. */
static FILE *counter_file_open(const emu_printer *p, const char *mode)
{
    char name[64];
    file_name_of(p, name, sizeof name);
    char path[1024];
    snprintf(path, sizeof path, "%s/%s.counter", emu.output_dir, name);
    return fopen(path, mode);
}

void emu_counter_load(emu_printer *p)
{
    if (!emu.output_dir[0] || p->counter_generation == emu.output_generation + 1)
        return;
    p->counter_generation = emu.output_generation + 1;
    FILE *file = counter_file_open(p, "r");
    if (!file)
        return;
    long value = 0;
    if (fscanf(file, "%ld", &value) == 1 && value >= 0 && value < 100000000L)
        p->cfg.counter_life = (int)value;
    fclose(file);
}

void emu_counter_save(emu_printer *p)
{
    if (!emu.output_dir[0])
        return;
    FILE *file = counter_file_open(p, "w");
    if (!file)
        return;
    fprintf(file, "%d\n", p->cfg.counter_life);
    fclose(file);
}

static void output_page(emu_printer *p, emu_page *page)
{
    if (!emu.output_dir[0])
        return;
    char serial[64];
    file_name_of(p, serial, sizeof serial);
    const char *name = serial;
    /* Earlier runs' pages in the folder are kept: numbering goes on after
     * the highest one found when this printer first writes there. */
    if (p->file_offset_generation != emu.output_generation + 1) {
        p->file_offset = highest_page_file(name) - (page->serial_no - 1);
        if (p->file_offset < 0)
            p->file_offset = 0;
        p->file_offset_generation = emu.output_generation + 1;
    }
    char path[1024];
    snprintf(path, sizeof path, "%s/%s-%d%s.ppm", emu.output_dir, name, page->serial_no + p->file_offset,
             page->pattern ? "-pattern" : "");
    if (emu_page_write(page, path) == 0) {
        char line[1100];
        snprintf(line, sizeof line, "page written to %s", path);
        emu_output_line(p, line);
    }
}

void emu_page_start(emu_printer *p)
{
    emu_page *page = p->open_page;
    if (!page) {
        emu_protocol_error(p, "START without a page");
        return;
    }
    page->started = 1;
    page->serial_no = ++p->pages_done;
    if (page->planes != 3)
        page_error(page, "START after %d planes", page->planes);
    if (!page->multicut[0])
        page_error(page, "no MULTICUT");
    if (!page->buffer_control[0])
        page_error(page, "no BUFFCNTRL");
    if (!page->pattern) {
        int status = emu_current_status(p, 0);
        if (status != 0 && status != 1)
            page_error(page, "sent while the printer reports status %d", status);
        /* its own planes hold the buffer it prints from */
        if (p->cfg.free_buffers - emu_pending_jobs(p) < 1)
            page_error(page, "sent with no free print buffer");
        if (p->cfg.media_quantity < 1)
            page_error(page, "sent with no media left");
        emu_print_page(p, page);
    }
    p->pattern_next = 0;
    p->open_page = NULL;
    output_page(p, page);
}

int emu_page_pixel(const emu_page *page, int x, int y, unsigned char rgb[3])
{
    if (!page || x < 0 || y < 0 || x >= page->width || y >= page->height)
        return -1;
    size_t need = (size_t)page->width * (size_t)page->height + EMU_PLANE_HEADER;
    for (int k = 0; k < 3; k++)
        if (!page->image[k] || page->image_length[k] < need)
            return -1;
    size_t i = EMU_PLANE_HEADER + (size_t)y * (size_t)page->width + (size_t)(page->width - 1 - x);
    rgb[0] = page->image[2][i];
    rgb[1] = page->image[1][i];
    rgb[2] = page->image[0][i];
    return 0;
}

int emu_page_write(const emu_page *page, const char *path)
{
    unsigned char rgb[3];
    if (!page || !path || emu_page_pixel(page, 0, 0, rgb) != 0)
        return -1;
    FILE *f = fopen(path, "wb");
    if (!f)
        return -1;
    int ok = fprintf(f, "P6\n%d %d\n255\n", page->width, page->height) > 0;
    unsigned char *row = malloc((size_t)page->width * 3);
    if (!row)
        ok = 0;
    for (int y = 0; ok && y < page->height; y++) {
        for (int x = 0; x < page->width; x++)
            emu_page_pixel(page, x, y, row + (size_t)x * 3);
        if (fwrite(row, 3, (size_t)page->width, f) != (size_t)page->width)
            ok = 0;
    }
    free(row);
    if (fclose(f) != 0)
        ok = 0;
    return ok ? 0 : -1;
}

/* Frees the pages of one printer (0: all) and the log links to them. */
void emu_pages_free(int id)
{
    int kept = 0;
    for (int i = 0; i < emu.page_count; i++) {
        emu_page *page = emu.pages[i];
        if (id != 0 && page->printer != id) {
            emu.pages[kept++] = page;
            continue;
        }
        for (int l = 0; l < emu.log_count; l++)
            if (emu.logs[l].page == page)
                emu.logs[l].page = NULL;
        for (emu_printer *p = emu.printers; p; p = p->next)
            if (p->open_page == page)
                p->open_page = NULL;
        for (int k = 0; k < 3; k++)
            free(page->image[k]);
        free(page);
    }
    emu.page_count = kept;
}

/* One line of the command log file in the output folder. */
void emu_output_line(emu_printer *p, const char *line)
{
    if (!emu.output_dir[0])
        return;
    char path[1024];
    snprintf(path, sizeof path, "%s/commands.log", emu.output_dir);
    FILE *f = fopen(path, "a");
    if (!f)
        return;
    char stamp[32];
    time_t now = time(NULL);
    struct tm tm;
    localtime_r(&now, &tm);
    strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    fprintf(f, "%s [%s] %s\n", stamp, p ? p->cfg.serial : "-", line);
    fclose(f);
}
