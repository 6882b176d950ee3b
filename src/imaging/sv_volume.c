/*
 * sv_volume.c - the volume record: a stack of one-channel slices in one
 * buffer, with an image header per slice.
 */
#include "sv_internal.h"

#include <math.h>
#include <string.h>

/* Computes the byte size of a whole volume buffer: the per-slice size from sv_buffer_bytes (one
   channel, element size from the depth) times the slice count. It returns 1, leaving *out
   untouched, for an unknown depth, negative slices, overflow, or a total above PTRDIFF_MAX; zero
   slices gives 0 bytes. */
static int sv_volume_bytes(int width, int height, int slices, int depth, size_t *out)
{
    size_t n;
    int es = sv_elem_size(depth);
    if (es < 1 || slices < 0 || sv_buffer_bytes(width, height, 1, es, &n) || sv_mul_size(n, (size_t)slices, &n)
        || n > (size_t)PTRDIFF_MAX)
        return 1;
    *out = n;
    return 0;
}

/* Releases only the first `made` slice headers, in reverse order, so a half-built array can be
   unwound; it then frees and nulls the array, and does nothing when no array exists. */
static void sv_volume_free_slices(svVolume *v, int made)
{
    if (v->sliceImages == NULL)
        return;
    for (int z = made - 1; z >= 0; z--)
        svImageReleaseHeader(&v->sliceImages[z]);
    free(v->sliceImages);
    v->sliceImages = NULL;
}

/* Makes the slice array and one header per slice; 1 on failure (nothing of
 * the slices left allocated). */
static int sv_volume_make_slices(svVolume *v)
{
    /* Allocates at least one entry so that zero slices still gives a non-NULL array, and NULL can
       only mean failure; calloc also leaves unfilled entries NULL. */
    v->sliceImages = calloc(v->slices > 0 ? (size_t)v->slices : 1, sizeof(svImage *));
    if (v->sliceImages == NULL)
        return 1;
    for (int z = 0; z < v->slices; z++) {
        v->sliceImages[z] = svImageCreateHeaderWithType(v->width, v->height, SV_ENC_GRAY, v->depth);
        if (v->sliceImages[z] == NULL) {
            /* Only the z headers made before this one exist, so only those are released. */
            sv_volume_free_slices(v, z);
            return 1;
        }
    }
    return 0;
}

/* Builds the record and its slice headers but no voxel buffer; data stays NULL from calloc until
   svVolumeAssignData is called. */
SV_API svVolume *svVolumeCreateHeaderWithType(int width, int height, int slices, int depth)
{
    if (slices < 0)
        return NULL;
    svVolume *v = calloc(1, sizeof(svVolume));
    if (v == NULL)
        return NULL;
    v->depth = depth;
    v->slices = slices;
    v->width = width;
    v->height = height;
    /* The ROI reset copies width, height and slices, so it must come after those fields are set. */
    svVolumeResetROI(v);
    if (sv_volume_make_slices(v)) {
        free(v);
        return NULL;
    }
    return v;
}

SV_API svVolume *svVolumeCreateHeader(int width, int height, int slices)
{
    return svVolumeCreateHeaderWithType(width, height, slices, SV_DEPTH_8U);
}

/* Points slice z at byte z * sliceBytes of the shared buffer; for a 10x8 volume with element size
   es, slice 3 starts at 240 * es. A NULL data clears every slice pointer. The previous buffer is
   not freed, and negative width or height count as 0. */
SV_API void svVolumeAssignData(svVolume *volume, void *data)
{
    volume->data = data;
    if (volume->sliceImages == NULL)
        return;
    size_t sliceBytes = (size_t)sv_elem_size(volume->depth) * (size_t)(volume->width > 0 ? volume->width : 0)
                        * (size_t)(volume->height > 0 ? volume->height : 0);
    for (int z = 0; z < volume->slices; z++)
        if (volume->sliceImages[z] != NULL)
            volume->sliceImages[z]->data = data ? (unsigned char *)data + (size_t)z * sliceBytes : NULL;
}

/* Frees the slice headers and the record but not the voxel buffer, then nulls the caller's
   pointer. */
SV_API void svVolumeReleaseHeader(svVolume **volume)
{
    if (volume == NULL || *volume == NULL)
        return;
    sv_volume_free_slices(*volume, (*volume)->slices);
    free(*volume);
    *volume = NULL;
}

/* The size is validated before anything is allocated. A zero-byte volume still gets a 1-byte
   buffer so that a NULL from calloc only means failure. The buffer is zero-filled, and the header
   is released if the buffer allocation fails. */
SV_API svVolume *svVolumeCreateWithType(int width, int height, int slices, int depth)
{
    size_t n;
    if (sv_volume_bytes(width, height, slices, depth, &n))
        return NULL;
    svVolume *v = svVolumeCreateHeaderWithType(width, height, slices, depth);
    if (v == NULL)
        return NULL;
    void *data = calloc(n ? n : 1, 1);
    if (data == NULL) {
        svVolumeReleaseHeader(&v);
        return NULL;
    }
    svVolumeAssignData(v, data);
    return v;
}

SV_API svVolume *svVolumeCreate(int width, int height, int slices)
{
    return svVolumeCreateWithType(width, height, slices, SV_DEPTH_8U);
}

/* Copies only the dimensions and depth; the new volume is zeroed and its ROI covers the full
   extent. */
SV_API svVolume *svVolumeCreateAs(const svVolume *model)
{
    if (model == NULL)
        return NULL;
    return svVolumeCreateWithType(model->width, model->height, model->slices, model->depth);
}

/* Frees the buffer with free, so data must come from the malloc family, as it does for the create
   and load functions here. */
SV_API void svVolumeRelease(svVolume **volume)
{
    if (volume == NULL || *volume == NULL)
        return;
    free((*volume)->data);
    (*volume)->data = NULL;
    svVolumeReleaseHeader(volume);
}

/* Reads six ints in the order x, y, z, width, height, slices, with no bounds check. */
SV_API void svVolumeSetROI(svVolume *volume, const int *roi)
{
    volume->roiX = roi[0];
    volume->roiY = roi[1];
    volume->roiZ = roi[2];
    volume->roiWidth = roi[3];
    volume->roiHeight = roi[4];
    volume->roiSlices = roi[5];
}

SV_API void svVolumeResetROI(svVolume *volume)
{
    volume->roiX = 0;
    volume->roiY = 0;
    volume->roiZ = 0;
    volume->roiWidth = volume->width;
    volume->roiHeight = volume->height;
    volume->roiSlices = volume->slices;
}

/* Converts slice by slice and returns the first nonzero result. Slices converted before a failure
   stay converted, and extra dst slices are left untouched. */
SV_API int svVolumeCvtType(const svVolume *src, svVolume *dst)
{
    if (src->sliceImages == NULL || dst->sliceImages == NULL || dst->slices < src->slices)
        return 1;
    for (int z = 0; z < src->slices; z++) {
        int r = svImageCvtType(src->sliceImages[z], dst->sliceImages[z]);
        if (r != 0)
            return r;
    }
    return 0;
}

/* Reads element `index` as a double. 16S and 24S are both read as 4-byte int32 values with a
   stride of 4, and an unknown depth yields 0. memcpy avoids unaligned access. */
static double sv_voxel(const unsigned char *base, int depth, size_t index)
{
    switch (depth) {
    case SV_DEPTH_8U: return base[index];
    case SV_DEPTH_16S:
    case SV_DEPTH_24S: {
        int32_t v;
        memcpy(&v, base + 4 * index, 4);
        return v;
    }
    case SV_DEPTH_32F: {
        float v;
        memcpy(&v, base + 4 * index, 4);
        return v;
    }
    case SV_DEPTH_64F: {
        double v;
        memcpy(&v, base + 8 * index, 8);
        return v;
    }
    default: return 0.0;
    }
}

/* Trilinear interpolation over the 2x2x2 cell at the floored point. For (1.25, 2.0, 0.5), fx=.25,
   fy=0 and fz=.5, giving .375*V(1,2,0) + .125*V(2,2,0) + .375*V(1,2,1) + .125*V(2,2,1). */
SV_API double svVolumeGetInterpolatedVal(const svVolume *volume, const float *xyz)
{
    const float x0f = floorf(xyz[0]), y0f = floorf(xyz[1]), z0f = floorf(xyz[2]);
    if (volume->data == NULL || sv_elem_size(volume->depth) < 1)
        return 0.0;
    /* The negated form also sends NaN coordinates to 0. Because the upper corner must also lie
       inside, points on the last column, row or slice return 0. The ROI is ignored. */
    if (!(x0f >= 0.0f && y0f >= 0.0f && z0f >= 0.0f && (double)x0f + 1.0 < (double)volume->width
          && (double)y0f + 1.0 < (double)volume->height && (double)z0f + 1.0 < (double)volume->slices))
        return 0.0;
    const double fx = (double)xyz[0] - x0f, fy = (double)xyz[1] - y0f, fz = (double)xyz[2] - z0f;
    const size_t w = (size_t)volume->width, wh = w * (size_t)volume->height;
    const size_t x = (size_t)x0f, y = (size_t)y0f, z = (size_t)z0f;
    const unsigned char *b = volume->data;
    const int d = volume->depth;
#define V(X, Y, Z) sv_voxel(b, d, (X) + (Y) * w + (Z) * wh)
    double r = (1 - fx) * (1 - fy) * (1 - fz) * V(x, y, z);
    r += (1 - fx) * fy * (1 - fz) * V(x, y + 1, z);
    r += fx * (1 - fy) * (1 - fz) * V(x + 1, y, z);
    r += fx * fy * (1 - fz) * V(x + 1, y + 1, z);
    r += (1 - fx) * (1 - fy) * fz * V(x, y, z + 1);
    r += (1 - fx) * fy * fz * V(x, y + 1, z + 1);
    r += fx * (1 - fy) * fz * V(x + 1, y, z + 1);
    r += fx * fy * fz * V(x + 1, y + 1, z + 1);
#undef V
    return r;
}

/* Goes through the slice header's own data pointer. Out-of-range points return 0, which cannot be
   told apart from a stored 0. */
SV_API double svVolumeGetVal(const svVolume *volume, const svVolumePoint *point)
{
    if (volume->sliceImages == NULL || point->z < 0 || point->z >= volume->slices)
        return 0.0;
    const svImage *s = volume->sliceImages[point->z];
    if (s == NULL || s->data == NULL || point->x < 0 || point->y < 0 || point->x >= s->width
        || point->y >= s->height)
        return 0.0;
    return sv_voxel(s->data, s->depth, (size_t)point->x + (size_t)point->y * (size_t)s->width);
}

/* Does nothing when the buffer is NULL or the dimensions fail the size check. */
SV_API void svVolumeSetZero(svVolume *volume)
{
    size_t n;
    if (volume->data == NULL || sv_volume_bytes(volume->width, volume->height, volume->slices, volume->depth, &n))
        return;
    memset(volume->data, 0, n);
}

/* Copies only the scalar fields; both pointer slots are written as 0. */
SV_API void svVolumeCvtTo32(const svVolume *volume, svVolume32 *out)
{
    out->depth = volume->depth;
    out->slices = volume->slices;
    out->width = volume->width;
    out->height = volume->height;
    out->dataSlot = 0;
    out->sliceSlot = 0;
    out->roiX = volume->roiX;
    out->roiY = volume->roiY;
    out->roiZ = volume->roiZ;
    out->roiWidth = volume->roiWidth;
    out->roiHeight = volume->roiHeight;
    out->roiSlices = volume->roiSlices;
}

/* Leaves data and sliceImages NULL, so slices must be made and data assigned before voxel access. */
SV_API void svVolumeCvtFrom32(const svVolume32 *in, svVolume *volume)
{
    volume->depth = in->depth;
    volume->slices = in->slices;
    volume->width = in->width;
    volume->height = in->height;
    volume->data = NULL;
    volume->sliceImages = NULL;
    volume->roiX = in->roiX;
    volume->roiY = in->roiY;
    volume->roiZ = in->roiZ;
    volume->roiWidth = in->roiWidth;
    volume->roiHeight = in->roiHeight;
    volume->roiSlices = in->roiSlices;
}

/* Writes a 48-byte header of twelve little-endian 32-bit fields (depth, slices, width, height, two
   zeros, six ROI values), then n raw bytes. It returns -1 on any failure, possibly after a partial
   write. */
SV_API int svVolumeDumpSave(const svVolume *volume, FILE *stream)
{
    unsigned char h[48];
    size_t n;
    if (volume == NULL || stream == NULL
        || sv_volume_bytes(volume->width, volume->height, volume->slices, volume->depth, &n)
        || (n > 0 && volume->data == NULL))
        return -1;
    const int32_t f[12] = {volume->depth, volume->slices,   volume->width,     volume->height,
                           0,             0,                volume->roiX,      volume->roiY,
                           volume->roiZ,  volume->roiWidth, volume->roiHeight, volume->roiSlices};
    for (int i = 0; i < 12; i++)
        sv_put_le32(h + 4 * i, f[i]);
    if (fwrite(h, 1, sizeof h, stream) != sizeof h)
        return -1;
    if (n > 0 && fwrite(volume->data, 1, n, stream) != n)
        return -1;
    return 0;
}

/* Loads the format written by svVolumeDumpSave. The slice headers are built only after the header
   checks pass and the payload is read. */
SV_API svVolume *svVolumeDumpLoad(FILE *stream)
{
    unsigned char h[48];
    size_t n;
    unsigned char *data = NULL;
    if (stream == NULL || fread(h, 1, sizeof h, stream) != sizeof h)
        return NULL;
    svVolume *v = calloc(1, sizeof(svVolume));
    if (v == NULL)
        return NULL;
    v->depth = sv_get_le32(h);
    v->slices = sv_get_le32(h + 4);
    v->width = sv_get_le32(h + 8);
    v->height = sv_get_le32(h + 12);
    v->roiX = sv_get_le32(h + 24);
    v->roiY = sv_get_le32(h + 28);
    v->roiZ = sv_get_le32(h + 32);
    v->roiWidth = sv_get_le32(h + 36);
    v->roiHeight = sv_get_le32(h + 40);
    v->roiSlices = sv_get_le32(h + 44);
    /* The ROI must fit inside the volume. With width 10 and roiX 3, roiWidth 7 passes (3 <= 3) but
       8 fails. */
    int roiOk = v->roiX >= 0 && v->roiY >= 0 && v->roiZ >= 0 && v->roiWidth >= 0 && v->roiHeight >= 0
                && v->roiSlices >= 0 && v->roiX <= v->width - v->roiWidth && v->roiY <= v->height - v->roiHeight
                && v->roiZ <= v->slices - v->roiSlices;
    /* Both reserved fields must be zero, and the size checks must pass before n bytes of payload
       are read. */
    if (sv_get_le32(h + 16) != 0 || sv_get_le32(h + 20) != 0 || !roiOk
        || sv_volume_bytes(v->width, v->height, v->slices, v->depth, &n)
        || sv_dump_read_payload(stream, n, &data)) {
        free(v);
        return NULL;
    }
    /* If the slice headers cannot be made, the buffer that was just read is freed together with
       the record. */
    if (sv_volume_make_slices(v)) {
        free(data);
        free(v);
        return NULL;
    }
    svVolumeAssignData(v, data);
    return v;
}
