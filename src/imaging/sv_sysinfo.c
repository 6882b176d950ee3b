/*
 * sv_sysinfo.c - the library's two settings: the core count that groups the
 * work of the three-dimensional convolution, and the check-image hook.
 * Plain globals: a caller changing them while other threads use the library
 * orders that itself.
 */
#include "sv_tarn_internal.h"

static int svShowImageFuncDefault(const svImage *image, const char *label)
{
    (void)image;
    (void)label;
    return 0;
}

static int s_numberOfCores = 1;
static svCheckImageFunc s_checkImage = svShowImageFuncDefault;
static int s_checkImageSet = 0;

int svSystemInfoGetNumberOfCores(void)
{
    return s_numberOfCores;
}

void svSystemInfoSetNumberOfCores(int count)
{
    s_numberOfCores = count;
}

void svSetCheckImageFunction(svCheckImageFunc hook)
{
    s_checkImage = hook;
    s_checkImageSet = 1;
}

svCheckImageFunc svGetCheckImageFunction(void)
{
    return s_checkImage;
}

int svCheckImageFunctionIsSetted(void)
{
    return s_checkImageSet;
}
