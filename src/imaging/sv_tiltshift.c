/*
 * sv_tiltshift.c - the tilt-shift filter (everything outside a focus ellipse
 * blurred, with a linear transition) and the focus mask it blends through.
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>

/* Returns NULL on allocation failure; both default points sit at 0.3 of the height. */
svTiltShiftParams *svTiltShiftParamsDefault(void)
{
    svTiltShiftParams *p = calloc(1, sizeof(svTiltShiftParams));
    if (p != NULL) {
        p->maxSize = 1024;
        p->blur = 0.2f;
        p->x1 = 0.0f;
        p->y1 = 0.3f;
        p->x2 = 1.0f;
        p->y2 = 0.3f;
    }
    return p;
}

void svTiltShiftParamsRelease(svTiltShiftParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

svFocusMaskParams *svFocusMaskParamsDefault(void)
{
    svFocusMaskParams *p = calloc(1, sizeof(svFocusMaskParams));
    if (p != NULL) {
        p->left = 0.0f;
        p->top = 0.1f;
        p->right = 1.0f;
        p->bottom = 0.9f;
    }
    return p;
}

void svFocusMaskParamsRelease(svFocusMaskParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

/* Halving rounded towards minus infinity. */
static int64_t floorHalf(int64_t v)
{
    /* C division truncates toward zero, so negative values are moved down by one first: -3 gives
       -2, and 5 gives 2. */
    return (v - (v < 0 ? 1 : 0)) / 2;
}

/* Fills the mask over the ellipse inscribed in the left/top/right/bottom box, given as fractions
   of the mask's size. Each pixel gets 255 times (1 - normalised distance from the centre), so the
   value falls linearly to 0 on the ellipse and stays 0 outside it. Returns 1 for bad input, else
   0. */
int svFocusMaskFill(const svFocusMaskParams *params, svImage *mask)
{
    if (params == NULL || !sv_is_u8_image(mask, 1) || svImageGetNChannel(mask) != 1 || !svTarnImageUsable(mask))
        return 1;
    const int W = mask->width, H = mask->height;
    const int64_t L = sv_trunc_i32f(params->left * (float)W);
    const int64_t T = sv_trunc_i32f(params->top * (float)H);
    const int64_t R = sv_trunc_i32f(params->right * (float)W);
    const int64_t B = sv_trunc_i32f(params->bottom * (float)H);
    /* For example, W = 100 with left 0 and right 1 gives L = 0, R = 100, cx = 50 and rx = 50. On
       the centre row, x = 75 then gives a = 0.5 and a mask value of 127. */
    const int64_t cx = floorHalf(L + R), cy = floorHalf(T + B);
    const float rx = (float)floorHalf(R - L), ry = (float)floorHalf(B - T);
    for (int y = 0; y < H; ++y) {
        const float b = (float)((int64_t)y - cy) / ry;
        const float bb = b * b;
        unsigned char *row = mask->data + (size_t)y * (size_t)W;
        for (int x = 0; x < W; ++x) {
            const float a = (float)((int64_t)x - cx) / rx;
            const float v = (1.0f - sqrtf(a * a + bb)) * 255.0f;
            /* Negative values (outside the ellipse) are written as 0 rather than passed to the
               byte clamp. */
            row[x] = v >= 0.0f ? svTarnClampToByte(v) : 0;
        }
    }
    return 0;
}

static float clampPoint(float v)
{
    return fminf(fmaxf(v, 0.01f), 0.99f);
}

static int wholeRegion(const svImage *image)
{
    return image->roiX == 0 && image->roiY == 0 && image->roiWidth == image->width &&
           image->roiHeight == image->height;
}

static int scaledSide(int side, float scale)
{
    int n = sv_trunc_i32f((float)side * scale);
    return n < 1 ? 1 : n;
}

int svTiltShiftFilter(const svTiltShiftParams *params, const svImage *src, svImage *dst)
{
    if (params == NULL || !sv_is_u8_image(src, 1) || !sv_is_u8_image(dst, 1) || !svTarnImageUsable(src) ||
        !svTarnImageUsable(dst))
        return 1;
    /* The blend walks whole images: both regions must be the whole image. */
    if (src->width < 1 || src->height < 1 || !sv_same_size(src, dst) || svImageHaveUncompatibleEncodings(src, dst) ||
        !wholeRegion(src) || !wholeRegion(dst))
        return 1;
    const float x1 = clampPoint(params->x1), y1 = clampPoint(params->y1);
    const float x2 = clampPoint(params->x2), y2 = clampPoint(params->y2);

    const int longest = src->width > src->height ? src->width : src->height;
    const float scale = (float)params->maxSize / (float)longest;
    const int smallW = scaledSide(src->width, scale), smallH = scaledSide(src->height, scale);

    /* At maxSize 1024 and blur 0.2 the radius is 10. It is raised to at least 1, then capped at
       the working image's shorter side minus 1. */
    int n = sv_trunc_i32f((float)params->maxSize / 20.0f * params->blur);
    if (n == 0)
        n = 1;
    /* The blur radius stays below the working image's extent. */
    int limit = (smallW < smallH ? smallW : smallH) - 1;
    if (limit < 1)
        limit = 1;
    if (n > limit)
        n = limit;
    svSepKernel *kernel = svSepKernelGaussian(n);
    if (kernel == NULL)
        return 1;

    svImage *mask = svImageCreate(src->width, src->height, SV_ENC_GRAY);
    /* small has the working size from maxSize, so it is larger than the source when the longest
       side is under maxSize. */
    svImage *small = svImageCreate(smallW, smallH, src->encoding);
    svImage *big = svImageCreateAs(src);
    int result = 1;
    if (mask != NULL && small != NULL && big != NULL) {
        const float cx = (x1 + x2) / 2.0f, cy = (y1 + y2) / 2.0f;
        /* The focus box reaches 1.5 times the spread of the points on each side of their midpoint.
           Points (0.4, 0.4) and (0.6, 0.6) give the box 0.2 .. 0.8 on both axes. */
        const float hw = 1.5f * fabsf(x1 - x2), hh = 1.5f * fabsf(y1 - y2);
        svFocusMaskParams focus = {cx - hw, cy - hh, cx + hw, cy + hh};
        result = svFocusMaskFill(&focus, mask);
        /* Steps run in order: the mask at full size, the source shrunk to the working size,
           blurred there in place, then enlarged into big. Finally big and the source are blended
           into dst through the mask. */
        if (result == 0)
            result = svResize(src, small, 0);
        if (result == 0)
            result = svSeparableConvolutionFilter(small, small, kernel);
        svSepKernelRelease(&kernel);
        if (result == 0)
            result = svResize(small, big, 0);
        if (result == 0)
            result = svAddWeigthedM(big, src, dst, mask);
    }
    svSepKernelRelease(&kernel);
    svImageRelease(&mask);
    svImageRelease(&small);
    svImageRelease(&big);
    return result;
}
