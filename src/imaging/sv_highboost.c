/*
 * sv_highboost.c - raises each pixel by the ratio of its gray value to the
 * gray value of its neighbourhood, without letting a channel overflow.
 */
#include "sv_internal.h"

SV_API svHighBoostParams *svHighBoostParamsDefault(void)
{
    svHighBoostParams *p = calloc(1, sizeof(svHighBoostParams));
    if (p == NULL)
        return NULL;
    p->on = 0;
    p->radiusX = 1;
    p->radiusY = 1;
    /* Left off by default; gain and maxGain are those of the simplify filter. */
    p->gain = 0.9f;
    p->maxGain = 2.0f;
    return p;
}

SV_API void svHighBoostParamsRelease(svHighBoostParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

SV_API int svHighBoostFilter(const svHighBoostParams *params, const svImage *src, svImage *dst, int *cancel)
{
    if (params == NULL || !sv_is_u8_image(src, 1) || !sv_is_u8_image(dst, 1) || !sv_roi_valid(src))
        return 1;
    const int ch = svGetNChannelFromEncoding(src->encoding);
    const int dch = svGetNChannelFromEncoding(dst->encoding);
    const int w = src->roiWidth, h = src->roiHeight;
    /* Colour sources write channels 1 to 3, a gray source its one channel;
     * the destination region must hold the source region. */
    if ((ch == 1 ? dch < 1 : dch < 3) || dst->roiX < 0 || dst->roiY < 0 || dst->roiX > dst->width - w
        || dst->roiY > dst->height - h)
        return 1;
    svBlurParams *blur = svBlurParamsDefault();
    if (blur == NULL)
        return 1;
    blur->radiusX = params->radiusX;
    blur->radiusY = params->radiusY;
    svImage *smooth = svImageCreate(w, h, SV_ENC_GRAY);
    if (smooth == NULL) {
        svBlurParamsRelease(&blur);
        return 1;
    }
    /* A gray source covering its whole region serves as the gray image;
     * otherwise the region is converted (or copied) into a new one. */
    const svImage *gray = src;
    svImage *owned = NULL;
    if (!(ch == 1 && src->roiX == 0 && src->roiY == 0 && w == src->width && h == src->height)) {
        owned = svImageCreate(w, h, SV_ENC_GRAY);
        if (owned == NULL || svImageCvtColor(src, owned) != 0) {
            svImageRelease(&owned);
            svImageRelease(&smooth);
            svBlurParamsRelease(&blur);
            return 1;
        }
        gray = owned;
    }
    int r = svBlurFilter(blur, gray, smooth, cancel);
    svBlurParamsRelease(&blur);
    if (r != 0 || !params->on) {
        svImageRelease(&owned);
        svImageRelease(&smooth);
        return r != 0 ? 1 : 0;
    }
    int so[3], dof[3];
    if (ch == 1) {
        so[0] = 0;
        dof[0] = svGetChannelOffsetFromEncoding(dst->encoding, 1);
    } else {
        sv_rgb_offsets(src, so);
        sv_rgb_offsets(dst, dof);
    }
    const int nch = ch == 1 ? 1 : 3;
    const size_t spx = (size_t)ch, dpx = (size_t)dch;
    const size_t sRow = spx * (size_t)src->width, dRow = dpx * (size_t)dst->width;
    const float gain = params->gain, maxGain = params->maxGain;
    for (int y = 0; y < h; y++) {
        const unsigned char *s = src->data + (size_t)(src->roiY + y) * sRow + (size_t)src->roiX * spx;
        unsigned char *d = dst->data + (size_t)(dst->roiY + y) * dRow + (size_t)dst->roiX * dpx;
        const unsigned char *g = gray->data + (size_t)y * (size_t)w;
        const unsigned char *m = smooth->data + (size_t)y * (size_t)w;
        for (int x = 0; x < w; x++, s += spx, d += dpx) {
            const float gv = (float)g[x], sv = (float)m[x];
            const float ratio = m[x] == 0 ? gv * gain : gv * gain / sv;
            float f = maxGain < ratio ? maxGain : ratio;
            unsigned char out[3];
            for (int c = 0; c < nch; c++) {
                const unsigned char cv = s[so[c]];
                if (cv != 0 && f > 255.0f / (float)cv)
                    f = 255.0f / (float)cv;
                out[c] = sv_f2u8((float)cv * f);
            }
            for (int c = 0; c < nch; c++)
                d[dof[c]] = out[c];
        }
    }
    svImageRelease(&owned);
    svImageRelease(&smooth);
    return 0;
}
