/* Straightforward form of the enhance chain, written step by step for the
 * tests: the contrast stretch followed by the transfer enhancement, and the
 * whole chain with colour correction, fill light and sharpening. */
#ifndef VELK_STRAIGHT_H
#define VELK_STRAIGHT_H
#ifdef __cplusplus
extern "C" {
#endif
int velk_straight(int w, int h, const unsigned char *src, unsigned char *dst, int contrastOn, float highCut,
                  float lowCut, float a, float b, int radius);
int velk_straight_steps(int w, int h, const unsigned char *src, unsigned char *dst, int colourOn, int contrastOn,
                        float highCut, float lowCut, float a, float b, int radius, int fillOn, float fill,
                        int sharpenOn, float sharpen);
#ifdef __cplusplus
}
#endif
#endif
