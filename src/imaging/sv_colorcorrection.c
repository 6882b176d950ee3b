/*
 * sv_colorcorrection.c - per-channel gain so that each channel's largest
 * value becomes 255.
 */
#include "sv_internal.h"

#include <string.h>

/* Returns uninitialised storage. svColorCorrectionStatsInit or svColorCorrectionStatsRetrieve must
   fill it before use, and svColorCorrectionStatsRelease frees it. */
SV_API svColorCorrectionStats *svColorCorrectionStatsCreate(void)
{
    return malloc(sizeof(svColorCorrectionStats));
}

SV_API void svColorCorrectionStatsRelease(svColorCorrectionStats **stats)
{
    if (stats == NULL || *stats == NULL)
        return;
    free(*stats);
    *stats = NULL;
}

/* Zero maxima are the neutral start for svColorCorrectionStatsUpdate, because every retrieved
   maximum is at least 0. */
SV_API void svColorCorrectionStatsInit(svColorCorrectionStats *stats)
{
    stats->max1 = 0.0f;
    stats->max2 = 0.0f;
    stats->max3 = 0.0f;
}

/* Stores the largest byte seen in each of the three channels. It returns 1 for an image that is
   not 8-bit with 3 channels, 2 when cancelled, and otherwise 0. */
SV_API int svColorCorrectionStatsRetrieve(svColorCorrectionStats *stats, const svImage *image, int *cancel)
{
    if (!sv_is_u8_image(image, 3))
        return 1;
    int off[3];
    /* The return value is used as the byte step from one pixel to the next, and off gives the
       place of each channel inside a pixel. */
    const size_t px = (size_t)sv_rgb_offsets(image, off);
    unsigned char m1 = 0, m2 = 0, m3 = 0;
    int result = 0;
    for (int y = 0; y < image->height; y++) {
        if (sv_cancelled(cancel)) {
            result = 2;
            break;
        }
        const unsigned char *p = image->data + (size_t)y * (size_t)image->width * px;
        for (int x = 0; x < image->width; x++, p += px) {
            if (p[off[0]] > m1)
                m1 = p[off[0]];
            if (p[off[1]] > m2)
                m2 = p[off[1]];
            if (p[off[2]] > m3)
                m3 = p[off[2]];
        }
    }
    /* This is reached on cancel too, so stats then hold the maxima of only the rows scanned before
       the break. */
    stats->max1 = (float)m1;
    stats->max2 = (float)m2;
    stats->max3 = (float)m3;
    return result;
}

/* Merges partial stats by keeping the larger maximum per channel. For example, into {100, 200, 50}
   with from {150, 90, 50} becomes {150, 200, 50}. */
SV_API void svColorCorrectionStatsUpdate(const svColorCorrectionStats *from, svColorCorrectionStats *into)
{
    if (from->max1 > into->max1)
        into->max1 = from->max1;
    if (from->max2 > into->max2)
        into->max2 = from->max2;
    if (from->max3 > into->max3)
        into->max3 = from->max3;
}

SV_API void svColorCorrectionAddParamsCompute(const svColorCorrectionStats *stats, svColorCorrectionAddParams *table)
{
    const float maxima[3] = {stats->max1, stats->max2, stats->max3};
    for (int k = 0; k < 3; k++) {
        /* Maps each channel maximum to 255. A maximum of 200 gives a gain of 1.275, so v = 100
           becomes 127.5 before sv_f2u8 and v = 200 becomes 255. */
        const float gain = 255.0f / maxima[k];
        table->gains[k] = gain;
        for (int v = 0; v < 256; v++)
            table->tables[k][v] = sv_f2u8(gain * (float)v);
    }
}

SV_API int svColorCorrectionApply(const svColorCorrectionAddParams *table, const svImage *src, svImage *dst)
{
    if (table == NULL || !sv_is_u8_image(src, 3) || !sv_is_u8_image(dst, 3) || !sv_same_size(src, dst))
        return 1;
    int so[3], dof[3];
    /* Source and destination keep separate offsets and pixel steps, so channel k of src goes
       through table k into channel k of dst even when their layouts differ. */
    const size_t spx = (size_t)sv_rgb_offsets(src, so), dpx = (size_t)sv_rgb_offsets(dst, dof);
    for (int y = 0; y < src->height; y++) {
        const unsigned char *s = src->data + (size_t)y * (size_t)src->width * spx;
        unsigned char *d = dst->data + (size_t)y * (size_t)dst->width * dpx;
        for (int x = 0; x < src->width; x++, s += spx, d += dpx) {
            unsigned char c1 = s[so[0]], c2 = s[so[1]], c3 = s[so[2]];
            d[dof[0]] = table->tables[0][c1];
            d[dof[1]] = table->tables[1][c2];
            d[dof[2]] = table->tables[2][c3];
        }
    }
    return 0;
}

SV_API int svColorCorrectionFilter(const svImage *src, const svImage *mask, svImage *dst, int *cancel)
{
    if (src == NULL || dst == NULL)
        return 1;
    svColorCorrectionStats *stats = svColorCorrectionStatsCreate();
    if (stats == NULL)
        return 1;
    /* The maxima come from the whole source before any byte of dst is written, so a call with src
       and dst the same image still measures the unmodified pixels. */
    int r = svColorCorrectionStatsRetrieve(stats, src, cancel);
    if (r != 0) {
        svColorCorrectionStatsRelease(&stats);
        return r;
    }
    svColorCorrectionAddParams *table = malloc(sizeof(svColorCorrectionAddParams));
    if (table == NULL) {
        svColorCorrectionStatsRelease(&stats);
        return 1;
    }
    svColorCorrectionAddParamsCompute(stats, table);
    /* The stats are freed as soon as the table is built; only the table is needed from here on. */
    svColorCorrectionStatsRelease(&stats);
    svImage *copy;
    /* A nonzero result here ends the call with 1 after the table is freed. Otherwise copy and the
       status of the apply step both go to sv_mask_blend, whose result is returned. */
    if (sv_mask_keep_source(src, mask, dst, &copy)) {
        free(table);
        return 1;
    }
    r = svColorCorrectionApply(table, src, dst);
    free(table);
    return sv_mask_blend(r, src, mask, dst, &copy);
}
