/*
 * sv_tarn.c - the three plain entry points of tarnfx, on caller buffers of
 * height rows of exactly width x 3 bytes (dst may be src).
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>

/* Wraps the two caller buffers in 8-bit headers of encoding 1; 0, or 1 for a
 * bad size, a missing buffer or a header that cannot be made. */
static int wrapBuffers(int width, int height, const unsigned char *src, unsigned char *dst, svImage **srcImage,
                       svImage **dstImage)
{
    /* Returns 1 for a non-positive size, a NULL buffer, a size whose byte count does not fit, or a
       header that cannot be made. Both outputs are already NULL on the early return. */
    size_t bytes;
    *srcImage = NULL;
    *dstImage = NULL;
    if (width < 1 || height < 1 || src == NULL || dst == NULL || sv_buffer_bytes(width, height, 3, 1, &bytes) != 0)
        return 1;
    *srcImage = svImageCreateHeader(width, height, SV_ENC_BGR);
    *dstImage = svImageCreateHeader(width, height, SV_ENC_BGR);
    if (*srcImage == NULL || *dstImage == NULL) {
        svImageReleaseHeader(srcImage);
        svImageReleaseHeader(dstImage);
        return 1;
    }
    (*srcImage)->data = (unsigned char *)src;
    (*dstImage)->data = dst;
    return 0;
}

int svTarnSimplify(int width, int height, const unsigned char *src, unsigned char *dst, int iterations,
                   float rangeFactor, float saturation)
{
    svImage *in, *out;
    if (wrapBuffers(width, height, src, dst, &in, &out) != 0)
        return 1;
    /* The working size is fixed at 1024 on the longest side, and no cancel flag is passed. */
    svSimplifyParams simplify = {1024, iterations, rangeFactor};
    int result = svSimplify(in, out, &simplify, NULL);
    if (result == 0 && saturation > 0.0f) {
        /* A positive saturation s becomes factor 2 s + 1 (0.5 gives 2.0), applied in place on the
           simplified result. Zero or negative skips the step. */
        svSaturateParams saturate = {2.0f * saturation + 1.0f};
        result = svSaturateFilter(&saturate, out, out, NULL);
    }
    svImageReleaseHeader(&in);
    svImageReleaseHeader(&out);
    return result;
}

int svTarnEnhance(int width, int height, const unsigned char *src, unsigned char *dst, float transferA)
{
    svImage *in, *out;
    if (wrapBuffers(width, height, src, dst, &in, &out) != 0)
        return 1;
    int result = 1;
    svEnhanceParams *params = svEnhanceParamsDefault();
    if (params != NULL) {
        params->transferA = transferA;
        result = svEnhanceFilter(params, in, NULL, out, NULL);
    }
    /* Release runs even when allocation failed, which its own NULL check allows. */
    svEnhanceParamsRelease(&params);
    svImageReleaseHeader(&in);
    svImageReleaseHeader(&out);
    return result;
}

static float clampPoint(float v)
{
    return fminf(fmaxf(v, 0.01f), 0.99f);
}

int svTarnTiltShift(int width, int height, const unsigned char *src, unsigned char *dst, float blur, float distortion,
                    float x1, float y1, float x2, float y2)
{
    svImage *in, *out;
    if (wrapBuffers(width, height, src, dst, &in, &out) != 0)
        return 1;
    x1 = clampPoint(x1);
    y1 = clampPoint(y1);
    x2 = clampPoint(x2);
    y2 = clampPoint(y2);
    int result = 0;
    const svImage *current = in;
    /* 51.2 is 1024 / 20, the radius scale svTiltShiftFilter uses at maxSize 1024. The blur
       therefore runs only when that radius truncates to at least 1, i.e. for a blur of about 0.02
       or more. */
    if (sv_trunc_i32f(51.2f * blur) > 0) {
        svTiltShiftParams tilt = {1024, blur, x1, y1, x2, y2};
        result = svTiltShiftFilter(&tilt, in, out);
        current = out;
    }
    if (result == 0) {
        if (distortion != 0.0f) {
            /* The distortion is centred midway between the two clamped focus points. */
            svLensDistortionParams lens = {distortion, (x1 + x2) / 2.0f, (y1 + y2) / 2.0f, 1};
            result = svLensDistortionFilter(&lens, current, out, NULL);
        } else if (current != out) {
            result = svCopy(current, out);
        }
    }
    svImageReleaseHeader(&in);
    svImageReleaseHeader(&out);
    return result;
}
