/*
 * sv_resize.c - image resize.  Mode 0: bilinear on 8-bit images in 32-bit
 * fixed point (weights in 1/1024) with pixel centres aligned, working on the
 * regions of interest.  Mode 1: three-lobe Lanczos on double images, with the
 * taps and weights of every output position computed once per axis.
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>
#include <string.h>

#define SV_PI 3.141592653589793
#define SV_LANCZOS_LOBES 3
/* Seven taps: the centre sample and three on each side. */
#define SV_LANCZOS_TAPS (2 * SV_LANCZOS_LOBES + 1)

/* Returns sinc(t) x sinc(t / a): 1 at t = 0, and 0 for |t| >= a or a NaN t, because of the negated
   comparison. */
double svLanczosFunction(double a, double t)
{
    if (t == 0.0)
        return 1.0;
    if (!(fabs(t) < a))
        return 0.0;
    double x = SV_PI * t;
    double y = x / a;
    return (sin(x) / x) * (sin(y) / y);
}

/* Source positions and weights of one output sample of a line resampling. */
typedef struct LanczosTap {
    /* Source indices clamped to 0..n-1, so near the ends the edge sample appears more than once. */
    int index[SV_LANCZOS_TAPS];
    double weight[SV_LANCZOS_TAPS];
    /* Sum of the seven weights; it divides the result so that the weights act as if they summed to
       1. */
    double weightSum;
} LanczosTap;

/* Weights of resampling n values to m (n, m >= 1). */
static LanczosTap *lanczosTable(int n, int m)
{
    LanczosTap *table = calloc((size_t)m, sizeof(LanczosTap));
    if (table == NULL)
        return NULL;
    double ratio = (double)n / (double)m;
    for (int i = 0; i < m; ++i) {
        LanczosTap *tap = &table[i];
        double p = (double)i * ratio;
        double fp = floor(p);
        double sum = 0.0;
        for (int d = -SV_LANCZOS_LOBES; d <= SV_LANCZOS_LOBES; ++d) {
            int j = sv_trunc_i32d(p + (double)d);
            if (j < 0)
                j = 0;
            if (j > n - 1)
                j = n - 1;
            double w = svLanczosFunction((double)SV_LANCZOS_LOBES, fp + (double)d - p);
            tap->index[d + SV_LANCZOS_LOBES] = j;
            tap->weight[d + SV_LANCZOS_LOBES] = w;
            sum += w;
        }
        tap->weightSum = sum;
    }
    return table;
}

/* The strides let the same routine read and write rows (stride 1) or columns. */
static void lanczosApply(const LanczosTap *table, int m, const double *in, size_t inStride, double *out,
                         size_t outStride)
{
    for (int i = 0; i < m; ++i) {
        const LanczosTap *tap = &table[i];
        double acc = 0.0;
        for (int k = 0; k < SV_LANCZOS_TAPS; ++k)
            acc += tap->weight[k] * in[(size_t)tap->index[k] * inStride];
        out[(size_t)i * outStride] = acc / tap->weightSum;
    }
}

static int resampleFunction(const svFunction *src, svFunction *dst)
{
    if (src == NULL || dst == NULL || src->values == NULL || dst->values == NULL || src->count < 1 || dst->count < 1)
        return 1;
    LanczosTap *table = lanczosTable(src->count, dst->count);
    if (table == NULL)
        return 1;
    /* In place, the outputs would overwrite inputs that later taps still read, so the source is
       copied first. */
    if (src->values == dst->values) {
        double *copy = malloc((size_t)src->count * sizeof(double));
        if (copy == NULL) {
            free(table);
            return 1;
        }
        memcpy(copy, src->values, (size_t)src->count * sizeof(double));
        lanczosApply(table, dst->count, copy, 1, dst->values, 1);
        free(copy);
    } else {
        lanczosApply(table, dst->count, src->values, 1, dst->values, 1);
    }
    free(table);
    return 0;
}

void svLanczosResizeFunction(const svFunction *src, svFunction *dst)
{
    (void)resampleFunction(src, dst);
}

int svResizeFunction(const svFunction *src, svFunction *dst, int mode)
{
    /* Only mode 1 (Lanczos) is supported for functions. */
    if (mode != 1)
        return 1;
    return resampleFunction(src, dst);
}

/* ---- mode 0 ---------------------------------------------------------- */

/* Column or row table entry: source index, weight (0..1024); a weight of 0
 * means the position uses one source sample only. */
typedef struct FixedTap {
    int32_t index;
    int32_t weight;
} FixedTap;

/* Uses centre alignment: o = (i + 0.5) x sn / dn - 0.5. Example with sn = 4 and dn = 8: i = 0
   gives o = -0.25, so index 0 with weight 0; i = 3 gives o = 1.25, so index 1 with weight 256; i =
   7 gives o = 3.25 >= sn - 1, so index 3 with weight 0. */
static void fixedTable(int sn, int dn, FixedTap *table)
{
    float scale = (float)sn / (float)dn;
    for (int i = 0; i < dn; ++i) {
        float o = (float)(((double)i + 0.5) * (double)scale - 0.5);
        float fl = floorf(o);
        int c = sv_trunc_i32f(fl);
        if (c < 0) {
            table[i].index = 0;
            table[i].weight = 0;
        } else if (c >= sn - 1) {
            table[i].index = sn - 1;
            table[i].weight = 0;
        } else {
            float frac = o - fl;
            table[i].index = c;
            /* ceilf(x - 0.5) rounds to the nearest value with halves going down. Because frac < 1,
               the weight stays within 0..1024. */
            table[i].weight = sv_trunc_i32f(ceilf(frac * 1024.0f - 0.5f));
        }
    }
}

/* Horizontal pass in units of 1/1024. Example: 100 and 200 with u = 256 give 102400 + 25600 =
   128000, which is 125 x 1024. */
static void interpolateRow(const unsigned char *s, const FixedTap *cols, int dw, int32_t *out)
{
    for (int x = 0; x < dw; ++x) {
        int c = cols[x].index;
        int32_t u = cols[x].weight;
        int32_t a = s[c];
        out[x] = u == 0 ? a * 1024 : a * 1024 + ((int32_t)s[c + 1] - a) * u;
    }
}

/* The scratch holds two row buffers of dw ints, then the column table and the row table. Two
   source rows are kept interpolated at once, and held[] records which source row each slot holds,
   so neighbouring output rows reuse them. */
static int resize1CBilinear(const svImage *src, svImage *dst, void *tables)
{
    const int sw = src->roiWidth, sh = src->roiHeight;
    const int dw = dst->roiWidth, dh = dst->roiHeight;
    /* An empty destination succeeds without any work; an empty source region with a non-empty
       destination fails. */
    if (dw == 0 || dh == 0)
        return 0;
    if (sw == 0 || sh == 0 || tables == NULL)
        return 1;
    int32_t *buf[2];
    buf[0] = tables;
    buf[1] = buf[0] + dw;
    FixedTap *cols = (FixedTap *)(void *)(buf[1] + dw);
    FixedTap *rows = cols + dw;
    fixedTable(sw, dw, cols);
    fixedTable(sh, dh, rows);

    const unsigned char *s0 = src->data + (size_t)src->roiY * (size_t)src->width + (size_t)src->roiX;
    int held[2] = {-1, -1};
    for (int y = 0; y < dh; ++y) {
        int r = rows[y].index;
        int32_t w = rows[y].weight;
        /* A second row is needed only when the weight is nonzero and row r has a row below it. */
        int two = r < sh - 1 && w > 0;
        int32_t *a = NULL, *b = NULL;
        for (int pass = 0; pass < 1 + two; ++pass) {
            int want = r + pass;
            /* While fetching row r, the slot that already holds r + 1 (needed in the second pass)
               is not overwritten. Trace: empty slots and r = 5 put row 5 in slot 0 and row 6 in
               slot 1; then r = 6 finds row 6 in slot 1 and loads row 7 into slot 0. */
            int avoid = pass == 0 && two ? r + 1 : r;
            int slot = held[0] == want ? 0 : held[1] == want ? 1 : -1;
            if (slot < 0) {
                slot = held[0] == avoid ? 1 : 0;
                interpolateRow(s0 + (size_t)want * (size_t)src->width, cols, dw, buf[slot]);
                held[slot] = want;
            }
            if (pass == 0)
                a = buf[slot];
            else
                b = buf[slot];
        }
        unsigned char *d = dst->data + ((size_t)dst->roiY + (size_t)y) * (size_t)dst->width + (size_t)dst->roiX;
        if (two) {
            for (int x = 0; x < dw; ++x)
                d[x] = (unsigned char)((a[x] * 1024 + (b[x] - a[x]) * w + 524288) >> 20);
        } else {
            for (int x = 0; x < dw; ++x)
                d[x] = (unsigned char)((a[x] * 1024 + 524288) >> 20);
        }
    }
    return 0;
}

/* ---- mode 1 ---------------------------------------------------------- */

static int resize1CLanczos(const svImage *src, svImage *dst)
{
    /* Separable resampling: each source row goes into a dw x sh intermediate, then each column
       goes through the column scratch into dst, and finally every result is clamped to 0..1. */
    const int sw = src->roiWidth, sh = src->roiHeight;
    const int dw = dst->roiWidth, dh = dst->roiHeight;
    if (dw == 0 || dh == 0)
        return 0;
    if (sw == 0 || sh == 0)
        return 1;
    const double *s0 = (const double *)(void *)src->data + (size_t)src->roiY * (size_t)src->width + (size_t)src->roiX;
    double *d0 = (double *)(void *)dst->data + (size_t)dst->roiY * (size_t)dst->width + (size_t)dst->roiX;
    const size_t sStride = (size_t)src->width, dStride = (size_t)dst->width;

    int result = 1;
    LanczosTap *horiz = lanczosTable(sw, dw);
    LanczosTap *vert = lanczosTable(sh, dh);
    double *column = malloc(((size_t)sh + (size_t)dh) * sizeof(double));
    /* The intermediate (dw x sh) lives in the destination itself when that
     * is a whole image at least as tall as the source region. */
    int own = !(dh >= sh && dst->roiX == 0 && dst->roiY == 0 && dw == dst->width);
    double *inter = NULL;
    if (own) {
        size_t n;
        /* Refuses a size whose element count or byte count would overflow. */
        if (!sv_mul_size((size_t)dw, (size_t)sh, &n) && n <= SIZE_MAX / sizeof(double))
            inter = malloc(n * sizeof(double));
    } else {
        inter = d0;
    }
    if (horiz == NULL || vert == NULL || column == NULL || inter == NULL)
        goto done;

    for (int y = 0; y < sh; ++y)
        lanczosApply(horiz, dw, s0 + (size_t)y * sStride, 1, inter + (size_t)y * (size_t)dw, 1);
    /* The dh output values follow the sh input values in the same block. */
    double *outColumn = column + sh;
    for (int x = 0; x < dw; ++x) {
        for (int y = 0; y < sh; ++y)
            column[y] = inter[(size_t)y * (size_t)dw + (size_t)x];
        lanczosApply(vert, dh, column, 1, outColumn, 1);
        for (int y = 0; y < dh; ++y)
            d0[(size_t)y * dStride + (size_t)x] = outColumn[y];
    }
    for (int y = 0; y < dh; ++y) {
        double *row = d0 + (size_t)y * dStride;
        for (int x = 0; x < dw; ++x) {
            if (row[x] < 0.0)
                row[x] = 0.0;
            else if (row[x] > 1.0)
                row[x] = 1.0;
        }
    }
    result = 0;
/* All paths end here; free ignores NULL, and the intermediate is freed only when it was allocated. */
done:
    free(horiz);
    free(vert);
    free(column);
    if (own)
        free(inter);
    return result;
}

static int svResize1C(const svImage *src, svImage *dst, int mode, void *tables)
{
    /* Mode 1 takes the Lanczos path; any other mode takes the bilinear path. */
    if (mode == 1)
        return resize1CLanczos(src, dst);
    return resize1CBilinear(src, dst, tables);
}

/* ---- entry points ---------------------------------------------------- */

static int checkImages(const svImage *src, const svImage *dst, int mode)
{
    /* Nonzero only when both regions lie inside their images, both depths suit the mode (64-bit
       float for mode 1, 8-bit otherwise) and the encodings are compatible. */
    if (!svTarnRoiInside(src) || !svTarnRoiInside(dst))
        return 0;
    if (mode == 1) {
        if (dst->depth != SV_DEPTH_64F || src->depth != SV_DEPTH_64F)
            return 0;
    } else if (dst->depth != SV_DEPTH_8U || src->depth != SV_DEPTH_8U) {
        return 0;
    }
    return !svImageHaveUncompatibleEncodings(src, dst);
}

/* Scratch layout: source plane, destination plane (colour sources only;
 * each rounded up to a multiple of 8 bytes so that what follows is aligned),
 * then for mode 0 two row buffers of dw ints, the column table (dw pairs)
 * and the row table (dh pairs). */
static size_t scratchSize(const svImage *src, const svImage *dst, int mode, size_t *planeS, size_t *planeD, int *ok)
{
    size_t ps = 0, pd = 0, tables = 0;
    *ok = 0;
    if (src == NULL || dst == NULL || src->roiWidth < 0 || src->roiHeight < 0 || dst->roiWidth < 0 ||
        dst->roiHeight < 0)
        return 0;
    /* Single-channel sources need no planes. Example: a colour source whose 10 x 3 region is 8-bit
       needs 30 bytes, aligned to 32; a 5 x 5 destination needs 32; mode 0 tables need (2 x 5 + 5)
       x 8 = 120; 184 bytes in all. */
    if (svGetNChannelFromEncoding(src->encoding) > 1) {
        if (sv_mul_size((size_t)src->roiWidth, (size_t)src->roiHeight, &ps) ||
            sv_mul_size(ps, (size_t)sv_elem_size(src->depth), &ps))
            return 0;
        if (sv_mul_size((size_t)dst->roiWidth, (size_t)dst->roiHeight, &pd) ||
            sv_mul_size(pd, (size_t)sv_elem_size(dst->depth), &pd))
            return 0;
        int aligned;
        ps = svTarnAlign8(ps, &aligned);
        if (!aligned)
            return 0;
        pd = svTarnAlign8(pd, &aligned);
        if (!aligned)
            return 0;
    }
    if (mode != 1) {
        size_t entries = 2 * (size_t)dst->roiWidth + (size_t)dst->roiHeight;
        /* Each dw entry covers 4 bytes in each of two row buffers plus an 8-byte column pair, and
           each dh entry an 8-byte row pair, so every entry costs 8 bytes. */
        if (sv_mul_size(entries, 8, &tables))
            return 0;
    }
    if (ps > SIZE_MAX - pd || ps + pd > SIZE_MAX - tables)
        return 0;
    *planeS = ps;
    *planeD = pd;
    *ok = 1;
    return ps + pd + tables;
}

size_t svResizeGetTempBufferSize(const svImage *src, const svImage *dst, int mode)
{
    size_t ps, pd;
    int ok;
    size_t n = scratchSize(src, dst, mode, &ps, &pd, &ok);
    /* SIZE_MAX signals input whose size cannot be computed. */
    return ok ? n : SIZE_MAX;
}

int svResizeOpt(const svImage *src, svImage *dst, int mode, int unused, void *scratch)
{
    (void)unused;
    if (src == NULL || dst == NULL || !checkImages(src, dst, mode))
        return 1;
    size_t ps, pd;
    int ok;
    size_t total = scratchSize(src, dst, mode, &ps, &pd, &ok);
    /* A zero total lets scratch be NULL, as for a single-channel Lanczos resize. */
    if (!ok || (total != 0 && scratch == NULL))
        return 1;
    unsigned char *base = scratch;
    int channels = svGetNChannelFromEncoding(src->encoding);
    /* Single-channel images are resized directly, using the whole scratch as tables because both
       plane sizes are 0. */
    if (channels == 1)
        return svResize1C(src, dst, mode, base);

    svImage *planeS = svImageCreateHeaderWithType(src->roiWidth, src->roiHeight, SV_ENC_GRAY, src->depth);
    svImage *planeD = svImageCreateHeaderWithType(dst->roiWidth, dst->roiHeight, SV_ENC_GRAY, dst->depth);
    int result = 1;
    if (planeS != NULL && planeD != NULL) {
        /* The plane headers use scratch memory as their pixels; each channel is extracted, resized
           and inserted, stopping at the first failure. */
        planeS->data = base;
        planeD->data = base + ps;
        void *tables = base + ps + pd;
        result = 0;
        for (int c = 1; c <= channels && result == 0; ++c) {
            result = svImageExtractChannel(src, planeS, c);
            if (result == 0)
                result = svResize1C(planeS, planeD, mode, tables);
            if (result == 0)
                result = svImageInsertChannel(planeD, dst, c);
        }
    }
    svImageReleaseHeader(&planeS);
    svImageReleaseHeader(&planeD);
    return result;
}

/* Allocates the scratch that svResizeOpt needs, runs it, and frees the scratch whatever the
   result. */
int svResize(const svImage *src, svImage *dst, int mode)
{
    size_t ps, pd;
    int ok;
    size_t n = scratchSize(src, dst, mode, &ps, &pd, &ok);
    if (!ok)
        return 1;
    void *scratch = NULL;
    if (n != 0) {
        scratch = malloc(n);
        if (scratch == NULL)
            return 1;
    }
    int result = svResizeOpt(src, dst, mode, 0, scratch);
    free(scratch);
    return result;
}
