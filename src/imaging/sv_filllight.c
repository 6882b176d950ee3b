/*
 * sv_filllight.c - keeps a chosen share of the brightening between a kept
 * image and its enhanced version.
 */
#include "sv_internal.h"

/* Allocates zeroed parameters with amount 1.0, so the whole brightening is kept by default. The
   caller owns the block and frees it with svFillLightParamsRelease. Returns NULL if allocation
   fails. */
SV_API svFillLightParams *svFillLightParamsDefault(void)
{
    svFillLightParams *p = calloc(1, sizeof(svFillLightParams));
    if (p == NULL)
        return NULL;
    p->amount = 1.0;
    return p;
}

/* Takes the caller's pointer by address so it can clear it after freeing. A NULL at either level
   does nothing. */
SV_API void svFillLightParamsRelease(svFillLightParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

SV_API int svFillLight(const svFillLightParams *params, const svImage *kept, const svImage *enhanced, svImage *dst,
                       int *cancel)
{
    /* Returns 1 unless all three images are 8-bit with at least three channels and have the same
       width and height. */
    if (params == NULL || !sv_is_u8_image(kept, 3) || !sv_is_u8_image(enhanced, 3) || !sv_is_u8_image(dst, 3)
        || !sv_same_size(kept, enhanced) || !sv_same_size(kept, dst))
        return 1;
    int ko[3], eo[3], dof[3];
    /* The returned channel count is used as the pixel step in bytes, since elements are one byte. */
    const size_t kpx = (size_t)sv_rgb_offsets(kept, ko);
    const size_t epx = (size_t)sv_rgb_offsets(enhanced, eo);
    const size_t dpx = (size_t)sv_rgb_offsets(dst, dof);
    const size_t W = (size_t)enhanced->width;
    /* The result depends only on the kept and the enhanced byte: a table of
     * 256 x 256 entries, [kept][enhanced], computed once. */
    unsigned char *table = malloc(256 * 256);
    /* Allocation failure returns 1 before any pixel is written. */
    if (table == NULL)
        return 1;
    const double amount = params->amount;
    for (int kv = 0; kv < 256; kv++)
        for (int ev = 0; ev < 256; ev++) {
            /* Only brightening counts: where the enhanced byte is not above the kept byte, the
               gain is 0. Example: kv 100, ev 180, amount 0.5 gives gain 80, scaled 40, result 140.
               With amount 2, kv 200 and ev 250 give 300, which clamps to 255. */
            const double gain = ev > kv ? (double)(ev - kv) : 0.0;
            const int64_t v = (int64_t)kv + sv_trunc_i32d(gain * amount);
            table[kv * 256 + ev] = v < 0 ? 0 : (v > 255 ? 255 : (unsigned char)v);
        }
    /* Cancellation is polled once per row and returns 2; rows already done stay written in dst. */
    for (int y = 0; y < enhanced->height; y++) {
        if (sv_cancelled(cancel)) {
            free(table);
            return 2;
        }
        const unsigned char *k = kept->data + (size_t)y * W * kpx;
        const unsigned char *e = enhanced->data + (size_t)y * W * epx;
        unsigned char *d = dst->data + (size_t)y * W * dpx;
        for (size_t x = 0; x < W; x++, k += kpx, e += epx, d += dpx) {
            /* All three table reads of a pixel finish before any write, so a dst sharing its
               buffer with kept or enhanced still reads that pixel's original bytes. */
            unsigned char out[3];
            for (int c = 0; c < 3; c++)
                out[c] = table[((size_t)k[ko[c]] << 8) + e[eo[c]]];
            for (int c = 0; c < 3; c++)
                d[dof[c]] = out[c];
        }
    }
    free(table);
    return 0;
}
