/*
 * sv_tarn_internal.h - helpers shared by the tarnfx-only modules of the image
 * library, on top of the library-wide helpers of sv_internal.h.  Nothing here
 * is exported.
 */
#ifndef SV_TARN_INTERNAL_H
#define SV_TARN_INTERNAL_H

#include "sv_internal.h"

#include <limits.h>
#include <math.h>
#include <stddef.h>
#include <stdint.h>

#define SV_TARN_HIDDEN __attribute__((visibility("hidden")))

/* A float result stored as a byte: above 255 gives 255, below 0 (or a value
 * that does not fit, NaN included) gives 0, otherwise truncated toward zero.
 * The clamp comes first, so a huge value gives 255. */
static inline unsigned char svTarnClampToByte(float v)
{
    if (v > 255.0f)
        return 255;
    int32_t i = sv_trunc_i32f(v);
    return (unsigned char)(i < 0 ? 0 : i);
}

/* n rounded up to a multiple of 8 (planes inside one scratch block keep the
 * blocks that follow them aligned); 0 and *ok cleared on overflow. */
static inline size_t svTarnAlign8(size_t n, int *ok)
{
    if (n > SIZE_MAX - 7) {
        *ok = 0;
        return 0;
    }
    *ok = 1;
    return (n + 7) & ~(size_t)7;
}

/* 1 when the record is usable as a whole packed image: valid encoding and
 * depth, non-negative size without overflow, pixels present when there are
 * any. */
SV_TARN_HIDDEN int svTarnImageUsable(const svImage *image);

/* svTarnImageUsable and a region of interest inside the image. */
SV_TARN_HIDDEN int svTarnRoiInside(const svImage *image);

/* Whole-image channel copies (regions play no part): the element of channel
 * `channel` of every pixel into a packed one-channel plane, and back. */
SV_TARN_HIDDEN void svTarnPlaneFromChannel(const svImage *src, int channel, unsigned char *plane);
SV_TARN_HIDDEN void svTarnPlaneToChannel(const unsigned char *plane, svImage *dst, int channel);

/* Separable kernels: the normalised copy made for filtering (NULL when an
 * axis sums to 0 or to a value that is not finite) and the symmetry test. */
SV_TARN_HIDDEN svSepKernel *svSepKernelGetNormalizedKernel(const svSepKernel *kernel);
SV_TARN_HIDDEN int svSepKernelAxisSymmetric(const float *taps, int radius);

#endif /* SV_TARN_INTERNAL_H */
