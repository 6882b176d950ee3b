/*
 * sv_sepkernel.c - separable kernel records, Gaussian builders and the edge
 * padding rules.
 */
#include "sv_tarn_internal.h"

#include <float.h>
#include <stdlib.h>
#include <string.h>

/* Largest radius whose tap count 2 r + 1 is still an int. */
#define SV_SEPKERNEL_MAX_RADIUS ((INT_MAX - 1) / 2)

/* Returns a zeroed padding record, so its three table pointers start null and
   svSepKernelInnerRelease can free them before any are filled. */
svSepKernelPadding *svSepKernelInnerCreate(void)
{
    return calloc(1, sizeof(svSepKernelPadding));
}

void svSepKernelInnerRelease(svSepKernelPadding **padding)
{
    /* A null handle or a handle to null is a no-op, and on return *padding is null, so a second
       release does nothing. */
    if (padding == NULL || *padding == NULL)
        return;
    free((*padding)->tableX);
    free((*padding)->tableY);
    free((*padding)->tableZ);
    free(*padding);
    *padding = NULL;
}

void svSepKernelRelease(svSepKernel **kernel)
{
    if (kernel == NULL || *kernel == NULL)
        return;
    free((*kernel)->tapsX);
    free((*kernel)->tapsY);
    free((*kernel)->tapsZ);
    svSepKernelInnerRelease(&(*kernel)->padding);
    free(*kernel);
    *kernel = NULL;
}

svSepKernel *svSepKernelCreate3D(int radiusX, int radiusY, int radiusZ, int normalizeMode, int padMode)
{
    /* Radii run from 1 to SV_SEPKERNEL_MAX_RADIUS so each axis's 2 r + 1 tap count fits an int,
       and only modes 0 and 1 are accepted. */
    if (radiusX < 1 || radiusY < 1 || radiusZ < 1)
        return NULL;
    if (radiusX > SV_SEPKERNEL_MAX_RADIUS || radiusY > SV_SEPKERNEL_MAX_RADIUS || radiusZ > SV_SEPKERNEL_MAX_RADIUS)
        return NULL;
    if ((normalizeMode != 0 && normalizeMode != 1) || (padMode != 0 && padMode != 1))
        return NULL;
    svSepKernel *k = calloc(1, sizeof(svSepKernel));
    if (k == NULL)
        return NULL;
    k->radiusX = radiusX;
    k->radiusY = radiusY;
    k->radiusZ = radiusZ;
    k->normalizeMode = normalizeMode;
    k->padMode = padMode;
    k->normalized = 0;
    /* Taps start at zero. Radius 2 gives 5 floats with the centre at index 2. */
    k->tapsX = calloc((size_t)2 * (size_t)radiusX + 1, sizeof(float));
    k->tapsY = calloc((size_t)2 * (size_t)radiusY + 1, sizeof(float));
    k->tapsZ = calloc((size_t)2 * (size_t)radiusZ + 1, sizeof(float));
    k->padding = svSepKernelInnerCreate();
    /* Any failed allocation releases the partial kernel, which nulls k, so the caller gets NULL
       rather than a half-built record. */
    if (k->tapsX == NULL || k->tapsY == NULL || k->tapsZ == NULL || k->padding == NULL)
        svSepKernelRelease(&k);
    return k;
}

svSepKernel *svSepKernelCreate(int radiusX, int radiusY, int normalizeMode, int padMode)
{
    /* Makes a planar kernel: the Z axis gets radius 1 with taps {0, 1, 0}, an identity that passes
       samples through unchanged. */
    svSepKernel *k = svSepKernelCreate3D(radiusX, radiusY, 1, normalizeMode, padMode);
    if (k != NULL) {
        k->tapsZ[0] = 0.0f;
        k->tapsZ[1] = 1.0f;
        k->tapsZ[2] = 0.0f;
    }
    return k;
}

svSepKernel *svSepKernelCopy(const svSepKernel *kernel)
{
    if (kernel == NULL)
        return NULL;
    svSepKernel *k =
        svSepKernelCreate3D(kernel->radiusX, kernel->radiusY, kernel->radiusZ, kernel->normalizeMode, kernel->padMode);
    if (k == NULL)
        return NULL;
    /* The normalized flag travels with the taps, so the convolution does not normalize a copy of a
       prenormalized kernel again. */
    k->normalized = kernel->normalized;
    memcpy(k->tapsX, kernel->tapsX, ((size_t)2 * (size_t)kernel->radiusX + 1) * sizeof(float));
    memcpy(k->tapsY, kernel->tapsY, ((size_t)2 * (size_t)kernel->radiusY + 1) * sizeof(float));
    memcpy(k->tapsZ, kernel->tapsZ, ((size_t)2 * (size_t)kernel->radiusZ + 1) * sizeof(float));
    return k;
}

double getSigmaFromSize(int size)
{
    /* Integer division floors odd sizes: size 5 gives (2 - 1) * 0.3 + 0.8 = 1.1, and size 3 gives
       0.8. */
    return (double)(size / 2 - 1) * 0.3 + 0.8;
}

static int sizeFromSigma(double sigma)
{
    /* The half-width is 4 sigma rounded by adding 0.5 and truncating: sigma 1.1 gives 4.9, so half
       is 4 and size is 9. A negative half yields the minimum size 3, and one past the radius cap
       yields INT_MAX. */
    int half = sv_trunc_i32d(4.0 * sigma + 0.5);
    if (half < 0 || half > SV_SEPKERNEL_MAX_RADIUS)
        return half < 0 ? 3 : INT_MAX;
    int size = 2 * half + 1;
    return size < 3 ? 3 : size;
}

int getSizeFromSigma(double sigma)
{
    return sizeFromSigma(sigma);
}

void initArr(float *taps, int count, double sigma)
{
    if (taps == NULL)
        return;
    if (count < 1)
        count = sizeFromSigma(sigma);
    /* A sigma of zero or less is derived from the count with the getSigmaFromSize formula, so
       count 3 gives 0.8. */
    double s = sigma > 0.0 ? sigma : (double)(count / 2 - 1) * 0.3 + 0.8;
    int half = count / 2;
    double sum = 0.0;
    for (int i = 0; i <= half; ++i) {
        /* Only the centre and right half are evaluated, with taps[half + i] = exp(-i^2 / (2 s^2)). */
        double e = -0.5 / (s * s) * (double)i * (double)i;
        taps[half + i] = (float)exp(e);
        sum += (double)(2.0f * taps[half + i]);
    }
    /* The loop counted every tap twice, including the centre, which is exp(0) = 1, so subtracting
       1 leaves the sum of all taps. For halves 1, a, b the total is 1 + 2a + 2b. */
    double total = -1.0 + sum;
    double inv = 1.0 / total;
    for (int i = 0; i <= half; ++i) {
        float t = (float)((double)taps[half + i] * inv);
        taps[half + i] = t;
        /* Writing each normalized value to both mirror positions makes the axis exactly symmetric
           for svSepKernelAxisSymmetric. */
        taps[half - i] = t;
    }
}

static void copyTapsToYZ(svSepKernel *k)
{
    /* Copies the byte count of the X axis, so it relies on Y and Z having the same radius, as both
       Gaussian builders create them. */
    size_t n = ((size_t)2 * (size_t)k->radiusX + 1) * sizeof(float);
    memcpy(k->tapsY, k->tapsX, n);
    memcpy(k->tapsZ, k->tapsX, n);
}

svSepKernel *svSepKernelGaussian(int radius)
{
    svSepKernel *k = svSepKernelCreate3D(radius, radius, radius, 1, 0);
    if (k == NULL)
        return NULL;
    /* Sigma matches getSigmaFromSize for size 2 radius + 1, so radius 2 gives 1.1. The taps come
       out normalized, so the flag is set. */
    initArr(k->tapsX, 2 * radius + 1, (double)(radius - 1) * 0.3 + 0.8);
    copyTapsToYZ(k);
    k->normalized = 1;
    return k;
}

int svSepKernelGaussianGetApertureFromSigma(double sigma)
{
    /* Uses the same rounding as the size helper but returns a radius of at least 1: sigma 0.1
       gives 0.9, which truncates to 0 and is raised to 1. */
    int radius = sv_trunc_i32d(4.0 * sigma + 0.5);
    return radius < 1 ? 1 : radius;
}

svSepKernel *svSepKernelGaussianFromSigma(int maxRadius, double sigma)
{
    int radius = svSepKernelGaussianGetApertureFromSigma(sigma);
    /* A negative maxRadius leaves the radius uncapped; otherwise the radius is clamped down to
       maxRadius. */
    if (maxRadius >= 0 && radius >= maxRadius)
        radius = maxRadius;
    svSepKernel *k = svSepKernelCreate3D(radius, radius, radius, 1, 0);
    if (k == NULL)
        return NULL;
    initArr(k->tapsX, 2 * radius + 1, sigma);
    copyTapsToYZ(k);
    k->normalized = 1;
    return k;
}

int svSepKernelPadReflectFunc(int i, int lo, int hi)
{
    /* Mirrors without repeating the edge sample: with lo 0, index -2 maps to 2; with hi 9, index
       10 maps to 8. It folds only once. */
    if (i < lo)
        return 2 * lo - i;
    if (i > hi)
        return 2 * hi - i;
    return i;
}

int svSepKernelPadExpandFunc(int i, int lo, int hi)
{
    /* Clamps to the nearest edge, which repeats the border sample. */
    if (i < lo)
        return lo;
    if (i > hi)
        return hi;
    return i;
}

svSepKernelPadFunc svSepKernelGetIdxPadFunc(const svSepKernel *kernel)
{
    if (kernel == NULL)
        return NULL;
    if (kernel->padMode == 0)
        return svSepKernelPadExpandFunc;
    if (kernel->padMode == 1)
        return svSepKernelPadReflectFunc;
    /* Any other padMode yields NULL, and the convolution rejects a NULL rule. */
    return NULL;
}

static int axisSum(const float *taps, int radius, float *sum)
{
    float s = 0.0f;
    for (int k = 0; k <= 2 * radius; ++k)
        s += taps[k];
    *sum = s;
    /* A sum is usable only when it is nonzero and below FLT_MAX. Infinite and NaN sums fail, but a
       negative sum passes. */
    return s < FLT_MAX && s != 0.0f;
}

svSepKernel *svSepKernelGetNormalizedKernel(const svSepKernel *kernel)
{
    float sx, sy, sz;
    int okX = axisSum(kernel->tapsX, kernel->radiusX, &sx);
    int okY = axisSum(kernel->tapsY, kernel->radiusY, &sy);
    int okZ = axisSum(kernel->tapsZ, kernel->radiusZ, &sz);
    if (!okX || !okY || !okZ)
        return NULL;
    /* The result has normalizeMode 0, so it is not renormalized. Each axis is divided by its own
       sum, so taps 1, 2, 1 become 0.25, 0.5, 0.25. */
    svSepKernel *k = svSepKernelCreate3D(kernel->radiusX, kernel->radiusY, kernel->radiusZ, 0, kernel->padMode);
    if (k == NULL)
        return NULL;
    for (int i = 0; i <= 2 * kernel->radiusX; ++i)
        k->tapsX[i] = kernel->tapsX[i] / sx;
    for (int i = 0; i <= 2 * kernel->radiusY; ++i)
        k->tapsY[i] = kernel->tapsY[i] / sy;
    for (int i = 0; i <= 2 * kernel->radiusZ; ++i)
        k->tapsZ[i] = kernel->tapsZ[i] / sz;
    return k;
}

int svSepKernelAxisSymmetric(const float *taps, int radius)
{
    for (int k = 0; k < radius; ++k) {
        /* Requires exact float equality with the mirror tap. A NaN tap never matches, so its axis
           counts as asymmetric and the convolution uses the gather form. */
        if (!(taps[k] == taps[2 * radius - k]))
            return 0;
    }
    return 1;
}
