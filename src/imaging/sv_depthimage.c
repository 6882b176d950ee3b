/*
 * sv_depthimage.c - frames of an image sequence whose pixels the caller's
 * callbacks load and store.
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>

/* The frame refers to sequence without taking it over, and starts at frame 0 with no pixel buffer. */
svDepthBasedImage *svDepthBasedImageCreateHeader(svImageSequence *sequence)
{
    svDepthBasedImage *frame = malloc(sizeof(svDepthBasedImage));
    if (frame == NULL)
        return NULL;
    frame->sequence = sequence;
    frame->frameIndex = 0;
    frame->data = NULL;
    return frame;
}

/* Frees the frame struct only; its data buffer is left untouched. */
void svDepthBasedImageReleaseHeader(svDepthBasedImage **image)
{
    if (image == NULL || *image == NULL)
        return;
    free(*image);
    *image = NULL;
}

/* Frees the pixel buffer as well, so data must be NULL or heap memory held by this frame. */
void svDepthBasedImageRelease(svDepthBasedImage **image)
{
    if (image == NULL || *image == NULL)
        return;
    free((*image)->data);
    (*image)->data = NULL;
    free(*image);
    *image = NULL;
}

int svDepthBasedImageGetSequenceId(const svDepthBasedImage *image)
{
    return image->sequence->sequenceId;
}

int svDepthBasedImageGetEncoding(const svDepthBasedImage *image)
{
    return image->sequence->encoding;
}

int svDepthBasedImageGetWidth(const svDepthBasedImage *image)
{
    return image->sequence->width;
}

int svDepthBasedImageGetHeight(const svDepthBasedImage *image)
{
    return image->sequence->height;
}

/* The image points at frame->data instead of copying it, and takes the sequence's size and
   encoding. The ROI is reset after the new size is set. */
void svDepthBasedImageSetImageWrap(const svDepthBasedImage *frame, svImage *image)
{
    image->width = frame->sequence->width;
    image->height = frame->sequence->height;
    svImageResetROI(image);
    image->encoding = frame->sequence->encoding;
    image->data = frame->data;
}
