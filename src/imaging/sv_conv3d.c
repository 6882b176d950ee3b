/*
 * sv_conv3d.c - separable convolution of volumes along x, then y, then z.
 * Float volumes are filtered in single precision through the kernel's
 * padding index tables, and their symmetric passes skip zero samples; every
 * other pair of element types goes through double precision.
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>
#include <string.h>

/* Padding tables of one axis; 0, or 1 when the table cannot be made. */
static int padAxis(int extent, int radius, svSepKernelPadFunc pad, int *length, int **table, int **index)
{
    /* The padded length must fit in int, because the table is indexed with positions from -radius
       to extent-1+radius. */
    if (radius < 0 || (int64_t)extent + 2 * (int64_t)radius > INT_MAX)
        return 1;
    /* The table is reallocated only when the stored length is below extent or no table exists. It
       holds extent + 2*radius + 1 ints, and index points radius entries in, so index[-radius] is
       its first entry. */
    if (*length < extent || *table == NULL) {
        size_t count = (size_t)extent + 2 * (size_t)radius + 1;
        int *grown = realloc(*table, count * sizeof(int));
        if (grown == NULL)
            return 1;
        *table = grown;
        *index = grown + radius;
        *length = extent;
    }
    /* For example, extent 4 and radius 2 fill index[-2] through index[5], each with the position
       in 0..3 that pad gives for it. */
    for (int64_t i = -(int64_t)radius; i <= (int64_t)extent - 1 + radius; ++i)
        (*index)[i] = pad((int)i, 0, extent - 1);
    return 0;
}

/* Fills the three axis tables of kernel->padding for the size of this volume. It returns 1 if an
   argument is missing, the volume is empty or a table cannot be made. */
int svSepKernelPreComputePadding3D(svSepKernel *kernel, const svVolume *volume)
{
    if (kernel == NULL || volume == NULL || kernel->padding == NULL)
        return 1;
    svSepKernelPadFunc pad = svSepKernelGetIdxPadFunc(kernel);
    if (pad == NULL || volume->width < 1 || volume->height < 1 || volume->slices < 1)
        return 1;
    svSepKernelPadding *p = kernel->padding;
    if (padAxis(volume->width, kernel->radiusX, pad, &p->lengthX, &p->tableX, &p->indexX) ||
        padAxis(volume->height, kernel->radiusY, pad, &p->lengthY, &p->tableY, &p->indexY) ||
        padAxis(volume->slices, kernel->radiusZ, pad, &p->lengthZ, &p->tableZ, &p->indexZ))
        return 1;
    return 0;
}

/* Voxel count; 0 with *ok cleared on a bad size or an overflow. */
static size_t voxelCount(const svVolume *v, int *ok)
{
    size_t n;
    *ok = 0;
    if (v == NULL || v->width < 1 || v->height < 1 || v->slices < 1)
        return 0;
    /* A nonzero result from sv_mul_size is treated as a failed product, so a width*height*slices
       that overflows size_t gives 0 with *ok cleared. */
    if (sv_mul_size((size_t)v->width, (size_t)v->height, &n) || sv_mul_size(n, (size_t)v->slices, &n))
        return 0;
    *ok = 1;
    return n;
}

static size_t tempSize3D(const svVolume *src, const svVolume *dst, int *ok)
{
    size_t n = voxelCount(src, ok), bytes;
    if (!*ok || dst == NULL) {
        *ok = 0;
        return 0;
    }
    /* Scratch bytes per voxel: 4 when both volumes are float, holding one float copy of src; 8
       when dst is double, since the result goes straight into dst; otherwise 16, a double copy
       plus a double result that is converted into dst at the end. For example, 100x100x10 8-bit
       voxels need 1600000 bytes. */
    size_t per = (src->depth == SV_DEPTH_32F && dst->depth == SV_DEPTH_32F) ? 4 : dst->depth == SV_DEPTH_64F ? 8 : 16;
    if (sv_mul_size(n, per, &bytes)) {
        *ok = 0;
        return 0;
    }
    return bytes;
}

size_t svSeparableConvolutionGetTempBufferSize3D(const svVolume *src, const svVolume *dst)
{
    int ok;
    size_t n = tempSize3D(src, dst, &ok);
    /* SIZE_MAX is the answer for a missing or empty volume or a size that overflows. */
    return ok ? n : SIZE_MAX;
}

/* Geometry of one pass: lines of n samples `stride` apart; the lines are
 * enumerated by an outer index (slices for x and y, rows for z) and an inner
 * one. */
typedef struct Pass {
    int n;
    /* Distance in elements between neighbouring samples of one line. */
    size_t stride;
    int outerCount;
    size_t outerStep;
    int innerCount;
    size_t innerStep;
    /* Holds 2*radius+1 weights, with taps[radius] as the centre. */
    const float *taps;
    int radius;
    const int *index;      /* padding table of the axis (float path) */
    svSepKernelPadFunc pad; /* padding rule (double path) */
} Pass;

/* Voxel (x, y, z) sits at z*plane + y*width + x, and each case sets the steps that walk one axis.
   For width 4 and height 3 the plane is 12, so the y line of slice 1 at column 2 starts at 14 and
   visits 14, 18 and 22. */
static Pass makePass(const svVolume *v, const svSepKernel *k, int axis)
{
    const size_t w = (size_t)v->width, plane = (size_t)v->width * (size_t)v->height;
    Pass p;
    memset(&p, 0, sizeof(p));
    p.pad = svSepKernelGetIdxPadFunc(k);
    switch (axis) {
    case 0: /* x: each row of each slice */
        p.n = v->width;
        p.stride = 1;
        p.outerCount = v->slices;
        p.outerStep = plane;
        p.innerCount = v->height;
        p.innerStep = w;
        p.taps = k->tapsX;
        p.radius = k->radiusX;
        /* Reads kernel->padding for every axis, so padding must exist even on the double path,
           which uses pad instead of index. */
        p.index = k->padding->indexX;
        break;
    case 1: /* y: each column of each slice */
        p.n = v->height;
        p.stride = w;
        p.outerCount = v->slices;
        p.outerStep = plane;
        p.innerCount = v->width;
        p.innerStep = 1;
        p.taps = k->tapsY;
        p.radius = k->radiusY;
        p.index = k->padding->indexY;
        break;
    default: /* z: each (x, y) through the slices */
        p.n = v->slices;
        p.stride = plane;
        p.outerCount = v->height;
        p.outerStep = w;
        p.innerCount = v->width;
        p.innerStep = 1;
        p.taps = k->tapsZ;
        p.radius = k->radiusZ;
        p.index = k->padding->indexZ;
        break;
    }
    return p;
}

/* Output j is the sum over k of taps[k] times the sample at padded position j + k - r. The index
   table turns positions outside the line into ones inside 0..n-1. */
static void floatGatherLine(const Pass *p, const float *in, float *out)
{
    const int r = p->radius, n = p->n;
    for (int j = 0; j < n; ++j) {
        float acc = 0.0f;
        for (int k = 0; k <= 2 * r; ++k)
            acc += in[(size_t)p->index[j + k - r] * p->stride] * p->taps[k];
        out[(size_t)j * p->stride] = acc;
    }
}

/* For taps where taps[r-d] equals taps[r+d], each padded sample s adds v*taps[r] to output s and
   v*taps[r+d] to outputs s+d and s-d inside 0..n-1. This matches the gather sum. Zero samples add
   nothing and are skipped, and out must already be zeroed. */
static void floatScatterLine(const Pass *p, const float *in, float *out)
{
    const int r = p->radius, n = p->n;
    /* Sources run over the whole padded range -r..n-1+r, so a sample repeated by padding at either
       end contributes once per padded position, as in the gather form. */
    for (int s = -r; s <= n - 1 + r; ++s) {
        float v = in[(size_t)p->index[s] * p->stride];
        if (v == 0.0f)
            continue;
        if (s >= 0 && s < n)
            out[(size_t)s * p->stride] += v * p->taps[r];
        for (int d = 1; d <= r; ++d) {
            float e = v * p->taps[r + d];
            if (s + d >= 0 && s + d < n)
                out[(size_t)(s + d) * p->stride] += e;
            if (s - d >= 0 && s - d < n)
                out[(size_t)(s - d) * p->stride] += e;
        }
    }
}

/* Both forms visit every line of the pass once. The scatter form needs out cleared first because
   it only accumulates. */
static void floatPass(const Pass *p, int symmetric, const float *in, float *out, size_t voxels)
{
    if (!symmetric) {
        for (int o = 0; o < p->outerCount; ++o)
            for (int i = 0; i < p->innerCount; ++i) {
                size_t base = (size_t)o * p->outerStep + (size_t)i * p->innerStep;
                floatGatherLine(p, in + base, out + base);
            }
        return;
    }
    memset(out, 0, voxels * sizeof(float));
    /* Interleaved groups of the outer index, one group after another. */
    int groups = svSystemInfoGetNumberOfCores();
    if (groups < 1)
        groups = 1;
    /* Capping at outerCount keeps every group non-empty. */
    if (groups > p->outerCount)
        groups = p->outerCount;
    for (int g = 0; g < groups; ++g)
        for (int o = g; o < p->outerCount; o += groups)
            for (int i = 0; i < p->innerCount; ++i) {
                size_t base = (size_t)o * p->outerStep + (size_t)i * p->innerStep;
                floatScatterLine(p, in + base, out + base);
            }
}

static void doubleGatherLine(const Pass *p, const double *in, double *out)
{
    const int r = p->radius, n = p->n;
    for (int j = 0; j < n; ++j) {
        double acc = 0.0;
        for (int k = 0; k <= 2 * r; ++k)
            acc += in[(size_t)p->pad(j + k - r, 0, n - 1) * p->stride] * (double)p->taps[k];
        out[(size_t)j * p->stride] = acc;
    }
}

static void doubleScatterLine(const Pass *p, const double *in, double *out)
{
    const int r = p->radius, n = p->n;
    for (int s = -r; s <= n - 1 + r; ++s) {
        /* Unlike the float form, zero samples are not skipped here. */
        double v = in[(size_t)p->pad(s, 0, n - 1) * p->stride];
        if (s >= 0 && s < n)
            out[(size_t)s * p->stride] += v * (double)p->taps[r];
        for (int d = 1; d <= r; ++d) {
            double e = v * (double)p->taps[r + d];
            if (s + d >= 0 && s + d < n)
                out[(size_t)(s + d) * p->stride] += e;
            if (s - d >= 0 && s - d < n)
                out[(size_t)(s - d) * p->stride] += e;
        }
    }
}

static void doublePass(const Pass *p, int symmetric, const double *in, double *out, size_t voxels)
{
    if (symmetric)
        memset(out, 0, voxels * sizeof(double));
    for (int o = 0; o < p->outerCount; ++o)
        for (int i = 0; i < p->innerCount; ++i) {
            size_t base = (size_t)o * p->outerStep + (size_t)i * p->innerStep;
            if (symmetric)
                doubleScatterLine(p, in + base, out + base);
            else
                doubleGatherLine(p, in + base, out + base);
        }
}

/* Filters src into dst using temp as scratch of at least
   svSeparableConvolutionGetTempBufferSize3D(src, dst) bytes. It returns 0 on success and 1 on any
   failed check or step. */
int svSeparableConvolutionFilterOpt3D(const svVolume *src, svVolume *dst, svSepKernel *kernel, void *temp)
{
    int ok;
    size_t voxels = voxelCount(src, &ok);
    if (!ok || dst == NULL || kernel == NULL || temp == NULL || src->data == NULL || dst->data == NULL)
        return 1;
    if (dst->width != src->width || dst->height != src->height || dst->slices != src->slices)
        return 1;
    if (sv_elem_size(src->depth) == 0 || sv_elem_size(dst->depth) == 0)
        return 1;
    /* Every radius must be at least 1. */
    if (svSepKernelGetIdxPadFunc(kernel) == NULL || kernel->tapsX == NULL || kernel->tapsY == NULL ||
        kernel->tapsZ == NULL || kernel->radiusX < 1 || kernel->radiusY < 1 || kernel->radiusZ < 1)
        return 1;
    /* The mirror rule folds once only: a radius must stay below its extent. */
    if (kernel->padMode == 1 &&
        (kernel->radiusX >= src->width || kernel->radiusY >= src->height || kernel->radiusZ >= src->slices))
        return 1;
    /* Keeps the padded positions of each axis, from -radius to extent-1+radius, within the range
       of int. */
    if ((int64_t)src->width + 2 * (int64_t)kernel->radiusX > INT_MAX ||
        (int64_t)src->height + 2 * (int64_t)kernel->radiusY > INT_MAX ||
        (int64_t)src->slices + 2 * (int64_t)kernel->radiusZ > INT_MAX)
        return 1;

    const int floatPath = src->depth == SV_DEPTH_32F && dst->depth == SV_DEPTH_32F;
    svVolume *copy = svVolumeCreateHeaderWithType(src->width, src->height, src->slices,
                                                  floatPath ? SV_DEPTH_32F : SV_DEPTH_64F);
    svVolume *result = NULL;
    svSepKernel *normalized = NULL;
    int rc = 1;
    if (copy == NULL)
        return 1;
    /* The converted copy of src occupies the start of temp, as float or double. */
    svVolumeAssignData(copy, temp);
    if (svVolumeCvtType(src, copy) != 0)
        goto done;

    if (!floatPath) {
        result = svVolumeCreateHeaderWithType(src->width, src->height, src->slices, SV_DEPTH_64F);
        if (result == NULL)
            goto done;
        /* The double result goes straight into dst when dst is double. Otherwise it sits in temp
           after the voxels*8 bytes of the copy, which matches the 16 bytes per voxel of the
           scratch size. */
        svVolumeAssignData(result, dst->depth == SV_DEPTH_64F ? (void *)dst->data
                                                               : (void *)((unsigned char *)temp + voxels * 8));
    }

    svSepKernel *k = kernel;
    /* A kernel flagged for normalisation but not yet normalised is replaced by a normalised one
       for this call only, and that one is released at done. */
    if (kernel->normalizeMode == 1 && kernel->normalized == 0) {
        normalized = svSepKernelGetNormalizedKernel(kernel);
        if (normalized == NULL)
            goto done;
        k = normalized;
    }
    /* Symmetry is decided per axis from the taps actually in use, and it picks the scatter or
       gather form for that pass. */
    const int symX = svSepKernelAxisSymmetric(k->tapsX, k->radiusX);
    const int symY = svSepKernelAxisSymmetric(k->tapsY, k->radiusY);
    const int symZ = svSepKernelAxisSymmetric(k->tapsZ, k->radiusZ);

    if (floatPath) {
        /* The padding tables are built for the size of this volume before the passes read them. */
        if (svSepKernelPreComputePadding3D(k, src) != 0)
            goto done;
        Pass px = makePass(src, k, 0), py = makePass(src, k, 1), pz = makePass(src, k, 2);
        float *a = (float *)(void *)copy->data;
        float *b = (float *)(void *)dst->data;
        /* The passes alternate buffers: x goes from the copy into dst, y back into the copy, and z
           into dst. The last pass therefore lands in dst, and the copy in temp is overwritten. */
        floatPass(&px, symX, a, b, voxels);
        floatPass(&py, symY, b, a, voxels);
        floatPass(&pz, symZ, a, b, voxels);
    } else {
        Pass px = makePass(src, k, 0), py = makePass(src, k, 1), pz = makePass(src, k, 2);
        double *a = (double *)(void *)copy->data;
        double *b = (double *)(void *)result->data;
        /* Same order with the double result buffer, which is converted into dst afterwards unless
           it already is dst. */
        doublePass(&px, symX, a, b, voxels);
        doublePass(&py, symY, b, a, voxels);
        doublePass(&pz, symZ, a, b, voxels);
        if (dst->depth != SV_DEPTH_64F && svVolumeCvtType(result, dst) != 0)
            goto done;
    }
    rc = 0;
/* Every exit after the copy header is made passes here, releasing the normalised kernel and both
   volume headers. */
done:
    svSepKernelRelease(&normalized);
    svVolumeReleaseHeader(&copy);
    svVolumeReleaseHeader(&result);
    return rc;
}

/* Allocates the scratch that svSeparableConvolutionFilterOpt3D needs and frees it afterwards. It
   returns 1 if the size is invalid or the allocation fails. */
int svSeparableConvolutionFilter3D(const svVolume *src, svVolume *dst, svSepKernel *kernel)
{
    int ok;
    size_t n = tempSize3D(src, dst, &ok);
    if (!ok)
        return 1;
    void *temp = malloc(n);
    if (temp == NULL)
        return 1;
    int result = svSeparableConvolutionFilterOpt3D(src, dst, kernel, temp);
    free(temp);
    return result;
}
