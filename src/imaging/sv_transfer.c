/*
 * sv_transfer.c - transfer (local tone) enhancement: 256 tone curves chosen
 * per pixel by the box-smoothed largest channel.
 */
#include "sv_internal.h"

#include <math.h>
#include <string.h>

/* Returns NULL on allocation failure; the defaults are a 0.3, b 1 and radius 7. */
SV_API svTransferEnhanceParams *svTransferEnhanceParamsDefault(void)
{
    svTransferEnhanceParams *p = calloc(1, sizeof(svTransferEnhanceParams));
    if (p == NULL)
        return NULL;
    p->a = 0.3f;
    p->b = 1.0f;
    p->radius = 7;
    return p;
}

SV_API void svTransferEnhanceParamsRelease(svTransferEnhanceParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

SV_API svTransferEnhanceStats *svTransferEnhanceStatsCreate(void)
{
    return calloc(1, sizeof(svTransferEnhanceStats));
}

SV_API void svTransferEnhanceStatsRelease(svTransferEnhanceStats **stats)
{
    if (stats == NULL || *stats == NULL)
        return;
    free(*stats);
    *stats = NULL;
}

/* count is the pixel count as a float; sum is reset so retrieval starts from zero. */
SV_API void svTransferEnhanceStatsInit(svTransferEnhanceStats *stats, const svImage *image)
{
    stats->sum = 0.0f;
    stats->count = (float)image->height * (float)image->width;
}

/* Sums the largest channel of every pixel. Returns 1 for an image that is not three-channel 8-bit,
   2 on cancel (with the partial sum stored), else 0. */
SV_API int svTransferEnhanceStatsRetrieve(svTransferEnhanceStats *stats, const svImage *image, int *cancel)
{
    if (!sv_is_u8_image(image, 3))
        return 1;
    svTransferEnhanceStatsInit(stats, image);
    int off[3];
    const size_t px = (size_t)sv_rgb_offsets(image, off);
    float sum = 0.0f;
    for (int y = 0; y < image->height; y++) {
        if (sv_cancelled(cancel)) {
            stats->sum = sum;
            return 2;
        }
        const unsigned char *p = image->data + (size_t)y * (size_t)image->width * px;
        for (int x = 0; x < image->width; x++, p += px) {
            unsigned char m = p[off[0]];
            if (p[off[1]] > m)
                m = p[off[1]];
            if (p[off[2]] > m)
                m = p[off[2]];
            sum += (float)m; /* one pixel at a time, in single precision */
        }
    }
    stats->sum = sum;
    return 0;
}

/* Only the sums add up; into keeps its own count. */
SV_API void svTransferEnhanceStatsUpdate(const svTransferEnhanceStats *from, svTransferEnhanceStats *into)
{
    into->sum += from->sum;
}

static void sv_transfer_identity(svTransferEnhanceAddParams *table)
{
    for (int r = 0; r < 256; r++)
        for (int v = 0; v < 256; v++)
            table->table[r][v] = (unsigned char)v;
}

SV_API void svTransferEnhanceAddParamsCompute(const svTransferEnhanceStats *stats,
                                              const svTransferEnhanceParams *params,
                                              svTransferEnhanceAddParams *table)
{
    table->radius = params->radius;
    const float a = params->a, b = params->b;
    /* A zero slope or strength has no curve (the formula divides by a and
     * by a * b): the tones are left as they are. */
    if (a == 0.0f || b == 0.0f) {
        sv_transfer_identity(table);
        return;
    }
    /* m is the image's mean brightness, taking each pixel's largest channel. */
    const float m = stats->sum / stats->count;
    float c;
    /* c runs linearly from -6 for a mean of 70 or below to -3 for 150 or above. For example, a
       mean of 110 gives 120 / 80 - 6 = -4.5. */
    if (m <= 70.0f)
        c = -6.0f;
    else if (m >= 150.0f)
        c = -3.0f;
    else
        c = ((m - 70.0f) * 3.0f) / 80.0f - 6.0f;
    const float k = b * c;
    /* exp(-0 * a) is 1, so s0 is 0.5. s1 is 1 / (exp(-k a) + 1), and each row maps h = r + 1 onto
       the span s1 .. s0. */
    const float e0 = (float)exp((double)(-0.0f * a));
    const float s0 = 1.0f / (e0 + 1.0f);
    const float e1 = (float)exp(-(double)(k * a));
    const float s1 = 1.0f / (e1 + 1.0f);
    const float d = s0 - s1;
    const float inv256 = 1.0f / 256.0f;
    const float invA = 1.0f / a;
    for (int r = 0; r < 256; r++) {
        const float h = (float)(r + 1);
        const float y = (h * inv256) * d + s1;
        /* The steps from q through the division by a invert that logistic, and x is then rescaled.
           At h = 256, y = s0 = 0.5, q = 1 and ln q = 0, so (0 - k) / (-k) * 256 = 256 and row 255
           has gain 1. */
        const float q = 1.0f / y - 1.0f; /* single precision; only ln is taken in double */
        const float L = (float)log((double)q);
        float x = -(L * invA);
        x = x - k;
        x = x / (-k);
        x = x * 256.0f;
        /* g is the gain of row r, applied to every tone v through sv_f2u8. */
        const float g = x / h;
        for (int v = 0; v < 256; v++)
            table->table[r][v] = sv_f2u8((float)v * g);
    }
}

SV_API int svTransferEnhanceApply(const svTransferEnhanceAddParams *table, const svImage *src, svImage *dst,
                                  int *cancel)
{
    /* Returns 1 for bad input or a failed allocation, 2 on cancel, the blur's own code if it
       fails, else 0. */
    if (table == NULL || !sv_is_u8_image(src, 3) || !sv_is_u8_image(dst, 3) || !sv_same_size(src, dst))
        return 1;
    const int w = src->width, h = src->height;
    svBlurParams *blur = svBlurParamsDefault();
    svImage *map = svImageCreate(w, h, SV_ENC_GRAY);
    svImage *smooth = svImageCreate(w, h, SV_ENC_GRAY);
    if (blur == NULL || map == NULL || smooth == NULL) {
        svBlurParamsRelease(&blur);
        svImageRelease(&map);
        svImageRelease(&smooth);
        return 1;
    }
    /* The smoothing radius comes from the table, which copied it from the parameters. */
    blur->radiusX = table->radius;
    blur->radiusY = table->radius;
    int so[3], dof[3];
    const size_t spx = (size_t)sv_rgb_offsets(src, so), dpx = (size_t)sv_rgb_offsets(dst, dof);
    const size_t W = (size_t)w;
    int result = 0;
    for (int y = 0; y < h && result == 0; y++) {
        if (sv_cancelled(cancel)) {
            result = 2;
            break;
        }
        const unsigned char *p = src->data + (size_t)y * W * spx;
        unsigned char *o = map->data + (size_t)y * W;
        for (size_t x = 0; x < W; x++, p += spx) {
            unsigned char m = p[so[0]];
            if (p[so[1]] > m)
                m = p[so[1]];
            if (p[so[2]] > m)
                m = p[so[2]];
            /* The brightness map takes each pixel's largest channel, as the statistics do. */
            o[x] = m;
        }
    }
    if (result == 0)
        result = svBlurFilter(blur, map, smooth, cancel);
    svBlurParamsRelease(&blur);
    for (int y = 0; y < h && result == 0; y++) {
        if (sv_cancelled(cancel)) {
            result = 2;
            break;
        }
        const unsigned char *s = src->data + (size_t)y * W * spx;
        unsigned char *d = dst->data + (size_t)y * W * dpx;
        const unsigned char *r = smooth->data + (size_t)y * W;
        for (size_t x = 0; x < W; x++, s += spx, d += dpx) {
            /* The smoothed brightness at each pixel picks the tone curve, and all three channels
               go through that same row. */
            const unsigned char *row = table->table[r[x]];
            unsigned char c1 = s[so[0]], c2 = s[so[1]], c3 = s[so[2]];
            d[dof[0]] = row[c1];
            d[dof[1]] = row[c2];
            d[dof[2]] = row[c3];
        }
    }
    svImageRelease(&map);
    svImageRelease(&smooth);
    return result;
}

SV_API int svTransferEnhanceFilter(const svTransferEnhanceParams *params, const svImage *src, const svImage *mask,
                                   svImage *dst, int *cancel)
{
    if (params == NULL || src == NULL || dst == NULL)
        return 1;
    svTransferEnhanceStats *stats = svTransferEnhanceStatsCreate();
    if (stats == NULL)
        return 1;
    /* A cancel (2) or an unusable image (1) during the statistics returns that code before dst is
       touched. */
    int r = svTransferEnhanceStatsRetrieve(stats, src, cancel);
    if (r != 0) {
        svTransferEnhanceStatsRelease(&stats);
        return r;
    }
    /* The table, 256 rows of 256 bytes, lives on the heap and is freed on every path below. */
    svTransferEnhanceAddParams *table = malloc(sizeof(svTransferEnhanceAddParams));
    if (table == NULL) {
        svTransferEnhanceStatsRelease(&stats);
        return 1;
    }
    svTransferEnhanceAddParamsCompute(stats, params, table);
    svTransferEnhanceStatsRelease(&stats);
    svImage *copy;
    /* sv_mask_keep_source sets up copy before dst is overwritten. sv_mask_blend then takes the
       apply result with src, mask and copy, and its value is returned. */
    if (sv_mask_keep_source(src, mask, dst, &copy)) {
        free(table);
        return 1;
    }
    r = svTransferEnhanceApply(table, src, dst, cancel);
    free(table);
    return sv_mask_blend(r, src, mask, dst, &copy);
}
