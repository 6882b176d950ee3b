#ifndef ZOV_CORE_ZOV_BITMAP_H
#define ZOV_CORE_ZOV_BITMAP_H

/* Page composition: the images of a page's print rules are painted at their
 * slots on a white canvas by ImageMagick's convert (run with an argument list,
 * never through a shell), converted with the job's ICC profile, mirrored, and
 * written as a raw PPM file into the process's private work folder, from
 * which the page bitmap is loaded. */

#include "bitmapx.h"
#include "listx.h"
#include "zov_core.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The convert tool: "<app_dir>/imagemagick/bin/convert" when the folder
 * "imagemagick/bin" exists beside the program, else "convert" from PATH.
 * Stores a new text in *command. */
int zov_bitmap_create_command(const char *app_dir, char **command);

/* Folder for the page files. Null restores the default: a folder made with
 * mode 0700 for this process under $TMPDIR (or /tmp) on first use and removed
 * at exit. The folder given must exist. */
int zov_bitmap_set_work_dir(const char *folder);
/* New text with the work folder (made when needed); null on failure. */
char *zov_bitmap_get_work_dir(void);

/* The argument vector of one composition (argv[0] is the tool), null-ended.
 * rules is a list of zov_core_print_rule_t*; pattern selects each rule's
 * pattern_path and leaves out colour profiles; output is the page file. */
int zov_bitmap_build_arguments(const char *app_dir, const listx_t *rules, int count, int canvas_width,
                               int canvas_height, int dpi, int side, int pattern, const char *output,
                               char ***argv);
void zov_bitmap_free_arguments(char ***argv);

/* Composes the images of rules (in list order) onto a canvas_width x
 * canvas_height page and loads it into *page. side: 0 single-sided, 1 front,
 * 2 back. demo is not used. 0; -1002 null page or rules; -1003 canvas below 1
 * or count below 1; -1001 the tool failed or timed out; -1007 the page file is
 * short, wrong or not of the canvas size. */
int zov_bitmap_compose2(const char *app_dir, const listx_t *rules, int count, int canvas_width, int canvas_height,
                        int dpi, bitmapx_t **page, int demo, int side);
/* The same with each rule's pattern_path and no colour profiles. */
int zov_bitmap_pattern_compose2(const char *app_dir, const listx_t *rules, int count, int canvas_width,
                                int canvas_height, int dpi, bitmapx_t **page, int demo, int side);

#ifdef __cplusplus
}
#endif

#endif
