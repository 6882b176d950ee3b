/*
 * Straightforward form of the chain the program runs, for comparison with
 * the library's fused path: every step as a separate pass over whole
 * images, single-precision arithmetic exactly as the rules state it.
 */
#include "velk_straight.h"

#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

static int no_fit_trunc(float v)
{
    if (!(v >= -2147483648.0f && v < 2147483648.0f))
        return INT32_MIN;
    return (int)v;
}

static unsigned char max3(const unsigned char *p)
{
    unsigned char m = p[0];
    if (p[1] > m)
        m = p[1];
    if (p[2] > m)
        m = p[2];
    return m;
}

static void stretch(int w, int h, const unsigned char *src, unsigned char *dst, float highCut, float lowCut)
{
    float bins[256] = {0};
    const size_t n = (size_t)w * h;
    for (size_t i = 0; i < n; i++)
        bins[max3(src + 3 * i)] += 1.0f;
    const float total = (float)(w * h);
    const float lowT = total * lowCut / 1000.0f, highT = highCut * total / 1000.0f;
    int low = 255, high = 0;
    float s = 0.0f;
    for (int v = 0; v <= 254; v++) {
        s += bins[v];
        if (s > lowT) {
            low = v;
            break;
        }
    }
    s = 0.0f;
    for (int v = 255; v >= 1; v--) {
        s += bins[v];
        if (s > highT) {
            high = v;
            break;
        }
    }
    unsigned char table[256];
    if (high <= low) {
        for (int v = 0; v < 256; v++)
            table[v] = (unsigned char)v;
    } else {
        const float scale = 255.0f / ((float)high - (float)low);
        for (int v = 0; v < 256; v++) {
            int t = no_fit_trunc(((float)v - (float)low) * scale);
            table[v] = (unsigned char)(t < 0 ? 0 : t > 255 ? 255 : t);
        }
    }
    for (size_t i = 0; i < 3 * n; i++)
        dst[i] = table[src[i]];
}

/* One pass of the box along lines; stride between samples, between lines. */
static void box_pass(const unsigned char *in, unsigned char *out, int n, int lines, size_t step, size_t lineStep,
                     int r)
{
    unsigned char *line = malloc((size_t)n + 2 * (size_t)r);
    for (int l = 0; l < lines; l++) {
        const unsigned char *p = in + (size_t)l * lineStep;
        int k = 0;
        for (int i = r; i >= 1; i--)
            line[k++] = p[(size_t)i * step];
        for (int i = 0; i < n; i++)
            line[k++] = p[(size_t)i * step];
        for (int i = n - 2; i >= n - 1 - r; i--)
            line[k++] = p[(size_t)i * step];
        float sum = 0.0f;
        for (int i = 0; i < 2 * r; i++)
            sum += (float)line[i];
        for (int x = 0; x < n; x++) {
            sum += (float)line[x + 2 * r];
            out[(size_t)l * lineStep + (size_t)x * step] = (unsigned char)no_fit_trunc(sum / (float)(2 * r + 1));
            sum -= (float)line[x];
        }
    }
    free(line);
}

int velk_straight(int w, int h, const unsigned char *src, unsigned char *dst, int contrastOn, float highCut,
                  float lowCut, float a, float b, int radius)
{
    const size_t n = (size_t)w * h;
    unsigned char *cur = malloc(3 * n), *map = malloc(n), *tmp = malloc(n);
    unsigned char(*table)[256] = malloc(256 * 256);
    if (!cur || !map || !tmp || !table)
        return 1;
    if (contrastOn)
        stretch(w, h, src, cur, highCut, lowCut);
    else
        memcpy(cur, src, 3 * n);

    float sum = 0.0f;
    for (size_t i = 0; i < n; i++) {
        map[i] = max3(cur + 3 * i);
        sum += (float)map[i];
    }
    const float count = (float)h * (float)w;

    if (a == 0.0f || b == 0.0f) {
        for (int r = 0; r < 256; r++)
            for (int v = 0; v < 256; v++)
                table[r][v] = (unsigned char)v;
    } else {
        const float m = sum / count;
        const float c = m <= 70.0f ? -6.0f : m >= 150.0f ? -3.0f : ((m - 70.0f) * 3.0f) / 80.0f - 6.0f;
        const float k = b * c;
        const float s0 = 1.0f / ((float)exp(-0.0 * (double)a) + 1.0f);
        const float s1 = 1.0f / ((float)exp(-(double)(k * a)) + 1.0f);
        const float d = s0 - s1;
        for (int r = 0; r < 256; r++) {
            const float hh = (float)(r + 1);
            const float y = (hh * (1.0f / 256.0f)) * d + s1;
            const float L = (float)log((double)(1.0f / y - 1.0f));
            float x = -(L * (1.0f / a));
            x = x - k;
            x = x / (-k);
            x = x * 256.0f;
            const float g = x / hh;
            for (int v = 0; v < 256; v++) {
                int t = no_fit_trunc((float)v * g);
                table[r][v] = (unsigned char)(t < 0 ? 0 : t > 255 ? 255 : t);
            }
        }
    }

    int rx = radius, ry = radius;
    if (rx > w - 1)
        rx = w - 1;
    if (ry > h - 1)
        ry = h - 1;
    if (rx > 0) {
        box_pass(map, tmp, w, h, 1, (size_t)w, rx);
        memcpy(map, tmp, n);
    }
    if (ry > 0) {
        box_pass(map, tmp, h, w, (size_t)w, 1, ry);
        memcpy(map, tmp, n);
    }
    for (size_t i = 0; i < n; i++)
        for (int c = 0; c < 3; c++)
            dst[3 * i + c] = table[map[i]][cur[3 * i + c]];
    free(cur);
    free(map);
    free(tmp);
    free(table);
    return 0;
}
