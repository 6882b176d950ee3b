/*
 * svimage.h - public C interface of the image libraries velkfx and tarnfx.
 *
 * Conventions shared by every function declared here:
 *  - Create / ParamsDefault functions return a new heap record or NULL.
 *  - Release functions take the address of the caller's pointer, free the
 *    record (and what it owns) and set the pointer to NULL; NULL is accepted.
 *  - CreateHeader functions wrap caller memory; ReleaseHeader frees only the
 *    record.
 *  - Results: 0 success, 1 error, 2 cancelled.  A filter that takes a cancel
 *    flag reads it (atomically) once per row; NULL means never cancelled.
 *  - Width is passed before height everywhere.
 */
#ifndef SVIMAGE_H
#define SVIMAGE_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#if defined(SV_BUILDING_LIBRARY)
#define SV_API __attribute__((visibility("default")))
#else
#define SV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------ */
/* Image record and core operations                                          */
/* ------------------------------------------------------------------------ */

/* Element type codes (field depth). */
enum {
    SV_DEPTH_8U = 0,  /* unsigned 8-bit, 0..255 */
    SV_DEPTH_16S = 10, /* int32 holding 0..65535 */
    SV_DEPTH_24S = 15, /* int32 holding 0..16777215 */
    SV_DEPTH_32F = 20, /* float, 0..1 */
    SV_DEPTH_64F = 30  /* double, 0..1 */
};

/* Encodings (field encoding); channels are numbered from 1 (1 blue, 2 green,
 * 3 red, 4 alpha). */
enum {
    SV_ENC_GRAY = 0, /* 1 channel */
    SV_ENC_BGR = 1,  /* 3 channels, memory order B G R */
    SV_ENC_RGB = 2,  /* 3 channels, memory order R G B */
    SV_ENC_ARGB = 3, /* 4 channels, memory order A R G B */
    SV_ENC_RGBA = 4  /* 4 channels, memory order R G B A */
};

typedef struct svImage {
    int depth;
    int encoding;
    int height;
    int width;
    unsigned char *data;
    int roiX;
    int roiY;
    int roiWidth;
    int roiHeight;
    int coi;
} svImage;

/* 40-byte portable form of svImage; also the header of the image dump file. */
typedef struct svImage32 {
    int32_t depth;
    int32_t encoding;
    int32_t height;
    int32_t width;
    uint32_t dataSlot;
    int32_t roiX;
    int32_t roiY;
    int32_t roiWidth;
    int32_t roiHeight;
    int32_t coi;
} svImage32;

typedef struct svImageDerivedMembers {
    int pixelStep;
    int rowStep;
    int roiRowSkip;
} svImageDerivedMembers;

typedef struct svImagePoint {
    int unused;
    int x;
    int y;
} svImagePoint;

/* Gray weights: 8192 + 1868 v, 9617 v, 4899 v (14 fraction bits). */
SV_API extern const int sv_toGray_tab[768];

SV_API int svGetNChannelFromEncoding(int encoding);
SV_API int svGetChannelOffsetFromEncoding(int encoding, int channel);

SV_API svImage *svImageCreateHeader(int width, int height, int encoding);
SV_API svImage *svImageCreateHeaderWithType(int width, int height, int encoding, int depth);
SV_API svImage *svImageCreate(int width, int height, int encoding);
SV_API svImage *svImageCreateWithType(int width, int height, int encoding, int depth);
SV_API svImage *svImageCreateAs(const svImage *model);
SV_API void svImageReleaseHeader(svImage **image);
SV_API void svImageRelease(svImage **image);

SV_API int svImageHaveUncompatibleEncodings(const svImage *a, const svImage *b);
SV_API int svImageGetNChannel(const svImage *image);
SV_API int svImageGetChannelOffset(const svImage *image, int channel);
SV_API int svImageGetEncoding(const svImage *image);
/* roi: x, y, width, height */
SV_API void svImageSetROI(svImage *image, const int *roi);
SV_API void svImageResetROI(svImage *image);
SV_API void svImageSetCOI(svImage *image, int channel);
SV_API void svImageResetCOI(svImage *image);
SV_API void svImageExtractDerivedMembers(const svImage *image, svImageDerivedMembers *members);

SV_API int svImageExtractChannel(const svImage *src, svImage *dst, int channel);
SV_API int svImageInsertChannel(const svImage *src, svImage *dst, int channel);
SV_API int svImageCvtColor(const svImage *src, svImage *dst);
SV_API int svImageCvtType(const svImage *src, svImage *dst);
/* xy: two floats x, y */
SV_API double svImageGetInterpolatedVal(const svImage *image, const float *xy);
SV_API double svImageGetVal(const svImage *image, const svImagePoint *point);
SV_API void svImageSetZero(svImage *image);
SV_API void svImageCvtTo32(const svImage *image, svImage32 *out);
SV_API void svImageCvtFrom32(const svImage32 *in, svImage *image);
SV_API int svImageDumpSave(const svImage *image, FILE *stream);
SV_API svImage *svImageDumpLoad(FILE *stream);

/* ------------------------------------------------------------------------ */
/* Volume record                                                             */
/* ------------------------------------------------------------------------ */

typedef struct svVolume {
    int depth;
    int slices;
    int width;
    int height;
    unsigned char *data;
    svImage **sliceImages;
    int roiX;
    int roiY;
    int roiZ;
    int roiWidth;
    int roiHeight;
    int roiSlices;
} svVolume;

/* 48-byte portable form of svVolume; also the header of the volume dump. */
typedef struct svVolume32 {
    int32_t depth;
    int32_t slices;
    int32_t width;
    int32_t height;
    uint32_t dataSlot;
    uint32_t sliceSlot;
    int32_t roiX;
    int32_t roiY;
    int32_t roiZ;
    int32_t roiWidth;
    int32_t roiHeight;
    int32_t roiSlices;
} svVolume32;

typedef struct svVolumePoint {
    int unused;
    int x;
    int y;
    int z;
} svVolumePoint;

SV_API svVolume *svVolumeCreateHeaderWithType(int width, int height, int slices, int depth);
SV_API svVolume *svVolumeCreateHeader(int width, int height, int slices);
SV_API void svVolumeAssignData(svVolume *volume, void *data);
SV_API void svVolumeReleaseHeader(svVolume **volume);
SV_API svVolume *svVolumeCreateWithType(int width, int height, int slices, int depth);
SV_API svVolume *svVolumeCreate(int width, int height, int slices);
SV_API svVolume *svVolumeCreateAs(const svVolume *model);
SV_API void svVolumeRelease(svVolume **volume);
/* roi: x, y, z, width, height, slices */
SV_API void svVolumeSetROI(svVolume *volume, const int *roi);
SV_API void svVolumeResetROI(svVolume *volume);
SV_API int svVolumeCvtType(const svVolume *src, svVolume *dst);
/* xyz: three floats x, y, z */
SV_API double svVolumeGetInterpolatedVal(const svVolume *volume, const float *xyz);
SV_API double svVolumeGetVal(const svVolume *volume, const svVolumePoint *point);
SV_API void svVolumeSetZero(svVolume *volume);
SV_API void svVolumeCvtTo32(const svVolume *volume, svVolume32 *out);
SV_API void svVolumeCvtFrom32(const svVolume32 *in, svVolume *volume);
SV_API int svVolumeDumpSave(const svVolume *volume, FILE *stream);
SV_API svVolume *svVolumeDumpLoad(FILE *stream);

/* ------------------------------------------------------------------------ */
/* Blur and pixel operations                                                 */
/* ------------------------------------------------------------------------ */

typedef struct svBlurParams {
    int radiusX;
    int radiusY;
} svBlurParams;

SV_API svBlurParams *svBlurParamsDefault(void);
SV_API void svBlurParamsRelease(svBlurParams **params);
SV_API size_t svBlurGetTempBufferSize(const svImage *image);
SV_API int svBlurFilter(const svBlurParams *params, const svImage *src, svImage *dst, int *cancel);
SV_API int svBlurFilterOpt(const svBlurParams *params, const svImage *src, svImage *dst, int *cancel,
                           void *scratch);
SV_API int svCopy(const svImage *src, svImage *dst);
SV_API int svCopy3D(const svVolume *src, svVolume *dst);
SV_API int svAddWeigthedS(const svImage *first, const svImage *second, svImage *dst, unsigned char weight);
SV_API int svAddWeigthedM(const svImage *first, const svImage *second, svImage *dst, const svImage *mask);
SV_API int svSubstitute(const svImage *src, svImage *dst, const svImage *mask);
SV_API int svTranspose(const svImage *src, svImage *dst);

/* ------------------------------------------------------------------------ */
/* Contrast enhancement                                                      */
/* ------------------------------------------------------------------------ */

typedef struct svContrastEnhanceParams {
    float highCut; /* per mille of pixels mapped to 255 */
    float lowCut;  /* per mille of pixels mapped to 0 */
    int manual;
    unsigned char manualHigh;
    unsigned char manualLow;
} svContrastEnhanceParams;

typedef struct svContrastEnhanceStats {
    float bins[256];
    float total;
} svContrastEnhanceStats;

SV_API svContrastEnhanceParams *svContrastEnhanceParamsDefault(void);
SV_API void svContrastEnhanceParamsRelease(svContrastEnhanceParams **params);
SV_API svContrastEnhanceStats *svContrastEnhanceStatsCreate(void);
SV_API void svContrastEnhanceStatsRelease(svContrastEnhanceStats **stats);
SV_API void svContrastEnhanceStatsInit(svContrastEnhanceStats *stats, const svImage *image);
SV_API int svContrastEnhanceStatsRetrieve(svContrastEnhanceStats *stats, const svImage *image, int *cancel);
SV_API void svContrastEnhanceStatsUpdate(const svContrastEnhanceStats *from, svContrastEnhanceStats *into);
SV_API void svContrastEnhanceAddParamsCompute(const svContrastEnhanceStats *stats,
                                              const svContrastEnhanceParams *params, unsigned char *table);
SV_API int svContrastEnhanceApply(const unsigned char *table, const svImage *src, svImage *dst, int *cancel);
SV_API int svContrastEnhanceFilter(const svContrastEnhanceParams *params, const svImage *src, const svImage *mask,
                                   svImage *dst, int *cancel);

/* ------------------------------------------------------------------------ */
/* Transfer enhancement                                                      */
/* ------------------------------------------------------------------------ */

typedef struct svTransferEnhanceParams {
    float a;
    float b;
    int radius;
} svTransferEnhanceParams;

typedef struct svTransferEnhanceStats {
    float sum;
    float count;
} svTransferEnhanceStats;

/* 65,540 bytes: the radius, then 256 rows of 256 output values. */
typedef struct svTransferEnhanceAddParams {
    int32_t radius;
    unsigned char table[256][256];
} svTransferEnhanceAddParams;

SV_API svTransferEnhanceParams *svTransferEnhanceParamsDefault(void);
SV_API void svTransferEnhanceParamsRelease(svTransferEnhanceParams **params);
SV_API svTransferEnhanceStats *svTransferEnhanceStatsCreate(void);
SV_API void svTransferEnhanceStatsRelease(svTransferEnhanceStats **stats);
SV_API void svTransferEnhanceStatsInit(svTransferEnhanceStats *stats, const svImage *image);
SV_API int svTransferEnhanceStatsRetrieve(svTransferEnhanceStats *stats, const svImage *image, int *cancel);
SV_API void svTransferEnhanceStatsUpdate(const svTransferEnhanceStats *from, svTransferEnhanceStats *into);
SV_API void svTransferEnhanceAddParamsCompute(const svTransferEnhanceStats *stats,
                                              const svTransferEnhanceParams *params,
                                              svTransferEnhanceAddParams *table);
SV_API int svTransferEnhanceApply(const svTransferEnhanceAddParams *table, const svImage *src, svImage *dst,
                                  int *cancel);
SV_API int svTransferEnhanceFilter(const svTransferEnhanceParams *params, const svImage *src, const svImage *mask,
                                   svImage *dst, int *cancel);

/* ------------------------------------------------------------------------ */
/* Colour correction                                                         */
/* ------------------------------------------------------------------------ */

typedef struct svColorCorrectionStats {
    float max1;
    float max2;
    float max3;
} svColorCorrectionStats;

/* 780 bytes */
typedef struct svColorCorrectionAddParams {
    float gains[3];
    unsigned char tables[3][256];
} svColorCorrectionAddParams;

SV_API svColorCorrectionStats *svColorCorrectionStatsCreate(void);
SV_API void svColorCorrectionStatsRelease(svColorCorrectionStats **stats);
SV_API void svColorCorrectionStatsInit(svColorCorrectionStats *stats);
SV_API int svColorCorrectionStatsRetrieve(svColorCorrectionStats *stats, const svImage *image, int *cancel);
SV_API void svColorCorrectionStatsUpdate(const svColorCorrectionStats *from, svColorCorrectionStats *into);
SV_API void svColorCorrectionAddParamsCompute(const svColorCorrectionStats *stats,
                                              svColorCorrectionAddParams *table);
SV_API int svColorCorrectionApply(const svColorCorrectionAddParams *table, const svImage *src, svImage *dst);
SV_API int svColorCorrectionFilter(const svImage *src, const svImage *mask, svImage *dst, int *cancel);

/* ------------------------------------------------------------------------ */
/* Fill light, sharpen, high boost                                           */
/* ------------------------------------------------------------------------ */

typedef struct svFillLightParams {
    double amount;
} svFillLightParams;

typedef struct svSharpenParams {
    double amount;
} svSharpenParams;

typedef struct svHighBoostParams {
    int on;
    int radiusX;
    int radiusY;
    float gain;
    float maxGain;
} svHighBoostParams;

SV_API svFillLightParams *svFillLightParamsDefault(void);
SV_API void svFillLightParamsRelease(svFillLightParams **params);
SV_API svSharpenParams *svSharpenParamsDefault(void);
SV_API void svSharpenParamsRelease(svSharpenParams **params);
SV_API int svFillLight(const svFillLightParams *params, const svImage *kept, const svImage *enhanced, svImage *dst,
                       int *cancel);
SV_API int svSharpenFilter(const svSharpenParams *params, const svImage *src, const svImage *mask, svImage *dst,
                           int *cancel);

/* High boost: tarnfx only. */
SV_API svHighBoostParams *svHighBoostParamsDefault(void);
SV_API void svHighBoostParamsRelease(svHighBoostParams **params);
SV_API int svHighBoostFilter(const svHighBoostParams *params, const svImage *src, svImage *dst, int *cancel);

/* ------------------------------------------------------------------------ */
/* Enhance chain and the Velk entry                                          */
/* ------------------------------------------------------------------------ */

typedef struct svEnhanceParams {
    int colourOn;
    int contrastOn;
    float contrastHigh;
    float contrastLow;
    float transferA;
    float transferB;
    int transferRadius;
    int fillLightOn;
    float fillLight;
    int sharpenOn;
    float sharpen;
} svEnhanceParams;

typedef struct svEnhanceParamsInner {
    int colourOn;
    int contrastOn;
    svContrastEnhanceParams *contrast;
    svTransferEnhanceParams *transfer;
    int fillLightOn;
    svFillLightParams *fillLight;
    int sharpenOn;
    svSharpenParams *sharpen;
} svEnhanceParamsInner;

SV_API svEnhanceParams *svEnhanceParamsDefault(void);
SV_API void svEnhanceParamsRelease(svEnhanceParams **params);
SV_API svEnhanceParamsInner *svEnhanceParamsInnerCreate(void);
SV_API void svEnhanceParamsInnerRelease(svEnhanceParamsInner **inner);
SV_API void svEnhanceSetInnerParams(const svEnhanceParams *params, svEnhanceParamsInner *inner);
SV_API int svEnhanceFilter(const svEnhanceParams *params, const svImage *src, const svImage *mask, svImage *dst,
                           int *cancel);

/* velkfx only.  src and dst hold height rows of exactly width x 3 bytes; dst
 * may be src itself. */
SV_API int svVelkEnhance(int width, int height, const unsigned char *src, unsigned char *dst, int colourOn,
                         int contrastOn, float contrastHigh, float contrastLow, float transferA, float transferB,
                         int transferRadius, int fillLightOn, float fillLight, int sharpenOn, float sharpen);

/* ---- tarn section begin ---- */

/* ------------------------------------------------------------------------ */
/* Separable kernels and two-dimensional separable convolution (tarnfx)      */
/* ------------------------------------------------------------------------ */

/* Padding index tables of the three-dimensional convolution.  index[i] can
 * be read for i = -radius .. extent - 1 + radius of that axis. */
typedef struct svSepKernelPadding {
    int lengthX;
    int lengthY;
    int lengthZ;
    int *tableX;
    int *tableY;
    int *tableZ;
    int *indexX;
    int *indexY;
    int *indexZ;
} svSepKernelPadding;

/* Tap k of an axis weighs the sample at offset k - radius (2 radius + 1 taps). */
typedef struct svSepKernel {
    float *tapsX;
    float *tapsY;
    float *tapsZ;
    int radiusX;
    int radiusY;
    int radiusZ;
    int normalizeMode; /* 0 taps as they are, 1 divide each axis by its sum */
    int padMode;       /* 0 replicate the edge sample, 1 mirror about it */
    int normalized;    /* 1 when every axis already sums to 1 */
    svSepKernelPadding *padding;
} svSepKernel;

typedef int (*svSepKernelPadFunc)(int i, int lo, int hi);

SV_API svSepKernel *svSepKernelCreate3D(int radiusX, int radiusY, int radiusZ, int normalizeMode, int padMode);
SV_API svSepKernel *svSepKernelCreate(int radiusX, int radiusY, int normalizeMode, int padMode);
SV_API svSepKernel *svSepKernelCopy(const svSepKernel *kernel);
SV_API void svSepKernelRelease(svSepKernel **kernel);
SV_API svSepKernelPadding *svSepKernelInnerCreate(void);
SV_API void svSepKernelInnerRelease(svSepKernelPadding **padding);
SV_API double getSigmaFromSize(int size);
SV_API int getSizeFromSigma(double sigma);
SV_API void initArr(float *taps, int count, double sigma);
SV_API svSepKernel *svSepKernelGaussian(int radius);
SV_API svSepKernel *svSepKernelGaussianFromSigma(int maxRadius, double sigma);
SV_API int svSepKernelGaussianGetApertureFromSigma(double sigma);
SV_API int svSepKernelPadReflectFunc(int i, int lo, int hi);
SV_API int svSepKernelPadExpandFunc(int i, int lo, int hi);
SV_API svSepKernelPadFunc svSepKernelGetIdxPadFunc(const svSepKernel *kernel);
/* Bytes of scratch of the Opt form; SIZE_MAX when the size overflows. */
SV_API size_t svSeparableConvolutionGetTempBufferSize(const svImage *src);
SV_API int svSeparableConvolutionFilterOpt(const svImage *src, svImage *dst, const svSepKernel *kernel,
                                           void *temp);
SV_API int svSeparableConvolutionFilter(const svImage *src, svImage *dst, const svSepKernel *kernel);

/* Three-dimensional separable convolution of volumes. */
SV_API int svSepKernelPreComputePadding3D(svSepKernel *kernel, const svVolume *volume);
SV_API size_t svSeparableConvolutionGetTempBufferSize3D(const svVolume *src, const svVolume *dst);
SV_API int svSeparableConvolutionFilterOpt3D(const svVolume *src, svVolume *dst, svSepKernel *kernel, void *temp);
SV_API int svSeparableConvolutionFilter3D(const svVolume *src, svVolume *dst, svSepKernel *kernel);

/* ------------------------------------------------------------------------ */
/* Small records and library services (tarnfx)                               */
/* ------------------------------------------------------------------------ */

struct svDepthBasedImage;

/* A sequence of frames whose pixels the caller loads and stores. */
typedef struct svImageSequence {
    int encoding;
    int sequenceId;
    int height;
    int width;
    int frameCount;
    int (*readFrame)(struct svDepthBasedImage *frame);
    int (*writeFrame)(struct svDepthBasedImage *frame);
    void (*releaseFrame)(struct svDepthBasedImage *frame);
} svImageSequence;

typedef struct svDepthBasedImage {
    svImageSequence *sequence;
    int frameIndex;
    unsigned char *data;
} svDepthBasedImage;

typedef struct svFunction {
    int count;
    double *values;
} svFunction;

/* The check-image hook is only stored and handed out. */
typedef int (*svCheckImageFunc)(const svImage *image, const char *label);

SV_API svDepthBasedImage *svDepthBasedImageCreateHeader(svImageSequence *sequence);
SV_API void svDepthBasedImageReleaseHeader(svDepthBasedImage **image);
SV_API void svDepthBasedImageRelease(svDepthBasedImage **image);
SV_API int svDepthBasedImageGetSequenceId(const svDepthBasedImage *image);
SV_API int svDepthBasedImageGetEncoding(const svDepthBasedImage *image);
SV_API int svDepthBasedImageGetWidth(const svDepthBasedImage *image);
SV_API int svDepthBasedImageGetHeight(const svDepthBasedImage *image);
SV_API void svDepthBasedImageSetImageWrap(const svDepthBasedImage *frame, svImage *image);

SV_API svFunction *svFunctionCreateHeader(int count);
SV_API svFunction *svFunctionCreate(int count);
SV_API void svFunctionRelease(svFunction **function);
SV_API void svFunctionReleaseHeader(svFunction **function);

SV_API int svSystemInfoGetNumberOfCores(void);
SV_API void svSystemInfoSetNumberOfCores(int count);
SV_API void svSetCheckImageFunction(svCheckImageFunc hook);
SV_API svCheckImageFunc svGetCheckImageFunction(void);
SV_API int svCheckImageFunctionIsSetted(void);

/* Entries of a folder that are neither hidden nor folders.  svGetFileNames
 * stores "<path><name>" in new 1024-byte blocks the caller frees; a joined
 * name that does not fit is left out. */
SV_API int svGetFilesNumber(const char *path);
SV_API int svGetFileNames(const char *path, char **names);

/* ------------------------------------------------------------------------ */
/* Resize (tarnfx): mode 0 fixed-point bilinear on 8-bit images, mode 1      */
/* three-lobe Lanczos on double images                                       */
/* ------------------------------------------------------------------------ */

SV_API size_t svResizeGetTempBufferSize(const svImage *src, const svImage *dst, int mode);
SV_API int svResize(const svImage *src, svImage *dst, int mode);
SV_API int svResizeOpt(const svImage *src, svImage *dst, int mode, int unused, void *scratch);
SV_API double svLanczosFunction(double a, double t);
SV_API void svLanczosResizeFunction(const svFunction *src, svFunction *dst);
SV_API int svResizeFunction(const svFunction *src, svFunction *dst, int mode);

/* ------------------------------------------------------------------------ */
/* Bilateral filter (tarnfx)                                                 */
/* ------------------------------------------------------------------------ */

#define SV_BILATERAL_MAX_RADIUS 9
#define SV_BILATERAL_KERNEL_SIDE 21
/* Range weights depend on the sum of the squared channel differences only,
 * so one entry per possible sum (0 .. 3 x 255 x 255) holds them all. */
#define SV_BILATERAL_RANGE_ENTRIES (3 * 255 * 255 + 1)

typedef struct svBilateralCache {
    float cachedSigmaSpatial; /* -1 until built */
    float spatial[SV_BILATERAL_KERNEL_SIDE][SV_BILATERAL_KERNEL_SIDE]; /* [dy + 10][dx + 10] */
    float cachedSigmaRange;   /* -1 until built */
    float range[SV_BILATERAL_RANGE_ENTRIES]; /* by i*i + j*j + k*k */
} svBilateralCache;

typedef struct svBilateralCache3D {
    float cachedSigmaSpatial;
    float spatial[SV_BILATERAL_KERNEL_SIDE][SV_BILATERAL_KERNEL_SIDE][SV_BILATERAL_KERNEL_SIDE];
    float cachedSigmaRange;
    float range[256]; /* by the absolute difference */
} svBilateralCache3D;

typedef struct svBilateralParams {
    double sigmaSpatial; /* pixels */
    double sigmaRange;   /* a difference of 255 counts as 1 */
    int radius;          /* used clamped to 0..9 */
    svBilateralCache *cache;
    svBilateralCache3D *cache3D;
} svBilateralParams;

SV_API svBilateralParams *svBilateralParamsDefault(void);
SV_API svBilateralParams *svBilateralParamsDefault3D(void);
SV_API void svBilateralParamsRelease(svBilateralParams **params);
SV_API svBilateralCache *svBilateralParamsInnerCreate(void);
SV_API svBilateralCache3D *svBilateralParams3DInnerCreate(void);
SV_API void svBilateralParamsInnerRelease(svBilateralCache **cache);
SV_API void svBilateralParams3DInnerRelease(svBilateralCache3D **cache);
SV_API int svBilateralFilter(svBilateralParams *params, const svImage *src, svImage *dst);
SV_API int svBilateralFilterGold1C(svBilateralParams *params, const svImage *src, svImage *dst);
SV_API int svBilateralFilterGold3C(svBilateralParams *params, const svImage *src, svImage *dst);
SV_API int svBilateralFilter3D(svBilateralParams *params, const svVolume *src, svVolume *dst);

/* ------------------------------------------------------------------------ */
/* Lens distortion (tarnfx)                                                  */
/* ------------------------------------------------------------------------ */

typedef struct svLensDistortionParams {
    float strength;
    float centreX;
    float centreY;
    int crop;
} svLensDistortionParams;

SV_API svLensDistortionParams *svLensDistortionParamsDefault(void);
SV_API void svLensDistortionParamsRelease(svLensDistortionParams **params);
SV_API int svLensDistortionFilter(const svLensDistortionParams *params, const svImage *src, svImage *dst,
                                  int *cancel);
SV_API int svLensDistortionFilterSeq(const svLensDistortionParams *params, svImageSequence *srcSeq,
                                     svImageSequence *dstSeq, int *cancel);

/* ------------------------------------------------------------------------ */
/* Tarn filters and entry points (tarnfx)                                    */
/* ------------------------------------------------------------------------ */

typedef struct svSimplifyParams {
    int maxSize;
    int iterations;
    float rangeFactor;
} svSimplifyParams;

typedef struct svSaturateParams {
    float factor;
} svSaturateParams;

typedef struct svTiltShiftParams {
    int maxSize;
    float blur;
    float x1;
    float y1;
    float x2;
    float y2;
} svTiltShiftParams;

typedef struct svFocusMaskParams {
    float left;
    float top;
    float right;
    float bottom;
} svFocusMaskParams;

SV_API svSimplifyParams *svSimplifyParamsDefault(void);
SV_API void svSimplifyParamsRelease(svSimplifyParams **params);
SV_API svSaturateParams *svSaturateParamsDefault(void);
SV_API void svSaturateParamsRelease(svSaturateParams **params);
SV_API svTiltShiftParams *svTiltShiftParamsDefault(void);
SV_API void svTiltShiftParamsRelease(svTiltShiftParams **params);
SV_API svFocusMaskParams *svFocusMaskParamsDefault(void);
SV_API void svFocusMaskParamsRelease(svFocusMaskParams **params);

SV_API int svSimplify(const svImage *src, svImage *dst, const svSimplifyParams *params, int *cancel);
SV_API int svSaturateFilter(const svSaturateParams *params, const svImage *src, svImage *dst, int *cancel);
SV_API int svTiltShiftFilter(const svTiltShiftParams *params, const svImage *src, svImage *dst);
SV_API int svFocusMaskFill(const svFocusMaskParams *params, svImage *mask);

/* src and dst hold height rows of exactly width x 3 bytes; dst may be src. */
SV_API int svTarnSimplify(int width, int height, const unsigned char *src, unsigned char *dst, int iterations,
                          float rangeFactor, float saturation);
SV_API int svTarnEnhance(int width, int height, const unsigned char *src, unsigned char *dst, float transferA);
SV_API int svTarnTiltShift(int width, int height, const unsigned char *src, unsigned char *dst, float blur,
                           float distortion, float x1, float y1, float x2, float y2);

/* ---- tarn section end ---- */

#ifdef __cplusplus
}
#endif

#endif /* SVIMAGE_H */
