/*
 * sv_function.c - the sampled function record: a count and its values.
 */
#include "sv_tarn_internal.h"

#include <stdlib.h>

/* Stores count unchecked and leaves values zeroed by calloc. Pair it with svFunctionReleaseHeader. */
svFunction *svFunctionCreateHeader(int count)
{
    svFunction *f = calloc(1, sizeof(svFunction));
    if (f != NULL)
        f->count = count;
    return f;
}

svFunction *svFunctionCreate(int count)
{
    if (count < 0)
        return NULL;
    svFunction *f = svFunctionCreateHeader(count);
    if (f == NULL)
        return NULL;
    /* A count of 0 still allocates one element, so values is non-NULL on success. */
    f->values = calloc(count > 0 ? (size_t)count : 1, sizeof(double));
    if (f->values == NULL) {
        free(f);
        return NULL;
    }
    return f;
}

/* Frees values and then the record, and clears the caller's pointer. */
void svFunctionRelease(svFunction **function)
{
    if (function == NULL || *function == NULL)
        return;
    free((*function)->values);
    free(*function);
    *function = NULL;
}

/* Frees only the record; values stays with whoever owns it. */
void svFunctionReleaseHeader(svFunction **function)
{
    if (function == NULL || *function == NULL)
        return;
    free(*function);
    *function = NULL;
}
