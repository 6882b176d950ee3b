/* Straightforward form of the contrast stretch followed by the transfer
 * enhancement, written step by step for the tests. */
#ifndef VELK_STRAIGHT_H
#define VELK_STRAIGHT_H
#ifdef __cplusplus
extern "C" {
#endif
int velk_straight(int w, int h, const unsigned char *src, unsigned char *dst, int contrastOn, float highCut,
                  float lowCut, float a, float b, int radius);
#ifdef __cplusplus
}
#endif
#endif
