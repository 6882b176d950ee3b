/*
 * sv_contrast.c - contrast stretch by the histogram of each pixel's largest
 * channel; one 256-entry table for every channel.
 */
#include "sv_internal.h"

#include <string.h>

/* Cuts are in thousandths of the pixel count. With the defaults, the lower level is where the
   cumulative count from the dark end passes 0.4 percent of the pixels, and the upper level is
   where the count from the bright end passes 25.5 percent. */
SV_API svContrastEnhanceParams *svContrastEnhanceParamsDefault(void)
{
    svContrastEnhanceParams *p = calloc(1, sizeof(svContrastEnhanceParams));
    if (p == NULL)
        return NULL;
    p->highCut = 255.0f;
    p->lowCut = 4.0f;
    p->manual = 0;
    p->manualHigh = 255; /* read only in manual mode */
    p->manualLow = 0;
    return p;
}

SV_API void svContrastEnhanceParamsRelease(svContrastEnhanceParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

SV_API svContrastEnhanceStats *svContrastEnhanceStatsCreate(void)
{
    return malloc(sizeof(svContrastEnhanceStats));
}

SV_API void svContrastEnhanceStatsRelease(svContrastEnhanceStats **stats)
{
    if (stats == NULL || *stats == NULL)
        return;
    free(*stats);
    *stats = NULL;
}

/* height x width as a float, the product formed in 64 bits. */
static float sv_pixel_total(const svImage *image)
{
    return (float)((int64_t)image->height * (int64_t)image->width);
}

/* total is the pixel count of the image, which is the base of both cut thresholds. The bins start
   at zero. */
SV_API void svContrastEnhanceStatsInit(svContrastEnhanceStats *stats, const svImage *image)
{
    for (int v = 0; v < 256; v++)
        stats->bins[v] = 0.0f;
    stats->total = sv_pixel_total(image);
}

/*
 * A float bin that counts in steps of 1.0 stops growing at 2^24; counting
 * in integers and converting with that ceiling gives the same bins.
 */
void sv_contrast_bins_from_counts(const uint64_t *counts, float *bins)
{
    /* For example, a count of 20000000 is stored as 16777216.0f. */
    for (int v = 0; v < 256; v++)
        bins[v] = counts[v] >= 16777216u ? 16777216.0f : (float)counts[v];
}

/* Builds a histogram of an 8-bit image with any positive channel count. A one-channel pixel counts
   its value; other pixels count the largest of the three channels found at sv_rgb_offsets. It
   returns 1 for a bad image, 2 when cancelled, and otherwise 0. */
SV_API int svContrastEnhanceStatsRetrieve(svContrastEnhanceStats *stats, const svImage *image, int *cancel)
{
    svContrastEnhanceStatsInit(stats, image);
    const int ch = svGetNChannelFromEncoding(image->encoding);
    if (ch <= 0 || image->depth != SV_DEPTH_8U || image->width < 0 || image->height < 0)
        return 1;
    /* An image with zero area needs no data and yields an empty histogram. */
    if ((size_t)image->width * (size_t)image->height > 0 && image->data == NULL)
        return 1;
    uint64_t counts[256] = {0};
    int off[3];
    sv_rgb_offsets(image, off);
    /* Pixels are read ch bytes apart, one byte per channel, with rows packed back to back. */
    const size_t px = (size_t)ch, rowStep = px * (size_t)image->width;
    int result = 0;
    for (int y = 0; y < image->height; y++) {
        if (sv_cancelled(cancel)) {
            result = 2;
            break;
        }
        const unsigned char *p = image->data + (size_t)y * rowStep;
        if (ch == 1) {
            for (int x = 0; x < image->width; x++)
                counts[p[x]]++;
        } else {
            for (int x = 0; x < image->width; x++, p += px) {
                /* For a pixel (30, 200, 90), bin 200 is counted. */
                unsigned char m = p[off[0]];
                if (p[off[1]] > m)
                    m = p[off[1]];
                if (p[off[2]] > m)
                    m = p[off[2]];
                counts[m]++;
            }
        }
    }
    /* On cancel the bins hold only the rows scanned so far, and 2 is returned. */
    sv_contrast_bins_from_counts(counts, stats->bins);
    return result;
}

/* Adds the bins only; total keeps the value set when into was initialised. */
SV_API void svContrastEnhanceStatsUpdate(const svContrastEnhanceStats *from, svContrastEnhanceStats *into)
{
    for (int v = 0; v < 256; v++)
        into->bins[v] += from->bins[v];
}

SV_API void svContrastEnhanceAddParamsCompute(const svContrastEnhanceStats *stats,
                                              const svContrastEnhanceParams *params, unsigned char *table)
{
    int low, high;
    /* Builds the single table used for every channel, mapping levels low and high linearly onto 0
       and 255. */
    if (params->manual) {
        low = params->manualLow;
        high = params->manualHigh;
    } else {
        const float n = stats->total;
        /* The thresholds are per mille of total. With 10000 pixels and lowCut 4, lowThreshold is
           40, and low becomes the first value whose cumulative count from 0 exceeds 40. */
        const float lowThreshold = n * params->lowCut / 1000.0f;
        const float highThreshold = params->highCut * n / 1000.0f;
        float sum = 0.0f;
        /* If the sum never passes the threshold within 0..254, low stays 255 and the identity
           table below results. */
        low = 255;
        for (int v = 0; v <= 254; v++) {
            sum += stats->bins[v];
            if (sum > lowThreshold) {
                low = v;
                break;
            }
        }
        sum = 0.0f;
        high = 0;
        /* The same scan runs from the top down. With highCut 9 and 10000 pixels, high is the first
           value, counting down from 255, whose cumulative count exceeds 90; it stays 0 if no value
           down to 1 does. */
        for (int v = 255; v >= 1; v--) {
            sum += stats->bins[v];
            if (sum > highThreshold) {
                high = v;
                break;
            }
        }
    }
    /* No stretch is defined when the upper level does not lie above the
     * lower one (a uniform image, or equal manual levels): identity. */
    if (high <= low) {
        for (int v = 0; v < 256; v++)
            table[v] = (unsigned char)v;
        return;
    }
    const float lowF = (float)low;
    /* With low 10 and high 200 the scale is 255/190. Then v = 10 gives 0, v = 200 gives 255 and v
       = 105 gives about 127.5. Values outside the range reach sv_f2u8 as negatives or as values
       above 255. */
    const float scale = 255.0f / ((float)high - lowF);
    for (int v = 0; v < 256; v++)
        table[v] = sv_f2u8(((float)v - lowF) * scale);
}

/* Maps every channel through the same table. It returns 1 on bad arguments, 2 when cancelled
   between rows, and otherwise 0. */
SV_API int svContrastEnhanceApply(const unsigned char *table, const svImage *src, svImage *dst, int *cancel)
{
    const int ch = svGetNChannelFromEncoding(src->encoding);
    if (ch <= 0 || table == NULL || !sv_is_u8_image(src, 1) || dst == NULL || dst->depth != SV_DEPTH_8U
        || dst->data == NULL || !sv_same_size(src, dst))
        return 1;
    const int dch = svGetNChannelFromEncoding(dst->encoding);
    /* A one-channel source writes only the first byte of each destination pixel, whatever dch is;
       the other destination channels are left as they were. */
    if (ch == 1) {
        if (dch < 1)
            return 1;
        const size_t dpx = (size_t)dch;
        for (int y = 0; y < src->height; y++) {
            if (sv_cancelled(cancel))
                return 2;
            const unsigned char *s = src->data + (size_t)y * (size_t)src->width;
            unsigned char *d = dst->data + (size_t)y * (size_t)dst->width * dpx;
            for (int x = 0; x < src->width; x++)
                d[(size_t)x * dpx] = table[s[x]];
        }
        return 0;
    }
    /* A colour source needs at least three channels on both sides, read and written at their
       sv_rgb_offsets. */
    if (dch < 3 || ch < 3)
        return 1;
    int so[3], dof[3];
    sv_rgb_offsets(src, so);
    sv_rgb_offsets(dst, dof);
    const size_t spx = (size_t)ch, dpx = (size_t)dch;
    for (int y = 0; y < src->height; y++) {
        if (sv_cancelled(cancel))
            return 2;
        const unsigned char *s = src->data + (size_t)y * (size_t)src->width * spx;
        unsigned char *d = dst->data + (size_t)y * (size_t)dst->width * dpx;
        for (int x = 0; x < src->width; x++, s += spx, d += dpx) {
            /* All three values are read before any write, so when src and dst are the same image
               each channel is mapped from its unmodified value. */
            unsigned char a = s[so[0]], b = s[so[1]], c = s[so[2]];
            d[dof[0]] = table[a];
            d[dof[1]] = table[b];
            d[dof[2]] = table[c];
        }
    }
    return 0;
}

SV_API int svContrastEnhanceFilter(const svContrastEnhanceParams *params, const svImage *src, const svImage *mask,
                                   svImage *dst, int *cancel)
{
    if (params == NULL || src == NULL || dst == NULL)
        return 1;
    svContrastEnhanceStats *stats = svContrastEnhanceStatsCreate();
    if (stats == NULL)
        return 1;
    /* The histogram is taken from the whole source before dst is written. */
    int r = svContrastEnhanceStatsRetrieve(stats, src, cancel);
    if (r != 0) {
        svContrastEnhanceStatsRelease(&stats);
        return r;
    }
    unsigned char *table = malloc(256);
    if (table == NULL) {
        svContrastEnhanceStatsRelease(&stats);
        return 1;
    }
    svContrastEnhanceAddParamsCompute(stats, params, table);
    svContrastEnhanceStatsRelease(&stats);
    svImage *copy;
    /* If the mask setup fails, the table is freed and 1 is returned. Otherwise copy and the apply
       status go to sv_mask_blend, whose result is returned. */
    if (sv_mask_keep_source(src, mask, dst, &copy)) {
        free(table);
        return 1;
    }
    r = svContrastEnhanceApply(table, src, dst, cancel);
    free(table);
    return sv_mask_blend(r, src, mask, dst, &copy);
}
