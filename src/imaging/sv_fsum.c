/*
 * sv_fsum.c - the single-precision running sum of bytes, added one at a
 * time in order, without a float addition per byte.
 *
 * The sum s of bytes is always a whole number.  Below 2^24 every partial sum
 * is exact, so the bytes are added as integers.  From 2^24 on, s lies in a
 * binade [2^(23+e), 2^(24+e)) with the spacing u = 2^e (e >= 1); in units
 * of u, s is an integer n with 2^23 <= n < 2^24.  Adding a byte b = q u + r
 * (0 <= r < u) rounds to the nearest multiple of u:
 *   r < u/2   n += q
 *   r > u/2   n += q + 1
 *   r = u/2   a tie: n + q + 1/2 goes to the even one of n + q, n + q + 1.
 * In every case n first grows by inc = (b + u/2 - 1) >> e, and a tie then
 * adds 1 when n + inc is odd.  So over a block of bytes that stays inside
 * the binade, n grows by the sum of the incs plus the number of ties met
 * with an odd n + inc; the parity of n at a tie is that of the incs added
 * since the previous tie (after which n is even), or since the block's
 * start.  A block that could reach the binade's end is added with float
 * additions, one byte at a time; from e = 9 on (u/2 = 256) no byte changes s.
 */
#include "sv_internal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

static float sv_fsum_plain(float s, const unsigned char *v, size_t n)
{
    for (size_t i = 0; i < n; i++)
        s += (float)v[i];
    return s;
}

#if defined(__SSE2__)

#define SV_FSUM_BLOCK 64

/* Parity of the number of set bits. */
static inline unsigned sv_parity64(uint64_t x)
{
    return (unsigned)__builtin_parityll(x);
}

/* One block of 64 bytes inside the binade of spacing 2^e (1 <= e <= 8):
 * the growth of n, given n's parity at the block's start. */
static inline uint32_t sv_fsum_block(const unsigned char *v, int e, unsigned parity)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_set1_epi8((char)((1u << e) - 1));
    const __m128i half = _mm_set1_epi8((char)(1u << (e - 1)));
    const __m128i qmask = _mm_set1_epi8((char)(0xFFu >> e));
    const __m128i one = _mm_set1_epi8(1);
    const __m128i count = _mm_cvtsi32_si128(e);
    __m128i total = zero;
    uint64_t ties = 0, odd = 0;
    for (int k = 0; k < 4; k++) {
        const __m128i b = _mm_loadu_si128((const __m128i *)(v + 16 * k));
        const __m128i r = _mm_and_si128(b, low);
        const __m128i tie = _mm_cmpeq_epi8(r, half);
        const __m128i q = _mm_and_si128(_mm_srl_epi16(b, count), qmask);
        const __m128i above = _mm_min_epu8(_mm_subs_epu8(r, half), one);
        const __m128i inc = _mm_add_epi8(q, above);
        total = _mm_add_epi64(total, _mm_sad_epu8(inc, zero));
        ties |= (uint64_t)(unsigned)_mm_movemask_epi8(tie) << (16 * k);
        odd |= (uint64_t)(unsigned)_mm_movemask_epi8(_mm_slli_epi16(inc, 7)) << (16 * k);
    }
    uint32_t grow = (uint32_t)_mm_cvtsi128_si32(total) + (uint32_t)_mm_cvtsi128_si32(_mm_srli_si128(total, 8));
    /* The bits after the previous tie (all bits before the first one). */
    uint64_t from = ~UINT64_C(0);
    while (ties != 0) {
        const uint64_t bit = ties & (~ties + 1);
        const uint64_t upTo = bit | (bit - 1); /* bits 0..i */
        const unsigned p = parity ^ sv_parity64(odd & from & upTo);
        grow += p;
        parity = 0;
        from = ~upTo;
        ties &= ties - 1;
    }
    return grow;
}

/* Sum of a block of 64 bytes (exact zone). */
static inline uint32_t sv_fsum_block_exact(const unsigned char *v)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i total = zero;
    for (int k = 0; k < 4; k++)
        total = _mm_add_epi64(total, _mm_sad_epu8(_mm_loadu_si128((const __m128i *)(v + 16 * k)), zero));
    return (uint32_t)_mm_cvtsi128_si32(total) + (uint32_t)_mm_cvtsi128_si32(_mm_srli_si128(total, 8));
}

float sv_fsum_u8(float s, const unsigned char *v, size_t n)
{
    /* Only whole, non-negative, finite starts take the integer road. */
    if (!(s >= 0.0f && s < 8589934592.0f) || s != (float)(uint64_t)s)
        return sv_fsum_plain(s, v, n);
    size_t i = 0;
    while (n - i >= SV_FSUM_BLOCK) {
        if (s < 16777216.0f) {
            uint32_t is = (uint32_t)s;
            while (n - i >= SV_FSUM_BLOCK && is <= 16777216u - 255u * SV_FSUM_BLOCK) {
                is += sv_fsum_block_exact(v + i);
                i += SV_FSUM_BLOCK;
            }
            s = (float)is;
            if (n - i >= SV_FSUM_BLOCK && s < 16777216.0f) {
                s = sv_fsum_plain(s, v + i, SV_FSUM_BLOCK);
                i += SV_FSUM_BLOCK;
            }
            continue;
        }
        int ex;
        (void)__builtin_frexpf(s, &ex); /* s = f 2^ex, 0.5 <= f < 1: binade 2^(ex-1) */
        const int e = ex - 24;
        if (e >= 9)
            return s; /* half a spacing exceeds 255: nothing changes s any more */
        const uint32_t maxInc = (255u >> e) + 1u;
        uint32_t units = (uint32_t)(s / (float)(1u << e));
        while (n - i >= SV_FSUM_BLOCK && units + maxInc * SV_FSUM_BLOCK + 1u < 16777216u) {
            units += sv_fsum_block(v + i, e, units & 1u);
            i += SV_FSUM_BLOCK;
        }
        s = (float)units * (float)(1u << e);
        if (n - i >= SV_FSUM_BLOCK && units + maxInc * SV_FSUM_BLOCK + 1u >= 16777216u) {
            /* Near the binade's end: one byte at a time. */
            s = sv_fsum_plain(s, v + i, SV_FSUM_BLOCK);
            i += SV_FSUM_BLOCK;
        }
    }
    return sv_fsum_plain(s, v + i, n - i);
}

#else

float sv_fsum_u8(float s, const unsigned char *v, size_t n)
{
    return sv_fsum_plain(s, v, n);
}

#endif
