/*
 * sv_velk.c - the Velk entry: the enhance chain on two packed RGB buffers,
 * in a few passes over the image with byte tables.
 *
 * It gives the bytes of the step-by-step chain (svEnhanceFilter) for every
 * combination of steps:
 *  - colour correction: one 256-entry table per channel, from the channel
 *    maxima of a first pass (only when the step is on);
 *  - the contrast table S and each colour table are non-decreasing, so the
 *    largest channel of a stretched pixel is S[largest corrected channel]:
 *    one pass over the source gives the histogram and a one-byte map;
 *  - the transfer statistics are the single-precision sum of the stretched
 *    map in pixel order (sv_fsum_u8 gives that sum exactly);
 *  - the brightness map is blurred with the exact integer form of the box
 *    blur;
 *  - colour table, stretch, transfer curve and fill light depend only on
 *    the smoothed brightness r and the source sample v, so they are composed
 *    into one 64 KiB table per channel (one for all three without colour
 *    correction; 256 bytes when the transfer curve is the identity);
 *  - the sharpening runs row by row behind that: the filled rows, their
 *    Laplacian blurred across and then down over three rows in small rings,
 *    and a 64 KiB table of (blurred Laplacian, sample).
 * Steps that are off cost nothing; when every table is the identity and
 * nothing is sharpened the result is a copy.
 */
#include "sv_internal.h"

#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SV_HAVE_X86_PATHS 1
#define SV_TARGET_AVX2 __attribute__((target("avx2")))
#define SV_TARGET_AVX512 __attribute__((target("avx512f,avx512bw")))
#define SV_TARGET_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))
/* Helpers inlined into the row functions of their instruction set. */
#define SV_VEC_INLINE static inline __attribute__((always_inline))
#endif

void sv_contrast_bins_from_counts(const uint64_t *counts, float *bins);
float sv_fsum_u8(float s, const unsigned char *v, size_t n);

/* The row functions stay functions of their own (one call per row). */
#define SV_ROW_FN __attribute__((noinline))

/* ------------------------------------------------------------------------ */
/* Choice of the vector path                                                 */
/* ------------------------------------------------------------------------ */

static const char *const sv_path_names[SV_PATH_COUNT] = {"scalar", "sse2", "avx2", "avx512bw", "vbmi"};

static int sv_path_best_cached = -1;
static int sv_path_forced = -1;

/* The best path of this processor (asked once).  The compiler's checks
 * include the operating system's support for the registers, and valgrind
 * answers without AVX-512. */
static int sv_path_best(void)
{
    int best = __atomic_load_n(&sv_path_best_cached, __ATOMIC_RELAXED);
    if (best >= 0)
        return best;
    best = SV_PATH_SCALAR;
#if SV_HAVE_X86_PATHS
    __builtin_cpu_init();
    best = SV_PATH_SSE2;
    if (__builtin_cpu_supports("avx2")) {
        best = SV_PATH_AVX2;
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
            best = SV_PATH_AVX512BW;
            if (__builtin_cpu_supports("avx512vbmi"))
                best = SV_PATH_VBMI;
        }
    }
#elif defined(__SSE2__)
    best = SV_PATH_SSE2;
#endif
    __atomic_store_n(&sv_path_best_cached, best, __ATOMIC_RELAXED);
    return best;
}

const char *sv_velk_path_name(int path)
{
    return path >= 0 && path < SV_PATH_COUNT ? sv_path_names[path] : NULL;
}

int sv_velk_path(void)
{
    const int forced = __atomic_load_n(&sv_path_forced, __ATOMIC_RELAXED);
    return forced >= 0 ? forced : sv_path_best();
}

int sv_velk_force_path(int path)
{
    if (path >= SV_PATH_COUNT || path > sv_path_best())
        return 1;
    __atomic_store_n(&sv_path_forced, path < 0 ? -1 : path, __ATOMIC_RELAXED);
    return 0;
}

/* Working memory of one call; every pointer is freed by sv_velk_free. */
typedef struct {
    unsigned char *map;     /* brightness (stretched) */
    unsigned char *across;  /* rows blurred across: a ring, or a plane */
    unsigned char *line;    /* mirrored row of the horizontal blur */
    uint32_t *sums;         /* column sums of the blur down */
    unsigned char *smooth;  /* one smoothed row */
    unsigned char *bright;  /* one brightness row */
    unsigned char *corrected; /* one colour-corrected row */
    unsigned char *tables;  /* composed tables, 1 or 3 x 64 KiB (or 256 B) */
    unsigned char *sharpen; /* sharpen table [blurred Laplacian][sample] */
    unsigned char *ring;    /* filled rows and Laplacian rows, 4 + 4 */
    svTransferEnhanceAddParams *transfer;
} sv_velk_mem;

static void sv_velk_free(sv_velk_mem *m)
{
    free(m->map);
    free(m->across);
    free(m->line);
    free(m->sums);
    free(m->smooth);
    free(m->bright);
    free(m->corrected);
    free(m->tables);
    free(m->sharpen);
    free(m->ring);
    free(m->transfer);
}

#if SV_HAVE_X86_PATHS
/*
 * A 256-entry byte table for byte shuffles, which look up 16 entries by
 * the low four bits of an index and give 0 where its top bit is set.
 * Sub-table k holds entries 16 k .. 16 k + 15 XORed with those of k - 1
 * (k = 1..7 and 9..15).  Index i < 128 is shuffled as i, i - 16, ...,
 * i - 112 through sub-tables 0..7: the steps k <= i / 16 keep the top bit
 * clear and the others set it, so the XOR of the results is the entry of i.
 * Indexes from 128 on take the same chain with i - 128 through sub-tables
 * 8..15, and the top bit of i picks the chain.
 */
static __m128i sv_nibble_table(const unsigned char *table, int k)
{
    const __m128i t = _mm_loadu_si128((const __m128i *)(table + 16 * k));
    return k % 8 == 0 ? t : _mm_xor_si128(t, _mm_loadu_si128((const __m128i *)(table + 16 * (k - 1))));
}

/* Channel k of the 16 pixels of 48 bytes held in three 16-byte parts: the
 * shuffle of part p that takes its bytes of that channel (0x80: none). */
static void sv_channel_shuffles(unsigned char sel[3][3][16])
{
    for (int k = 0; k < 3; k++)
        for (int p = 0; p < 3; p++)
            for (int i = 0; i < 16; i++) {
                const int byte = 3 * i + k;
                sel[k][p][i] = (unsigned char)(byte / 16 == p ? byte % 16 : 0x80);
            }
}

/* The top bit of i picks b over a. */
SV_TARGET_AVX2 SV_VEC_INLINE __m256i sv_pick_avx2(__m256i i, __m256i a, __m256i b)
{
    return _mm256_blendv_epi8(a, b, i);
}

SV_TARGET_AVX512 SV_VEC_INLINE __m512i sv_pick_avx512(__m512i i, __m512i a, __m512i b)
{
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(i), a, b);
}

/* The lookup of a register of indexes through the sub-tables (AVX2, or
 * AVX-512 BW: the same steps twice as wide). */
#define SV_NIBBLE_LOOKUP(name, target, vec, set1, sub, xor, shuffle, pick)                                         \
    target SV_VEC_INLINE vec name(const vec *t, vec i)                                                             \
    {                                                                                                              \
        const vec step = set1(16);                                                                                 \
        vec lo = i, hi = xor(i, set1((char)0x80));                                                                 \
        vec a = shuffle(t[0], lo), b = shuffle(t[8], hi);                                                          \
        for (int k = 1; k < 8; k++) {                                                                              \
            lo = sub(lo, step);                                                                                    \
            hi = sub(hi, step);                                                                                    \
            a = xor(a, shuffle(t[k], lo));                                                                         \
            b = xor(b, shuffle(t[8 + k], hi));                                                                     \
        }                                                                                                          \
        return pick(i, a, b);                                                                                      \
    }
SV_NIBBLE_LOOKUP(sv_lookup_avx2, SV_TARGET_AVX2, __m256i, _mm256_set1_epi8, _mm256_sub_epi8, _mm256_xor_si256,
                 _mm256_shuffle_epi8, sv_pick_avx2)
SV_NIBBLE_LOOKUP(sv_lookup_avx512, SV_TARGET_AVX512, __m512i, _mm512_set1_epi8, _mm512_sub_epi8, _mm512_xor_si512,
                 _mm512_shuffle_epi8, sv_pick_avx512)

SV_TARGET_AVX2 SV_VEC_INLINE void sv_load_nibble_tables_avx2(const unsigned char *table, __m256i sub[16])
{
    for (int k = 0; k < 16; k++)
        sub[k] = _mm256_broadcastsi128_si256(sv_nibble_table(table, k));
}

SV_TARGET_AVX512 SV_VEC_INLINE void sv_load_nibble_tables_avx512(const unsigned char *table, __m512i sub[16])
{
    for (int k = 0; k < 16; k++)
        sub[k] = _mm512_broadcast_i32x4(sv_nibble_table(table, k));
}

/* The whole table in four registers, looked up by byte permutes. */
SV_TARGET_VBMI SV_VEC_INLINE __m512i sv_lookup_vbmi(const __m512i *t, __m512i i)
{
    const __m512i lo = _mm512_permutex2var_epi8(t[0], i, t[1]);
    const __m512i hi = _mm512_permutex2var_epi8(t[2], i, t[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(i), lo, hi);
}

SV_TARGET_VBMI SV_VEC_INLINE void sv_load_table_vbmi(const unsigned char *table, __m512i *t)
{
    for (int q = 0; q < 4; q++)
        t[q] = _mm512_loadu_si512((const void *)(table + 64 * q));
}

/* Sixteen bytes at p in each 128-bit lane, the lanes `apart` bytes apart. */
SV_TARGET_AVX2 SV_VEC_INLINE __m256i sv_load_lanes_avx2(const unsigned char *p, size_t apart)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128((const __m128i *)p)),
                                   _mm_loadu_si128((const __m128i *)(p + apart)), 1);
}

/* Largest of three bytes of 32 pixels at a time: each 128-bit lane holds
 * 16 pixels (48 bytes in three registers), split into channels by byte
 * shuffles.  Returns the pixels done. */
SV_TARGET_AVX2 static SV_ROW_FN size_t sv_row_max_avx2(const unsigned char *s, unsigned char *m, size_t w)
{
    unsigned char shuffles[3][3][16];
    sv_channel_shuffles(shuffles);
    __m256i sel[3][3];
    for (int k = 0; k < 3; k++)
        for (int p = 0; p < 3; p++)
            sel[k][p] = _mm256_broadcastsi128_si256(_mm_loadu_si128((const __m128i *)shuffles[k][p]));
    size_t x = 0;
    for (; x + 32 <= w; x += 32, s += 96) {
        const __m256i part[3] = {sv_load_lanes_avx2(s, 48), sv_load_lanes_avx2(s + 16, 48),
                                 sv_load_lanes_avx2(s + 32, 48)};
        __m256i best = _mm256_setzero_si256();
        for (int k = 0; k < 3; k++)
            best = _mm256_max_epu8(best, _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(part[0], sel[k][0]),
                                                                         _mm256_shuffle_epi8(part[1], sel[k][1])),
                                                         _mm256_shuffle_epi8(part[2], sel[k][2])));
        _mm256_storeu_si256((__m256i *)(m + x), best);
    }
    return x;
}

/* Largest of three bytes of 64 pixels at a time: each channel gathered
 * from the 192 bytes by byte permutes.  Returns the pixels done. */
SV_TARGET_VBMI static SV_ROW_FN size_t sv_row_max_vbmi(const unsigned char *s, unsigned char *m, size_t w)
{
    /* Channel k of pixel i is byte 3 i + k: from a and b below 128, from b
     * and c (index - 64) from 128 on. */
    unsigned char idx[3][64], idx2[3][64];
    __mmask64 sel[3];
    for (int k = 0; k < 3; k++) {
        uint64_t mk = 0;
        for (int i = 0; i < 64; i++) {
            idx[k][i] = (unsigned char)(3 * i + k);
            idx2[k][i] = (unsigned char)(3 * i + k - 64);
            if (3 * i + k >= 128)
                mk |= UINT64_C(1) << i;
        }
        sel[k] = (__mmask64)mk;
    }
    const __m512i i0 = _mm512_loadu_si512((const void *)idx[0]), j0 = _mm512_loadu_si512((const void *)idx2[0]);
    const __m512i i1 = _mm512_loadu_si512((const void *)idx[1]), j1 = _mm512_loadu_si512((const void *)idx2[1]);
    const __m512i i2 = _mm512_loadu_si512((const void *)idx[2]), j2 = _mm512_loadu_si512((const void *)idx2[2]);
    size_t x = 0;
    for (; x + 64 <= w; x += 64, s += 192) {
        const __m512i a = _mm512_loadu_si512((const void *)s);
        const __m512i b = _mm512_loadu_si512((const void *)(s + 64));
        const __m512i c = _mm512_loadu_si512((const void *)(s + 128));
        const __m512i c0 = _mm512_mask_blend_epi8(sel[0], _mm512_permutex2var_epi8(a, i0, b),
                                                  _mm512_permutex2var_epi8(b, j0, c));
        const __m512i c1 = _mm512_mask_blend_epi8(sel[1], _mm512_permutex2var_epi8(a, i1, b),
                                                  _mm512_permutex2var_epi8(b, j1, c));
        const __m512i c2 = _mm512_mask_blend_epi8(sel[2], _mm512_permutex2var_epi8(a, i2, b),
                                                  _mm512_permutex2var_epi8(b, j2, c));
        _mm512_storeu_si512((void *)(m + x), _mm512_max_epu8(c0, _mm512_max_epu8(c1, c2)));
    }
    return x;
}
#endif

/* Histogram of a row of bytes, in four tables (repeated values do not wait
 * on each other). */
static inline void sv_bytes_hist(const unsigned char *m, size_t n, uint32_t hist[4][256])
{
    size_t x = 0;
    for (; x + 4 <= n; x += 4) {
        hist[0][m[x]]++;
        hist[1][m[x + 1]]++;
        hist[2][m[x + 2]]++;
        hist[3][m[x + 3]]++;
    }
    for (; x < n; x++)
        hist[0][m[x]]++;
}

/* Largest of three bytes of every pixel of a row. */
static SV_ROW_FN void sv_row_max(const unsigned char *s, unsigned char *m, size_t w, int path)
{
    size_t x = 0;
#if SV_HAVE_X86_PATHS
    /* Without VBMI the AVX2 shuffles serve: the same shuffles 64 bytes
     * wide gained about 1 ms of 70 on a 24 MP photo. */
    if (path >= SV_PATH_VBMI)
        x = sv_row_max_vbmi(s, m, w);
    else if (path >= SV_PATH_AVX2)
        x = sv_row_max_avx2(s, m, w);
    s += 3 * x;
#endif
#if defined(__SSE2__)
    /* Sixteen pixels (48 bytes) at a time: the largest of every three
     * neighbouring bytes, of which every third is a pixel's. */
    unsigned char best[48];
    for (; path >= SV_PATH_SSE2 && x + 16 <= w; x += 16, s += 48) {
        const __m128i a = _mm_loadu_si128((const __m128i *)s);
        const __m128i b = _mm_loadu_si128((const __m128i *)(s + 16));
        const __m128i c = _mm_loadu_si128((const __m128i *)(s + 32));
        const __m128i a1 = _mm_or_si128(_mm_srli_si128(a, 1), _mm_slli_si128(b, 15));
        const __m128i a2 = _mm_or_si128(_mm_srli_si128(a, 2), _mm_slli_si128(b, 14));
        const __m128i b1 = _mm_or_si128(_mm_srli_si128(b, 1), _mm_slli_si128(c, 15));
        const __m128i b2 = _mm_or_si128(_mm_srli_si128(b, 2), _mm_slli_si128(c, 14));
        _mm_storeu_si128((__m128i *)best, _mm_max_epu8(a, _mm_max_epu8(a1, a2)));
        _mm_storeu_si128((__m128i *)(best + 16), _mm_max_epu8(b, _mm_max_epu8(b1, b2)));
        _mm_storeu_si128((__m128i *)(best + 32),
                         _mm_max_epu8(c, _mm_max_epu8(_mm_srli_si128(c, 1), _mm_srli_si128(c, 2))));
        for (int i = 0; i < 16; i++)
            m[x + (size_t)i] = best[3 * i];
    }
#endif
    (void)path;
    for (; x < w; x++, s += 3) {
        unsigned char a = s[0] > s[1] ? s[0] : s[1];
        m[x] = a > s[2] ? a : s[2];
    }
}

/* Largest of three bytes of every pixel of a row, and its histogram. */
static SV_ROW_FN void sv_row_max_hist(const unsigned char *s, unsigned char *m, size_t w, uint32_t hist[4][256],
                                      int path, const unsigned char *next, size_t nextBytes)
{
    sv_row_max(s, m, w, path);
    if (next == NULL) {
        sv_bytes_hist(m, w, hist);
        return;
    }
    /* The next row is fetched while this one is counted. */
    size_t x = 0, ahead = 0;
    for (; x + 16 <= w; x += 16) {
        if (ahead < nextBytes) {
            __builtin_prefetch(next + ahead, 0, 3);
            ahead += 64;
        }
        sv_bytes_hist(m + x, 16, hist);
    }
    for (; ahead < nextBytes; ahead += 64)
        __builtin_prefetch(next + ahead, 0, 3);
    sv_bytes_hist(m + x, w - x, hist);
}

/* The same after the colour tables of the three byte positions. */
static SV_ROW_FN void sv_row_max_hist_tables(const unsigned char *s, unsigned char *m, size_t w, const unsigned char *t0,
                                   const unsigned char *t1, const unsigned char *t2, uint32_t hist[4][256])
{
    size_t x = 0;
    for (; x + 2 <= w; x += 2, s += 6) {
        unsigned char a0 = t0[s[0]], b0 = t1[s[1]], c0 = t2[s[2]];
        unsigned char a1 = t0[s[3]], b1 = t1[s[4]], c1 = t2[s[5]];
        a0 = a0 > b0 ? a0 : b0;
        a1 = a1 > b1 ? a1 : b1;
        a0 = a0 > c0 ? a0 : c0;
        a1 = a1 > c1 ? a1 : c1;
        m[x] = a0;
        m[x + 1] = a1;
        hist[0][a0]++;
        hist[1][a1]++;
    }
    for (; x < w; x++, s += 3) {
        unsigned char a = t0[s[0]], b = t1[s[1]], c = t2[s[2]];
        a = a > b ? a : b;
        a = a > c ? a : c;
        m[x] = a;
        hist[2][a]++;
    }
}

/* Bytes through a 256-entry table (out may be in). */
static SV_ROW_FN void sv_bytes_lookup(const unsigned char *in, unsigned char *out, size_t n,
                                      const unsigned char *table)
{
    size_t x = 0;
    for (; x + 4 <= n; x += 4) {
        const unsigned char a = table[in[x]], b = table[in[x + 1]], c = table[in[x + 2]], d = table[in[x + 3]];
        out[x] = a;
        out[x + 1] = b;
        out[x + 2] = c;
        out[x + 3] = d;
    }
    for (; x < n; x++)
        out[x] = table[in[x]];
}

#if SV_HAVE_X86_PATHS
/*
 * The same, a register at a time: 32 bytes with AVX2 and 64 with AVX-512
 * through the shuffles over sub-tables, 64 with VBMI through byte permutes
 * over the table in four registers.  The row loops differ only in their
 * registers and helpers, so one macro writes them.
 */
#define SV_BYTES_LOOKUP_ROW(name, target, vec, width, loadu, storeu, load, lookup)                               \
    target static SV_ROW_FN void name(const unsigned char *in, unsigned char *out, size_t n,                   \
                                      const unsigned char *table)                                              \
    {                                                                                                          \
        vec t[16];                                                                                             \
        load(table, t);                                                                                        \
        size_t x = 0;                                                                                          \
        for (; x + (width) <= n; x += (width))                                                                 \
            storeu((void *)(out + x), lookup(t, loadu((const void *)(in + x))));                               \
        sv_bytes_lookup(in + x, out + x, n - x, table);                                                        \
    }
SV_BYTES_LOOKUP_ROW(sv_bytes_lookup_avx2, SV_TARGET_AVX2, __m256i, 32, _mm256_loadu_si256, _mm256_storeu_si256,
                    sv_load_nibble_tables_avx2, sv_lookup_avx2)
SV_BYTES_LOOKUP_ROW(sv_bytes_lookup_avx512, SV_TARGET_AVX512, __m512i, 64, _mm512_loadu_si512, _mm512_storeu_si512,
                    sv_load_nibble_tables_avx512, sv_lookup_avx512)
SV_BYTES_LOOKUP_ROW(sv_bytes_lookup_vbmi, SV_TARGET_VBMI, __m512i, 64, _mm512_loadu_si512, _mm512_storeu_si512,
                    sv_load_table_vbmi, sv_lookup_vbmi)
#endif

/* Packed pixels through one table per byte position (t[0], t[1], t[2]);
 * n bytes from a pixel's start x bytes into the row. */
static void sv_bytes_lookup3(const unsigned char *in, unsigned char *out, size_t x, size_t n,
                             const unsigned char *const t[3])
{
    size_t k = x % 3;
    for (; x < n && k != 0; x++, k = k == 2 ? 0 : k + 1)
        out[x] = t[k][in[x]];
    for (; x + 3 <= n; x += 3) {
        const unsigned char a = t[0][in[x]], b = t[1][in[x + 1]], c = t[2][in[x + 2]];
        out[x] = a;
        out[x + 1] = b;
        out[x + 2] = c;
    }
    for (k = 0; x < n; x++, k++)
        out[x] = t[k][in[x]];
}

#if SV_HAVE_X86_PATHS
/* The same with byte permutes, 64 bytes at a time.  64 % 3 = 1, so the
 * positions of a block's bytes turn by one from block to block. */
SV_TARGET_VBMI static SV_ROW_FN void sv_bytes_lookup3_vbmi(const unsigned char *in, unsigned char *out, size_t n,
                                                           const unsigned char *const t[3])
{
    __m512i tab[3][4];
    for (int k = 0; k < 3; k++)
        sv_load_table_vbmi(t[k], tab[k]);
    /* mask[p][k]: bytes j of a block starting at position p with (p + j) % 3 == k */
    __mmask64 mask[3][3];
    for (int p = 0; p < 3; p++)
        for (int k = 0; k < 3; k++) {
            uint64_t m = 0;
            for (int j = 0; j < 64; j++)
                if ((p + j) % 3 == k)
                    m |= UINT64_C(1) << j;
            mask[p][k] = (__mmask64)m;
        }
    size_t x = 0;
    int p = 0;
    for (; x + 64 <= n; x += 64, p = p == 2 ? 0 : p + 1) {
        const __m512i i = _mm512_loadu_si512((const void *)(in + x));
        __m512i r = _mm512_setzero_si512();
        for (int k = 0; k < 3; k++)
            r = _mm512_mask_mov_epi8(r, mask[p][k], sv_lookup_vbmi(tab[k], i));
        _mm512_storeu_si512((void *)(out + x), r);
    }
    sv_bytes_lookup3(in, out, x, n, t);
}
#endif

/* Packed pixels through the colour tables of the three byte positions. */
static void sv_bytes_lookup3_path(const unsigned char *in, unsigned char *out, size_t n, unsigned char t[3][256],
                                  int path)
{
    const unsigned char *const tables[3] = {t[0], t[1], t[2]};
#if SV_HAVE_X86_PATHS
    if (path >= SV_PATH_VBMI) {
        sv_bytes_lookup3_vbmi(in, out, n, tables);
        return;
    }
#endif
    (void)path;
    sv_bytes_lookup3(in, out, 0, n, tables);
}

typedef void (*sv_lookup_fn)(const unsigned char *, unsigned char *, size_t, const unsigned char *);

static sv_lookup_fn sv_pick_lookup(int path)
{
#if SV_HAVE_X86_PATHS
    if (path >= SV_PATH_VBMI)
        return sv_bytes_lookup_vbmi;
    if (path == SV_PATH_AVX512BW)
        return sv_bytes_lookup_avx512;
    if (path == SV_PATH_AVX2)
        return sv_bytes_lookup_avx2;
#endif
    (void)path;
    return sv_bytes_lookup;
}

/* Largest value of each byte position of a packed RGB image. */
static SV_ROW_FN void sv_channel_maxima(const unsigned char *src, size_t n, unsigned char out[3])
{
    unsigned char acc[48];
    memset(acc, 0, sizeof acc);
    size_t i = 0;
    for (; i + 48 <= 3 * n; i += 48)
        for (int j = 0; j < 48; j++)
            acc[j] = acc[j] > src[i + j] ? acc[j] : src[i + j];
    out[0] = out[1] = out[2] = 0;
    for (int j = 0; j < 48; j++)
        if (acc[j] > out[j % 3])
            out[j % 3] = acc[j];
    for (; i < 3 * n; i++)
        if (src[i] > out[i % 3])
            out[i % 3] = src[i];
}

#if SV_HAVE_X86_PATHS
/* One row through the composed 64 KiB tables (one per byte position,
 * stride apart, or one for all when stride is 0), sixteen pixels at a
 * time: each sample's index (r << 8) + v in a 32-bit lane, gathered as
 * 32-bit words whose low byte is the entry (the tables have 4 bytes of
 * padding).  Returns the pixels done. */
SV_TARGET_AVX512 static SV_ROW_FN size_t sv_row_apply_gather_avx512(const unsigned char *s, const unsigned char *r,
                                                                    unsigned char *d, size_t w,
                                                                    const unsigned char *table, size_t stride,
                                                                    const unsigned char *pf, unsigned char *pfw,
                                                                    size_t pfBytes)
{
    size_t ahead = pf != NULL ? 0 : pfBytes;
    /* Sample j of 48 belongs to pixel j / 3 and reads the table of byte
     * position j % 3. */
    int32_t pixel[48], offset[48];
    for (int j = 0; j < 48; j++) {
        pixel[j] = j / 3;
        offset[j] = (int32_t)((size_t)(j % 3) * stride);
    }
    __m512i spread[3], off[3];
    for (int k = 0; k < 3; k++) {
        spread[k] = _mm512_loadu_si512((const void *)(pixel + 16 * k));
        off[k] = _mm512_loadu_si512((const void *)(offset + 16 * k));
    }
    size_t x = 0;
    for (; x + 16 <= w; x += 16, s += 48, d += 48) {
        if (ahead < pfBytes) {
            __builtin_prefetch(pf + ahead, 0, 3);
            if (pfw != NULL)
                __builtin_prefetch(pfw + ahead, 1, 3);
            ahead += 64;
        }
        const __m512i rows = _mm512_slli_epi32(_mm512_cvtepu8_epi32(_mm_loadu_si128((const __m128i *)(r + x))), 8);
        for (int k = 0; k < 3; k++) {
            const __m512i v = _mm512_cvtepu8_epi32(_mm_loadu_si128((const __m128i *)(s + 16 * k)));
            const __m512i idx = _mm512_add_epi32(_mm512_or_si512(_mm512_permutexvar_epi32(spread[k], rows), v), off[k]);
            const __m512i got = _mm512_i32gather_epi32(idx, (const void *)table, 1);
            _mm_storeu_si128((__m128i *)(d + 16 * k), _mm512_cvtepi32_epi8(got));
        }
    }
    return x;
}
#endif

/* One row through the composed tables: tables of 64 KiB indexed by
 * (smoothed brightness, sample), or of 256 bytes when r is NULL.  With
 * gathers, the next source row (pf) and the next result row (pfw) are
 * fetched on the way. */
static SV_ROW_FN void sv_row_apply(const unsigned char *s, const unsigned char *r, unsigned char *d, size_t w,
                                   const unsigned char *t0, const unsigned char *t1, const unsigned char *t2,
                                   int path, const unsigned char *pf, unsigned char *pfw, size_t pfBytes)
{
    if (r == NULL) {
        for (size_t x = 0; x < w; x++, s += 3, d += 3) {
            const unsigned char c0 = s[0], c1 = s[1], c2 = s[2];
            d[0] = t0[c0];
            d[1] = t1[c1];
            d[2] = t2[c2];
        }
        return;
    }
    size_t x = 0;
#if SV_HAVE_X86_PATHS
    /* Gathers need the tables in one block, each the same distance on.
     * The 8-lane gathers of AVX2 lost to the plain loop below (AMD EPYC,
     * 24 MP: 58 against 53 ms with the station's values), so only the
     * 16-lane ones of AVX-512 are used. */
    if (path >= SV_PATH_AVX512BW && t1 - t0 == t2 - t1 && t1 >= t0) {
        x = sv_row_apply_gather_avx512(s, r, d, w, t0, (size_t)(t1 - t0), pf, pfw, pfBytes);
        s += 3 * x;
        d += 3 * x;
    }
#endif
    (void)path;
    (void)pf;
    (void)pfw;
    (void)pfBytes;
    if (t0 == t1 && t1 == t2) {
        for (; x < w; x++, s += 3, d += 3) {
            const unsigned char *curve = t0 + ((size_t)r[x] << 8);
            const unsigned char c0 = s[0], c1 = s[1], c2 = s[2];
            d[0] = curve[c0];
            d[1] = curve[c1];
            d[2] = curve[c2];
        }
    } else {
        for (; x < w; x++, s += 3, d += 3) {
            const size_t row = (size_t)r[x] << 8;
            const unsigned char c0 = s[0], c1 = s[1], c2 = s[2];
            d[0] = t0[row + c0];
            d[1] = t1[row + c1];
            d[2] = t2[row + c2];
        }
    }
}

#if SV_HAVE_X86_PATHS
/* Bytes widened to 16-bit lanes, and 16-bit lanes narrowed back to bytes
 * with the clamp to 0..255. */
SV_TARGET_AVX2 SV_VEC_INLINE __m256i sv_widen_avx2(const unsigned char *p)
{
    return _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i *)p));
}

SV_TARGET_AVX512 SV_VEC_INLINE __m512i sv_widen_avx512(const unsigned char *p)
{
    return _mm512_cvtepu8_epi16(_mm256_loadu_si256((const __m256i *)p));
}

SV_TARGET_AVX2 SV_VEC_INLINE void sv_narrow_avx2(unsigned char *p, __m256i v)
{
    /* the pack works per 128-bit lane: quarters 0 and 2 hold the bytes */
    _mm_storeu_si128((__m128i *)p, _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(v, v), 0x08)));
}

SV_TARGET_AVX512 SV_VEC_INLINE void sv_narrow_avx512(unsigned char *p, __m512i v)
{
    _mm256_storeu_si256((__m256i *)p, _mm512_cvtusepi16_epi8(_mm512_max_epi16(v, _mm512_setzero_si512())));
}

/* Interior Laplacian samples from i on, a register of 16-bit lanes at a
 * time; returns where it stopped. */
#define SV_LAPLACIAN_ROW(name, target, vec, width, widen, add, sub, slli, narrow)                                   \
    target static SV_ROW_FN size_t name(const unsigned char *up, const unsigned char *c, const unsigned char *down, \
                                        unsigned char *lap, size_t i, size_t n)                                     \
    {                                                                                                               \
        for (; i + 3 + (width) <= n; i += (width)) {                                                                \
            const vec v = sub(add(add(widen(up + i), widen(down + i)), add(widen(c + i - 3), widen(c + i + 3))),    \
                              slli(widen(c + i), 2));                                                               \
            narrow(lap + i, v);                                                                                     \
        }                                                                                                           \
        return i;                                                                                                   \
    }
SV_LAPLACIAN_ROW(sv_laplacian_avx2, SV_TARGET_AVX2, __m256i, 16, sv_widen_avx2, _mm256_add_epi16, _mm256_sub_epi16,
                 _mm256_slli_epi16, sv_narrow_avx2)
SV_LAPLACIAN_ROW(sv_laplacian_avx512, SV_TARGET_AVX512, __m512i, 32, sv_widen_avx512, _mm512_add_epi16,
                 _mm512_sub_epi16, _mm512_slli_epi16, sv_narrow_avx512)
#endif

/*
 * Laplacian of a packed RGB row, channel by channel: up + down + left +
 * right - 4 centre, clamped to 0..255; a missing left or right neighbour is
 * the one on the other side (the sample itself in a one-pixel row).  Then
 * the 3-wide box across (floor of the mean, mirrored ends) when w > 1.
 */
static SV_ROW_FN void sv_row_laplacian(const unsigned char *restrict up, const unsigned char *restrict c,
                                       const unsigned char *restrict down, unsigned char *restrict lap,
                                       unsigned char *restrict out, size_t w, int path)
{
    const size_t n = 3 * w;
    if (w == 1) {
        for (size_t i = 0; i < 3; i++) {
            int v = up[i] + down[i] - 2 * c[i];
            out[i] = (unsigned char)(v < 0 ? 0 : v > 255 ? 255 : v);
        }
        return;
    }
    for (size_t i = 0; i < 3; i++) {
        int v = up[i] + down[i] + 2 * c[i + 3] - 4 * c[i];
        lap[i] = (unsigned char)(v < 0 ? 0 : v > 255 ? 255 : v);
        int u = up[n - 3 + i] + down[n - 3 + i] + 2 * c[n - 6 + i] - 4 * c[n - 3 + i];
        lap[n - 3 + i] = (unsigned char)(u < 0 ? 0 : u > 255 ? 255 : u);
    }
    size_t i = 3;
#if SV_HAVE_X86_PATHS
    if (path >= SV_PATH_AVX512BW)
        i = sv_laplacian_avx512(up, c, down, lap, i, n);
    else if (path == SV_PATH_AVX2)
        i = sv_laplacian_avx2(up, c, down, lap, i, n);
#endif
#if defined(__SSE2__)
    /* Sixteen samples at a time in 16-bit lanes; packing with unsigned
     * saturation is the clamp to 0..255. */
    const __m128i zero = _mm_setzero_si128();
    for (; path >= SV_PATH_SSE2 && i + 3 + 16 <= n; i += 16) {
        const __m128i u = _mm_loadu_si128((const __m128i *)(up + i));
        const __m128i dn = _mm_loadu_si128((const __m128i *)(down + i));
        const __m128i l = _mm_loadu_si128((const __m128i *)(c + i - 3));
        const __m128i r = _mm_loadu_si128((const __m128i *)(c + i + 3));
        const __m128i m = _mm_loadu_si128((const __m128i *)(c + i));
        const __m128i lo = _mm_sub_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(u, zero), _mm_unpacklo_epi8(dn, zero)),
                          _mm_add_epi16(_mm_unpacklo_epi8(l, zero), _mm_unpacklo_epi8(r, zero))),
            _mm_slli_epi16(_mm_unpacklo_epi8(m, zero), 2));
        const __m128i hi = _mm_sub_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(u, zero), _mm_unpackhi_epi8(dn, zero)),
                          _mm_add_epi16(_mm_unpackhi_epi8(l, zero), _mm_unpackhi_epi8(r, zero))),
            _mm_slli_epi16(_mm_unpackhi_epi8(m, zero), 2));
        _mm_storeu_si128((__m128i *)(lap + i), _mm_packus_epi16(lo, hi));
    }
#endif
    (void)path;
    for (; i + 3 < n; i++) {
        int v = (int)up[i] + (int)down[i] + (int)c[i - 3] + (int)c[i + 3] - 4 * (int)c[i];
        lap[i] = (unsigned char)(v < 0 ? 0 : v > 255 ? 255 : v);
    }
    for (size_t i = 0; i < 3; i++) {
        out[i] = (unsigned char)((2u * lap[i + 3] + lap[i]) / 3u);
        out[n - 3 + i] = (unsigned char)((2u * lap[n - 6 + i] + lap[n - 3 + i]) / 3u);
    }
    for (size_t i = 3; i + 3 < n; i++)
        out[i] = (unsigned char)((uint16_t)(lap[i - 3] + lap[i] + lap[i + 3]) / 3u);
}

#if SV_HAVE_X86_PATHS
/*
 * The sharpening where every row of the table is a saturating subtraction
 * of a level cut[l] (checked when the table is built): the blurred
 * Laplacian of three rows in 16-bit lanes, floor(s / 3) for s <= 765 as
 * (s * 0xAAAB) >> 17, its cut looked up, then the subtraction.
 */
#define SV_MEAN3_LANES(name, target, vec, widen, add, mulhi, srli, set1)                                           \
    target SV_VEC_INLINE vec name(const unsigned char *a, const unsigned char *b, const unsigned char *c)         \
    {                                                                                                             \
        return srli(mulhi(add(add(widen(a), widen(b)), widen(c)), set1((short)0xAAAB)), 1);                       \
    }
SV_MEAN3_LANES(sv_mean3_lanes_avx2, SV_TARGET_AVX2, __m256i, sv_widen_avx2, _mm256_add_epi16, _mm256_mulhi_epu16,
               _mm256_srli_epi16, _mm256_set1_epi16)
SV_MEAN3_LANES(sv_mean3_lanes_avx512, SV_TARGET_AVX512, __m512i, sv_widen_avx512, _mm512_add_epi16,
               _mm512_mulhi_epu16, _mm512_srli_epi16, _mm512_set1_epi16)

/* 64 levels as bytes. */
SV_TARGET_AVX512 SV_VEC_INLINE __m512i sv_blurred_level_avx512(const unsigned char *a, const unsigned char *b,
                                                               const unsigned char *c)
{
    return _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtepi16_epi8(sv_mean3_lanes_avx512(a, b, c))),
                              _mm512_cvtepi16_epi8(sv_mean3_lanes_avx512(a + 32, b + 32, c + 32)), 1);
}

/* 32 levels as bytes (the pack works per 128-bit lane: quarters 0, 2, 1,
 * 3 give the bytes in order). */
SV_TARGET_AVX2 SV_VEC_INLINE __m256i sv_blurred_level_avx2(const unsigned char *a, const unsigned char *b,
                                                           const unsigned char *c)
{
    return _mm256_permute4x64_epi64(
        _mm256_packus_epi16(sv_mean3_lanes_avx2(a, b, c), sv_mean3_lanes_avx2(a + 16, b + 16, c + 16)), 0xD8);
}

/* A register of samples at a time, the cut looked up as in the byte
 * lookups above. */
#define SV_SHARPEN_ROW(name, target, vec, width, loadu, storeu, subs, level, load, lookup)                        \
    target static SV_ROW_FN size_t name(const unsigned char *a, const unsigned char *b, const unsigned char *c,   \
                                        const unsigned char *filled, const unsigned char *cut, unsigned char *d,  \
                                        size_t n)                                                                 \
    {                                                                                                             \
        vec t[16];                                                                                                \
        load(cut, t);                                                                                             \
        size_t i = 0;                                                                                             \
        for (; i + (width) <= n; i += (width))                                                                    \
            storeu((void *)(d + i), subs(loadu((const void *)(filled + i)), lookup(t, level(a + i, b + i, c + i)))); \
        return i;                                                                                                 \
    }
SV_SHARPEN_ROW(sv_row_sharpen_avx2, SV_TARGET_AVX2, __m256i, 32, _mm256_loadu_si256, _mm256_storeu_si256,
               _mm256_subs_epu8, sv_blurred_level_avx2, sv_load_nibble_tables_avx2, sv_lookup_avx2)
SV_SHARPEN_ROW(sv_row_sharpen_avx512, SV_TARGET_AVX512, __m512i, 64, _mm512_loadu_si512, _mm512_storeu_si512,
               _mm512_subs_epu8, sv_blurred_level_avx512, sv_load_nibble_tables_avx512, sv_lookup_avx512)
SV_SHARPEN_ROW(sv_row_sharpen_vbmi, SV_TARGET_VBMI, __m512i, 64, _mm512_loadu_si512, _mm512_storeu_si512,
               _mm512_subs_epu8, sv_blurred_level_avx512, sv_load_table_vbmi, sv_lookup_vbmi)
#endif

/* Blurred down over three rows (or one), then through the sharpen table.
 * Where the table's row 0 is the identity (a finite amount), runs of 16
 * samples whose three Laplacian rows are all 0 are copied as they are. */
static SV_ROW_FN void sv_row_sharpen(const unsigned char *a, const unsigned char *b, const unsigned char *c,
                                     const unsigned char *filled, const unsigned char *table, int zeroIsCopy,
                                     const unsigned char *cut, unsigned char *d, size_t n, int path)
{
    if (a == NULL) {
        for (size_t i = 0; i < n; i++)
            d[i] = table[((size_t)b[i] << 8) + filled[i]];
        return;
    }
    size_t i = 0;
#if SV_HAVE_X86_PATHS
    if (cut != NULL && path >= SV_PATH_VBMI)
        i = sv_row_sharpen_vbmi(a, b, c, filled, cut, d, n);
    else if (cut != NULL && path == SV_PATH_AVX512BW)
        i = sv_row_sharpen_avx512(a, b, c, filled, cut, d, n);
    else if (cut != NULL && path == SV_PATH_AVX2)
        i = sv_row_sharpen_avx2(a, b, c, filled, cut, d, n);
#endif
    (void)cut;
#if defined(__SSE2__)
    if (zeroIsCopy && path >= SV_PATH_SSE2) {
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= n; i += 16) {
            const __m128i any = _mm_or_si128(_mm_or_si128(_mm_loadu_si128((const __m128i *)(a + i)),
                                                          _mm_loadu_si128((const __m128i *)(b + i))),
                                             _mm_loadu_si128((const __m128i *)(c + i)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) == 0xFFFF) {
                _mm_storeu_si128((__m128i *)(d + i), _mm_loadu_si128((const __m128i *)(filled + i)));
                continue;
            }
            for (size_t k = i; k < i + 16; k++) {
                const unsigned l = (uint16_t)(a[k] + b[k] + c[k]) / 3u;
                d[k] = table[((size_t)l << 8) + filled[k]];
            }
        }
    }
#endif
    (void)zeroIsCopy;
    (void)path;
    for (; i < n; i++) {
        const unsigned l = (uint16_t)(a[i] + b[i] + c[i]) / 3u;
        d[i] = table[((size_t)l << 8) + filled[i]];
    }
}

/*
 * The smoothed brightness, row after row: the box across each row of the
 * map, then down the columns with a running integer sum per column (the
 * exact form of the blur's float arithmetic).  The rows blurred across live
 * in a ring of 2 ry + 2 rows; the one added and the one taken away at each
 * step are always in it.  Windows too tall for the ring or for the integer
 * form are blurred as whole planes beforehand (plane != NULL).
 */
typedef struct {
    const unsigned char *map;
    const unsigned char *plane; /* whole smoothed plane, or NULL */
    /* Without a plane the brightness rows are made again from the source
     * (cheaper than reading a stored map): */
    const unsigned char *src;
    unsigned char (*colour)[256]; /* colour tables by byte position, or NULL */
    const unsigned char *stretch; /* NULL for the identity */
    unsigned char *bright;        /* one brightness row */
    unsigned char *corrected;     /* one corrected row for byte permutes, or NULL */
    sv_lookup_fn lookup;
    int path;
    unsigned char *ring, *line, *out;
    uint32_t *sums;
    size_t W, H, slots;
    int width, rx, ry;
    uint64_t mul;
    long computed; /* last row blurred across */
    long next;     /* next smoothed row */
} sv_smoother;

static inline size_t sv_mirror_index(long i, size_t n);

/* Floor of the mean of three rows: the 3-tall window of the blur. */
static inline void sv_mean3_rows(const unsigned char *restrict a, const unsigned char *restrict b,
                                 const unsigned char *restrict c, unsigned char *restrict out, size_t n)
{
    for (size_t x = 0; x < n; x++)
        out[x] = (unsigned char)((uint16_t)(a[x] + b[x] + c[x]) / 3u);
}

#if SV_HAVE_X86_PATHS
/* The two windows of radius 1 vectorised by the compiler for AVX2. */
SV_TARGET_AVX2 static SV_ROW_FN void sv_mean3_rows_avx2(const unsigned char *a, const unsigned char *b,
                                                        const unsigned char *c, unsigned char *out, size_t n)
{
    sv_mean3_rows(a, b, c, out, n);
}

SV_TARGET_AVX2 static SV_ROW_FN void sv_box_row3_avx2(const unsigned char *in, unsigned char *out, int w)
{
    sv_box_row3(in, out, w);
}
#endif

/* The stretched brightness of source row j into out. */
static void sv_smoother_brightness(sv_smoother *s, size_t j, unsigned char *out)
{
    const unsigned char *px = s->src + j * 3 * s->W;
    if (s->colour != NULL && s->corrected != NULL) {
        sv_bytes_lookup3_path(px, s->corrected, 3 * s->W, s->colour, s->path);
        sv_row_max(s->corrected, out, s->W, s->path);
    } else if (s->colour != NULL) {
        const unsigned char *t0 = s->colour[0], *t1 = s->colour[1], *t2 = s->colour[2];
        for (size_t x = 0; x < s->W; x++, px += 3) {
            unsigned char a = t0[px[0]], b = t1[px[1]], c = t2[px[2]];
            a = a > b ? a : b;
            out[x] = a > c ? a : c;
        }
    } else {
        sv_row_max(px, out, s->W, s->path);
    }
    if (s->stretch != NULL)
        s->lookup(out, out, s->W, s->stretch);
}

static const unsigned char *sv_smoother_across(sv_smoother *s, long j)
{
    if (s->rx == 0 && s->src == NULL)
        return s->map + (size_t)j * s->W;
    unsigned char *slot = s->ring + ((size_t)j % s->slots) * s->W;
    while (s->computed < j) {
        const long k = ++s->computed;
        slot = s->ring + ((size_t)k % s->slots) * s->W;
        if (s->src != NULL) {
            sv_smoother_brightness(s, (size_t)k, s->rx > 0 ? s->bright : slot);
#if SV_HAVE_X86_PATHS
            if (s->rx == 1 && s->width >= 2 && s->path >= SV_PATH_AVX2) {
                sv_box_row3_avx2(s->bright, slot, s->width);
                continue;
            }
#endif
            if (s->rx > 0)
                sv_box_row(s->bright, slot, s->width, s->rx, s->line);
        } else {
            sv_box_row(s->map + (size_t)k * s->W, slot, s->width, s->rx, s->line);
        }
    }
    return slot;
}

static const unsigned char *sv_smoother_row(sv_smoother *s)
{
    const long y = s->next++;
    if (s->plane != NULL)
        return s->plane + (size_t)y * s->W;
    const size_t W = s->W;
    if (s->ry == 0)
        return sv_smoother_across(s, y);
    if (s->ry == 1) {
        /* The common 3-tall window: three rows blurred across. */
        const unsigned char *a = sv_smoother_across(s, (long)sv_mirror_index(y + 1, s->H));
        const unsigned char *b = sv_smoother_across(s, y);
        const unsigned char *c = sv_smoother_across(s, (long)sv_mirror_index(y - 1, s->H));
#if SV_HAVE_X86_PATHS
        if (s->path >= SV_PATH_AVX2) {
            sv_mean3_rows_avx2(a, b, c, s->out, W);
            return s->out;
        }
#endif
        sv_mean3_rows(a, b, c, s->out, W);
        return s->out;
    }
    uint32_t *sum = s->sums;
    if (y == 0) {
        memset(sum, 0, W * sizeof *sum);
        for (long i = -s->ry; i <= s->ry; i++) {
            const unsigned char *a = sv_smoother_across(s, (long)sv_mirror_index(i, s->H));
            for (size_t x = 0; x < W; x++)
                sum[x] += a[x];
        }
    } else {
        const unsigned char *add = sv_smoother_across(s, (long)sv_mirror_index(y + s->ry, s->H));
        const unsigned char *sub = sv_smoother_across(s, (long)sv_mirror_index(y - 1 - s->ry, s->H));
        for (size_t x = 0; x < W; x++)
            sum[x] += (uint32_t)add[x] - sub[x];
    }
    const uint64_t mul = s->mul;
    for (size_t x = 0; x < W; x++)
        s->out[x] = (unsigned char)(((uint64_t)sum[x] * mul) >> 40);
    return s->out;
}

static inline size_t sv_mirror_index(long i, size_t n)
{
    if (n == 1)
        return 0;
    if (i < 0)
        return (size_t)(-i);
    if ((size_t)i >= n)
        return 2 * (n - 1) - (size_t)i;
    return (size_t)i;
}

static int sv_velk_fused(int width, int height, const unsigned char *src, unsigned char *dst, const svEnhanceParams *p)
{
    const size_t W = (size_t)width, H = (size_t)height;
    size_t n;
    if (sv_mul_size(W, H, &n))
        return 1;
    sv_velk_mem mem;
    memset(&mem, 0, sizeof mem);

    /* Byte position of channels 1, 2, 3 in a pixel. */
    int pos[3];
    for (int k = 0; k < 3; k++)
        pos[k] = svGetChannelOffsetFromEncoding(SV_ENC_BGR, k + 1);

    /* Colour tables by byte position (identity when the step is off). */
    unsigned char colour[3][256];
    for (int k = 0; k < 3; k++)
        for (int v = 0; v < 256; v++)
            colour[k][v] = (unsigned char)v;
    if (p->colourOn) {
        unsigned char maxima[3];
        sv_channel_maxima(src, n, maxima);
        svColorCorrectionStats cs;
        cs.max1 = (float)maxima[pos[0]];
        cs.max2 = (float)maxima[pos[1]];
        cs.max3 = (float)maxima[pos[2]];
        svColorCorrectionAddParams ct;
        svColorCorrectionAddParamsCompute(&cs, &ct);
        for (int k = 0; k < 3; k++)
            memcpy(colour[pos[k]], ct.tables[k], 256);
    }

    const int transferIdentity = p->transferA == 0.0f || p->transferB == 0.0f;
    const int rx = sv_box_clamp_radius(p->transferRadius, width);
    const int ry = sv_box_clamp_radius(p->transferRadius, height);
    mem.transfer = malloc(sizeof(svTransferEnhanceAddParams));
    if (mem.transfer == NULL)
        return 1;
    const int path = sv_velk_path();
    /* With byte permutes, colour-corrected rows go through a scratch row
     * before their largest channel is taken. */
    const int permutes = path >= SV_PATH_VBMI;
    sv_smoother sm;
    memset(&sm, 0, sizeof sm);
    if (!transferIdentity) {
        sv_box_divider dv;
        sv_box_divider_init(&dv, ry);
        const int planes = !dv.exact || 2 * (size_t)ry + 2 > H;
        sm.W = W;
        sm.H = H;
        sm.width = width;
        sm.rx = rx;
        sm.ry = ry;
        sm.mul = dv.mul;
        sm.computed = -1;
        sm.slots = 2 * (size_t)ry + 2;
        mem.map = malloc(n);
        mem.line = malloc(W + 2 * (size_t)rx);
        if (planes)
            mem.across = rx > 0 ? malloc(n) : malloc(1);
        else {
            mem.across = malloc(sm.slots * W);
            mem.sums = malloc(W * sizeof(uint32_t));
            mem.smooth = malloc(W);
            mem.bright = malloc(W);
            if (p->colourOn && permutes)
                mem.corrected = malloc(3 * W);
        }
        if (mem.map == NULL || mem.line == NULL || mem.across == NULL
            || (!planes && (mem.sums == NULL || mem.smooth == NULL || mem.bright == NULL))
            || (!planes && p->colourOn && permutes && mem.corrected == NULL)) {
            sv_velk_free(&mem);
            return 1;
        }
        sm.map = mem.map;
        sm.line = mem.line;
        sm.ring = mem.across;
        sm.sums = mem.sums;
        sm.out = mem.smooth;
        if (planes) {
            sm.plane = mem.map; /* blurred in place after pass 2 */
        } else {
            sm.src = src;
            sm.colour = p->colourOn ? colour : NULL;
            sm.bright = mem.bright;
            sm.corrected = mem.corrected;
            sm.lookup = sv_pick_lookup(path);
            sm.path = path;
        }
    } else if (p->contrastOn) {
        mem.map = malloc(W); /* one row of brightness for the histogram */
        if (mem.map == NULL) {
            sv_velk_free(&mem);
            return 1;
        }
    }

    /* Pass 1 (brightness map, histogram), only when something needs it. */
    unsigned char stretch[256];
    for (int v = 0; v < 256; v++)
        stretch[v] = (unsigned char)v;
    if (!transferIdentity || p->contrastOn) {
        uint64_t counts[256] = {0};
        uint32_t hist[4][256];
        memset(hist, 0, sizeof hist);
        uint64_t sinceFlush = 0;
        unsigned char *corrected = NULL;
        if (p->colourOn && permutes)
            corrected = malloc(3 * W);
        for (size_t y = 0; y < H; y++) {
            if (sinceFlush + W > UINT32_MAX / 2) {
                for (int v = 0; v < 256; v++) {
                    counts[v] += (uint64_t)hist[0][v] + hist[1][v] + hist[2][v] + hist[3][v];
                    hist[0][v] = hist[1][v] = hist[2][v] = hist[3][v] = 0;
                }
                sinceFlush = 0;
            }
            unsigned char *m = transferIdentity ? mem.map : mem.map + y * W;
            if (p->colourOn && corrected != NULL) {
                sv_bytes_lookup3_path(src + y * W * 3, corrected, 3 * W, colour, path);
                sv_row_max_hist(corrected, m, W, hist, path, y + 1 < H ? src + (y + 1) * W * 3 : NULL, 3 * W);
            } else if (p->colourOn)
                sv_row_max_hist_tables(src + y * W * 3, m, W, colour[0], colour[1], colour[2], hist);
            else
                sv_row_max_hist(src + y * W * 3, m, W, hist, path, y + 1 < H ? src + (y + 1) * W * 3 : NULL, 3 * W);
            sinceFlush += W;
        }
        free(corrected);
        for (int v = 0; v < 256; v++)
            counts[v] += (uint64_t)hist[0][v] + hist[1][v] + hist[2][v] + hist[3][v];
        if (p->contrastOn) {
            svContrastEnhanceStats stats;
            svContrastEnhanceParams cp;
            memset(&cp, 0, sizeof cp);
            cp.highCut = p->contrastHigh;
            cp.lowCut = p->contrastLow;
            sv_contrast_bins_from_counts(counts, stats.bins);
            stats.total = (float)((int64_t)height * (int64_t)width);
            svContrastEnhanceAddParamsCompute(&stats, &cp, stretch);
        }
    }

    /* Pass 2: the stretched brightness and its sum in pixel order.  The
     * blur follows row by row in the last pass (or here, as whole planes,
     * for windows the ring does not suit). */
    svTransferEnhanceStats tstats;
    svTransferEnhanceParams tp;
    tstats.sum = 0.0f;
    tstats.count = (float)height * (float)width;
    tp.a = p->transferA;
    tp.b = p->transferB;
    tp.radius = p->transferRadius;
    const sv_lookup_fn lookup = sv_pick_lookup(path);
    if (!transferIdentity) {
        float sum = 0.0f;
        int identityStretch = 1;
        for (int v = 0; v < 256; v++)
            identityStretch &= stretch[v] == v;
        if (sm.plane == NULL && !identityStretch)
            sm.stretch = stretch;
        for (size_t y = 0; y < H; y++) {
            unsigned char *m = mem.map + y * W;
            if (!identityStretch) {
                /* in place when the planes are blurred here, else the map
                 * is not needed again */
                unsigned char *to = sm.plane != NULL ? m : mem.bright;
                lookup(m, to, W, stretch);
                m = to;
            }
            sum = sv_fsum_u8(sum, m, W);
            if (sm.plane != NULL && rx > 0)
                sv_box_row(m, mem.across + y * W, width, rx, mem.line);
        }
        tstats.sum = sum;
        if (sm.plane != NULL && ry > 0) {
            if (sv_box_vertical(rx > 0 ? mem.across : mem.map, mem.map, width, height, ry, NULL) != 0) {
                sv_velk_free(&mem);
                return 1;
            }
        } else if (sm.plane != NULL && rx > 0) {
            sm.plane = mem.across;
        }
    }
    svTransferEnhanceAddParamsCompute(&tstats, &tp, mem.transfer);

    /* Composed tables per byte position: colour, stretch, transfer curve of
     * row r, fill light against the source sample. */
    const int fillOn = p->fillLightOn != 0;
    const double fillAmount = (double)p->fillLight;
    const size_t rows = transferIdentity ? 1 : 256;
    const int sameTables = !p->colourOn;
    mem.tables = malloc((sameTables ? 1 : 3) * rows * 256 + 4); /* + 4: see sv_row_apply_gather_avx512 */
    if (mem.tables == NULL) {
        sv_velk_free(&mem);
        return 1;
    }
    int identity = 1;
    for (int k = 0; k < (sameTables ? 1 : 3); k++) {
        unsigned char *t = mem.tables + (size_t)k * rows * 256;
        for (size_t r = 0; r < rows; r++) {
            const unsigned char *curve = mem.transfer->table[r];
            for (int v = 0; v < 256; v++) {
                int out = curve[stretch[colour[k][v]]];
                if (fillOn) {
                    const double gain = out > v ? (double)(out - v) : 0.0;
                    const int64_t f = (int64_t)v + sv_trunc_i32d(gain * fillAmount);
                    out = f < 0 ? 0 : (f > 255 ? 255 : (int)f);
                }
                t[r * 256 + (size_t)v] = (unsigned char)out;
                identity &= out == v;
            }
        }
    }
    const unsigned char *t0 = mem.tables, *t1 = mem.tables, *t2 = mem.tables;
    if (!sameTables) {
        t1 = mem.tables + rows * 256;
        t2 = mem.tables + 2 * rows * 256;
    }

    if (!p->sharpenOn) {
        if (identity && transferIdentity) {
            if (dst != src)
                memcpy(dst, src, 3 * n);
        } else {
            for (size_t y = 0; y < H; y++)
                if (transferIdentity && sameTables)
                    lookup(src + y * W * 3, dst + y * W * 3, 3 * W, t0);
                else
                    sv_row_apply(src + y * W * 3, transferIdentity ? NULL : sv_smoother_row(&sm), dst + y * W * 3,
                                 W, t0, t1, t2, path, y + 2 < H ? src + (y + 2) * W * 3 : NULL,
                                 dst + (y + 1) * W * 3, 3 * W);
        }
        sv_velk_free(&mem);
        return 0;
    }

    /* Sharpening behind the filled rows. */
    const size_t rowBytes = 3 * W;
    mem.sharpen = malloc(256 * 256);
    mem.ring = malloc(9 * rowBytes);
    if (mem.sharpen == NULL || mem.ring == NULL) {
        sv_velk_free(&mem);
        return 1;
    }
    const double amount = (double)p->sharpen;
    int zeroIsCopy = 1;
    for (int l = 0; l < 256; l++) {
        const double drop = -((double)l * amount);
        for (int v = 0; v < 256; v++)
            mem.sharpen[l * 256 + v] = sv_d2u8((double)v + drop);
    }
    for (int v = 0; v < 256; v++)
        zeroIsCopy &= mem.sharpen[v] == v;
    /* Each row l of the table is v - c(l) limited to 0 for a non-negative
     * finite amount; with AVX2 and up that is one saturating subtraction
     * of cut[l] = min(c(l), 255).  Taken only when every row checks out. */
    const unsigned char *cut = NULL;
    unsigned char cutTable[256];
    if (path >= SV_PATH_AVX2) {
        int exact = 1;
        for (int l = 0; l < 256 && exact; l++) {
            const unsigned char *row = mem.sharpen + l * 256;
            const int c = 255 - row[255]; /* the row's drop, as seen at the top */
            cutTable[l] = (unsigned char)c;
            for (int v = 0; v < 256 && exact; v++)
                exact = row[v] == (v > c ? v - c : 0);
        }
        if (exact)
            cut = cutTable;
    }
    unsigned char *filled = mem.ring;              /* 4 rows */
    unsigned char *blurred = mem.ring + 4 * rowBytes; /* 4 rows */
    unsigned char *lapRow = mem.ring + 8 * rowBytes;  /* 1 row */
    long filledUpTo = -1, blurredUpTo = -1;
    const int down = H > 1;
    for (size_t y = 0; y < H; y++) {
        const long want = (long)y + (down ? 1 : 0);
        while (blurredUpTo < want && blurredUpTo + 1 < (long)H) {
            const long j = blurredUpTo + 1;
            const long needF = j + 1 < (long)H ? j + 1 : (long)H - 1;
            while (filledUpTo < needF) {
                const size_t f = (size_t)(filledUpTo + 1);
                sv_row_apply(src + f * rowBytes, transferIdentity ? NULL : sv_smoother_row(&sm),
                             filled + (f % 4) * rowBytes, W, t0, t1, t2, path,
                             f + 2 < H ? src + (f + 2) * rowBytes : NULL, NULL, rowBytes);
                filledUpTo++;
            }
            const unsigned char *cu = filled + (sv_mirror_index(j - 1, H) % 4) * rowBytes;
            const unsigned char *cc = filled + ((size_t)j % 4) * rowBytes;
            const unsigned char *cd = filled + (sv_mirror_index(j + 1, H) % 4) * rowBytes;
            sv_row_laplacian(cu, cc, cd, lapRow, blurred + ((size_t)j % 4) * rowBytes, W, path);
            blurredUpTo = j;
        }
        unsigned char *d = dst + y * rowBytes;
        const unsigned char *f = filled + (y % 4) * rowBytes;
        if (down)
            sv_row_sharpen(blurred + (sv_mirror_index((long)y - 1, H) % 4) * rowBytes,
                           blurred + (y % 4) * rowBytes, blurred + (sv_mirror_index((long)y + 1, H) % 4) * rowBytes,
                           f, mem.sharpen, zeroIsCopy, cut, d, rowBytes, path);
        else
            sv_row_sharpen(NULL, blurred + (y % 4) * rowBytes, NULL, f, mem.sharpen, zeroIsCopy, cut, d, rowBytes,
                           path);
    }
    sv_velk_free(&mem);
    return 0;
}

SV_API int svVelkEnhance(int width, int height, const unsigned char *src, unsigned char *dst, int colourOn,
                         int contrastOn, float contrastHigh, float contrastLow, float transferA, float transferB,
                         int transferRadius, int fillLightOn, float fillLight, int sharpenOn, float sharpen)
{
    size_t bytes;
    if (width < 1 || height < 1 || src == NULL || dst == NULL)
        return 1;
    if (sv_buffer_bytes(width, height, 3, 1, &bytes))
        return 1;
    /* The buffers are either one and the same or apart. */
    const uintptr_t s = (uintptr_t)src, d = (uintptr_t)dst;
    if (s != d && s < d + bytes && d < s + bytes)
        return 1;
    const svEnhanceParams params = {colourOn,  contrastOn,  contrastHigh, contrastLow, transferA, transferB,
                                    transferRadius, fillLightOn, fillLight,    sharpenOn,   sharpen};
    return sv_velk_fused(width, height, src, dst, &params);
}
