/*
 * sv_enhance.c - the enhance chain: colour correction, contrast stretch,
 * transfer enhancement, fill light, sharpening and a masked blend.
 */
#include "sv_internal.h"

/* contrastHigh and contrastLow become the per-mille cuts of the contrast stretch. The transfer
   stage runs in every filter call, while the other stages run only when their flag is set. */
SV_API svEnhanceParams *svEnhanceParamsDefault(void)
{
    svEnhanceParams *p = calloc(1, sizeof(svEnhanceParams));
    if (p == NULL)
        return NULL;
    p->colourOn = 0;
    p->contrastOn = 1;
    p->contrastHigh = 9.0f;
    p->contrastLow = 4.0f;
    p->transferA = 0.3f;
    p->transferB = 1.4f;
    p->transferRadius = 7;
    p->fillLightOn = 0;
    p->fillLight = 1.0f;
    p->sharpenOn = 0;
    p->sharpen = 0.3f;
    return p;
}

SV_API void svEnhanceParamsRelease(svEnhanceParams **params)
{
    if (params == NULL || *params == NULL)
        return;
    free(*params);
    *params = NULL;
}

SV_API svEnhanceParamsInner *svEnhanceParamsInnerCreate(void)
{
    svEnhanceParamsInner *in = calloc(1, sizeof(svEnhanceParamsInner));
    if (in == NULL)
        return NULL;
    in->contrast = svContrastEnhanceParamsDefault();
    in->transfer = svTransferEnhanceParamsDefault();
    in->fillLight = svFillLightParamsDefault();
    in->sharpen = svSharpenParamsDefault();
    /* If any sub-parameter set fails to allocate, the whole set is released, and since the release
       sets in to NULL, NULL is returned. */
    if (in->contrast == NULL || in->transfer == NULL || in->fillLight == NULL || in->sharpen == NULL)
        svEnhanceParamsInnerRelease(&in);
    return in;
}

SV_API void svEnhanceParamsInnerRelease(svEnhanceParamsInner **inner)
{
    if (inner == NULL || *inner == NULL)
        return;
    svContrastEnhanceParamsRelease(&(*inner)->contrast);
    svTransferEnhanceParamsRelease(&(*inner)->transfer);
    svFillLightParamsRelease(&(*inner)->fillLight);
    svSharpenParamsRelease(&(*inner)->sharpen);
    free(*inner);
    *inner = NULL;
}

/* Copies the flat settings into the sub-parameter sets; the fill light and sharpen amounts widen
   from float to double. */
SV_API void svEnhanceSetInnerParams(const svEnhanceParams *params, svEnhanceParamsInner *inner)
{
    inner->colourOn = params->colourOn;
    inner->contrastOn = params->contrastOn;
    inner->contrast->highCut = params->contrastHigh;
    inner->contrast->lowCut = params->contrastLow;
    inner->transfer->a = params->transferA;
    inner->transfer->b = params->transferB;
    inner->transfer->radius = params->transferRadius;
    inner->fillLightOn = params->fillLightOn;
    inner->fillLight->amount = (double)params->fillLight;
    inner->sharpenOn = params->sharpenOn;
    inner->sharpen->amount = (double)params->sharpen;
}

SV_API int svEnhanceFilter(const svEnhanceParams *params, const svImage *src, const svImage *mask, svImage *dst,
                           int *cancel)
{
    if (params == NULL || src == NULL || dst == NULL)
        return 1;
    /* The source must be kept when a mask is given, because the final blend needs it. It must also
       be kept when fill light is on and sv_images_alias reports src and dst as sharing pixels,
       because fill light reads the source after earlier stages have overwritten dst. */
    const int keepCopy = (sv_images_alias(src, dst) && params->fillLightOn) || mask != NULL;
    svEnhanceParamsInner *inner = svEnhanceParamsInnerCreate();
    if (inner == NULL)
        return 1;
    svEnhanceSetInnerParams(params, inner);
    svImage *copy = NULL;
    const svImage *kept = src;
    if (keepCopy) {
        copy = svImageCreate(src->width, src->height, src->encoding);
        if (copy == NULL || svCopy(src, copy) != 0) {
            svImageRelease(&copy);
            svEnhanceParamsInnerRelease(&inner);
            return 1;
        }
        kept = copy;
    }
    /* current is the input of the next stage: src until a stage has written dst, and dst
       afterwards. Each enabled stage therefore sees the previous stage's output. */
    const svImage *current = src;
    int r = 0;
    if (inner->colourOn) {
        r = svColorCorrectionFilter(current, NULL, dst, cancel);
        current = dst;
    }
    if (r == 0 && inner->contrastOn) {
        r = svContrastEnhanceFilter(inner->contrast, current, NULL, dst, cancel);
        current = dst;
    }
    /* The first nonzero status skips every later stage and is returned. */
    if (r == 0)
        r = svTransferEnhanceFilter(inner->transfer, current, NULL, dst, cancel);
    if (r == 0 && inner->fillLightOn)
        r = svFillLight(inner->fillLight, kept, dst, dst, cancel);
    if (r == 0 && inner->sharpenOn)
        r = svSharpenFilter(inner->sharpen, dst, NULL, dst, cancel);
    if (r == 0 && mask != NULL)
        r = svAddWeigthedM(kept, dst, dst, mask);
    svImageRelease(&copy);
    svEnhanceParamsInnerRelease(&inner);
    return r;
}
