/*
 * sv_sepconv.c - two-dimensional separable convolution of images: a
 * horizontal pass into a float plane, then a vertical pass into the
 * destination.  Every family computes in single precision: float sample
 * times float tap, summed from 0 in increasing tap order.  Symmetric axes use
 * the scatter form, which adds the same products in the same order with half
 * the multiplications.
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>
#include <string.h>

/* Reads element i of a plane of the given depth as a float. */
static inline float readSample(const unsigned char *plane, int depth, size_t i)
{
    switch (depth) {
    case SV_DEPTH_16S:
    case SV_DEPTH_24S: {
        int32_t v;
        memcpy(&v, plane + i * 4, 4);
        return (float)v;
    }
    case SV_DEPTH_32F: {
        float v;
        memcpy(&v, plane + i * 4, 4);
        return v;
    }
    case SV_DEPTH_64F: {
        double v;
        memcpy(&v, plane + i * 8, 8);
        return (float)v;
    }
    default:
        return (float)plane[i];
    }
}

static inline int32_t floatToRange(float v, int32_t top)
{
    if (v > (float)top)
        return top;
    int i = sv_trunc_i32f(v);
    return i < 0 ? 0 : i;
}

/* Stores a float result as element i of a plane of the given depth. */
static inline void writeSample(unsigned char *plane, int depth, size_t i, float v)
{
    switch (depth) {
    case SV_DEPTH_16S: {
        int32_t s = floatToRange(v, 65535);
        memcpy(plane + i * 4, &s, 4);
        break;
    }
    case SV_DEPTH_24S: {
        int32_t s = floatToRange(v, 16777215);
        memcpy(plane + i * 4, &s, 4);
        break;
    }
    case SV_DEPTH_32F:
        memcpy(plane + i * 4, &v, 4);
        break;
    case SV_DEPTH_64F: {
        double d = (double)v;
        memcpy(plane + i * 8, &d, 8);
        break;
    }
    default:
        plane[i] = svTarnClampToByte(v);
        break;
    }
}

typedef struct ConvLine {
    const float *taps;
    int radius;
    svSepKernelPadFunc pad;
} ConvLine;

/* Gather form along one line of n samples. */
static void gatherLine(const ConvLine *c, const float *in, float *out, int n)
{
    const int r = c->radius;
    const float *t = c->taps;
    int loEnd = r < n ? r : n;
    int hiStart = n - r > loEnd ? n - r : loEnd;
    for (int j = 0; j < n; ++j) {
        float acc = 0.0f;
        if (j >= loEnd && j < hiStart) {
            const float *p = in + (j - r);
            for (int k = 0; k <= 2 * r; ++k)
                acc += p[k] * t[k];
        } else {
            for (int k = 0; k <= 2 * r; ++k)
                acc += in[c->pad(j + k - r, 0, n - 1)] * t[k];
        }
        out[j] = acc;
    }
}

/* Scatter form along one line (symmetric taps); out is zeroed here. */
static void scatterLine(const ConvLine *c, const float *in, float *out, int n)
{
    const int r = c->radius;
    const float *t = c->taps;
    memset(out, 0, (size_t)n * sizeof(float));
    for (int s = -r; s <= n - 1 + r; ++s) {
        float v = (s >= 0 && s < n) ? in[s] : in[c->pad(s, 0, n - 1)];
        if (s >= 0 && s < n)
            out[s] += v * t[r];
        for (int d = 1; d <= r; ++d) {
            float e = v * t[r + d];
            if (s + d >= 0 && s + d < n)
                out[s + d] += e;
            if (s - d >= 0 && s - d < n)
                out[s - d] += e;
        }
    }
}

/* Horizontal pass: every row of the plane (source depth) into the float
 * intermediate plane.  line: width floats. */
static int passH(const unsigned char *plane, int depth, int w, int h, const ConvLine *c, int symmetric,
                 float *inter, float *line)
{
    if (inter == NULL)
        return 1;
    for (int y = 0; y < h; ++y) {
        size_t base = (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x)
            line[x] = readSample(plane, depth, base + (size_t)x);
        if (symmetric)
            scatterLine(c, line, inter + base, w);
        else
            gatherLine(c, line, inter + base, w);
    }
    return 0;
}

/* Vertical pass, gather form, row by row: each output element still adds its
 * products in increasing tap order.  acc: width floats. */
static void passVGather(const float *inter, int w, int h, const ConvLine *c, unsigned char *out, int depth,
                        float *acc)
{
    const int r = c->radius;
    for (int j = 0; j < h; ++j) {
        memset(acc, 0, (size_t)w * sizeof(float));
        for (int k = 0; k <= 2 * r; ++k) {
            int row = j + k - r;
            if (row < 0 || row > h - 1)
                row = c->pad(row, 0, h - 1);
            const float *in = inter + (size_t)row * (size_t)w;
            const float tap = c->taps[k];
            for (int x = 0; x < w; ++x)
                acc[x] += in[x] * tap;
        }
        size_t base = (size_t)j * (size_t)w;
        for (int x = 0; x < w; ++x)
            writeSample(out, depth, base + (size_t)x, acc[x]);
    }
}

/* Vertical pass, scatter form: the scratch plane is zeroed, every source row
 * adds its products to the rows it reaches (each output element receives
 * them in increasing source order), then the scratch is converted out. */
static void passVScatter(const float *inter, float *scratch, int w, int h, const ConvLine *c, unsigned char *out,
                         int depth)
{
    const int r = c->radius;
    const float *t = c->taps;
    memset(scratch, 0, (size_t)w * (size_t)h * sizeof(float));
    for (int s = -r; s <= h - 1 + r; ++s) {
        int src = (s >= 0 && s < h) ? s : c->pad(s, 0, h - 1);
        const float *in = inter + (size_t)src * (size_t)w;
        if (s >= 0 && s < h) {
            float *o = scratch + (size_t)s * (size_t)w;
            const float tap = t[r];
            for (int x = 0; x < w; ++x)
                o[x] += in[x] * tap;
        }
        for (int d = 1; d <= r; ++d) {
            const float tap = t[r + d];
            if (s + d >= 0 && s + d < h) {
                float *o = scratch + (size_t)(s + d) * (size_t)w;
                for (int x = 0; x < w; ++x)
                    o[x] += in[x] * tap;
            }
            if (s - d >= 0 && s - d < h) {
                float *o = scratch + (size_t)(s - d) * (size_t)w;
                for (int x = 0; x < w; ++x)
                    o[x] += in[x] * tap;
            }
        }
    }
    size_t n = (size_t)w * (size_t)h;
    for (size_t i = 0; i < n; ++i)
        writeSample(out, depth, i, scratch[i]);
}

/* Temporary buffer size in size_t; 0 with *ok cleared on overflow or a bad record. */
static size_t tempSize(const svImage *src, int *ok)
{
    size_t pixels, plane = 0, floats;
    *ok = 0;
    if (src == NULL || src->width < 0 || src->height < 0)
        return 0;
    int channels = svGetNChannelFromEncoding(src->encoding);
    if (sv_mul_size((size_t)src->width, (size_t)src->height, &pixels))
        return 0;
    if (channels != 1) {
        int aligned;
        if (sv_mul_size(pixels, (size_t)sv_elem_size(src->depth), &plane))
            return 0;
        plane = svTarnAlign8(plane, &aligned);
        if (!aligned)
            return 0;
    }
    if (sv_mul_size(pixels, 8, &floats) || plane > SIZE_MAX - floats)
        return 0;
    *ok = 1;
    return plane + floats;
}

size_t svSeparableConvolutionGetTempBufferSize(const svImage *src)
{
    int ok;
    size_t n = tempSize(src, &ok);
    return ok ? n : SIZE_MAX;
}

int svSeparableConvolutionFilterOpt(const svImage *src, svImage *dst, const svSepKernel *kernel, void *temp)
{
    if (src == NULL || dst == NULL || kernel == NULL)
        return 1;
    if (!svTarnImageUsable(src) || !svTarnImageUsable(dst))
        return 1;
    if (dst->width != src->width || dst->height != src->height || svImageHaveUncompatibleEncodings(src, dst))
        return 1;
    if (dst->depth != src->depth)
        return 1;
    const int w = src->width, h = src->height;
    if (w < 1 || h < 1)
        return 1;
    svSepKernelPadFunc pad = svSepKernelGetIdxPadFunc(kernel);
    if (pad == NULL || kernel->tapsX == NULL || kernel->tapsY == NULL || kernel->radiusX < 1 || kernel->radiusY < 1)
        return 1;
    /* The mirror rule folds once only: a radius must stay below its extent.
     * Positions run from -radius to extent - 1 + radius in int. */
    if (kernel->padMode == 1 && (kernel->radiusX >= w || kernel->radiusY >= h))
        return 1;
    if ((int64_t)w + 2 * (int64_t)kernel->radiusX > INT_MAX || (int64_t)h + 2 * (int64_t)kernel->radiusY > INT_MAX)
        return 1;

    svSepKernel *normalized = NULL;
    const svSepKernel *k = kernel;
    if (kernel->normalizeMode == 1 && kernel->normalized == 0) {
        if (kernel->tapsZ == NULL)
            return 1;
        normalized = svSepKernelGetNormalizedKernel(kernel);
        if (normalized == NULL)
            return 1;
        k = normalized;
    }
    ConvLine cx = {k->tapsX, k->radiusX, pad};
    ConvLine cy = {k->tapsY, k->radiusY, pad};
    int symX = svSepKernelAxisSymmetric(k->tapsX, k->radiusX);
    int symY = svSepKernelAxisSymmetric(k->tapsY, k->radiusY);

    const int channels = svGetNChannelFromEncoding(src->encoding);
    const int esize = sv_elem_size(src->depth);
    const size_t pixels = (size_t)w * (size_t)h;
    unsigned char *plane = NULL;
    float *inter = NULL, *scratch = NULL;
    if (temp != NULL) {
        unsigned char *p = temp;
        if (channels != 1) {
            int aligned;
            plane = p;
            p += svTarnAlign8(pixels * (size_t)esize, &aligned);
        }
        inter = (float *)(void *)p;
        scratch = inter + pixels;
    }

    int result = 1;
    float *lines = malloc((size_t)w * 2 * sizeof(float));
    if (lines == NULL || inter == NULL || (channels != 1 && plane == NULL))
        goto done;
    if (channels == 1) {
        result = passH(src->data, src->depth, w, h, &cx, symX, inter, lines);
        if (result == 0) {
            if (symY)
                passVScatter(inter, scratch, w, h, &cy, dst->data, dst->depth);
            else
                passVGather(inter, w, h, &cy, dst->data, dst->depth, lines);
        }
    } else {
        result = 0;
        for (int c = 1; c <= 3 && result == 0; ++c) {
            svTarnPlaneFromChannel(src, c, plane);
            result = passH(plane, src->depth, w, h, &cx, symX, inter, lines);
            if (result != 0)
                break;
            if (symY)
                passVScatter(inter, scratch, w, h, &cy, plane, src->depth);
            else
                passVGather(inter, w, h, &cy, plane, src->depth, lines);
            svTarnPlaneToChannel(plane, dst, c);
        }
    }
done:
    free(lines);
    svSepKernelRelease(&normalized);
    return result;
}

int svSeparableConvolutionFilter(const svImage *src, svImage *dst, const svSepKernel *kernel)
{
    int ok;
    size_t n = tempSize(src, &ok);
    if (!ok)
        return 1;
    void *temp = NULL;
    if (n != 0) {
        temp = malloc(n);
        if (temp == NULL)
            return 1;
    }
    int result = svSeparableConvolutionFilterOpt(src, dst, kernel, temp);
    free(temp);
    return result;
}
