/*
 * Holds 8-bit RGB bitmaps as one heap block of width*height*3 bytes and fills them from raw PPM
 * files. bitmapx_load reads the header through skip_space and read_number, compares the size the
 * header promises with the bytes left in the file, then has bitmapx_create allocate a white bitmap
 * and reads the samples straight into it. Each bitmap handed out is released with bitmapx_destroy,
 * which also nulls the caller's pointer.
 */
#include "bitmapx.h"

#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "utilx.h"

/* Largest side accepted from a page file; printer pages are far smaller. */
#define BITMAPX_MAX_SIDE 65535

int bitmapx_create(int width, int height, int channels, int bits, unsigned char fill, bitmapx_t **bitmap)
{
    if (!bitmap) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    *bitmap = NULL;
    if (width < 1 || height < 1) {
        UTILX_LOG_ERROR(UTILX_ERR_RANGE);
        return UTILX_ERR_RANGE;
    }
    if (channels != 3 || bits != 8) {
        UTILX_LOG_ERROR(UTILX_ERR_UNSUPPORTED);
        return UTILX_ERR_UNSUPPORTED;
    }
    /* Dividing instead of multiplying keeps the test itself from overflowing: width*height*3 fits
       in size_t exactly when width <= SIZE_MAX/3/height, so a 100x200 bitmap is checked against
       SIZE_MAX/600. */
    if ((size_t)width > SIZE_MAX / 3 / (size_t)height) {
        UTILX_LOG_ERROR(UTILX_ERR_RANGE);
        return UTILX_ERR_RANGE;
    }
    size_t size = (size_t)width * (size_t)height * 3;
    bitmapx_t *result = calloc(1, sizeof *result);
    unsigned char *data = result ? malloc(size) : NULL;
    if (!result || !data) {
        free(result);
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    memset(data, fill, size);
    result->width = width;
    result->height = height;
    result->channels = channels;
    result->bits = bits;
    result->data = data;
    *bitmap = result;
    return 0;
}

/* The size comes from the fields, so for a bitmap from bitmapx_create it equals the allocated
   width*height*3; *size is 0 after any failure. */
int bitmapx_get_data_size(const bitmapx_t *bitmap, size_t *size)
{
    if (!size || !bitmap) {
        if (size)
            *size = 0;
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    *size = 0;
    if (bitmap->width < 1 || bitmap->height < 1) {
        UTILX_LOG_ERROR(UTILX_ERR_RANGE);
        return UTILX_ERR_RANGE;
    }
    if (bitmap->channels != 3) {
        UTILX_LOG_ERROR(UTILX_ERR_UNSUPPORTED);
        return UTILX_ERR_UNSUPPORTED;
    }
    *size = (size_t)bitmap->width * (size_t)bitmap->height * (size_t)bitmap->channels;
    return 0;
}

int bitmapx_destroy(bitmapx_t **bitmap)
{
    if (!bitmap || !*bitmap)
        return 0;
    free((*bitmap)->data);
    free(*bitmap);
    *bitmap = NULL;
    return 0;
}

/* Skips white space and "#" comments; returns the next byte or EOF. */
static int skip_space(FILE *file)
{
    int c;
    for (;;) {
        c = fgetc(file);
        if (c == '#') {
            while (c != '\n' && c != EOF)
                c = fgetc(file);
            continue;
        }
        if (c == EOF || !isspace(c))
            return c;
    }
}

/* Reads an unsigned decimal number of at most 9 digits; -1 when there is none. */
static long read_number(FILE *file)
{
    int c = skip_space(file);
    if (c == EOF || !isdigit(c))
        return -1;
    long value = 0;
    int digits = 0;
    while (c != EOF && isdigit(c)) {
        /* Nine digits keep the value at or below 999999999, which fits a long even where long has
           32 bits; a tenth digit gives -1. */
        if (++digits > 9)
            return -1;
        value = value * 10 + (c - '0');
        c = fgetc(file);
    }
    /* The byte after the digits is pushed back, so bitmapx_load can still read the single
       separator that follows the maximum. */
    if (c != EOF)
        ungetc(c, file);
    return value;
}

int bitmapx_load(const char *path, bitmapx_t **bitmap)
{
    if (!path || !bitmap) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    /* Any bitmap still held in *bitmap is freed first, so *bitmap must be null or a live bitmap;
       it is left null on every failure. */
    bitmapx_destroy(bitmap);
    FILE *file = fopen(path, "rb");
    if (!file) {
        utilx_log_format("bitmapx_load cannot open %s", path);
        UTILX_LOG_ERROR(UTILX_ERR_FILE);
        return UTILX_ERR_FILE;
    }
    int rc = 0;
    long long expected = 0, got = -1;
    bitmapx_t *result = NULL;
    unsigned char magic[3];
    if (fread(magic, 1, 3, file) != 3 || magic[0] != 'P' || magic[1] != '6' || !isspace(magic[2])) {
        rc = UTILX_ERR_CONTENT;
        goto done;
    }
    long width = read_number(file), height = read_number(file), maximum = read_number(file);
    /* Capping each side at BITMAPX_MAX_SIDE keeps the later cast to int and the product in
       expected in range; only a maximum of 255 (one byte per sample) is read. */
    if (width < 1 || height < 1 || width > BITMAPX_MAX_SIDE || height > BITMAPX_MAX_SIDE || maximum != 255) {
        rc = UTILX_ERR_CONTENT;
        goto done;
    }
    /* Exactly one white-space byte follows the maximum, so a "#" straight after 255 is rejected
       here rather than skipped. */
    int separator = fgetc(file);
    if (separator == EOF || !isspace(separator)) {
        rc = UTILX_ERR_CONTENT;
        goto done;
    }
    /* A 4x2 page needs 4*2*3 = 24 sample bytes. */
    expected = (long long)width * height * 3;
    /* Compare with what the file holds before allocating anything. */
    struct stat st;
    long position = ftell(file);
    /* When fstat or ftell fails, this check is skipped and the fread below still catches a short
       file. */
    if (fstat(fileno(file), &st) == 0 && position >= 0 && (long long)st.st_size - position < expected) {
        got = (long long)st.st_size - position;
        rc = UTILX_ERR_CONTENT;
        goto done;
    }
    if (bitmapx_create((int)width, (int)height, 3, 8, 255, &result) != 0) {
        rc = UTILX_ERR_FAILED;
        goto done;
    }
    got = (long long)fread(result->data, 1, (size_t)expected, file);
    if (got != expected)
        rc = UTILX_ERR_CONTENT;

/* Every exit after fopen passes here, so the file is closed once and a partly built bitmap is
   destroyed before the null result is stored. */
done:
    if (rc != 0) {
        utilx_log_format("bitmapx_load %s: readedSize: %lld, aspectedSize: %lld", path, got, expected);
        UTILX_LOG_ERROR(rc);
        bitmapx_destroy(&result);
    }
    fclose(file);
    *bitmap = result;
    return rc;
}
