/*
 * sv_sharpen.c - darkens fine dark detail by the box-smoothed positive part
 * of the Laplacian, channel by channel.
 */
#include "sv_internal.h"

#include <string.h>

SV_API svSharpenParams *svSharpenParamsDefault(void)
{
    /* Allocates zeroed parameters. The amount is the float 0.3 widened to double, so it carries
       float rounding. */
    svSharpenParams *p = calloc(1, sizeof(svSharpenParams));
    if (p == NULL)
        return NULL;
    p->amount = (double)0.3f;
    return p;
}

SV_API void svSharpenParamsRelease(svSharpenParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

/* Neighbour index across an edge: the neighbour on the opposite side, or
 * the sample itself when the line is one sample long. */
static inline size_t sv_nb_before(size_t i, size_t n)
{
    /* At an edge the neighbour is taken from the other side, mirroring the line: for n 5, index 0
       pairs with 1, and index 4 pairs with 3. */
    return i > 0 ? i - 1 : (n > 1 ? 1 : 0);
}

static inline size_t sv_nb_after(size_t i, size_t n)
{
    return i + 1 < n ? i + 1 : (n > 1 ? n - 2 : 0);
}

SV_API int svSharpenFilter(const svSharpenParams *params, const svImage *src, const svImage *mask, svImage *dst,
                           int *cancel)
{
    double drop[256];
    if (params == NULL)
        return 1;
    /* drop[v] is how far a blurred Laplacian of v lowers a sample: with amount 0.3, a Laplacian of
       100 lowers it by about 30. */
    for (int v = 0; v < 256; v++)
        drop[v] = -((double)v * params->amount);
    if (!sv_is_u8_image(src, 3) || !sv_is_u8_image(dst, 3) || !sv_same_size(src, dst))
        return 1;
    const size_t W = (size_t)src->width, H = (size_t)src->height;
    /* The result of a sample depends only on its value and its blurred
     * Laplacian: a byte table [Laplacian][value] of the double formula. */
    unsigned char *table = malloc(256 * 256);
    /* One grey plane holds the Laplacian and is refilled for each channel in turn. */
    svImage *lap = svImageCreate(src->width, src->height, SV_ENC_GRAY);
    if (lap == NULL || table == NULL) {
        free(table);
        svImageRelease(&lap);
        return 1;
    }
    /* Entry l * 256 + v holds sv_d2u8(v - l * amount), so v 200 with l 100 and amount 0.3 stores
       the conversion of about 170. */
    for (int l = 0; l < 256; l++)
        for (int v = 0; v < 256; v++)
            table[l * 256 + v] = sv_d2u8((double)v + drop[l]);
    svImage *copy;
    /* The mask copy is taken before any channel is written, and sv_mask_blend combines it with the
       filtered result at the end. */
    if (sv_mask_keep_source(src, mask, dst, &copy)) {
        free(table);
        svImageRelease(&lap);
        return 1;
    }
    int so[3], dof[3];
    const size_t spx = (size_t)sv_rgb_offsets(src, so), dpx = (size_t)sv_rgb_offsets(dst, dof);
    int result = 0;
    for (int i = 0; i < 3 && result == 0; i++) {
        svBlurParams *blur = svBlurParamsDefault();
        if (blur == NULL) {
            result = 1;
            break;
        }
        const unsigned char *s = src->data + so[i];
        for (size_t y = 0; y < H; y++) {
            const size_t yu = sv_nb_before(y, H), yd = sv_nb_after(y, H);
            unsigned char *o = lap->data + y * W;
            for (size_t x = 0; x < W; x++) {
                const size_t xl = sv_nb_before(x, W), xr = sv_nb_after(x, W);
                const float up = s[(yu * W + x) * spx], down = s[(yd * W + x) * spx];
                const float left = s[(y * W + xl) * spx], right = s[(y * W + xr) * spx];
                const float centre = s[(y * W + x) * spx];
                /* A dark sample of 10 with four neighbours of 50 gives 200 - 40 = 160, while a
                   flat area gives 0. */
                o[x] = sv_f2u8(up + down + left + right - 4.0f * centre);
            }
        }
        /* Blurs the Laplacian in place with default parameters. A nonzero result skips the lookup
           and stops the remaining channels. */
        result = svBlurFilter(blur, lap, lap, cancel);
        svBlurParamsRelease(&blur);
        if (result != 0)
            break;
        const unsigned char *sp = src->data + so[i];
        unsigned char *dp = dst->data + dof[i];
        for (size_t p = 0; p < W * H; p++)
            dp[p * dpx] = table[((size_t)lap->data[p] << 8) + sp[p * spx]];
    }
    free(table);
    svImageRelease(&lap);
    return sv_mask_blend(result, src, mask, dst, &copy);
}
