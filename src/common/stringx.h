#ifndef ZOV_COMMON_STRINGX_H
#define ZOV_COMMON_STRINGX_H

/* Heap strings of the printer core: plain NUL-terminated byte strings. Every
 * text returned here belongs to the caller and is freed with stringx_destroy. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

char *stringx_create(const char *text);
int stringx_destroy(char **text);
char *stringx_allocate(size_t size);
char *stringx_clone(const char *text);
char *stringx_format_int(int value, const char *format);
char *stringx_format_uint16(uint16_t value, const char *format);
char *stringx_concat(const char *a, const char *b);
/* Takes both texts: frees a and b, returns the joined text (null when either is null). */
char *stringx_append(char *a, char *b);
int stringx_equal(const char *a, const char *b);
int stringx_contains(const char *const *values, const char *text, int count);
int stringx_equal_n(const char *a, const char *b, int n);
int stringx_length(const char *text);
int stringx_to_int(const char *text);

#ifdef __cplusplus
}
#endif

#endif
