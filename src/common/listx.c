/*
 * Keeps element pointers in a singly linked chain with a running count; nodes are owned by the
 * list, elements by the caller. listx_push_back is the single way nodes enter, so clone and append
 * build on it, while listx_clear unlinks through listx_remove_node. Elements are freed only by
 * listx_destroy_with_data, through a callback given the element's slot.
 */
#include "listx.h"

#include <stdlib.h>

#include "utilx.h"

listx_t *listx_create(void)
{
    listx_t *list = calloc(1, sizeof *list);
    if (!list)
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
    return list;
}

int listx_destroy(listx_t **list)
{
    if (!list || !*list)
        return 0;
    /* Only the nodes are freed; the elements they point to stay with the caller. */
    listx_node_t *node = (*list)->head;
    while (node) {
        listx_node_t *next = node->next;
        free(node);
        node = next;
    }
    free(*list);
    *list = NULL;
    return 0;
}

int listx_destroy_with_data(listx_t **list, listx_destroy_fn destroy)
{
    if (!list || !destroy)
        return 0;
    int failed = 0;
    if (*list) {
        for (listx_node_t *node = (*list)->head; node; node = node->next) {
            /* Each element is handed over by the address of its slot, so a null slot reaches the
               callback too; one failure does not stop the rest, and the list is freed either way. */
            if (destroy(&node->data) != 0)
                failed = 1;
        }
    }
    listx_destroy(list);
    if (failed) {
        UTILX_LOG_ERROR(UTILX_ERR_LIST);
        return UTILX_ERR_LIST;
    }
    return 0;
}

listx_t *listx_clone(const listx_t *list, listx_copy_fn copy)
{
    if (!list || !copy)
        return NULL;
    listx_t *clone = listx_create();
    if (!clone)
        return NULL;
    for (const listx_node_t *node = list->head; node; node = node->next) {
        /* Each copy becomes a new element; on a failed push only the clone's nodes are freed. */
        if (!listx_push_back(clone, copy(node->data))) {
            listx_destroy(&clone);
            return NULL;
        }
    }
    return clone;
}

listx_node_t *listx_push_back(listx_t *list, void *element)
{
    if (!list) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return NULL;
    }
    listx_node_t *node = calloc(1, sizeof *node);
    if (!node) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return NULL;
    }
    node->data = element;
    if (!list->head) {
        list->head = node;
    } else {
        /* There is no tail pointer, so each push walks the whole chain; n pushes cost about n*n/2
           steps. */
        listx_node_t *tail = list->head;
        while (tail->next)
            tail = tail->next;
        tail->next = node;
    }
    list->count++;
    return node;
}

int listx_remove_node(listx_t *list, listx_node_t *node)
{
    if (!list || !node) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    /* Walking the links rather than the nodes lets the head and an inner node be unlinked by the
       same assignment. */
    listx_node_t **link = &list->head;
    while (*link && *link != node)
        link = &(*link)->next;
    /* A node not found in this list is left untouched and still counts as success. */
    if (!*link)
        return 0;
    *link = node->next;
    list->count--;
    free(node);
    return 0;
}

int listx_clear(listx_t *list)
{
    if (!list) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    while (list->count > 0 && list->head) {
        if (listx_remove_node(list, list->head) != 0)
            return UTILX_ERR_FAILED;
    }
    return 0;
}

int listx_append(listx_t *target, const listx_t *source)
{
    if (!target || !source) {
        UTILX_LOG_ERROR(UTILX_ERR_ARGUMENT);
        return UTILX_ERR_ARGUMENT;
    }
    /* Count first so appending a list to itself terminates. */
    int count = source->count;
    const listx_node_t *node = source->head;
    for (int i = 0; i < count && node; ++i, node = node->next) {
        /* Target and source now share these elements, so only one of the two lists may later be
           destroyed with its data; on failure the pushes already made remain. */
        if (!listx_push_back(target, node->data))
            return UTILX_ERR_FAILED;
    }
    return 0;
}
