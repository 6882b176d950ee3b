/*
 * sv_pixelops.c - copy, blends by weight and by mask, masked copy,
 * transpose.  8-bit images.
 */
#include "sv_internal.h"

#include <string.h>

SV_API int svCopy(const svImage *src, svImage *dst)
{
    /* The copy is whatever svImageCvtColor does with the pair, and its result is returned
       unchanged. */
    return svImageCvtColor(src, dst);
}

SV_API int svCopy3D(const svVolume *src, svVolume *dst)
{
    /* The copy is whatever svVolumeCvtType does with the pair, and its result is returned
       unchanged. */
    return svVolumeCvtType(src, dst);
}

/* Geometry of an 8-bit image walked at its region of interest. */
typedef struct {
    /* Address of the region's first pixel. */
    unsigned char *origin;
    size_t pixelStep;
    /* The row step spans the full image width, not the region width, so region rows are addressed
       inside the whole buffer. */
    size_t rowStep;
    /* Byte offsets of channels 1..3 inside a pixel; all three are 0 in a one-byte walk. */
    int off[3];
} sv_walk;

/* Prepares the walk of w x h pixels from the image's region origin; with
 * oneByte each pixel is taken as one byte.  1 when the image is not 8-bit
 * or the w x h pixels do not fit inside it. */
static int sv_walk_init(const svImage *im, int w, int h, int oneByte, sv_walk *k)
{
    int ch = svGetNChannelFromEncoding(im->encoding);
    if (im->data == NULL || im->depth != SV_DEPTH_8U || ch < 1)
        return 1;
    /* Written as roiX > width - w so that roiX + w cannot overflow. Example: width 100, roiX 90
       and w 20 give 90 > 80, so the walk is rejected. */
    if (im->roiX < 0 || im->roiY < 0 || w < 0 || h < 0 || im->roiX > im->width - w || im->roiY > im->height - h)
        return 1;
    k->pixelStep = oneByte ? 1 : (size_t)ch;
    k->rowStep = k->pixelStep * (size_t)im->width;
    k->origin = im->data + (size_t)im->roiY * k->rowStep + (size_t)im->roiX * k->pixelStep;
    if (oneByte) {
        k->off[0] = k->off[1] = k->off[2] = 0;
    } else {
        if (ch < 3)
            return 1;
        for (int c = 0; c < 3; c++)
            k->off[c] = svGetChannelOffsetFromEncoding(im->encoding, c + 1);
    }
    return 0;
}

/* Each pixel of dst becomes second x wt + first x (1 - wt), over a block the size of first's
   region. The weight is the mask byte / 255, or wFixed when there is no mask. Example: first 200,
   second 100 and mask 51 give wt 0.2, so 20 + 160 = 180. */
static int sv_blend(const svImage *first, const svImage *second, svImage *dst, const svImage *mask, float wFixed)
{
    sv_walk a, b, d, m;
    if (first == NULL || second == NULL || dst == NULL || !sv_roi_valid(first))
        return 1;
    const int w = first->roiWidth, h = first->roiHeight;
    /* Gray images blend their single byte. Any other image blends channels 1..3 only, so further
       channels of dst keep their values. */
    const int one = svGetNChannelFromEncoding(first->encoding) == 1;
    if (sv_walk_init(first, w, h, one, &a) || sv_walk_init(second, w, h, one, &b) || sv_walk_init(dst, w, h, one, &d))
        return 1;
    /* The mask is walked as one byte per pixel. */
    if (mask != NULL && sv_walk_init(mask, w, h, 1, &m))
        return 1;
    const int nch = one ? 1 : 3;
    for (int y = 0; y < h; y++) {
        const unsigned char *pa = a.origin + (size_t)y * a.rowStep;
        const unsigned char *pb = b.origin + (size_t)y * b.rowStep;
        unsigned char *pd = d.origin + (size_t)y * d.rowStep;
        const unsigned char *pm = mask ? m.origin + (size_t)y * m.rowStep : NULL;
        for (int x = 0; x < w; x++) {
            const float wt = pm ? (float)pm[x] / 255.0f : wFixed;
            const float iw = 1.0f - wt;
            for (int c = 0; c < nch; c++) {
                float v = (float)pb[b.off[c]] * wt + (float)pa[a.off[c]] * iw;
                /* The result is truncated, so 179.99 is stored as 179. */
                pd[d.off[c]] = sv_f2u8(v);
            }
            pa += a.pixelStep;
            pb += b.pixelStep;
            pd += d.pixelStep;
        }
    }
    return 0;
}

SV_API int svAddWeigthedS(const svImage *first, const svImage *second, svImage *dst, unsigned char weight)
{
    /* The end weights skip blending and hand the whole chosen image to svImageCvtColor. */
    if (weight == 255)
        return svImageCvtColor(second, dst);
    if (weight == 0)
        return svImageCvtColor(first, dst);
    return sv_blend(first, second, dst, NULL, (float)weight / 255.0f);
}

SV_API int svAddWeigthedM(const svImage *first, const svImage *second, svImage *dst, const svImage *mask)
{
    if (mask == NULL)
        return 1;
    return sv_blend(first, second, dst, mask, 0.0f);
}

int sv_mask_keep_source(const svImage *src, const svImage *mask, const svImage *dst, svImage **kept)
{
    *kept = NULL;
    if (mask != NULL && sv_images_alias(src, dst)) {
        *kept = sv_clone_u8(src);
        if (*kept == NULL)
            return 1;
    }
    return 0;
}

int sv_mask_blend(int result, const svImage *src, const svImage *mask, svImage *dst, svImage **kept)
{
    if (result == 0 && mask != NULL)
        result = svAddWeigthedM(*kept ? *kept : src, dst, dst, mask);
    /* The kept copy is released whether or not the filter or the blend succeeded. */
    svImageRelease(kept);
    return result;
}

/* Over a block the size of src's region, copies a src pixel into dst wherever the mask is nonzero.
   A gray source copies its byte. A colour source with a gray mask copies channels 1..3 together. A
   colour source with a colour mask tests and copies each channel separately. */
SV_API int svSubstitute(const svImage *src, svImage *dst, const svImage *mask)
{
    sv_walk s, d, m;
    if (src == NULL || dst == NULL || mask == NULL || !sv_roi_valid(src))
        return 1;
    const int w = src->roiWidth, h = src->roiHeight;
    const int srcOne = svGetNChannelFromEncoding(src->encoding) == 1;
    const int maskOne = svGetNChannelFromEncoding(mask->encoding) == 1;
    if (sv_walk_init(src, w, h, srcOne, &s) || sv_walk_init(dst, w, h, srcOne, &d)
        || sv_walk_init(mask, w, h, srcOne || maskOne, &m))
        return 1;
    /* A one-byte mask walked as one byte per pixel, a colour mask with its
     * own pixel step. */
    if (!srcOne && !maskOne) {
        m.pixelStep = (size_t)svGetNChannelFromEncoding(mask->encoding);
        m.rowStep = m.pixelStep * (size_t)mask->width;
        m.origin = mask->data + (size_t)mask->roiY * m.rowStep + (size_t)mask->roiX * m.pixelStep;
    }
    for (int y = 0; y < h; y++) {
        const unsigned char *ps = s.origin + (size_t)y * s.rowStep;
        unsigned char *pd = d.origin + (size_t)y * d.rowStep;
        const unsigned char *pm = m.origin + (size_t)y * m.rowStep;
        for (int x = 0; x < w; x++, ps += s.pixelStep, pd += d.pixelStep, pm += m.pixelStep) {
            if (srcOne) {
                if (pm[0] != 0)
                    pd[0] = ps[0];
            } else if (maskOne) {
                if (pm[0] != 0)
                    for (int c = 0; c < 3; c++)
                        pd[d.off[c]] = ps[s.off[c]];
            } else {
                for (int c = 0; c < 3; c++)
                    if (pm[m.off[c]] != 0)
                        pd[d.off[c]] = ps[s.off[c]];
            }
        }
    }
    return 0;
}

/* dst at row i, column j takes src at row j, column i, so a 3 x 2 source needs a 2 x 3 destination
   with the same channel count. */
SV_API int svTranspose(const svImage *src, svImage *dst)
{
    if (src == NULL || dst == NULL || !sv_is_u8_image(src, 1) || !sv_is_u8_image(dst, 1))
        return 1;
    const int ch = svGetNChannelFromEncoding(src->encoding);
    if (svGetNChannelFromEncoding(dst->encoding) != ch || dst->width != src->height || dst->height != src->width)
        return 1;
    /* A shared buffer would be overwritten before it is read, so it is refused unless the image
       holds a single pixel. */
    if (src->data == dst->data && (size_t)src->width * (size_t)src->height > 1)
        return 1;
    const size_t px = (size_t)ch;
    for (int i = 0; i < dst->height; i++) {
        unsigned char *d = dst->data + (size_t)i * (size_t)dst->width * px;
        for (int j = 0; j < dst->width; j++, d += px)
            memcpy(d, src->data + ((size_t)j * (size_t)src->width + (size_t)i) * px, px);
    }
    return 0;
}
