/*
 * sv_image.c - the image record: creation and release, encodings, regions,
 * channel copies, conversions, single-pixel reads, the 40-byte form and the
 * image dump file.
 */
#define _POSIX_C_SOURCE 200809L
#include "sv_internal.h"

#include <math.h>
#include <string.h>
#include <sys/stat.h>

/* ------------------------------------------------------------------------ */
/* Gray weights, 14 fraction bits: 8192 + 1868 v | 9617 v | 4899 v          */
/* ------------------------------------------------------------------------ */

#define SV_G4(f, v) f(v), f(v + 1), f(v + 2), f(v + 3)
#define SV_G16(f, v) SV_G4(f, v), SV_G4(f, v + 4), SV_G4(f, v + 8), SV_G4(f, v + 12)
#define SV_G64(f, v) SV_G16(f, v), SV_G16(f, v + 16), SV_G16(f, v + 32), SV_G16(f, v + 48)
/* SV_G256 applies f to 0 through 255 by nesting blocks of 4, 16 and 64. */
#define SV_G256(f) SV_G64(f, 0), SV_G64(f, 64), SV_G64(f, 128), SV_G64(f, 192)
/* The weights sum to 16384 (1868 + 9617 + 4899), and 8192 is one half in 14 fraction bits, so a
   later >> 14 rounds to nearest. White, 255 in all three channels, gives 255 * 16384 + 8192, which
   shifts to 255. */
#define SV_GRAY_B(v) (8192 + 1868 * (v))
#define SV_GRAY_G(v) (9617 * (v))
#define SV_GRAY_R(v) (4899 * (v))

/* Entries 0 to 255 weight channel 1 and carry the rounding half; 256 to 511 weight channel 2; 512
   to 767 weight channel 3. svImageCvtColor indexes it as value, 256 + value and 512 + value. */
SV_API const int sv_toGray_tab[768] = {SV_G256(SV_GRAY_B), SV_G256(SV_GRAY_G), SV_G256(SV_GRAY_R)};

/* ------------------------------------------------------------------------ */
/* Encodings                                                                 */
/* ------------------------------------------------------------------------ */

static const int sv_enc_positions[5][4] = {
    {0, 0, 0, 0}, {0, 1, 2, -1}, {2, 1, 0, -1}, {3, 2, 1, 0}, {2, 1, 0, 3},
};
/* Both tables are indexed by encoding 0 to 4. Each position row gives the element index of
   channels 1 to n inside a pixel, with -1 marking an unused slot. */
static const int sv_enc_channels[5] = {1, 3, 3, 4, 4};

/* Any encoding outside 0 to 4 yields -1, which callers reject by testing for fewer than one
   channel. */
SV_API int svGetNChannelFromEncoding(int encoding)
{
    if (encoding < 0 || encoding > 4)
        return -1;
    return sv_enc_channels[encoding];
}

/* Gray answers 0 for any channel number, even out-of-range ones. Other encodings take a 1-based
   channel and give -1 outside 1 to n. Example: encoding 2, channel 1 gives 2; encoding 3, channel
   4 gives 0. */
SV_API int svGetChannelOffsetFromEncoding(int encoding, int channel)
{
    if (encoding < 0 || encoding > 4)
        return -1;
    if (encoding == SV_ENC_GRAY)
        return 0;
    if (channel < 1 || channel > sv_enc_channels[encoding])
        return -1;
    return sv_enc_positions[encoding][channel - 1];
}

/* ------------------------------------------------------------------------ */
/* Internal helpers                                                          */
/* ------------------------------------------------------------------------ */

int sv_buffer_bytes(int width, int height, int channels, int elemSize, size_t *out)
{
    /* Each multiplication goes through sv_mul_size, so any overflow returns 1. Example: 100 x 50
       pixels, 3 channels, 4-byte elements gives 60000. */
    size_t n;
    if (width < 0 || height < 0 || channels < 0 || elemSize < 0)
        return 1;
    if (sv_mul_size((size_t)width, (size_t)height, &n) || sv_mul_size(n, (size_t)channels, &n)
        || sv_mul_size(n, (size_t)elemSize, &n))
        return 1;
    /* No object may be larger than the pointer difference type allows. */
    if (n > (size_t)PTRDIFF_MAX)
        return 1;
    *out = n;
    return 0;
}

/* Fails for an unknown encoding or depth, then sizes the whole image and ignores the region. */
int sv_image_bytes(const svImage *image, size_t *out)
{
    int ch = svGetNChannelFromEncoding(image->encoding);
    int es = sv_elem_size(image->depth);
    if (ch < 1 || es < 1)
        return 1;
    return sv_buffer_bytes(image->width, image->height, ch, es, out);
}

/* Checks only data presence, 8-bit depth, non-negative size and channel count. An unknown encoding
   gives -1 and fails for any minChannels of 0 or more. */
int sv_is_u8_image(const svImage *image, int minChannels)
{
    return image != NULL && image->data != NULL && image->depth == SV_DEPTH_8U && image->width >= 0
           && image->height >= 0 && svGetNChannelFromEncoding(image->encoding) >= minChannels;
}

/* The region must lie wholly inside the image. An empty region is valid even at the far edge, for
   example roiX equal to width with roiWidth 0. */
int sv_roi_valid(const svImage *image)
{
    return image->roiX >= 0 && image->roiY >= 0 && image->roiWidth >= 0 && image->roiHeight >= 0
           && image->roiX <= image->width - image->roiWidth && image->roiY <= image->height - image->roiHeight;
}

/* Fills the element indices of channels 1 to 3 and returns the channel count. A gray image gets 0
   three times; an unknown encoding gets -1 three times and returns -1. */
int sv_rgb_offsets(const svImage *image, int offsets[3])
{
    int ch = svGetNChannelFromEncoding(image->encoding);
    for (int c = 0; c < 3; c++)
        offsets[c] = svGetChannelOffsetFromEncoding(image->encoding, c + 1);
    return ch;
}

/* If the copy fails the new image is released, and svImageRelease sets copy to NULL, so the caller
   gets NULL. */
svImage *sv_clone_u8(const svImage *src)
{
    svImage *copy = svImageCreate(src->width, src->height, src->encoding);
    if (copy == NULL)
        return NULL;
    if (svCopy(src, copy) != 0)
        svImageRelease(&copy);
    return copy;
}

/* Byte offset of the region origin and derived steps, all in size_t. */
typedef struct {
    /* Bytes per pixel: channels times element size. */
    size_t pixelStep;
    /* Rows are packed with no padding: pixel step times width. */
    size_t rowStep;
    /* Byte offset of the region's top-left pixel. Callers check the region before using this
       offset. */
    size_t origin;
} sv_layout;

/* Returns 1 for an unknown encoding or depth or a negative size. The region is not checked here. */
static int sv_layout_of(const svImage *im, sv_layout *l)
{
    int ch = svGetNChannelFromEncoding(im->encoding);
    int es = sv_elem_size(im->depth);
    if (ch < 1 || es < 1 || im->width < 0 || im->height < 0)
        return 1;
    l->pixelStep = (size_t)ch * (size_t)es;
    l->rowStep = l->pixelStep * (size_t)im->width;
    l->origin = (size_t)im->roiY * l->rowStep + (size_t)im->roiX * l->pixelStep;
    return 0;
}

/* The destination region origin plus a region of w x h pixels lies inside. */
static int sv_region_fits(const svImage *im, int w, int h)
{
    /* Only the destination's origin matters here. Its own roiWidth and roiHeight are ignored in
       favour of the size passed in. */
    return im->roiX >= 0 && im->roiY >= 0 && w >= 0 && h >= 0 && im->roiX <= im->width - w
           && im->roiY <= im->height - h;
}

/* ------------------------------------------------------------------------ */
/* Creation and release                                                      */
/* ------------------------------------------------------------------------ */

SV_API svImage *svImageCreateHeaderWithType(int width, int height, int encoding, int depth)
{
    /* Sets up the header only: data is NULL, the region covers the whole image and coi is 0.
       Nothing is validated. */
    svImage *im = calloc(1, sizeof(svImage));
    if (im == NULL)
        return NULL;
    im->depth = depth;
    im->encoding = encoding;
    im->width = width;
    im->height = height;
    im->data = NULL;
    im->roiX = 0;
    im->roiY = 0;
    im->roiWidth = width;
    im->roiHeight = height;
    im->coi = 0;
    return im;
}

SV_API svImage *svImageCreateHeader(int width, int height, int encoding)
{
    return svImageCreateHeaderWithType(width, height, encoding, SV_DEPTH_8U);
}

SV_API svImage *svImageCreateWithType(int width, int height, int encoding, int depth)
{
    size_t bytes;
    int ch = svGetNChannelFromEncoding(encoding);
    int es = sv_elem_size(depth);
    /* The size is validated before anything is allocated, so an overflow or an unknown type
       returns NULL. */
    if (ch < 1 || es < 1 || sv_buffer_bytes(width, height, ch, es, &bytes))
        return NULL;
    svImage *im = svImageCreateHeaderWithType(width, height, encoding, depth);
    if (im == NULL)
        return NULL;
    /* A zero-sized image still gets a one-byte buffer, so data is non-NULL on success. */
    im->data = malloc(bytes ? bytes : 1);
    if (im->data == NULL) {
        free(im);
        return NULL;
    }
    return im;
}

SV_API svImage *svImageCreate(int width, int height, int encoding)
{
    return svImageCreateWithType(width, height, encoding, SV_DEPTH_8U);
}

SV_API svImage *svImageCreateAs(const svImage *model)
{
    /* Copies shape, encoding and depth only. Pixels and region are not carried over, and a NULL
       model yields NULL. */
    if (model == NULL)
        return NULL;
    return svImageCreateWithType(model->width, model->height, model->encoding, model->depth);
}

/* Frees the record but not data, for headers whose buffer belongs elsewhere. */
SV_API void svImageReleaseHeader(svImage **image)
{
    if (image == NULL || *image == NULL)
        return;
    free(*image);
    *image = NULL;
}

SV_API void svImageRelease(svImage **image)
{
    if (image == NULL || *image == NULL)
        return;
    /* Frees the pixel buffer and then the record, and clears the caller's pointer. */
    free((*image)->data);
    free(*image);
    *image = NULL;
}

/* ------------------------------------------------------------------------ */
/* Accessors                                                                 */
/* ------------------------------------------------------------------------ */

SV_API int svImageHaveUncompatibleEncodings(const svImage *a, const svImage *b)
{
    /* Returns 1 if either encoding is unknown or exactly one is gray. Two colour encodings with
       different channel counts or orders count as compatible. */
    int ea = a->encoding, eb = b->encoding;
    if (svGetNChannelFromEncoding(ea) < 0 || svGetNChannelFromEncoding(eb) < 0)
        return 1;
    return ((ea == SV_ENC_GRAY) != (eb == SV_ENC_GRAY)) ? 1 : 0;
}

SV_API int svImageGetNChannel(const svImage *image)
{
    return svGetNChannelFromEncoding(image->encoding);
}

/* Returns the byte offset, element size times position. With 4-byte elements, channel 1 of
   encoding 3 gives 12. An invalid channel gives the negative element size. */
SV_API int svImageGetChannelOffset(const svImage *image, int channel)
{
    int es = sv_elem_size(image->depth);
    int pos = svGetChannelOffsetFromEncoding(image->encoding, channel);
    if (pos < 0)
        return -es;
    return es * pos;
}

SV_API int svImageGetEncoding(const svImage *image)
{
    return image->encoding;
}

/* Reads x, y, width and height from roi with no check. Functions that use the region validate it
   themselves. */
SV_API void svImageSetROI(svImage *image, const int *roi)
{
    image->roiX = roi[0];
    image->roiY = roi[1];
    image->roiWidth = roi[2];
    image->roiHeight = roi[3];
}

SV_API void svImageResetROI(svImage *image)
{
    image->roiX = 0;
    image->roiY = 0;
    image->roiWidth = image->width;
    image->roiHeight = image->height;
}

SV_API void svImageSetCOI(svImage *image, int channel)
{
    image->coi = channel;
}

SV_API void svImageResetCOI(svImage *image)
{
    image->coi = 0;
}

/* Uses int arithmetic with no validation. roiRowSkip is the number of row bytes outside the
   region's width. */
SV_API void svImageExtractDerivedMembers(const svImage *image, svImageDerivedMembers *members)
{
    int pixelStep = sv_elem_size(image->depth) * svGetNChannelFromEncoding(image->encoding);
    members->pixelStep = pixelStep;
    members->rowStep = image->width * pixelStep;
    members->roiRowSkip = members->rowStep - image->roiWidth * pixelStep;
}

/* ------------------------------------------------------------------------ */
/* Channel extraction and insertion                                          */
/* ------------------------------------------------------------------------ */

/* Copies one element per pixel over the source region: from byte srcOff of
 * each source pixel to byte dstOff of each destination pixel. */
static int sv_copy_element(const svImage *src, svImage *dst, size_t srcOff, size_t dstOff, size_t elem)
{
    /* Both layouts must be known, the source region must lie inside the source, and a region of
       that size must fit from the destination's origin. */
    sv_layout ls, ld;
    if (sv_layout_of(src, &ls) || sv_layout_of(dst, &ld) || !sv_roi_valid(src)
        || !sv_region_fits(dst, src->roiWidth, src->roiHeight))
        return 1;
    /* An empty region succeeds before the data check, so images without buffers are accepted here. */
    if (src->roiWidth == 0 || src->roiHeight == 0)
        return 0;
    if (src->data == NULL || dst->data == NULL)
        return 1;
    /* The element must fit inside one pixel of each image. */
    if (dstOff + elem > ld.pixelStep || srcOff + elem > ls.pixelStep)
        return 1;
    for (int y = 0; y < src->roiHeight; y++) {
        const unsigned char *s = src->data + ls.origin + (size_t)y * ls.rowStep + srcOff;
        unsigned char *d = dst->data + ld.origin + (size_t)y * ld.rowStep + dstOff;
        if (elem == 1) {
            for (int x = 0; x < src->roiWidth; x++, s += ls.pixelStep, d += ld.pixelStep)
                *d = *s;
        } else {
            for (int x = 0; x < src->roiWidth; x++, s += ls.pixelStep, d += ld.pixelStep)
                memcpy(d, s, elem);
        }
    }
    return 0;
}

SV_API int svImageExtractChannel(const svImage *src, svImage *dst, int channel)
{
    /* The channel position comes from the source encoding, and the element lands at byte 0 of each
       destination pixel. */
    int pos = svGetChannelOffsetFromEncoding(src->encoding, channel);
    int es = sv_elem_size(src->depth);
    if (pos < 0 || es < 1)
        return 1;
    return sv_copy_element(src, dst, (size_t)pos * (size_t)es, 0, (size_t)es);
}

SV_API int svImageInsertChannel(const svImage *src, svImage *dst, int channel)
{
    /* The position comes from the destination encoding. The source element is read from byte 0 of
       each source pixel. */
    int pos = svGetChannelOffsetFromEncoding(dst->encoding, channel);
    int es = sv_elem_size(src->depth);
    if (pos < 0 || es < 1)
        return 1;
    return sv_copy_element(src, dst, 0, (size_t)pos * (size_t)es, (size_t)es);
}

/* ------------------------------------------------------------------------ */
/* Encoding conversion                                                       */
/* ------------------------------------------------------------------------ */

static inline int sv_to8_depth10(int32_t v)
{
    /* Clamps to 0 to 65535, then keeps the high byte. Example: 40000 gives 156. */
    return v < 0 ? 0 : (v >= 65536 ? 255 : (int)(v >> 8));
}

static inline int sv_to8_depth15(int32_t v)
{
    /* Clamps to 0 to 16777215, then keeps the top byte. Example: 8388608 gives 128. */
    return v < 0 ? 0 : (v >= 16777216 ? 255 : (int)(v >> 16));
}

SV_API int svImageCvtColor(const svImage *src, svImage *dst)
{
    sv_layout ls, ld;
    /* Depths must match. The source region is written at the destination's region origin. */
    if (src->depth != dst->depth)
        return 1;
    if (sv_layout_of(src, &ls) || sv_layout_of(dst, &ld) || !sv_roi_valid(src)
        || !sv_region_fits(dst, src->roiWidth, src->roiHeight))
        return 1;
    const int w = src->roiWidth, h = src->roiHeight;
    if (w == 0 || h == 0)
        return 0;
    if (src->data == NULL || dst->data == NULL)
        return 1;
    const size_t es = (size_t)sv_elem_size(src->depth);
    const int dch = svGetNChannelFromEncoding(dst->encoding);
    const int sch = svGetNChannelFromEncoding(src->encoding);

    /* Same encoding means a row-by-row memmove, which tolerates a row that overlaps its
       destination. */
    if (src->encoding == dst->encoding) {
        const size_t n = (size_t)w * ls.pixelStep;
        for (int y = 0; y < h; y++)
            memmove(dst->data + ld.origin + (size_t)y * ld.rowStep, src->data + ls.origin + (size_t)y * ls.rowStep,
                    n);
        return 0;
    }

    /* A gray side uses channel 1, offset 0, for all three entries, so gray to colour copies one
       value into each channel. */
    size_t so[3], dof[3];
    for (int c = 0; c < 3; c++) {
        so[c] = (size_t)svGetChannelOffsetFromEncoding(src->encoding, sch == 1 ? 1 : c + 1) * es;
        dof[c] = (size_t)svGetChannelOffsetFromEncoding(dst->encoding, dch == 1 ? 1 : c + 1) * es;
    }

    /* Colour destinations only copy or reorder elements. A fourth destination channel is left
       untouched. */
    if (dch > 1) {
        for (int y = 0; y < h; y++) {
            const unsigned char *s = src->data + ls.origin + (size_t)y * ls.rowStep;
            unsigned char *d = dst->data + ld.origin + (size_t)y * ld.rowStep;
            for (int x = 0; x < w; x++, s += ls.pixelStep, d += ld.pixelStep) {
                /* Eight bytes per channel holds the widest, 64F element. All reads come before
                   writes, so an in-place reorder does not clobber its own input. */
                unsigned char px[3][8];
                for (int c = 0; c < 3; c++)
                    memcpy(px[c], s + so[c], es);
                for (int c = 0; c < 3; c++)
                    memcpy(d + dof[c], px[c], es);
            }
        }
        return 0;
    }

    /* Gray from colour. */
    const int *T = sv_toGray_tab;
    for (int y = 0; y < h; y++) {
        const unsigned char *s = src->data + ls.origin + (size_t)y * ls.rowStep;
        unsigned char *d = dst->data + ld.origin + (size_t)y * ld.rowStep;
        for (int x = 0; x < w; x++, s += ls.pixelStep, d += ld.pixelStep) {
            int c8[3];
            /* Every depth is first brought to 8 bits, so the gray result carries 8-bit precision
               at any depth. */
            switch (src->depth) {
            /* Example: channels 10, 20 and 30 give 8192 + 18680 + 192340 + 146970 = 366182, and
               366182 >> 14 = 22. */
            case SV_DEPTH_8U:
                for (int c = 0; c < 3; c++)
                    c8[c] = s[so[c]];
                *d = (unsigned char)((T[c8[0]] + T[256 + c8[1]] + T[512 + c8[2]]) >> 14);
                break;
            case SV_DEPTH_16S:
            case SV_DEPTH_24S: {
                for (int c = 0; c < 3; c++) {
                    int32_t v;
                    memcpy(&v, s + so[c], 4);
                    c8[c] = src->depth == SV_DEPTH_16S ? sv_to8_depth10(v) : sv_to8_depth15(v);
                }
                int32_t sum = T[c8[0]] + T[256 + c8[1]] + T[512 + c8[2]];
                /* The sum keeps 14 fraction bits. A shift right by 6 rescales it to value times
                   256, and a shift left by 2 to value times 65536. White gives 65408 or 16744448. */
                int32_t g = src->depth == SV_DEPTH_16S ? (sum >> 6) : (sum << 2);
                memcpy(d, &g, 4);
                break;
            }
            case SV_DEPTH_32F: {
                for (int c = 0; c < 3; c++) {
                    float v;
                    memcpy(&v, s + so[c], 4);
                    c8[c] = sv_f2u8(v * 255.0f);
                }
                /* 2^-22 is 2^-14 times 2^-8, so white gives 4186112 * 2^-22, about 0.998. */
                float g = (float)(T[c8[0]] + T[256 + c8[1]] + T[512 + c8[2]]) * 0x1p-22f;
                memcpy(d, &g, 4);
                break;
            }
            /* The layout check already rejected unknown depths, so the remaining case is 64F. */
            default: { /* SV_DEPTH_64F */
                for (int c = 0; c < 3; c++) {
                    double v;
                    memcpy(&v, s + so[c], 8);
                    c8[c] = sv_d2u8(v * 255.0);
                }
                double g = (double)(T[c8[0]] + T[256 + c8[1]] + T[512 + c8[2]]) * 0x1p-22;
                memcpy(d, &g, 8);
                break;
            }
            }
        }
    }
    return 0;
}

/* ------------------------------------------------------------------------ */
/* Element type conversion                                                   */
/* ------------------------------------------------------------------------ */

static inline double sv_load(const unsigned char *p, int depth)
{
    /* An unknown depth reads as 0.0. */
    switch (depth) {
    case SV_DEPTH_8U: return *p;
    case SV_DEPTH_16S:
    case SV_DEPTH_24S: {
        int32_t v;
        memcpy(&v, p, 4);
        return v;
    }
    case SV_DEPTH_32F: {
        float v;
        memcpy(&v, p, 4);
        return v;
    }
    case SV_DEPTH_64F: {
        double v;
        memcpy(&v, p, 8);
        return v;
    }
    default: return 0.0;
    }
}

static inline void sv_put_i32(unsigned char *p, int32_t v)
{
    memcpy(p, &v, 4);
}

static inline void sv_put_f32(unsigned char *p, float v)
{
    memcpy(p, &v, 4);
}

static inline void sv_put_f64(unsigned char *p, double v)
{
    memcpy(p, &v, 8);
}

/* Integer depths scale by shifts: 8U to 16S is << 8 and to 24S is << 16. Float targets divide by
   255, 65535 or 16777215. Example: 8U 200 becomes 16S 51200, which >> 8 gives back 200. */
static void sv_convert_element(const unsigned char *s, int from, unsigned char *d, int to)
{
    int32_t i;
    float f;
    double g;
    switch (from) {
    case SV_DEPTH_8U: {
        unsigned v = *s;
        if (to == SV_DEPTH_16S) sv_put_i32(d, (int32_t)(v << 8));
        else if (to == SV_DEPTH_24S) sv_put_i32(d, (int32_t)(v << 16));
        else if (to == SV_DEPTH_32F) sv_put_f32(d, (float)v / 255.0f);
        else sv_put_f64(d, (double)v / 255.0);
        break;
    }
    case SV_DEPTH_16S:
        memcpy(&i, s, 4);
        if (to == SV_DEPTH_8U) *d = (unsigned char)(((uint32_t)i >> 8) & 0xFFu);
        else if (to == SV_DEPTH_24S) sv_put_i32(d, (int32_t)((uint32_t)i << 8));
        else if (to == SV_DEPTH_32F) sv_put_f32(d, (float)i / 65535.0f);
        else sv_put_f64(d, (double)i / 65535.0);
        break;
    case SV_DEPTH_24S:
        memcpy(&i, s, 4);
        if (to == SV_DEPTH_8U) *d = (unsigned char)(((uint32_t)i >> 16) & 0xFFu);
        else if (to == SV_DEPTH_16S) sv_put_i32(d, i >> 8);
        else if (to == SV_DEPTH_32F) sv_put_f32(d, (float)i / 16777215.0f);
        else sv_put_f64(d, (double)i / 16777215.0);
        break;
    case SV_DEPTH_32F:
        memcpy(&f, s, 4);
        if (to == SV_DEPTH_8U) *d = (unsigned char)((uint32_t)sv_trunc_i32f(f * 255.0f) & 0xFFu);
        else if (to == SV_DEPTH_16S) sv_put_i32(d, sv_trunc_i32f(f * 65535.0f));
        else if (to == SV_DEPTH_24S) sv_put_i32(d, sv_trunc_i32f(f * 16777215.0f));
        else sv_put_f64(d, (double)f);
        break;
    default: /* SV_DEPTH_64F */
        memcpy(&g, s, 8);
        if (to == SV_DEPTH_8U) *d = (unsigned char)((uint32_t)sv_trunc_i32d(g * 255.0) & 0xFFu);
        else if (to == SV_DEPTH_16S) sv_put_i32(d, sv_trunc_i32d(g * 65535.0));
        else if (to == SV_DEPTH_24S) sv_put_i32(d, sv_trunc_i32d(g * 16777215.0));
        else sv_put_f32(d, (float)g);
        break;
    }
}

/* Encodings and sizes must match. The whole buffer is converted and the region is ignored; n
   counts elements, that is pixels times channels. */
SV_API int svImageCvtType(const svImage *src, svImage *dst)
{
    size_t n;
    if (src->encoding != dst->encoding)
        return 1;
    const int ch = svGetNChannelFromEncoding(src->encoding);
    const int ses = sv_elem_size(src->depth), des = sv_elem_size(dst->depth);
    if (ch < 1 || ses < 1 || des < 1 || src->width != dst->width || src->height != dst->height
        || sv_buffer_bytes(src->width, src->height, ch, 1, &n))
        return 1;
    if (n == 0)
        return 0;
    if (src->data == NULL || dst->data == NULL)
        return 1;
    if (src->depth == dst->depth) {
        /* Equal depths copy n elements' bytes directly. */
        memmove(dst->data, src->data, n * (size_t)ses);
        return 0;
    }
    const unsigned char *s = src->data;
    unsigned char *d = dst->data;
    for (size_t k = 0; k < n; k++, s += ses, d += des)
        sv_convert_element(s, src->depth, d, dst->depth);
    return 0;
}

/* ------------------------------------------------------------------------ */
/* Pixel reads, zeroing                                                      */
/* ------------------------------------------------------------------------ */

static inline double sv_elem_at(const svImage *im, size_t index)
{
    /* The index counts elements from the buffer's start, not pixels. */
    int es = sv_elem_size(im->depth);
    return sv_load(im->data + index * (size_t)es, im->depth);
}

/* Bilinear blend of the four neighbours. Rows are stepped by width elements, which fits
   one-channel images. Example: x 2.25, y 3.5 weights (2,3) and (2,4) by 0.375 each and (3,3) and
   (3,4) by 0.125 each. */
SV_API double svImageGetInterpolatedVal(const svImage *image, const float *xy)
{
    const double x = xy[0], y = xy[1];
    const double x0 = floor(x), y0 = floor(y);
    if (sv_elem_size(image->depth) < 1 || image->data == NULL)
        return 0.0;
    /* The four neighbours must lie inside the image. */
    if (!(x0 >= 0.0 && y0 >= 0.0 && x0 + 1.0 < (double)image->width && y0 + 1.0 < (double)image->height))
        return 0.0;
    const double fx = x - x0, fy = y - y0;
    const size_t w = (size_t)image->width, ix = (size_t)x0, iy = (size_t)y0;
    double r = (1.0 - fx) * (1.0 - fy) * sv_elem_at(image, ix + iy * w);
    r += (1.0 - fx) * fy * sv_elem_at(image, ix + (iy + 1) * w);
    r += fx * (1.0 - fy) * sv_elem_at(image, ix + 1 + iy * w);
    r += fx * fy * sv_elem_at(image, ix + 1 + (iy + 1) * w);
    return r;
}

SV_API double svImageGetVal(const svImage *image, const svImagePoint *point)
{
    if (sv_elem_size(image->depth) < 1 || image->data == NULL)
        return 0.0;
    /* Out-of-range points return 0.0, the same as a zero pixel. */
    if (point->x < 0 || point->y < 0 || point->x >= image->width || point->y >= image->height)
        return 0.0;
    return sv_elem_at(image, (size_t)point->x + (size_t)point->y * (size_t)image->width);
}

SV_API void svImageSetZero(svImage *image)
{
    size_t n;
    /* Zeroes the whole buffer and ignores the region. It does nothing when there is no data or the
       type is unknown. */
    if (image->data == NULL || sv_image_bytes(image, &n))
        return;
    memset(image->data, 0, n);
}

/* ------------------------------------------------------------------------ */
/* 40-byte form and dump file                                                */
/* ------------------------------------------------------------------------ */

SV_API void svImageCvtTo32(const svImage *image, svImage32 *out)
{
    out->depth = image->depth;
    out->encoding = image->encoding;
    out->height = image->height;
    out->width = image->width;
    /* The data pointer is not carried over; the slot is written as 0. */
    out->dataSlot = 0;
    out->roiX = image->roiX;
    out->roiY = image->roiY;
    out->roiWidth = image->roiWidth;
    out->roiHeight = image->roiHeight;
    out->coi = image->coi;
}

SV_API void svImageCvtFrom32(const svImage32 *in, svImage *image)
{
    image->depth = in->depth;
    image->encoding = in->encoding;
    image->height = in->height;
    image->width = in->width;
    /* Leaves data NULL; the caller must attach a buffer. */
    image->data = NULL;
    image->roiX = in->roiX;
    image->roiY = in->roiY;
    image->roiWidth = in->roiWidth;
    image->roiHeight = in->roiHeight;
    image->coi = in->coi;
}


/* Writes ten little-endian 32-bit fields in this order, the fifth always 0, then n raw bytes.
   Returns -1 on failure, possibly after a partial write. */
SV_API int svImageDumpSave(const svImage *image, FILE *stream)
{
    unsigned char h[40];
    size_t n;
    /* A zero-byte image may have NULL data. */
    if (image == NULL || stream == NULL || sv_image_bytes(image, &n) || (n > 0 && image->data == NULL))
        return -1;
    const int32_t f[10] = {image->depth, image->encoding, image->height,  image->width,     0,
                           image->roiX,  image->roiY,     image->roiWidth, image->roiHeight, image->coi};
    for (int i = 0; i < 10; i++)
        sv_put_le32(h + 4 * i, f[i]);
    if (fwrite(h, 1, sizeof h, stream) != sizeof h)
        return -1;
    if (n > 0 && fwrite(image->data, 1, n, stream) != n)
        return -1;
    return 0;
}

/*
 * Reads exactly bytes bytes into a new zero-filled block.  When the stream
 * is a regular file the remaining length is checked first, so a header that
 * announces more data than the file holds is refused before anything large
 * is allocated; other streams are read in growing chunks.
 */
int sv_dump_read_payload(FILE *stream, size_t bytes, unsigned char **out)
{
    struct stat st;
    long pos = ftell(stream);
    if (pos >= 0 && fstat(fileno(stream), &st) == 0 && S_ISREG(st.st_mode)) {
        /* Refuses a payload longer than the bytes left between the current position and the end of
           the file. */
        if (st.st_size < pos || (uint64_t)(st.st_size - pos) < (uint64_t)bytes)
            return 1;
        /* A zero-byte payload still gets a one-byte block, so *out is non-NULL. */
        unsigned char *buf = calloc(bytes ? bytes : 1, 1);
        if (buf == NULL)
            return 1;
        if (bytes > 0 && fread(buf, 1, bytes, stream) != bytes) {
            free(buf);
            return 1;
        }
        *out = buf;
        return 0;
    }
    size_t have = 0, cap = 0;
    unsigned char *buf = NULL;
    while (have < bytes) {
        size_t want = bytes - have;
        if (have == cap) {
            /* The first chunk is the smaller of bytes and 65536, then doubles, capped at bytes.
               Example: for 200000 bytes, capacity goes 65536, 131072, 200000. */
            size_t ncap = cap ? (cap > bytes / 2 ? bytes : cap * 2) : (bytes < 65536 ? bytes : 65536);
            unsigned char *nb = realloc(buf, ncap);
            if (nb == NULL) {
                free(buf);
                return 1;
            }
            /* The newly grown tail is zeroed before reading into it. */
            memset(nb + cap, 0, ncap - cap);
            buf = nb;
            cap = ncap;
        }
        if (want > cap - have)
            want = cap - have;
        size_t got = fread(buf + have, 1, want, stream);
        have += got;
        /* A short read frees the block, and *out is left untouched. */
        if (got < want) {
            free(buf);
            return 1;
        }
    }
    /* An empty payload on a non-regular stream also yields a one-byte block. */
    if (buf == NULL && (buf = calloc(1, 1)) == NULL)
        return 1;
    *out = buf;
    return 0;
}

SV_API svImage *svImageDumpLoad(FILE *stream)
{
    unsigned char h[40];
    size_t n;
    if (stream == NULL || fread(h, 1, sizeof h, stream) != sizeof h)
        return NULL;
    /* calloc leaves data NULL until the payload is read. */
    svImage *im = calloc(1, sizeof(svImage));
    if (im == NULL)
        return NULL;
    im->depth = sv_get_le32(h);
    im->encoding = sv_get_le32(h + 4);
    im->height = sv_get_le32(h + 8);
    im->width = sv_get_le32(h + 12);
    im->roiX = sv_get_le32(h + 20);
    im->roiY = sv_get_le32(h + 24);
    im->roiWidth = sv_get_le32(h + 28);
    im->roiHeight = sv_get_le32(h + 32);
    im->coi = sv_get_le32(h + 36);
    /* Every field must describe a valid image that fits the stream. */
    if (sv_get_le32(h + 16) != 0 || sv_image_bytes(im, &n) || !sv_roi_valid(im) || im->coi < 0
        || im->coi > svGetNChannelFromEncoding(im->encoding) || sv_dump_read_payload(stream, n, &im->data)) {
        /* The header is rejected if the slot field is nonzero, the size overflows, the region lies
           outside the image, coi is outside 0 to the channel count, or the payload is short. *out
           is set only on success, so only the record needs freeing. */
        free(im);
        return NULL;
    }
    return im;
}
