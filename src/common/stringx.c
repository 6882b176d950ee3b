/*
 * Wraps heap NUL-terminated strings for the rest of the core: creation, copying, number
 * formatting, joining and comparison. Each returned text is a fresh allocation through
 * stringx_create, stringx_allocate or malloc, and stringx_destroy frees it and nulls the caller's
 * pointer. Comparisons accept null texts, treating two nulls as equal.
 */
#include "stringx.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "utilx.h"

char *stringx_create(const char *text)
{
    if (!text)
        return NULL;
    size_t n = strlen(text);
    char *copy = malloc(n + 1);
    if (!copy) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return NULL;
    }
    /* Copying n + 1 bytes brings the terminating NUL along. */
    memcpy(copy, text, n + 1);
    return copy;
}

int stringx_destroy(char **text)
{
    if (text && *text) {
        free(*text);
        *text = NULL;
    }
    return 0;
}

char *stringx_allocate(size_t size)
{
    if (size == 0) {
        UTILX_LOG_ERROR(UTILX_ERR_RANGE);
        return NULL;
    }
    /* The block is zero-filled, so any size of at least 1 is already an empty string. */
    char *block = calloc(1, size);
    if (!block)
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
    return block;
}

char *stringx_clone(const char *text)
{
    return stringx_create(text);
}

static char *format_value(long value, const char *format, int unsigned16)
{
    char buffer[64];
    int n;
    if (unsigned16)
        n = snprintf(buffer, sizeof buffer, format ? format : "%u", (unsigned)value);
    else
        n = snprintf(buffer, sizeof buffer, format ? format : "%d", (int)value);
    /* Outputs longer than 62 characters are refused, so a truncated text is never returned;
       stringx_format_uint16(65535, NULL) gives "65535". */
    if (n < 0 || n > 62) {
        UTILX_LOG_ERROR(UTILX_ERR_RANGE);
        return NULL;
    }
    return stringx_create(buffer);
}

char *stringx_format_int(int value, const char *format)
{
    return format_value(value, format, 0);
}

char *stringx_format_uint16(uint16_t value, const char *format)
{
    return format_value(value, format, 1);
}

char *stringx_concat(const char *a, const char *b)
{
    if (!a || !b)
        return NULL;
    size_t la = strlen(a), lb = strlen(b);
    char *joined = malloc(la + lb + 1);
    if (!joined) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return NULL;
    }
    memcpy(joined, a, la);
    memcpy(joined + la, b, lb + 1);
    return joined;
}

char *stringx_append(char *a, char *b)
{
    /* Both inputs are freed even when joining fails, so the caller owns neither afterwards. */
    char *joined = stringx_concat(a, b);
    stringx_destroy(&a);
    stringx_destroy(&b);
    return joined;
}

int stringx_equal(const char *a, const char *b)
{
    /* Two nulls compare equal, one null against text does not. */
    if (!a || !b)
        return a == b;
    return strcmp(a, b) == 0;
}

int stringx_contains(const char *const *values, const char *text, int count)
{
    if (!values)
        return 0;
    /* A null entry in values matches a null text. */
    for (int i = 0; i < count; ++i) {
        if (stringx_equal(values[i], text))
            return 1;
    }
    return 0;
}

int stringx_equal_n(const char *a, const char *b, int n)
{
    if (!a || !b)
        return a == b;
    /* With both texts present, a non-positive n compares no characters and counts as equal. */
    if (n <= 0)
        return 1;
    return strncmp(a, b, (size_t)n) == 0;
}

int stringx_length(const char *text)
{
    return text ? (int)strlen(text) : 0;
}

int stringx_to_int(const char *text)
{
    if (!text)
        return 0;
    /* atoi's reading, without its undefined overflow: out-of-range values clamp. */
    long value = strtol(text, NULL, 10);
    /* "99999999999" gives INT_MAX and text without leading digits gives 0. */
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return (int)value;
}
