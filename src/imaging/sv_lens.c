/*
 * sv_lens.c - radial lens distortion of 8-bit images around a chosen centre
 * with the one-parameter model r = (dx^2 + dy^2) x k, bilinear sampling, and
 * an optional crop to the largest rectangle without empty border, scaled back
 * to the destination's size.  All arithmetic is single precision.
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>
#include <string.h>

/* Returns a zero-filled block whose strength is 0.5, whose centre is the middle of the image
   (centreX and centreY are fractions of width and height) and whose crop is on; NULL when the
   allocation fails. */
svLensDistortionParams *svLensDistortionParamsDefault(void)
{
    svLensDistortionParams *p = calloc(1, sizeof(svLensDistortionParams));
    if (p != NULL) {
        p->strength = 0.5f;
        p->centreX = 0.5f;
        p->centreY = 0.5f;
        p->crop = 1;
    }
    return p;
}

void svLensDistortionParamsRelease(svLensDistortionParams **params)
{
    /* A NULL handle or an already-released one does nothing, and clearing *params makes a second
       release harmless. */
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

/* A position in pixel units of the working image or of the source. */
typedef struct LensPoint {
    float x;
    float y;
} LensPoint;

/* The source position an output position takes its sample from. */
static LensPoint mapPoint(LensPoint p, float cx, float cy, float k)
{
    /* The offset from the centre is scaled by its squared length times k. Example: cx = cy = 50
       and k = 0.00005 (strength 0.5 on 100 x 100); the point (100, 50) gives dx = 50 and r = 2500
       x 0.00005 = 0.125, so m.x = 50 x 0.125 + 100 = 106.25, and a positive strength samples
       further out. */
    float dx = p.x - cx, dy = p.y - cy;
    float r = (dx * dx + dy * dy) * k;
    LensPoint m = {dx * r + p.x, r * dy + p.y};
    return m;
}

/* Bisection from a corner of the source towards a point beside the centre
 * for the last position whose sample still comes from inside the source. */
static LensPoint calc_shift(int w, int h, int rounds, LensPoint start, LensPoint end, float cx, float cy, float k)
{
    const float wf = (float)w, hf = (float)h;
    LensPoint p = start, e = end;
    for (int i = 0; i < rounds; ++i) {
        LensPoint m = mapPoint(p, cx, cy, k);
        /* This tests whether the mapped point lies within one pixel of either source border on
           this axis: the band (-1, 1) or (w - 2, w). */
        int xEdge = (m.x > -1.0f && m.x < 1.0f) || (m.x > wf - 2.0f && m.x < wf);
        int yEdge = (m.y > -1.0f && m.y < 1.0f) || (m.y > hf - 2.0f && m.y < hf);
        /* The point maps near a border on both axes, so the search stops here. */
        if (xEdge && yEdge)
            return p;
        LensPoint q = {(p.x + e.x) / 2.0f, (p.y + e.y) / 2.0f};
        LensPoint mq = mapPoint(q, cx, cy, k);
        /* The midpoint still maps outside the source, so p moves to it and stays on the outer
           side; otherwise e moves in. After all rounds p is the last point known to map outside or
           onto the edge band. */
        if (mq.x < 0.0f || mq.y < 0.0f || mq.x > wf - 1.0f || mq.y > hf - 1.0f)
            p = q;
        else
            e = q;
    }
    return p;
}

static int truncToInt(float v)
{
    /* NaN or a value that does not fit 32 bits gives INT32_MIN. */
    return sv_trunc_i32f(v);
}

/* These are the values pixelEmpty needs to repeat the mapping of the main loop: the image size,
   the centre in pixels and k. */
typedef struct LensMap {
    int w, h;
    float cx, cy, k;
} LensMap;

/* 1 when the mapping leaves working pixel (x, y) empty (its source
 * position is not inside the source): the same test as the mapping loop. */
static int pixelEmpty(const LensMap *m, int x, int y)
{
    const float dx = (float)x - m->cx, dy = (float)y - m->cy;
    const float r = (dx * dx + dy * dy) * m->k;
    const float sx = dx * r + (float)x, sy = r * dy + (float)y;
    /* The negated test also counts NaN positions as empty. */
    if (!(sx >= 0.0f && sy >= 0.0f))
        return 1;
    /* The floor must stay below w - 1 and h - 1 because bilinear sampling also reads column fx + 1
       and row fy + 1. Example with W = 100: sx = 98.7 is filled, while sx = 99.0 gives floor 99,
       which is not below 99, so the pixel is empty. */
    return !(floorf(sx) < (float)(m->w - 1) && floorf(sy) < (float)(m->h - 1));
}

/* Counts the empty pixels of row y over the half-open span [x0, x1). */
static int emptyInRow(const LensMap *m, int y, int64_t x0, int64_t x1)
{
    int n = 0;
    for (int64_t x = x0; x < x1; ++x)
        n += pixelEmpty(m, (int)x, y);
    return n;
}

/* Counts the empty pixels of column x over the half-open span [y0, y1). */
static int emptyInColumn(const LensMap *m, int x, int64_t y0, int64_t y1)
{
    int n = 0;
    for (int64_t y = y0; y < y1; ++y)
        n += pixelEmpty(m, x, (int)y);
    return n;
}

/* The corner search stops within one pixel of the edges, so a border line
 * of its rectangle can still hold empty pixels: move in the side with the
 * most of them until no border line has any. */
static void shrinkToFilled(const LensMap *m, int64_t *left, int64_t *top, int64_t *right, int64_t *bottom)
{
    /* The loop also ends when the rectangle collapses; the caller rechecks it and then falls back
       to the whole image. */
    while (*right > *left && *bottom > *top) {
        /* These are the border lines of the half-open rectangle [left, right) x [top, bottom), in
           the order top row, bottom row, left column, right column. */
        int counts[4] = {emptyInRow(m, (int)*top, *left, *right), emptyInRow(m, (int)(*bottom - 1), *left, *right),
                         emptyInColumn(m, (int)*left, *top, *bottom),
                         emptyInColumn(m, (int)(*right - 1), *top, *bottom)};
        int side = 0;
        /* On a tie the earlier side wins, so the top row moves in before the bottom row, the left
           column or the right column. */
        for (int i = 1; i < 4; ++i)
            if (counts[i] > counts[side])
                side = i;
        if (counts[side] == 0)
            return;
        switch (side) {
        case 0:
            ++*top;
            break;
        case 1:
            --*bottom;
            break;
        case 2:
            ++*left;
            break;
        default:
            --*right;
            break;
        }
    }
}

/* Returns 0 on success, 1 on invalid input or a failed allocation, resize or copy, and 2 when
   cancelled. Only 8-bit sources are accepted. With crop on, dst is checked by svResize and not
   here. */
int svLensDistortionFilter(const svLensDistortionParams *params, const svImage *src, svImage *dst, int *cancel)
{
    if (params == NULL || !svTarnImageUsable(src) || dst == NULL || src->depth != SV_DEPTH_8U)
        return 1;
    const int W = src->width, H = src->height;
    const int n = svImageGetNChannel(src);
    if (W < 1 || H < 1)
        return 1;
    if (params->crop == 0) {
        /* The result is copied whole: the destination must match it. */
        if (!svTarnImageUsable(dst) || dst->depth != SV_DEPTH_8U || dst->width != W || dst->height != H ||
            svImageHaveUncompatibleEncodings(src, dst))
            return 1;
    }
    /* The working image has the source's size and encoding. Zeroing it means every pixel with no
       source sample stays 0. */
    svImage *work = svImageCreateAs(src);
    if (work == NULL)
        return 1;
    svImageSetZero(work);

    /* Dividing by W x H keeps the effect of a given strength the same across image sizes. Example:
       W = 200, H = 100 and strength 0.5 give k = 0.5 / 20000 = 0.000025, and centre 0.5 gives cx =
       100 and cy = 50. */
    const float k = params->strength / ((float)W * (float)H);
    const float cx = params->centreX * (float)W;
    const float cy = params->centreY * (float)H;
    /* Rows are taken as packed, so each is W x n bytes after the previous one. */
    const size_t stride = (size_t)W * (size_t)n;
    const unsigned char *s = src->data;
    for (int y = 0; y < H; ++y) {
        /* The flag is read once per row. On cancel the working image is freed and dst has not been
           written yet. */
        if (sv_cancelled(cancel)) {
            svImageRelease(&work);
            return 2;
        }
        unsigned char *out = work->data + (size_t)y * stride;
        const float dy = (float)y - cy;
        for (int x = 0; x < W; ++x) {
            const float dx = (float)x - cx;
            const float r = (dx * dx + dy * dy) * k;
            const float sx = dx * r + (float)x;
            const float sy = r * dy + (float)y;
            if (!(sx >= 0.0f && sy >= 0.0f))
                continue;
            const float flx = floorf(sx), fly = floorf(sy);
            /* Skips positions whose right or lower neighbour would fall outside the source; those
               pixels stay 0, the same rule as pixelEmpty. */
            if (!(flx < (float)(W - 1) && fly < (float)(H - 1)))
                continue;
            const int fx = (int)flx, fy = (int)fly;
            const float u = sx - flx, v = sy - fly;
            /* Bilinear weights, where u moves right and v moves down, so w10 belongs to p10 on the
               next row and w01 to p01 in the next column. Example: u = 0.25 and v = 0.5 give
               0.375, 0.375, 0.125 and 0.125, which sum to 1. */
            const float w00 = (1.0f - v) * (1.0f - u);
            const float w10 = (1.0f - u) * v;
            const float w01 = u * (1.0f - v);
            const float w11 = v * u;
            const unsigned char *p00 = s + (size_t)fy * stride + (size_t)fx * (size_t)n;
            const unsigned char *p10 = p00 + stride;
            const unsigned char *p01 = p00 + n;
            const unsigned char *p11 = p10 + n;
            for (int i = 0; i < n; ++i) {
                float val = (float)p00[i] * w00 + (float)p10[i] * w10 + (float)p01[i] * w01 + (float)p11[i] * w11;
                out[(size_t)x * (size_t)n + (size_t)i] = svTarnClampToByte(val);
            }
        }
    }

    int result;
    if (params->crop == 0) {
        /* Without crop the whole working image is copied into dst, which was checked above to
           match. */
        result = svCopy(work, dst);
    } else {
        const int rounds = 100;
        /* Each corner is searched from the image corner towards the point one pixel diagonally off
           the centre on that corner's side. */
        LensPoint tl = calc_shift(W, H, rounds, (LensPoint){0.0f, 0.0f}, (LensPoint){cx - 1.0f, cy - 1.0f}, cx, cy, k);
        LensPoint tr = calc_shift(W, H, rounds, (LensPoint){(float)(W - 1), 0.0f}, (LensPoint){cx + 1.0f, cy - 1.0f},
                                  cx, cy, k);
        LensPoint bl = calc_shift(W, H, rounds, (LensPoint){0.0f, (float)(H - 1)}, (LensPoint){cx - 1.0f, cy + 1.0f},
                                  cx, cy, k);
        LensPoint br = calc_shift(W, H, rounds, (LensPoint){(float)(W - 1), (float)(H - 1)},
                                  (LensPoint){cx + 1.0f, cy + 1.0f}, cx, cy, k);
        /* The left edge is the larger x of the two left corners plus a two-pixel margin, and right
           is the smaller x of the two right corners (exclusive); top and bottom are chosen the
           same way. Widening to 64 bits keeps the +2 from overflowing when the truncation gave
           INT32_MIN. */
        int64_t left = (int64_t)truncToInt(tl.x > bl.x ? tl.x : bl.x) + 2;
        int64_t right = truncToInt(tr.x < br.x ? tr.x : br.x);
        int64_t top = truncToInt(tl.y > tr.y ? tl.y : tr.y);
        int64_t bottom = truncToInt(bl.y < br.y ? bl.y : br.y);
        int roi[4] = {0, 0, W, H};
        /* A rectangle that is empty or leaves the image falls back to the
         * whole image. */
        if (left >= 0 && top >= 0 && right > left && bottom > top && right <= W && bottom <= H) {
            /* Shrinking runs only on a rectangle already inside the image, so pixelEmpty sees only
               valid coordinates. */
            LensMap map = {W, H, cx, cy, k};
            shrinkToFilled(&map, &left, &top, &right, &bottom);
        }
        /* Shrinking may have emptied the rectangle; in that case the region stays the whole image. */
        if (left >= 0 && top >= 0 && right > left && bottom > top && right <= W && bottom <= H) {
            roi[0] = (int)left;
            roi[1] = (int)top;
            roi[2] = (int)(right - left);
            roi[3] = (int)(bottom - top);
        }
        /* The region selects the filled part of the working image, and mode 0 (8-bit bilinear)
           scales it to dst's region. */
        svImageSetROI(work, roi);
        result = svResize(work, dst, 0);
    }
    svImageRelease(&work);
    return result;
}

/* Frames are filtered one by one from index 0 to frameCount - 1. Each pair of frames is read,
   wrapped into image headers, filtered, written when writeFrame is set, and released. The loop
   stops at the first nonzero result and returns it, so a cancel returns 2. A sequence with no
   frames returns 0, and a header that cannot be created returns 1. */
int svLensDistortionFilterSeq(const svLensDistortionParams *params, svImageSequence *srcSeq, svImageSequence *dstSeq,
                              int *cancel)
{
    if (params == NULL || srcSeq == NULL || dstSeq == NULL || srcSeq->readFrame == NULL ||
        srcSeq->releaseFrame == NULL || dstSeq->readFrame == NULL || dstSeq->releaseFrame == NULL)
        return 1;
    svDepthBasedImage *srcFrame = svDepthBasedImageCreateHeader(srcSeq);
    svDepthBasedImage *dstFrame = svDepthBasedImageCreateHeader(dstSeq);
    /* These headers start at 0 x 0; each frame's wrap points them at that frame's pixels. */
    svImage *srcImage = svImageCreateHeader(0, 0, SV_ENC_GRAY);
    svImage *dstImage = svImageCreateHeader(0, 0, SV_ENC_GRAY);
    int result = 1;
    if (srcFrame != NULL && dstFrame != NULL && srcImage != NULL && dstImage != NULL) {
        result = 0;
        srcFrame->frameIndex = 0;
        dstFrame->frameIndex = 0;
        while (srcFrame->frameIndex < srcSeq->frameCount) {
            result = srcSeq->readFrame(srcFrame);
            if (result != 0)
                break;
            result = dstSeq->readFrame(dstFrame);
            if (result != 0) {
                /* The source frame is already read, so it must be released here, because this
                   break skips the common release below. */
                srcSeq->releaseFrame(srcFrame);
                break;
            }
            svDepthBasedImageSetImageWrap(srcFrame, srcImage);
            svDepthBasedImageSetImageWrap(dstFrame, dstImage);
            result = svLensDistortionFilter(params, srcImage, dstImage, cancel);
            if (result == 0 && dstSeq->writeFrame != NULL)
                result = dstSeq->writeFrame(dstFrame);
            srcSeq->releaseFrame(srcFrame);
            dstSeq->releaseFrame(dstFrame);
            if (result != 0)
                break;
            /* Both indices move together and only after a frame has succeeded. */
            srcFrame->frameIndex++;
            dstFrame->frameIndex++;
        }
    }
    svDepthBasedImageReleaseHeader(&srcFrame);
    svDepthBasedImageReleaseHeader(&dstFrame);
    svImageReleaseHeader(&srcImage);
    svImageReleaseHeader(&dstImage);
    return result;
}
