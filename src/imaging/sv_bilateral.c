/*
 * sv_bilateral.c - edge-keeping smoothing of 8-bit images and volumes.  Each
 * sample becomes the mean of its window weighted by a spatial Gaussian and
 * by a Gaussian of its difference from the centre.
 *
 * The range weight of a colour difference (i, j, k) is exp((i^2 + j^2 + k^2)
 * x m): it depends on the integer i^2 + j^2 + k^2 only, so the cache keeps
 * one float per possible sum (195,076 of them) instead of a 256^3 table; the
 * weights are the same numbers.
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>
#include <string.h>

/* Sigmas whose magnitude is below this (zero included) or that are NaN
 * would make the weights undefined; they filter as this value, which keeps
 * only the centre (spatial) or equal values (range). */
#define SV_BILATERAL_MIN_SIGMA 1e-6f
/* Spatial tables are indexed by offset plus this value, so the centre sample (offset 0) reads
   index 10, and refreshCache fills index i with the weight of offset i - 10. */
#define SV_BILATERAL_CENTRE 10

/* Gives the float that the caches are built for and compared with. NaN fails the comparison and,
   like any magnitude below the minimum, becomes 1e-6. A negative sigma keeps its sign, which the
   squares in the weights cancel. */
static float effectiveSigma(double sigma)
{
    float s = (float)sigma;
    if (!(fabsf(s) >= SV_BILATERAL_MIN_SIGMA))
        s = SV_BILATERAL_MIN_SIGMA;
    return s;
}

/* One-dimensional Gaussian exp(-x^2 / (2 s^2)). The 2-D and 3-D kernels are products of these, so
   offset 0 always weighs exactly 1. With s = 10 and x = 10 the weight is exp(-0.5), about 0.607. */
static float spatialWeight(int x, float s)
{
    float num = -(float)(x * x);
    float den = 2.0f * (s * s);
    return (float)exp((double)(num / den));
}

/* Multiplier of a squared colour difference. Dividing by 65025 = 255^2 measures sigma against the
   full 0..255 range. With sigma 1 and a difference of 255 the weight is exp(-65025 / (2 x 65025))
   = exp(-0.5). */
static float rangeFactor(float s)
{
    return -1.0f / (2.0f * (s * s)) / 65025.0f;
}

/* Rebuilds each table only when its effective sigma differs from the one it was built for, so
   repeated calls with unchanged parameters make no exp calls. */
static void refreshCache(svBilateralCache *cache, double sigmaSpatial, double sigmaRange)
{
    float sr = effectiveSigma(sigmaRange);
    if (sr != cache->cachedSigmaRange) {
        cache->cachedSigmaRange = sr;
        float m = rangeFactor(sr);
        /* Entry q holds the weight of a squared distance q between the centre and a sample, summed
           over the compared channels; range[0] is 1. */
        for (int q = 0; q < SV_BILATERAL_RANGE_ENTRIES; ++q)
            cache->range[q] = (float)exp((double)((float)q * m));
    }
    float ss = effectiveSigma(sigmaSpatial);
    if (ss != cache->cachedSigmaSpatial) {
        cache->cachedSigmaSpatial = ss;
        float g[SV_BILATERAL_KERNEL_SIDE];
        for (int i = 0; i < SV_BILATERAL_KERNEL_SIDE; ++i)
            g[i] = spatialWeight(i - SV_BILATERAL_CENTRE, ss);
        /* The 2-D kernel is the outer product of g with itself, so spatial[a][b] is the weight of
           offset (a - 10, b - 10). */
        for (int a = 0; a < SV_BILATERAL_KERNEL_SIDE; ++a)
            for (int b = 0; b < SV_BILATERAL_KERNEL_SIDE; ++b)
                cache->spatial[a][b] = g[a] * g[b];
    }
}

/* Same scheme for volumes, but here the range table is indexed by the absolute difference d
   (0..255) and holds exp(d^2 m), so one channel needs only 256 entries. */
static void refreshCache3D(svBilateralCache3D *cache, double sigmaSpatial, double sigmaRange)
{
    float sr = effectiveSigma(sigmaRange);
    if (sr != cache->cachedSigmaRange) {
        cache->cachedSigmaRange = sr;
        float m = rangeFactor(sr);
        for (int d = 0; d < 256; ++d)
            cache->range[d] = (float)exp((double)((float)(d * d) * m));
    }
    float ss = effectiveSigma(sigmaSpatial);
    if (ss != cache->cachedSigmaSpatial) {
        cache->cachedSigmaSpatial = ss;
        float g[SV_BILATERAL_KERNEL_SIDE];
        for (int i = 0; i < SV_BILATERAL_KERNEL_SIDE; ++i)
            g[i] = spatialWeight(i - SV_BILATERAL_CENTRE, ss);
        /* spatial[a][b][c] is the weight of offset (a - 10, b - 10, c - 10), the product of three
           one-dimensional weights. */
        for (int a = 0; a < SV_BILATERAL_KERNEL_SIDE; ++a)
            for (int b = 0; b < SV_BILATERAL_KERNEL_SIDE; ++b)
                for (int c = 0; c < SV_BILATERAL_KERNEL_SIDE; ++c)
                    cache->spatial[a][b][c] = g[a] * g[b] * g[c];
    }
}

svBilateralCache *svBilateralParamsInnerCreate(void)
{
    return calloc(1, sizeof(svBilateralCache));
}

svBilateralCache3D *svBilateralParams3DInnerCreate(void)
{
    return calloc(1, sizeof(svBilateralCache3D));
}

/* Frees the cache and nulls the caller's pointer, so a second release through the same pointer
   does nothing. */
void svBilateralParamsInnerRelease(svBilateralCache **cache)
{
    if (cache == NULL || *cache == NULL)
        return;
    free(*cache);
    *cache = NULL;
}

void svBilateralParams3DInnerRelease(svBilateralCache3D **cache)
{
    if (cache == NULL || *cache == NULL)
        return;
    free(*cache);
    *cache = NULL;
}

/* calloc leaves both cache pointers NULL. Each public constructor fills only the one it needs, so
   parameters made for images fail the volume filter with 1, and parameters made for volumes fail
   the image filters. */
static svBilateralParams *paramsWithDefaults(void)
{
    svBilateralParams *p = calloc(1, sizeof(svBilateralParams));
    if (p != NULL) {
        p->sigmaSpatial = 10.0;
        p->sigmaRange = 1.0;
        p->radius = 1;
    }
    return p;
}

svBilateralParams *svBilateralParamsDefault(void)
{
    svBilateralParams *p = paramsWithDefaults();
    if (p == NULL)
        return NULL;
    p->cache = svBilateralParamsInnerCreate();
    if (p->cache == NULL) {
        free(p);
        return NULL;
    }
    /* -1 differs from the effective sigmas of the defaults (10 and 1), so the refresh below builds
       both tables now rather than on the first filter call. */
    p->cache->cachedSigmaSpatial = -1.0f;
    p->cache->cachedSigmaRange = -1.0f;
    refreshCache(p->cache, p->sigmaSpatial, p->sigmaRange);
    return p;
}

svBilateralParams *svBilateralParamsDefault3D(void)
{
    svBilateralParams *p = paramsWithDefaults();
    if (p == NULL)
        return NULL;
    p->cache3D = svBilateralParams3DInnerCreate();
    if (p->cache3D == NULL) {
        free(p);
        return NULL;
    }
    p->cache3D->cachedSigmaSpatial = -1.0f;
    p->cache3D->cachedSigmaRange = -1.0f;
    refreshCache3D(p->cache3D, p->sigmaSpatial, p->sigmaRange);
    return p;
}

/* Releases whichever caches exist (the inner releases ignore NULL), then the parameter block, then
   nulls the caller's pointer. */
void svBilateralParamsRelease(svBilateralParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    svBilateralParamsInnerRelease(&(*params)->cache);
    svBilateralParams3DInnerRelease(&(*params)->cache3D);
    free(*params);
    *params = NULL;
}

/* Radius 0 leaves only the centre in the window. Its weight is 1, so the output equals the input. */
static int clampRadius(int radius)
{
    if (radius < 0)
        return 0;
    return radius > SV_BILATERAL_MAX_RADIUS ? SV_BILATERAL_MAX_RADIUS : radius;
}

/* Both images must be usable 8-bit images of equal width and height with exactly the requested
   channel count. Anything else makes the filters return 1 without writing. */
static int imagesFit(const svImage *src, const svImage *dst, int channels)
{
    return svTarnImageUsable(src) && svTarnImageUsable(dst) && src->depth == SV_DEPTH_8U &&
           dst->depth == SV_DEPTH_8U && src->width == dst->width && src->height == dst->height &&
           svImageGetNChannel(src) == channels && svImageGetNChannel(dst) == channels;
}

/* The filters read the source and write every destination sample as soon as
 * it is known, so with dst == src the pixels above and to the left already
 * hold their new values when a pixel is computed. */
int svBilateralFilterGold1C(svBilateralParams *params, const svImage *src, svImage *dst)
{
    if (params == NULL || params->cache == NULL || !imagesFit(src, dst, 1))
        return 1;
    const int r = clampRadius(params->radius);
    /* The tables are refreshed on every call, so sigmas changed in params between calls take
       effect here. */
    refreshCache(params->cache, params->sigmaSpatial, params->sigmaRange);
    const svBilateralCache *cache = params->cache;
    const int w = src->width, h = src->height;
    const unsigned char *s = src->data;
    unsigned char *d = dst->data;
    for (int y = 0; y < h; ++y) {
        /* The window is clipped at the borders rather than mirrored. With r = 2 and y = 0, y0 = 0
           and y1 = 2, so edge pixels average fewer samples. */
        int y0 = y - r < 0 ? -y : -r;
        int y1 = y + r > h - 1 ? h - 1 - y : r;
        for (int x = 0; x < w; ++x) {
            int x0 = x - r < 0 ? -x : -r;
            int x1 = x + r > w - 1 ? w - 1 - x : r;
            const int c = s[(size_t)y * (size_t)w + (size_t)x];
            float sum = 0.0f, total = 0.0f;
            for (int dy = y0; dy <= y1; ++dy) {
                const unsigned char *row = s + (size_t)(y + dy) * (size_t)w + (size_t)x;
                /* k points at the kernel entry for dx = 0 in row dy, so k[dx] also works for
                   negative dx. */
                const float *k = cache->spatial[dy + SV_BILATERAL_CENTRE] + SV_BILATERAL_CENTRE;
                for (int dx = x0; dx <= x1; ++dx) {
                    int v = row[dx];
                    int diff = v - c;
                    /* diff * diff is at most 65025, which lies within the range table. */
                    float wgt = k[dx] * cache->range[diff * diff];
                    sum += (float)v * wgt;
                    total += wgt;
                }
            }
            /* The centre sample always contributes weight 1 x range[0] = 1, so total is at least 1
               and the division is defined. */
            d[(size_t)y * (size_t)w + (size_t)x] = svTarnClampToByte(sum / total);
        }
    }
    return 0;
}

int svBilateralFilterGold3C(svBilateralParams *params, const svImage *src, svImage *dst)
{
    if (params == NULL || params->cache == NULL || !imagesFit(src, dst, 3))
        return 1;
    const int r = clampRadius(params->radius);
    refreshCache(params->cache, params->sigmaSpatial, params->sigmaRange);
    const svBilateralCache *cache = params->cache;
    const int w = src->width, h = src->height;
    const size_t stride = (size_t)w * 3;
    const unsigned char *s = src->data;
    unsigned char *d = dst->data;
    for (int y = 0; y < h; ++y) {
        int y0 = y - r < 0 ? -y : -r;
        int y1 = y + r > h - 1 ? h - 1 - y : r;
        for (int x = 0; x < w; ++x) {
            int x0 = x - r < 0 ? -x : -r;
            int x1 = x + r > w - 1 ? w - 1 - x : r;
            const unsigned char *centre = s + (size_t)y * stride + (size_t)x * 3;
            const int c0 = centre[0], c1 = centre[1], c2 = centre[2];
            float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, total = 0.0f;
            for (int dy = y0; dy <= y1; ++dy) {
                const unsigned char *row = s + (size_t)(y + dy) * stride + (size_t)x * 3;
                const float *k = cache->spatial[dy + SV_BILATERAL_CENTRE] + SV_BILATERAL_CENTRE;
                for (int dx = x0; dx <= x1; ++dx) {
                    const unsigned char *p = row + dx * 3;
                    int v0 = p[0], v1 = p[1], v2 = p[2];
                    int i = v0 - c0, j = v1 - c1, l = v2 - c2;
                    /* The sum of the three squared differences is at most 3 x 65025 = 195075, the
                       last index of the 195,076-entry table. One weight applies to all three
                       channels, so a colour edge is kept together. */
                    float wgt = k[dx] * cache->range[i * i + j * j + l * l];
                    s0 += (float)v0 * wgt;
                    s1 += (float)v1 * wgt;
                    s2 += (float)v2 * wgt;
                    total += wgt;
                }
            }
            unsigned char *out = d + (size_t)y * stride + (size_t)x * 3;
            out[0] = svTarnClampToByte(s0 / total);
            out[1] = svTarnClampToByte(s1 / total);
            out[2] = svTarnClampToByte(s2 / total);
        }
    }
    return 0;
}

int svBilateralFilter(svBilateralParams *params, const svImage *src, svImage *dst)
{
    /* Rejects null images and mismatched encodings before dispatching on the channel count. params
       is checked by the chosen filter. */
    if (src == NULL || dst == NULL || svImageHaveUncompatibleEncodings(src, dst) || src->encoding != dst->encoding)
        return 1;
    int channels = svImageGetNChannel(src);
    if (channels == 1)
        return svBilateralFilterGold1C(params, src, dst);
    if (channels == 3)
        return svBilateralFilterGold3C(params, src, dst);
    return 1; /* four channels: the filter weighs three samples per pixel */
}

int svBilateralFilter3D(svBilateralParams *params, const svVolume *src, svVolume *dst)
{
    if (params == NULL || params->cache3D == NULL || src == NULL || dst == NULL)
        return 1;
    if (src->depth != SV_DEPTH_8U || dst->depth != SV_DEPTH_8U || src->width != dst->width ||
        src->height != dst->height || src->slices != dst->slices || src->width < 0 || src->height < 0 ||
        src->slices < 0)
        return 1;
    size_t n;
    /* The voxel count is multiplied with overflow checks; a count that does not fit yields 1. */
    if (sv_mul_size((size_t)src->width, (size_t)src->height, &n) || sv_mul_size(n, (size_t)src->slices, &n))
        return 1;
    /* An empty volume succeeds before the data pointers are examined, so it may have no buffers. */
    if (n == 0)
        return 0;
    if (src->data == NULL || dst->data == NULL)
        return 1;
    const int r = clampRadius(params->radius);
    refreshCache3D(params->cache3D, params->sigmaSpatial, params->sigmaRange);
    const svBilateralCache3D *cache = params->cache3D;
    const int w = src->width, h = src->height, sl = src->slices;
    const size_t plane = (size_t)w * (size_t)h;
    const unsigned char *s = src->data;
    unsigned char *d = dst->data;
    for (int z = 0; z < sl; ++z) {
        int z0 = z - r < 0 ? -z : -r;
        int z1 = z + r > sl - 1 ? sl - 1 - z : r;
        for (int y = 0; y < h; ++y) {
            int y0 = y - r < 0 ? -y : -r;
            int y1 = y + r > h - 1 ? h - 1 - y : r;
            for (int x = 0; x < w; ++x) {
                int x0 = x - r < 0 ? -x : -r;
                int x1 = x + r > w - 1 ? w - 1 - x : r;
                size_t at = (size_t)z * plane + (size_t)y * (size_t)w + (size_t)x;
                const int c = s[at];
                float sum = 0.0f, total = 0.0f;
                for (int dz = z0; dz <= z1; ++dz) {
                    for (int dy = y0; dy <= y1; ++dy) {
                        const unsigned char *row =
                            s + (size_t)(z + dz) * plane + (size_t)(y + dy) * (size_t)w + (size_t)x;
                        const float *k =
                            cache->spatial[dz + SV_BILATERAL_CENTRE][dy + SV_BILATERAL_CENTRE] + SV_BILATERAL_CENTRE;
                        for (int dx = x0; dx <= x1; ++dx) {
                            int v = row[dx];
                            /* The 3-D range table is indexed by the absolute difference, whereas
                               the 2-D table is indexed by its square. */
                            int diff = v < c ? c - v : v - c;
                            float wgt = k[dx] * cache->range[diff];
                            sum += (float)v * wgt;
                            total += wgt;
                        }
                    }
                }
                d[at] = svTarnClampToByte(sum / total);
            }
        }
    }
    return 0;
}
