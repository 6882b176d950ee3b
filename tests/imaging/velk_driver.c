/*
 * velk_driver - runs the Velk enhancement on a raw packed 24-bit image file
 * and writes the result, for the comparison with the numpy reference.
 *
 *   velk_driver fused|chain IN OUT WIDTH HEIGHT [eleven values]
 *
 * "fused" calls svVelkEnhance, "chain" runs svEnhanceFilter on two image
 * headers.  Without the eleven values the program's values are used.
 */
#include "svimage.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int read_file(const char *path, unsigned char *buf, size_t n)
{
    FILE *f = fopen(path, "rb");
    if (f == NULL)
        return 1;
    size_t got = fread(buf, 1, n, f);
    int extra = fgetc(f);
    fclose(f);
    return got != n || extra != EOF;
}

int main(int argc, char **argv)
{
    if (argc != 6 && argc != 17) {
        fprintf(stderr, "usage: %s fused|chain IN OUT WIDTH HEIGHT [eleven values]\n", argv[0]);
        return 2;
    }
    const int w = atoi(argv[4]), h = atoi(argv[5]);
    if (w < 1 || h < 1)
        return 2;
    svEnhanceParams p = {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f};
    if (argc == 17) {
        p.colourOn = atoi(argv[6]);
        p.contrastOn = atoi(argv[7]);
        p.contrastHigh = strtof(argv[8], NULL);
        p.contrastLow = strtof(argv[9], NULL);
        p.transferA = strtof(argv[10], NULL);
        p.transferB = strtof(argv[11], NULL);
        p.transferRadius = atoi(argv[12]);
        p.fillLightOn = atoi(argv[13]);
        p.fillLight = strtof(argv[14], NULL);
        p.sharpenOn = atoi(argv[15]);
        p.sharpen = strtof(argv[16], NULL);
    }
    const size_t n = (size_t)w * (size_t)h * 3;
    unsigned char *in = malloc(n), *out = malloc(n);
    if (in == NULL || out == NULL || read_file(argv[2], in, n)) {
        fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    memset(out, 0xA5, n);
    int r;
    if (strcmp(argv[1], "fused") == 0) {
        r = svVelkEnhance(w, h, in, out, p.colourOn, p.contrastOn, p.contrastHigh, p.contrastLow, p.transferA,
                          p.transferB, p.transferRadius, p.fillLightOn, p.fillLight, p.sharpenOn, p.sharpen);
    } else {
        svImage *a = svImageCreateHeader(w, h, SV_ENC_BGR), *b = svImageCreateHeader(w, h, SV_ENC_BGR);
        if (a == NULL || b == NULL)
            return 2;
        a->data = in;
        b->data = out;
        r = svEnhanceFilter(&p, a, NULL, b, NULL);
        svImageReleaseHeader(&a);
        svImageReleaseHeader(&b);
    }
    if (r != 0) {
        fprintf(stderr, "enhancement failed: %d\n", r);
        return 1;
    }
    FILE *f = fopen(argv[3], "wb");
    if (f == NULL || fwrite(out, 1, n, f) != n || fclose(f) != 0) {
        fprintf(stderr, "cannot write %s\n", argv[3]);
        return 2;
    }
    free(in);
    free(out);
    return 0;
}
