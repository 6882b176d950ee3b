/*
 * Builds and runs one convert command per page. A private work folder, made under TMPDIR on first
 * use, tied to the process that made it and removed at exit, holds the output file. The argument
 * vector is assembled from the print rules, run by utilx_execute_process without a shell, and the
 * resulting PPM file is loaded into a bitmap, deleted, and checked against the canvas size. s_lock
 * guards the work-folder state, while argument lists are built per call; failures are logged
 * through FAIL before their code is returned.
 */
#include "zov_bitmap.h"

#include <errno.h>
#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "stringx.h"
#include "utilx.h"

/* Logs code at the caller's file and line and returns it, so a single return FAIL(x) both logs and
   returns. */
static int fail(int code, const char *file, int line)
{
    utilx_log_error(code, file, line);
    return code;
}
#define FAIL(code) fail((code), __FILE__, __LINE__)

/* ---- work folder ------------------------------------------------------- */

static pthread_mutex_t s_lock = PTHREAD_MUTEX_INITIALIZER;
static char s_work_dir[PATH_MAX];
/* Set only for a folder made by mkdtemp here; a folder given through zov_bitmap_set_work_dir is
   never removed. */
static int s_work_dir_own;  /* made here, removed at exit */
/* Process that made the folder, so a forked child neither uses nor removes its parent's folder. */
static pid_t s_work_dir_pid;
/* atexit is registered at most once, although a folder may be made again after the default is
   restored. */
static int s_atexit_registered;

static void remove_own_work_dir(void)
{
    pthread_mutex_lock(&s_lock);
    /* Only the two page file names are removed before rmdir; any other file left inside makes
       rmdir fail and the folder stays. */
    if (s_work_dir_own && s_work_dir_pid == getpid() && s_work_dir[0]) {
        char path[PATH_MAX + 32];
        snprintf(path, sizeof path, "%s/buffer.ppm", s_work_dir);
        unlink(path);
        snprintf(path, sizeof path, "%s/buffer_pattern.ppm", s_work_dir);
        unlink(path);
        rmdir(s_work_dir);
    }
    s_work_dir_own = 0;
    s_work_dir[0] = '\0';
    pthread_mutex_unlock(&s_lock);
}

int zov_bitmap_set_work_dir(const char *folder)
{
    if (folder) {
        struct stat st;
        /* The check comes before the own folder is removed, so a rejected folder leaves the
           current one in use. */
        if (stat(folder, &st) != 0 || !S_ISDIR(st.st_mode))
            return FAIL(UTILX_ERR_FILE);
    }
    remove_own_work_dir();
    pthread_mutex_lock(&s_lock);
    /* A null folder leaves s_work_dir empty, and the next zov_bitmap_get_work_dir makes a fresh
       one. */
    if (folder)
        snprintf(s_work_dir, sizeof s_work_dir, "%s", folder);
    pthread_mutex_unlock(&s_lock);
    return 0;
}

char *zov_bitmap_get_work_dir(void)
{
    char *result = NULL;
    pthread_mutex_lock(&s_lock);
    /* A folder made by a parent process belongs to it, not to a fork. */
    if (s_work_dir_own && s_work_dir_pid != getpid()) {
        s_work_dir_own = 0;
        s_work_dir[0] = '\0';
    }
    if (!s_work_dir[0]) {
        const char *base = getenv("TMPDIR");
        /* TMPDIR counts only when absolute. */
        if (!base || base[0] != '/')
            base = "/tmp";
        char pattern[PATH_MAX];
        snprintf(pattern, sizeof pattern, "%s/zovlumo-XXXXXX", base);
        /* mkdtemp replaces XXXXXX with a unique suffix and creates the folder with mode 0700. */
        if (mkdtemp(pattern)) {
            snprintf(s_work_dir, sizeof s_work_dir, "%s", pattern);
            s_work_dir_own = 1;
            s_work_dir_pid = getpid();
            if (!s_atexit_registered && atexit(remove_own_work_dir) == 0)
                s_atexit_registered = 1;
        } else {
            /* The failure is logged and null returned; since s_work_dir stays empty, the next call
               tries again. */
            utilx_log_format("zov_bitmap work folder under %s: %s", base, strerror(errno));
        }
    }
    if (s_work_dir[0])
        result = stringx_create(s_work_dir);
    pthread_mutex_unlock(&s_lock);
    return result;
}

/* ---- tool -------------------------------------------------------------- */

int zov_bitmap_create_command(const char *app_dir, char **command)
{
    if (!app_dir || !command)
        return FAIL(UTILX_ERR_ARGUMENT);
    /* Any old text in *command is released first, so a reused pointer does not leak. */
    stringx_destroy(command);
    char path[PATH_MAX];
    struct stat st;
    snprintf(path, sizeof path, "%s/imagemagick/bin", app_dir);
    /* Only the folder is checked, not that a convert file exists inside it. */
    if (stat(path, &st) == 0 && S_ISDIR(st.st_mode))
        snprintf(path, sizeof path, "%s/imagemagick/bin/convert", app_dir);
    else
        snprintf(path, sizeof path, "convert");
    *command = stringx_create(path);
    return *command ? 0 : FAIL(UTILX_ERR_ARGUMENT);
}

/* ---- argument vector --------------------------------------------------- */

typedef struct {
    char **items;
    int count;
    int capacity;
    int failed;
} arg_list_t;

static void add(arg_list_t *list, const char *text)
{
    if (list->failed)
        return;
    /* count + 2 leaves room for the new item and the closing null; the first growth gives 64
       slots, each later one doubles. */
    if (list->count + 2 > list->capacity) {
        int capacity = list->capacity ? list->capacity * 2 : 64;
        char **items = realloc(list->items, (size_t)capacity * sizeof *items);
        if (!items) {
            list->failed = 1;
            return;
        }
        list->items = items;
        list->capacity = capacity;
    }
    char *copy = stringx_create(text);
    if (!copy) {
        list->failed = 1;
        return;
    }
    list->items[list->count++] = copy;
    list->items[list->count] = NULL;
}

static void addf(arg_list_t *list, const char *format, int a, int b)
{
    char buffer[64];
    /* Both numbers are always passed; a one-number format such as "%d" with 90 and 0 yields "90". */
    snprintf(buffer, sizeof buffer, format, a, b);
    add(list, buffer);
}

/* An absolute form of path: relative paths are taken from the working folder. */
static void add_absolute(arg_list_t *list, const char *path)
{
    if (path[0] == '/') {
        add(list, path);
        return;
    }
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) {
        list->failed = 1;
        return;
    }
    /* With the working folder "/home/u", "img/a.png" becomes "/home/u/img/a.png". */
    char *joined = stringx_append(stringx_create(cwd), stringx_create("/"));
    joined = stringx_append(joined, stringx_create(path));
    if (!joined) {
        list->failed = 1;
        return;
    }
    add(list, joined);
    stringx_destroy(&joined);
}

void zov_bitmap_free_arguments(char ***argv)
{
    if (!argv || !*argv)
        return;
    /* Frees each item up to the null end, then the array, and nulls the caller's pointer. */
    for (char **item = *argv; *item; ++item)
        free(*item);
    free(*argv);
    *argv = NULL;
}

/* Rotates when the slot and the image differ in orientation. Page 800x1200 at 300 dpi with count 2
   gives slots 800x600 (aspect 1.33); a 1000x1500 image (aspect 0.67) gets 90, or 270 on side 2. At
   600 dpi the page height is halved first; an aspect of exactly 1, or a missing height, never
   rotates. */
static int rotation_of(const zov_core_print_rule_t *rule, int count, int dpi, int side)
{
    int rotation = 0;
    if (rule->page_height > 0 && rule->source_height > 0) {
        double h = (double)rule->page_height;
        if (dpi == 600)
            h /= 2.0;
        double slot_aspect = (double)rule->page_width / (h / count);
        double image_aspect = (double)rule->source_width / (double)rule->source_height;
        if ((slot_aspect > 1 && image_aspect < 1) || (slot_aspect < 1 && image_aspect > 1))
            rotation = 90;
    }
    if (side == 2 && rotation != 0)
        rotation = 270;
    return rotation;
}

int zov_bitmap_build_arguments(const char *app_dir, const listx_t *rules, int count, int canvas_width,
                               int canvas_height, int dpi, int side, int pattern, const char *output,
                               char ***argv)
{
    if (!app_dir || !rules || !output || !argv)
        return FAIL(UTILX_ERR_ARGUMENT);
    /* Any previous vector is freed at once, so on every failure *argv is left null. */
    zov_bitmap_free_arguments(argv);
    if (canvas_width < 1 || canvas_height < 1 || count < 1)
        return FAIL(UTILX_ERR_RANGE);
    arg_list_t list = {0};
    char *tool = NULL;
    if (zov_bitmap_create_command(app_dir, &tool) != 0)
        return FAIL(UTILX_ERR_FAILED);
    add(&list, tool);
    stringx_destroy(&tool);
    add(&list, "-size");
    addf(&list, "%dx%d", canvas_width, canvas_height);
    add(&list, "xc:white");
    /* List order is paint order: a later rule covers an earlier one where their slots overlap.
       Nodes without data are skipped. */
    for (const listx_node_t *node = rules->head; node; node = node->next) {
        const zov_core_print_rule_t *rule = node->data;
        if (!rule)
            continue;
        const char *source = pattern ? rule->pattern_path : rule->image_path;
        /* One rule without its source path fails the whole build. */
        if (!source || !source[0]) {
            utilx_log_format("zov_bitmap rule without %s path", pattern ? "pattern" : "image");
            list.failed = 1;
            break;
        }
        /* Parentheses keep the rotation, sizing and profiles on this image alone, not on the
           canvas. */
        add(&list, "(");
        add_absolute(&list, source);
        int rotation = rotation_of(rule, count, dpi, side);
        if (rotation != 0) {
            add(&list, "-rotate");
            addf(&list, "%d", rotation, 0);
        }
        if (dpi == 600) {
            add(&list, "-resample");
            add(&list, "96x192");
        }
        /* Layout 1 fits the image inside the slot, enlarging it when smaller, then pads it centred
           to the exact slot size. Otherwise "^" scales it to cover canvas width x slot height and
           the extent crops it centred: a 400x300 image in 800x200 becomes 800x600, then 800x200. */
        if (rule->layout == 1) {
            add(&list, "-resize");
            addf(&list, "%dx%d", rule->slot_width, rule->slot_height);
            add(&list, "-resize");
            addf(&list, "%dx%d<", rule->slot_width, rule->slot_height);
            add(&list, "-gravity");
            add(&list, "center");
            add(&list, "-extent");
            addf(&list, "%dx%d", rule->slot_width, rule->slot_height);
        } else {
            add(&list, "-resize");
            addf(&list, "%dx%d^", canvas_width, rule->slot_height);
            add(&list, "-gravity");
            add(&list, "center");
            add(&list, "-extent");
            addf(&list, "%dx%d", canvas_width, rule->slot_height);
        }
        /* Colour conversion only for images, not patterns, and only when the rule names a profile:
           the bundled input.icm is applied first, then the rule's profile. */
        if (!pattern && rule->icc_path && rule->icc_path[0]) {
            char input_profile[PATH_MAX];
            snprintf(input_profile, sizeof input_profile, "%s/icc_root/input.icm", app_dir);
            add(&list, "-profile");
            add_absolute(&list, input_profile);
            add(&list, "-profile");
            add_absolute(&list, rule->icc_path);
        }
        add(&list, ")");
        add(&list, "-gravity");
        add(&list, "north");
        add(&list, "-geometry");
        /* "%+d%+d" always writes both signs, e.g. "+10-5", as the geometry needs. */
        addf(&list, "%+d%+d", rule->slot_x, rule->slot_y);
        add(&list, "-composite");
    }
    /* After every composite the whole page is mirrored left to right; "-depth 8" and the "ppm:"
       prefix force an 8-bit PPM whatever the output name. */
    add(&list, "-flop");
    add(&list, "-depth");
    add(&list, "8");
    char *target = stringx_append(stringx_create("ppm:"), stringx_create(output));
    if (!target)
        list.failed = 1;
    else
        add(&list, target);
    stringx_destroy(&target);
    /* The partial list is freed through zov_bitmap_free_arguments, which relies on the null end
       that add keeps. */
    if (list.failed) {
        if (list.items) {
            char **items = list.items;
            zov_bitmap_free_arguments(&items);
        }
        return FAIL(UTILX_ERR_FAILED);
    }
    *argv = list.items;
    return 0;
}

/* ---- composition ------------------------------------------------------- */

static int compose(const char *app_dir, const listx_t *rules, int count, int canvas_width, int canvas_height,
                   int dpi, bitmapx_t **page, int side, int pattern)
{
    if (!page || !rules || !app_dir)
        return FAIL(UTILX_ERR_ARGUMENT);
    /* Any previous page is released first, before the range checks. */
    bitmapx_destroy(page);
    if (canvas_width < 1 || canvas_height < 1 || count < 1)
        return FAIL(UTILX_ERR_RANGE);
    utilx_log_format("zov_bitmap_%scompose2 %d image(s) on %dx%d at %d dpi, side %d", pattern ? "pattern_" : "",
                     count, canvas_width, canvas_height, dpi, side);
    char *folder = zov_bitmap_get_work_dir();
    if (!folder) {
        UTILX_LOG_ERROR(UTILX_ERR_SYSTEM);
        return FAIL(UTILX_ERR_FAILED);
    }
    char *output = stringx_append(folder, stringx_create(pattern ? "/buffer_pattern.ppm" : "/buffer.ppm"));
    if (!output)
        return FAIL(UTILX_ERR_ARGUMENT);
    char **argv = NULL;
    int rc = zov_bitmap_build_arguments(app_dir, rules, count, canvas_width, canvas_height, dpi, side, pattern,
                                        output, &argv);
    if (rc != 0) {
        stringx_destroy(&output);
        return FAIL(UTILX_ERR_FAILED);
    }
    /* A page file left from an earlier run must never pass for this one. */
    unlink(output);
    rc = utilx_execute_process((const char *const *)argv);
    zov_bitmap_free_arguments(&argv);
    if (rc != 0) {
        /* The output is removed on a failed run as well, so a partial file is never loaded by a
           later call. */
        unlink(output);
        stringx_destroy(&output);
        return FAIL(UTILX_ERR_FAILED);
    }
    rc = bitmapx_load(output, page);
    /* Deleted right after loading so no page file outlives the call. */
    unlink(output);
    stringx_destroy(&output);
    /* Bad content is passed on as UTILX_ERR_CONTENT; every other load error becomes
       UTILX_ERR_FAILED. */
    if (rc == UTILX_ERR_CONTENT)
        return FAIL(UTILX_ERR_CONTENT);
    if (rc != 0)
        return FAIL(UTILX_ERR_FAILED);
    /* A page of another size is rejected and released. */
    if ((*page)->width != canvas_width || (*page)->height != canvas_height) {
        utilx_log_format("zov_bitmap page is %dx%d, asked for %dx%d", (*page)->width, (*page)->height,
                         canvas_width, canvas_height);
        bitmapx_destroy(page);
        return FAIL(UTILX_ERR_CONTENT);
    }
    return 0;
}

int zov_bitmap_compose2(const char *app_dir, const listx_t *rules, int count, int canvas_width, int canvas_height,
                        int dpi, bitmapx_t **page, int demo, int side)
{
    (void)demo;
    return compose(app_dir, rules, count, canvas_width, canvas_height, dpi, page, side, 0);
}

int zov_bitmap_pattern_compose2(const char *app_dir, const listx_t *rules, int count, int canvas_width,
                                int canvas_height, int dpi, bitmapx_t **page, int demo, int side)
{
    (void)demo;
    return compose(app_dir, rules, count, canvas_width, canvas_height, dpi, page, side, 1);
}
