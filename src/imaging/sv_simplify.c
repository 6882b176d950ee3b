/*
 * sv_simplify.c - the simplify filter (repeated bilateral smoothing at a
 * bounded working size, then a high boost) and the saturation filter that
 * pushes the smallest channel of each pixel away from the largest.
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>

/* Allocates zeroed parameters and sets the defaults; returns NULL when the allocation fails. */
svSimplifyParams *svSimplifyParamsDefault(void)
{
    svSimplifyParams *p = calloc(1, sizeof(svSimplifyParams));
    if (p != NULL) {
        p->maxSize = 1024;
        p->iterations = 8;
        p->rangeFactor = 1.25f;
    }
    return p;
}

/* Frees the parameters and clears the caller's pointer, so a second release does nothing; a NULL
   or already cleared pointer is ignored. */
void svSimplifyParamsRelease(svSimplifyParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

/* The default factor 1 leaves every pixel as it is (see svSaturateFilter). */
svSaturateParams *svSaturateParamsDefault(void)
{
    svSaturateParams *p = calloc(1, sizeof(svSaturateParams));
    if (p != NULL)
        p->factor = 1.0f;
    return p;
}

void svSaturateParamsRelease(svSaturateParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

/* Working size of one side: truncated, and at least one pixel. */
static int scaledSide(int side, float scale)
{
    int n = sv_trunc_i32f((float)side * scale);
    return n < 1 ? 1 : n;
}

/* Returns 0 on success. It returns 1 for bad input, a failed allocation, a cancel or a failed
   filter step. A failing first resize returns that resize's own code. */
int svSimplify(const svImage *src, svImage *dst, const svSimplifyParams *params, int *cancel)
{
    if (params == NULL || !sv_is_u8_image(src, 1) || !sv_is_u8_image(dst, 1) || !svTarnImageUsable(src) ||
        !svTarnImageUsable(dst))
        return 1;
    if (src->width < 1 || src->height < 1 || src->width != dst->width || src->height != dst->height ||
        svImageHaveUncompatibleEncodings(src, dst))
        return 1;
    /* Zero or negative iterations skip both the smoothing and the high boost, so the result is a
       plain copy. */
    if (params->iterations <= 0)
        return svCopy(src, dst) == 0 ? 0 : 1;
    /* The bilateral filter weighs one or three samples per pixel. */
    const int channels = svImageGetNChannel(src);
    if ((channels != 1 && channels != 3) || src->encoding != dst->encoding)
        return 1;

    const int longest = src->width > src->height ? src->width : src->height;
    const float scale = (float)params->maxSize / (float)longest;
    /* shrink is set when the longest side is at least maxSize. For example, 2048 x 1536 with
       maxSize 1024 gives scale 0.5 and a 1024 x 768 working pair. An 800 x 600 image (scale 1.28)
       is filtered at full size, straight from src into dst. */
    const int shrink = scale <= 1.0f;
    svImage *work = NULL, *out = NULL;
    const svImage *in;
    if (shrink) {
        work = svImageCreate(scaledSide(src->width, scale), scaledSide(src->height, scale), src->encoding);
        out = work != NULL ? svImageCreateAs(work) : NULL;
        if (work == NULL || out == NULL) {
            svImageRelease(&work);
            svImageRelease(&out);
            return 1;
        }
        /* src is brought down to the working size before filtering; the smoothed result is brought
           back to full size into dst afterwards. */
        int rc = svResize(src, work, 0);
        if (rc != 0) {
            svImageRelease(&work);
            svImageRelease(&out);
            return rc;
        }
        in = work;
    } else {
        in = src;
        out = dst;
    }

    int failed = 0;
    svBilateralParams *bp = svBilateralParamsDefault();
    if (bp == NULL) {
        failed = 1;
    } else {
        /* The sigmas follow the working size; a quotient of 0 (a working
         * image smaller than the divisor) counts as 1. */
        const int s = out->width + out->height;
        /* For a 1024 x 768 working image s is 1792, so rangeSteps is 28 and spatial is 7. With the
           default rangeFactor 1.25, sigmaRange is 35. */
        const int rangeSteps = s / 64 > 0 ? s / 64 : 1;
        const int spatial = s / 256 > 0 ? s / 256 : 1;
        bp->sigmaRange = (double)(params->rangeFactor * (float)rangeSteps);
        bp->sigmaSpatial = (double)spatial;
        for (int i = 0; i < params->iterations; ++i) {
            /* The first pass reads in and writes out; later passes filter out onto itself, so each
               iteration smooths the previous result. A cancel is checked before each pass and
               counts as a failure, returning 1. */
            if (sv_cancelled(cancel) || svBilateralFilter(bp, i == 0 ? in : out, out) != 0) {
                failed = 1;
                break;
            }
        }
        svBilateralParamsRelease(&bp);
    }
    if (shrink) {
        /* The working images are released whether or not a step failed; the upscale is skipped
           after a failure. */
        if (!failed && svResize(out, dst, 0) != 0)
            failed = 1;
        svImageRelease(&work);
        svImageRelease(&out);
    }
    if (failed)
        return 1;
    /* The high boost runs at full size on dst in place, after the smoothing and any upscale. */
    svHighBoostParams boost = {1, 3, 3, 0.9f, 2.0f};
    return svHighBoostFilter(&boost, dst, dst, NULL);
}

/* Channel indexes (0, 1, 2 for channels 1, 2, 3) of the largest, middle
 * and smallest of a, b, c, with the ties of the filter's definition. */
static void orderChannels(int a, int b, int c, int *largest, int *middle, int *smallest)
{
    /* Ties are settled by position. For example, (10, 10, 5) and (7, 7, 7) both give largest 1,
       middle 0, smallest 2. The caller leaves the second unchanged because its largest equals its
       smallest. */
    if (a > b) {
        if (b > c) {
            *largest = 0, *middle = 1, *smallest = 2;
        } else {
            *smallest = 1;
            if (c > a)
                *largest = 2, *middle = 0;
            else
                *largest = 0, *middle = 2;
        }
    } else {
        if (c > b) {
            *largest = 2, *middle = 1, *smallest = 0;
        } else {
            *largest = 1;
            if (c > a)
                *middle = 2, *smallest = 0;
            else
                *middle = 0, *smallest = 2;
        }
    }
}

int svSaturateFilter(const svSaturateParams *params, const svImage *src, svImage *dst, int *cancel)
{
    if (params == NULL || !sv_is_u8_image(src, 3) || !sv_is_u8_image(dst, 3) || !svTarnImageUsable(src) ||
        !svTarnImageUsable(dst) || !sv_same_size(src, dst))
        return 1;
    int so[3], dof[3];
    const int sn = sv_rgb_offsets(src, so);
    const int dn = sv_rgb_offsets(dst, dof);
    const float f = params->factor;
    for (int y = 0; y < src->height; ++y) {
        /* A cancel, checked once per row, returns 2 with the earlier rows already written. */
        if (sv_cancelled(cancel))
            return 2;
        const unsigned char *sp = src->data + (size_t)y * (size_t)src->width * (size_t)sn;
        unsigned char *dp = dst->data + (size_t)y * (size_t)dst->width * (size_t)dn;
        for (int x = 0; x < src->width; ++x, sp += sn, dp += dn) {
            int v[3] = {sp[so[0]], sp[so[1]], sp[so[2]]};
            int li, mi, si;
            orderChannels(v[0], v[1], v[2], &li, &mi, &si);
            int out[3] = {v[0], v[1], v[2]};
            /* A grey pixel (largest equal to smallest) is copied unchanged. Otherwise M > m >= 0,
               so M is positive and 1 - m / M is not zero. */
            if (v[li] != v[si]) {
                const float M = (float)v[li], D = (float)v[mi], m = (float)v[si];
                /* lowest moves the smallest channel away from the largest by f: f = 1 keeps m, and
                   f > 1 pushes it down. For example, (200, 100, 50) with f = 3 gives 150 - 400 =
                   -250, which becomes 0. */
                const float lowest = f * m + (1.0f - f) * M;
                int newSmallest;
                /* The explicit limits catch values outside the byte range before the clamp helper
                   truncates the rest. */
                if (lowest < 0.0f)
                    newSmallest = 0;
                else if (lowest >= 256.0f)
                    newSmallest = 255;
                else
                    newSmallest = svTarnClampToByte(lowest);
                const float ns = (float)newSmallest;
                /* The middle channel keeps its relative place between smallest and largest. For
                   example, (100 - 50) * (1 - 0/200) / (1 - 50/200) + 0 = 66.7, stored as 66, so
                   (200, 100, 50) becomes (200, 66, 0). With f = 1, mid reduces to D. */
                const float mid = (D - m) * (1.0f - ns / M) / (1.0f - m / M) + ns;
                out[si] = newSmallest;
                out[mi] = svTarnClampToByte(mid);
                out[li] = v[li];
            }
            dp[dof[0]] = (unsigned char)out[0];
            dp[dof[1]] = (unsigned char)out[1];
            dp[dof[2]] = (unsigned char)out[2];
        }
    }
    return 0;
}
