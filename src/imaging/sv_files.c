/*
 * sv_files.c - listing of the files of a folder (entries that are neither
 * hidden nor folders), in the order the system returns them.
 */
#define _DEFAULT_SOURCE 1

#include "sv_tarn_internal.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Each name gets a block of this size, terminator included, so a path plus name of 1024 bytes or
   more is dropped. */
#define SV_FILE_NAME_BLOCK 1024

/* Hides names that start with a dot, and folders where d_type is available; entries of unknown
   type stay listed. */
static int listed(const struct dirent *entry)
{
    if (entry->d_name[0] == '.')
        return 0;
#ifdef DT_DIR
    if (entry->d_type == DT_DIR)
        return 0;
#endif
    return 1;
}

int svGetFilesNumber(const char *path)
{
    if (path == NULL)
        return 0;
    DIR *dir = opendir(path);
    if (dir == NULL)
        return 0;
    int count = 0;
    struct dirent *entry;
    while ((entry = readdir(dir)) != NULL) {
        if (listed(entry) && count < INT_MAX)
            ++count;
    }
    closedir(dir);
    return count;
}

/* names needs room for every listed entry. Each stored name is a separate malloc block left to the
   caller to free. */
int svGetFileNames(const char *path, char **names)
{
    if (path == NULL || names == NULL)
        return 0;
    DIR *dir = opendir(path);
    if (dir == NULL)
        return 0;
    int count = 0;
    struct dirent *entry;
    while ((entry = readdir(dir)) != NULL && count < INT_MAX) {
        if (!listed(entry))
            continue;
        char *block = malloc(SV_FILE_NAME_BLOCK);
        if (block == NULL)
            continue;
        /* The name is appended with no separator, so "dir/" and "a.png" give "dir/a.png". */
        int n = snprintf(block, SV_FILE_NAME_BLOCK, "%s%s", path, entry->d_name);
        if (n < 0 || n >= SV_FILE_NAME_BLOCK) {
            free(block);
            /* Too-long names, like failed allocations, are skipped, so the count returned can be
               below svGetFilesNumber. */
            continue;
        }
        names[count++] = block;
    }
    closedir(dir);
    return count;
}
