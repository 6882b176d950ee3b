/*
 * sv_velk.c - the Velk entry: the enhance chain on two packed RGB buffers.
 *
 * The chain as the program runs it (contrast stretch, then the transfer
 * enhancement; no colour correction, fill light or sharpening) takes a
 * fused path here.  It produces the same bytes as the step-by-step chain:
 *  - the contrast table T is non-decreasing, so the largest channel of the
 *    stretched pixel is T[largest source channel]; the histogram, the
 *    brightness map and the transfer statistics all come from one byte per
 *    pixel;
 *  - the float sum of the brightness map is still formed pixel by pixel in
 *    single precision, in the same order;
 *  - the box blur uses the exact integer form of its float running sums;
 *  - the stretched value T[v] is looked up through row r of the transfer
 *    table, so the two tables are composed into one 64 KiB table.
 * Every other combination of steps runs the step-by-step chain.
 */
#include "sv_internal.h"

#include <string.h>

void sv_contrast_bins_from_counts(const uint64_t *counts, float *bins);

static void sv_release_buffers(unsigned char *a, unsigned char *b, svTransferEnhanceAddParams *t,
                               unsigned char *c)
{
    free(a);
    free(b);
    free(t);
    free(c);
}

/* Largest of three bytes for every pixel of a row, and its histogram. */
static void sv_row_max_hist(const unsigned char *s, unsigned char *m, size_t w, uint32_t hist[4][256])
{
    size_t x = 0;
    for (; x + 4 <= w; x += 4, s += 12) {
        unsigned char a0 = s[0] > s[1] ? s[0] : s[1];
        unsigned char a1 = s[3] > s[4] ? s[3] : s[4];
        unsigned char a2 = s[6] > s[7] ? s[6] : s[7];
        unsigned char a3 = s[9] > s[10] ? s[9] : s[10];
        a0 = a0 > s[2] ? a0 : s[2];
        a1 = a1 > s[5] ? a1 : s[5];
        a2 = a2 > s[8] ? a2 : s[8];
        a3 = a3 > s[11] ? a3 : s[11];
        m[x] = a0;
        m[x + 1] = a1;
        m[x + 2] = a2;
        m[x + 3] = a3;
        hist[0][a0]++;
        hist[1][a1]++;
        hist[2][a2]++;
        hist[3][a3]++;
    }
    for (; x < w; x++, s += 3) {
        unsigned char a = s[0] > s[1] ? s[0] : s[1];
        a = a > s[2] ? a : s[2];
        m[x] = a;
        hist[0][a]++;
    }
}

int sv_velk_fused(int width, int height, const unsigned char *src, unsigned char *dst, int contrastOn,
                  float contrastHigh, float contrastLow, float transferA, float transferB, int transferRadius)
{
    const size_t W = (size_t)width, H = (size_t)height;
    size_t n;
    if (sv_mul_size(W, H, &n))
        return 1;
    unsigned char *map = malloc(n);    /* largest channel, then the smoothed map */
    unsigned char *across = malloc(n); /* the map blurred across */
    svTransferEnhanceAddParams *transfer = malloc(sizeof(svTransferEnhanceAddParams));
    unsigned char *composed = malloc(256 * 256);
    const int rx = sv_box_clamp_radius(transferRadius, width);
    const int ry = sv_box_clamp_radius(transferRadius, height);
    unsigned char *line = malloc(W + 2 * (size_t)rx);
    if (map == NULL || across == NULL || transfer == NULL || composed == NULL || line == NULL) {
        free(line);
        sv_release_buffers(map, across, transfer, composed);
        return 1;
    }

    /* Pass 1: largest channel per pixel and its histogram. */
    uint64_t counts[256] = {0};
    uint32_t hist[4][256];
    memset(hist, 0, sizeof hist);
    uint64_t sinceFlush = 0;
    for (size_t y = 0; y < H; y++) {
        if (sinceFlush + W > UINT32_MAX / 2) {
            for (int v = 0; v < 256; v++) {
                counts[v] += (uint64_t)hist[0][v] + hist[1][v] + hist[2][v] + hist[3][v];
                hist[0][v] = hist[1][v] = hist[2][v] = hist[3][v] = 0;
            }
            sinceFlush = 0;
        }
        sv_row_max_hist(src + y * W * 3, map + y * W, W, hist);
        sinceFlush += W;
    }
    for (int v = 0; v < 256; v++)
        counts[v] += (uint64_t)hist[0][v] + hist[1][v] + hist[2][v] + hist[3][v];

    /* Contrast table. */
    unsigned char stretch[256];
    if (contrastOn) {
        svContrastEnhanceStats stats;
        svContrastEnhanceParams cp;
        memset(&cp, 0, sizeof cp);
        cp.highCut = contrastHigh;
        cp.lowCut = contrastLow;
        sv_contrast_bins_from_counts(counts, stats.bins);
        stats.total = (float)((int64_t)height * (int64_t)width);
        svContrastEnhanceAddParamsCompute(&stats, &cp, stretch);
    } else {
        for (int v = 0; v < 256; v++)
            stretch[v] = (unsigned char)v;
    }

    /* Pass 2: brightness map of the stretched image, its single-precision
     * sum in pixel order, and the blur across each row. */
    float sum = 0.0f;
    for (size_t y = 0; y < H; y++) {
        unsigned char *m = map + y * W;
        for (size_t x = 0; x < W; x++) {
            const unsigned char b = stretch[m[x]];
            m[x] = b;
            sum += (float)b;
        }
        if (rx > 0)
            sv_box_row(m, across + y * W, width, rx, line);
    }
    free(line);

    /* Blur down the columns into the map. */
    const unsigned char *smooth = map;
    if (ry > 0) {
        if (sv_box_vertical(rx > 0 ? across : map, map, width, height, ry, NULL) != 0) {
            sv_release_buffers(map, across, transfer, composed);
            return 1;
        }
    } else if (rx > 0) {
        smooth = across;
    }

    /* Transfer table and its composition with the stretch. */
    svTransferEnhanceStats tstats;
    svTransferEnhanceParams tp;
    tstats.sum = sum;
    tstats.count = (float)height * (float)width;
    tp.a = transferA;
    tp.b = transferB;
    tp.radius = transferRadius;
    svTransferEnhanceAddParamsCompute(&tstats, &tp, transfer);
    for (int r = 0; r < 256; r++)
        for (int v = 0; v < 256; v++)
            composed[r * 256 + v] = transfer->table[r][stretch[v]];

    /* Pass 3: every sample through the curve of its neighbourhood. */
    for (size_t y = 0; y < H; y++) {
        const unsigned char *s = src + y * W * 3;
        unsigned char *d = dst + y * W * 3;
        const unsigned char *r = smooth + y * W;
        for (size_t x = 0; x < W; x++, s += 3, d += 3) {
            const unsigned char *curve = composed + (size_t)r[x] * 256;
            const unsigned char c0 = s[0], c1 = s[1], c2 = s[2];
            d[0] = curve[c0];
            d[1] = curve[c1];
            d[2] = curve[c2];
        }
    }
    sv_release_buffers(map, across, transfer, composed);
    return 0;
}

SV_API int svVelkEnhance(int width, int height, const unsigned char *src, unsigned char *dst, int colourOn,
                         int contrastOn, float contrastHigh, float contrastLow, float transferA, float transferB,
                         int transferRadius, int fillLightOn, float fillLight, int sharpenOn, float sharpen)
{
    size_t bytes;
    if (width < 1 || height < 1 || src == NULL || dst == NULL)
        return 1;
    if (sv_buffer_bytes(width, height, 3, 1, &bytes))
        return 1;
    /* The buffers are either one and the same or apart. */
    const uintptr_t s = (uintptr_t)src, d = (uintptr_t)dst;
    if (s != d && s < d + bytes && d < s + bytes)
        return 1;

    if (!colourOn && !fillLightOn && !sharpenOn)
        return sv_velk_fused(width, height, src, dst, contrastOn, contrastHigh, contrastLow, transferA, transferB,
                             transferRadius);

    svImage *in = svImageCreateHeader(width, height, SV_ENC_BGR);
    svImage *out = svImageCreateHeader(width, height, SV_ENC_BGR);
    svEnhanceParams *params = svEnhanceParamsDefault();
    int result = 1;
    if (in != NULL && out != NULL && params != NULL) {
        in->data = (unsigned char *)src;
        out->data = dst;
        params->colourOn = colourOn;
        params->contrastOn = contrastOn;
        params->contrastHigh = contrastHigh;
        params->contrastLow = contrastLow;
        params->transferA = transferA;
        params->transferB = transferB;
        params->transferRadius = transferRadius;
        params->fillLightOn = fillLightOn;
        params->fillLight = fillLight;
        params->sharpenOn = sharpenOn;
        params->sharpen = sharpen;
        result = svEnhanceFilter(params, in, NULL, out, NULL);
    }
    svImageReleaseHeader(&in);
    svImageReleaseHeader(&out);
    svEnhanceParamsRelease(&params);
    return result;
}
