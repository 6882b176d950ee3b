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

/* Double to a 32-bit integer by the same no-fit rule. */
static int no_fit_trunc_d(double v)
{
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return INT32_MIN;
    return (int)v;
}

static unsigned char clamp_int(int64_t v)
{
    return (unsigned char)(v < 0 ? 0 : v > 255 ? 255 : v);
}

/* Colour correction: each byte position scaled so that its largest value
 * becomes 255, in single precision. */
static void colour_correct(int w, int h, const unsigned char *src, unsigned char *dst)
{
    const size_t n = (size_t)w * h;
    for (int c = 0; c < 3; c++) {
        unsigned char m = 0;
        for (size_t i = 0; i < n; i++)
            if (src[3 * i + c] > m)
                m = src[3 * i + c];
        const float gain = 255.0f / (float)m;
        unsigned char table[256];
        for (int v = 0; v < 256; v++)
            table[v] = clamp_int(no_fit_trunc(gain * (float)v));
        for (size_t i = 0; i < n; i++)
            dst[3 * i + c] = table[src[3 * i + c]];
    }
}

/* Sharpening of one channel (every third byte from c) of img into out. */
static void sharpen_channel(int w, int h, const unsigned char *img, unsigned char *out, int c, float amount)
{
    const size_t n = (size_t)w * h;
    unsigned char *lap = malloc(n), *tmp = malloc(n);
#define AT(x, y) ((float)img[3 * ((size_t)(y) * w + (x)) + c])
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            /* a neighbour outside the image: the one on the other side, or
             * the pixel itself on a line of one pixel */
            const int xl = x > 0 ? x - 1 : (w > 1 ? 1 : 0), xr = x < w - 1 ? x + 1 : (w > 1 ? w - 2 : 0);
            const int yu = y > 0 ? y - 1 : (h > 1 ? 1 : 0), yd = y < h - 1 ? y + 1 : (h > 1 ? h - 2 : 0);
            const float v = AT(x, yu) + AT(x, yd) + AT(xl, y) + AT(xr, y) - 4.0f * AT(x, y);
            lap[(size_t)y * w + x] = clamp_int(no_fit_trunc(v));
        }
#undef AT
    if (w > 1) {
        box_pass(lap, tmp, w, h, 1, (size_t)w, 1);
        memcpy(lap, tmp, n);
    }
    if (h > 1) {
        box_pass(lap, tmp, h, w, (size_t)w, 1, 1);
        memcpy(lap, tmp, n);
    }
    for (size_t i = 0; i < n; i++) {
        const double u = (double)img[3 * i + c] + -((double)lap[i] * (double)amount);
        out[3 * i + c] = u < 0.0 ? 0 : clamp_int(no_fit_trunc_d(u));
    }
    free(lap);
    free(tmp);
}

int velk_straight_steps(int w, int h, const unsigned char *src, unsigned char *dst, int colourOn, int contrastOn,
                        float highCut, float lowCut, float a, float b, int radius, int fillOn, float fill,
                        int sharpenOn, float sharpen)
{
    const size_t bytes = (size_t)w * h * 3;
    unsigned char *cur = malloc(bytes), *out = malloc(bytes);
    if (!cur || !out)
        return 1;
    if (colourOn)
        colour_correct(w, h, src, cur);
    else
        memcpy(cur, src, bytes);
    if (velk_straight(w, h, cur, out, contrastOn, highCut, lowCut, a, b, radius) != 0)
        return 1;
    if (fillOn)
        for (size_t i = 0; i < bytes; i++) {
            const int k = src[i], e = out[i];
            const double gain = e > k ? (double)(e - k) : 0.0;
            out[i] = clamp_int((int64_t)k + no_fit_trunc_d(gain * (double)fill));
        }
    if (sharpenOn) {
        memcpy(cur, out, bytes);
        for (int c = 0; c < 3; c++)
            sharpen_channel(w, h, cur, out, c, sharpen);
    }
    memcpy(dst, out, bytes);
    free(cur);
    free(out);
    return 0;
}
