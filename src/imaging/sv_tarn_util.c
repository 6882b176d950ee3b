/*
 * sv_tarn_util.c - record checks and whole-image channel copies used by the
 * tarnfx filters.
 */
#include "sv_tarn_internal.h"

#include <string.h>

int svTarnImageUsable(const svImage *image)
{
    size_t n;
    if (image == NULL || sv_image_bytes(image, &n) != 0)
        return 0;
    /* An image of zero bytes counts as usable even without pixel data. */
    return n == 0 || image->data != NULL;
}

int svTarnRoiInside(const svImage *image)
{
    return svTarnImageUsable(image) && sv_roi_valid(image);
}

void svTarnPlaneFromChannel(const svImage *src, int channel, unsigned char *plane)
{
    /* Copies one element per pixel, step bytes apart in the packed image. For example, a
       three-channel 8-bit image whose channel sits at offset 2 gives plane[i] = data[2 + 3 i].
       Wider elements are copied whole with memcpy. */
    const size_t esize = (size_t)sv_elem_size(src->depth);
    const size_t step = (size_t)svGetNChannelFromEncoding(src->encoding) * esize;
    const size_t pixels = (size_t)src->width * (size_t)src->height;
    const unsigned char *s = src->data + (size_t)svGetChannelOffsetFromEncoding(src->encoding, channel) * esize;
    if (esize == 1) {
        for (size_t i = 0; i < pixels; ++i)
            plane[i] = s[i * step];
    } else {
        for (size_t i = 0; i < pixels; ++i)
            memcpy(plane + i * esize, s + i * step, esize);
    }
}

void svTarnPlaneToChannel(const unsigned char *plane, svImage *dst, int channel)
{
    /* The reverse of svTarnPlaneFromChannel: only the chosen channel's elements are written, and
       the other channels keep their values. */
    const size_t esize = (size_t)sv_elem_size(dst->depth);
    const size_t step = (size_t)svGetNChannelFromEncoding(dst->encoding) * esize;
    const size_t pixels = (size_t)dst->width * (size_t)dst->height;
    unsigned char *d = dst->data + (size_t)svGetChannelOffsetFromEncoding(dst->encoding, channel) * esize;
    if (esize == 1) {
        for (size_t i = 0; i < pixels; ++i)
            d[i * step] = plane[i];
    } else {
        for (size_t i = 0; i < pixels; ++i)
            memcpy(d + i * step, plane + i * esize, esize);
    }
}
