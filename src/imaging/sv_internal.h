/*
 * sv_internal.h - helpers shared by the sources of the image libraries.
 * Not installed, not part of the public interface.
 */
#ifndef SV_INTERNAL_H
#define SV_INTERNAL_H

#include "svimage.h"

#include <stdint.h>
#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Cancel flag: read with an atomic load so that another thread may set it
 * while a filter runs.  Callers read it once per row. */
static inline int sv_cancelled(const int *cancel)
{
    return cancel != NULL && __atomic_load_n(cancel, __ATOMIC_ACQUIRE) != 0;
}

/*
 * Float to 32-bit integer, truncating towards zero.  A value that does not
 * fit a 32-bit integer (out of range, infinite or NaN) yields INT32_MIN, so
 * a following clamp to 0..255 turns it into 0 ("counts as below 0").
 */
static inline int32_t sv_trunc_i32f(float v)
{
    if (v >= -2147483648.0f && v < 2147483648.0f)
        return (int32_t)v;
    return INT32_MIN;
}

static inline int32_t sv_trunc_i32d(double v)
{
    if (v > -2147483649.0 && v < 2147483648.0)
        return (int32_t)v;
    return INT32_MIN;
}

static inline unsigned char sv_clamp_u8(int32_t v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : (unsigned char)v);
}

/* Truncate towards zero, then clamp to 0..255 (no-fit values give 0). */
static inline unsigned char sv_f2u8(float v)
{
    return sv_clamp_u8(sv_trunc_i32f(v));
}

static inline unsigned char sv_d2u8(double v)
{
    return sv_clamp_u8(sv_trunc_i32d(v));
}

/* Element size of a depth code: 1, 4, 4, 4, 8; 0 for unknown codes. */
static inline int sv_elem_size(int depth)
{
    switch (depth) {
    case SV_DEPTH_8U: return 1;
    case SV_DEPTH_16S:
    case SV_DEPTH_24S:
    case SV_DEPTH_32F: return 4;
    case SV_DEPTH_64F: return 8;
    default: return 0;
    }
}

/* a * b into *out; 0 on success, 1 on overflow. */
static inline int sv_mul_size(size_t a, size_t b, size_t *out)
{
    return __builtin_mul_overflow(a, b, out) ? 1 : 0;
}

/* Little-endian 32-bit fields of the dump files. */
static inline void sv_put_le32(unsigned char *p, int32_t v)
{
    uint32_t u = (uint32_t)v;
    p[0] = (unsigned char)u;
    p[1] = (unsigned char)(u >> 8);
    p[2] = (unsigned char)(u >> 16);
    p[3] = (unsigned char)(u >> 24);
}

static inline int32_t sv_get_le32(const unsigned char *p)
{
    uint32_t u = (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
    return (int32_t)u;
}

/* Payload of a dump file: exactly bytes bytes into a new block (*out);
 * 1 when the stream holds fewer or the block cannot be allocated.  Shared by
 * the image and volume dump loaders. */
int sv_dump_read_payload(FILE *stream, size_t bytes, unsigned char **out);

/* Bytes of an element buffer of count elements per pixel (elem bytes each)
 * over width x height pixels; 1 on a negative size, an overflow or a size
 * beyond PTRDIFF_MAX. */
int sv_buffer_bytes(int width, int height, int channels, int elemSize, size_t *out);

/* Bytes of an image's whole buffer; 1 for an invalid encoding/depth, a
 * negative size or an overflow. */
int sv_image_bytes(const svImage *image, size_t *out);

/* An 8-bit image with a buffer and at least minChannels channels. */
int sv_is_u8_image(const svImage *image, int minChannels);

/* Same width and height. */
static inline int sv_same_size(const svImage *a, const svImage *b)
{
    return a->width == b->width && a->height == b->height;
}

/* Two records over the same pixels (the same record, or two headers over
 * one buffer): a filter that needs the unchanged source keeps a copy. */
static inline int sv_images_alias(const svImage *a, const svImage *b)
{
    return a == b || (a->data != NULL && a->data == b->data);
}

/* The region of interest lies inside the image. */
int sv_roi_valid(const svImage *image);

/* Channel positions 1..3 of an encoding as byte offsets of 8-bit pixels;
 * returns the channel count (or -1). */
int sv_rgb_offsets(const svImage *image, int offsets[3]);

/* Copy of src into a new image of its size and encoding (8-bit); NULL on
 * failure. */
svImage *sv_clone_u8(const svImage *src);

/* A filter with a mask that writes over its own source keeps the source for
 * the final blend: *kept gets a copy when mask is set and src and dst alias,
 * NULL otherwise.  1 when the copy cannot be made. */
int sv_mask_keep_source(const svImage *src, const svImage *mask, const svImage *dst, svImage **kept);

/* The final blend of a filter with a mask: when the filter succeeded
 * (result 0) and mask is set, dst becomes the mask-weighted blend of the
 * source (the kept copy, else src) and the filtered dst.  Releases the kept
 * copy; returns the filter's result or the blend's. */
int sv_mask_blend(int result, const svImage *src, const svImage *mask, svImage *dst, svImage **kept);

/* ------------------------------------------------------------------------ */
/* Box blur building blocks (sv_blur.c)                                      */
/* ------------------------------------------------------------------------ */

/* Divider of a window of n = 2r + 1 samples: exact integer form for windows
 * below 65536 samples, single precision otherwise. */
typedef struct sv_box_divider {
    int n;
    int exact;
    uint64_t mul;
    float nf;
} sv_box_divider;

void sv_box_divider_init(sv_box_divider *d, int r);

/* A radius limited to extent - 1 (0 for none). */
int sv_box_clamp_radius(int radius, int extent);

/* Horizontal window over one row of w samples, mirrored at the ends
 * (1 <= r <= w - 1); line is scratch of w + 2r bytes; out may be in. */
void sv_box_row(const unsigned char *in, unsigned char *out, int w, int r, unsigned char *line);

/* The common 3-wide window of sv_box_row (r = 1, w >= 2, out apart from
 * in), written so that it vectorises; inlined where a wider instruction set
 * is chosen at run time. */
static inline void sv_box_row3(const unsigned char *__restrict in, unsigned char *__restrict out, int w)
{
    const unsigned char first = (unsigned char)((2u * in[1] + in[0]) / 3u);
    const unsigned char last = (unsigned char)((2u * in[w - 2] + in[w - 1]) / 3u);
    for (int x = 1; x < w - 1; x++)
        out[x] = (unsigned char)((uint16_t)(in[x - 1] + in[x] + in[x + 1]) / 3u);
    out[0] = first;
    out[w - 1] = last;
}

/* Vertical window over a packed w x h plane (1 <= r <= h - 1); dst may be
 * src.  Reads the cancel flag once per row: 0, 1 or 2. */
int sv_box_vertical(const unsigned char *src, unsigned char *dst, int w, int h, int r, int *cancel);

/* ------------------------------------------------------------------------ */
/* Vector paths of the Velk entry (sv_velk.c)                                */
/* ------------------------------------------------------------------------ */

/* Each path may use the instructions of the ones below it.  The entry takes
 * the best one the processor has (checked once), unless one is forced. */
enum {
    SV_PATH_SCALAR,   /* plain C only */
    SV_PATH_SSE2,     /* every x86-64 */
    SV_PATH_AVX2,     /* byte shuffles over 16-entry sub-tables, 8-lane gathers */
    SV_PATH_AVX512BW, /* the same 64 bytes wide, 16-lane gathers */
    SV_PATH_VBMI,     /* AVX-512 VBMI: byte permutes over whole tables */
    SV_PATH_COUNT
};

/* Name of a path ("scalar", "sse2", "avx2", "avx512bw", "vbmi"); NULL for
 * an unknown one. */
const char *sv_velk_path_name(int path);

/* The path the entry takes now. */
int sv_velk_path(void);

/* Forces a path for the following calls (tests and benchmarks; not for use
 * while another thread is inside the entry): 0 when it is in force, 1 when
 * the processor lacks it or it is unknown (the path in force stays).  A
 * negative path goes back to the processor's best. */
int sv_velk_force_path(int path);

#ifdef __cplusplus
}
#endif

#endif /* SV_INTERNAL_H */
