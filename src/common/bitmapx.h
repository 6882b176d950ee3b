#ifndef ZOV_COMMON_BITMAPX_H
#define ZOV_COMMON_BITMAPX_H

/* 8-bit RGB bitmaps: width x height x 3 bytes, rows from the top, no padding. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct bitmapx_t {
    int width;
    int height;
    int channels; /* always 3 */
    int bits;     /* always 8 */
    unsigned char *data;
} bitmapx_t;

int bitmapx_create(int width, int height, int channels, int bits, unsigned char fill, bitmapx_t **bitmap);
int bitmapx_get_data_size(const bitmapx_t *bitmap, size_t *size);
int bitmapx_destroy(bitmapx_t **bitmap);
/* Reads a raw PPM file ("P6", width, height, 255, RGB samples). A file that is
 * shorter than its header promises, or whose header is wrong, is -1007. */
int bitmapx_load(const char *path, bitmapx_t **bitmap);

#ifdef __cplusplus
}
#endif

#endif
