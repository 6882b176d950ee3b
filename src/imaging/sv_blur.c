/*
 * sv_blur.c - separable box blur with mirrored edges (floor of the mean).
 */
#include "sv_internal.h"

#include <string.h>

SV_API svBlurParams *svBlurParamsDefault(void)
{
    svBlurParams *p = calloc(1, sizeof(svBlurParams));
    if (p == NULL)
        return NULL;
    p->radiusX = 1;
    p->radiusY = 1;
    return p;
}

SV_API void svBlurParamsRelease(svBlurParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

/* Scratch for svBlurFilterOpt: one 8-bit plane of width x height bytes for multi-channel images.
   Returns 0 for one channel or when sv_buffer_bytes fails. svBlurFilter then passes NULL, which
   svBlurFilterOpt accepts only for an empty image. */
SV_API size_t svBlurGetTempBufferSize(const svImage *image)
{
    size_t n;
    if (svGetNChannelFromEncoding(image->encoding) == 1)
        return 0;
    if (sv_buffer_bytes(image->width, image->height, 1, 1, &n))
        return 0;
    return n;
}

/* ------------------------------------------------------------------------ */
/* Window arithmetic                                                         */
/* ------------------------------------------------------------------------ */

int sv_box_clamp_radius(int radius, int extent)
{
    /* The radius is limited to extent - 1 so mirrored indices never leave the line: extent 5 and
       radius 9 give 4. An extent of 1 gives 0, which skips that pass. */
    if (radius <= 0 || extent <= 1)
        return 0;
    return radius > extent - 1 ? extent - 1 : radius;
}

/*
 * The window holds 2r + 1 values of 0..255.  Its running sum is kept in
 * single precision by the definition of the blur; for windows below 65536
 * values every partial sum is an integer below 2^24, so the float sum is
 * exact and equal to an integer sum.  The float quotient sum / n, truncated,
 * then equals the integer quotient as long as n < 2^17; below 2^16 the
 * integer quotient is (sum * M) >> 40 with M = floor(2^40 / n) + 1.  Wider
 * windows keep the float arithmetic as such.
 */
#define SV_BOX_EXACT_LIMIT 65535

void sv_box_divider_init(sv_box_divider *d, int r)
{
    d->n = 2 * r + 1;
    d->exact = d->n <= SV_BOX_EXACT_LIMIT;
    /* Example n = 3: mul = floor(2^40 / 3) + 1. A window sum of 765 then gives 255 and a sum of 5
       gives 1, the truncated quotients. */
    d->mul = d->exact ? ((UINT64_C(1) << 40) / (uint64_t)d->n + 1) : 0;
    d->nf = (float)d->n;
}

/* One line of samples (with its mirrors) into out; line holds w + 2r. */
static void sv_box_line(const unsigned char *line, int w, int r, const sv_box_divider *dv, unsigned char *out)
{
    /* Primes the sum with the first 2r values. For each x it then adds the rightmost value, writes
       the mean of line[x .. x + 2r] and drops line[x]. */
    if (dv->exact) {
        uint32_t sum = 0;
        for (int i = 0; i < 2 * r; i++)
            sum += line[i];
        for (int x = 0; x < w; x++) {
            sum += line[x + 2 * r];
            out[x] = (unsigned char)(((uint64_t)sum * dv->mul) >> 40);
            sum -= line[x];
        }
    } else {
        float sum = 0.0f;
        for (int i = 0; i < 2 * r; i++)
            sum += (float)line[i];
        for (int x = 0; x < w; x++) {
            sum += (float)line[x + 2 * r];
            out[x] = sv_f2u8(sum / dv->nf);
            sum -= (float)line[x];
        }
    }
}

/* Mirrors the row into line without repeating the edge sample. With r = 2, line begins in[2],
   in[1] and ends in[w - 2], in[w - 3]. Because line is a copy, out may be in. */
void sv_box_row(const unsigned char *in, unsigned char *out, int w, int r, unsigned char *line)
{
    const sv_box_divider *dv = NULL;
    sv_box_divider d;
    /* The three-wide path is taken only when out differs from in; the in-place case goes through
       the copy in line. */
    if (r == 1 && w >= 2 && in != out) {
        sv_box_row3(in, out, w);
        return;
    }
    sv_box_divider_init(&d, r);
    dv = &d;
    for (int i = 0; i < r; i++)
        line[i] = in[r - i];
    memcpy(line + r, in, (size_t)w);
    for (int i = 0; i < r; i++)
        line[r + w + i] = in[w - 2 - i];
    sv_box_line(line, w, r, dv, out);
}

/* Reflects an index about the first and last sample without repeating it: with n = 4, -1 becomes 1
   and 4 becomes 2. Only indices from -(n - 1) to 2(n - 1) land inside. */
static inline int sv_mirror(int i, int n)
{
    if (i < 0)
        return -i;
    if (i > n - 1)
        return 2 * (n - 1) - i;
    return i;
}

/*
 * Vertical pass over a packed plane, row by row with one running sum per
 * column.  dst may be src: the original rows that are still needed after
 * being overwritten (at most r + 1 of them) are kept in a ring.
 */
int sv_box_vertical(const unsigned char *src, unsigned char *dst, int w, int h, int r, int *cancel)
{
    sv_box_divider dv;
    const size_t W = (size_t)w;
    const int inPlace = src == dst;
    if (r == 1 && !inPlace) {
        /* The common 3-tall window between separate planes. */
        for (int y = 0; y < h; y++) {
            if (sv_cancelled(cancel))
                return 2;
            const unsigned char *a = src + (size_t)sv_mirror(y - 1, h) * W;
            const unsigned char *b = src + (size_t)y * W;
            const unsigned char *c = src + (size_t)sv_mirror(y + 1, h) * W;
            unsigned char *out = dst + (size_t)y * W;
            /* Three bytes sum to at most 765, so the 16-bit sum cannot overflow. The division
               truncates like the general path. */
            for (size_t x = 0; x < W; x++)
                out[x] = (unsigned char)((uint16_t)(a[x] + b[x] + c[x]) / 3u);
        }
        return 0;
    }
    sv_box_divider_init(&dv, r);
    size_t ringBytes = 0;
    /* The ring holds r + 1 original rows of width w, sized through the overflow checks of
       sv_buffer_bytes. */
    if (inPlace && sv_buffer_bytes(w, r + 1, 1, 1, &ringBytes))
        return 1;
    uint32_t *isum = NULL;
    float *fsum = NULL;
    unsigned char *ring = NULL;
    /* Exact windows sum in 32-bit integers (at most 65535 x 255); wider windows sum in float. */
    if (dv.exact)
        isum = calloc(W ? W : 1, sizeof(uint32_t));
    else
        fsum = calloc(W ? W : 1, sizeof(float));
    if (inPlace)
        ring = malloc(ringBytes ? ringBytes : 1);
    if ((dv.exact ? (void *)isum : (void *)fsum) == NULL || (inPlace && ring == NULL)) {
        free(isum);
        free(fsum);
        free(ring);
        return 1;
    }

    /* Rows up to lastWritten have been overwritten in place, so SV_ROW reads them from ring slot j
       % (r + 1). Any later row still comes from src. */
    int lastWritten = -1;
#define SV_ROW(j)                                                                                                 \
    ((inPlace && (j) <= lastWritten) ? ring + (size_t)((j) % (r + 1)) * W : src + (size_t)(j) * W)

    /* Primes each column sum with the mirrored rows -r .. r - 1, so the first add, of row r,
       completes the window of row 0. */
    for (int i = 0; i < 2 * r; i++) {
        const unsigned char *row = SV_ROW(sv_mirror(i - r, h));
        if (dv.exact)
            for (size_t x = 0; x < W; x++)
                isum[x] += row[x];
        else
            for (size_t x = 0; x < W; x++)
                fsum[x] += (float)row[x];
    }
    for (int y = 0; y < h; y++) {
        /* Cancellation frees the buffers and returns 2; rows already written keep their new
           values. */
        if (sv_cancelled(cancel)) {
            free(isum);
            free(fsum);
            free(ring);
            return 2;
        }
        const unsigned char *add = SV_ROW(sv_mirror(y + r, h));
        unsigned char *out = dst + (size_t)y * W;
        /* Row y is saved before its output overwrites it. add may be row y itself; each column of
           add is read before that column of out is written. */
        if (inPlace)
            memcpy(ring + (size_t)(y % (r + 1)) * W, src + (size_t)y * W, W);
        if (dv.exact) {
            for (size_t x = 0; x < W; x++) {
                isum[x] += add[x];
                out[x] = (unsigned char)(((uint64_t)isum[x] * dv.mul) >> 40);
            }
        } else {
            for (size_t x = 0; x < W; x++) {
                fsum[x] += (float)add[x];
                out[x] = sv_f2u8(fsum[x] / dv.nf);
            }
        }
        /* lastWritten must be updated before sub is fetched. With r = 2 and y = 1, sub is row 1,
           which was just overwritten and must come from the ring. */
        lastWritten = y;
        const unsigned char *sub = SV_ROW(sv_mirror(y - r, h));
        if (dv.exact)
            for (size_t x = 0; x < W; x++)
                isum[x] -= sub[x];
        else
            for (size_t x = 0; x < W; x++)
                fsum[x] -= (float)sub[x];
    }
#undef SV_ROW
    free(isum);
    free(fsum);
    free(ring);
    return 0;
}

/* One-channel blur of packed images of one size; dst may be src. */
static int svBlurFilter1C(const svBlurParams *params, const svImage *src, svImage *dst, int *cancel)
{
    const int w = src->width, h = src->height;
    /* An empty image succeeds with nothing written. */
    if (w == 0 || h == 0)
        return 0;
    const int rx = sv_box_clamp_radius(params->radiusX, w);
    const int ry = sv_box_clamp_radius(params->radiusY, h);
    const unsigned char *in = src->data;
    /* The horizontal pass writes into dst, and the vertical pass then works on dst in place, so
       src changes only when dst is src. */
    if (rx > 0) {
        size_t lineBytes;
        if (sv_buffer_bytes(w + 2 * rx, 1, 1, 1, &lineBytes))
            return 1;
        unsigned char *line = malloc(lineBytes);
        if (line == NULL)
            return 1;
        for (int y = 0; y < h; y++) {
            if (sv_cancelled(cancel)) {
                free(line);
                return 2;
            }
            /* Each row is blurred from src into dst. When they share storage, sv_box_row works
               from its copy in line. */
            sv_box_row(src->data + (size_t)y * (size_t)w, dst->data + (size_t)y * (size_t)w, w, rx, line);
        }
        free(line);
        in = dst->data;
    }
    if (ry > 0)
        return sv_box_vertical(in, dst->data, w, h, ry, cancel);
    /* With both radii clamped to 0 (for example a 1 x 1 image), the result is a plain copy. When
       dst is src nothing is moved. */
    if (rx == 0 && src->data != dst->data)
        memmove(dst->data, src->data, (size_t)w * (size_t)h);
    return 0;
}

SV_API int svBlurFilterOpt(const svBlurParams *params, const svImage *src, svImage *dst, int *cancel, void *scratch)
{
    if (params == NULL || src == NULL || dst == NULL || svImageHaveUncompatibleEncodings(src, dst))
        return 1;
    if (!sv_is_u8_image(src, 1) || !sv_is_u8_image(dst, 1) || !sv_same_size(src, dst))
        return 1;
    /* One-channel images are blurred directly. Other images are blurred channel by channel through
       a gray plane header whose data is the scratch buffer. */
    if (svImageGetNChannel(src) == 1)
        return svBlurFilter1C(params, src, dst, cancel);
    if (scratch == NULL && (size_t)src->width * (size_t)src->height > 0)
        return 1;
    svImage *plane = svImageCreateHeader(src->width, src->height, SV_ENC_GRAY);
    if (plane == NULL)
        return 1;
    plane->data = scratch;
    int result = 0;
    /* Channels 1 to 3 are each extracted, blurred in place and inserted back. The loop stops at
       the first nonzero result, which is returned. */
    for (int c = 1; c <= 3 && result == 0; c++) {
        result = svImageExtractChannel(src, plane, c);
        if (result == 0)
            result = svBlurFilter1C(params, plane, plane, cancel);
        if (result == 0)
            result = svImageInsertChannel(plane, dst, c);
    }
    svImageReleaseHeader(&plane);
    return result;
}

SV_API int svBlurFilter(const svBlurParams *params, const svImage *src, svImage *dst, int *cancel)
{
    void *scratch = NULL;
    if (src == NULL)
        return 1;
    if (svGetNChannelFromEncoding(src->encoding) != 1) {
        size_t n = svBlurGetTempBufferSize(src);
        /* Scratch is allocated only for multi-channel images and is freed after the call, whatever
           the result. */
        if (n != 0 && (scratch = malloc(n)) == NULL)
            return 1;
    }
    int result = svBlurFilterOpt(params, src, dst, cancel, scratch);
    free(scratch);
    return result;
}
