#ifndef ZOV_COMMON_LISTX_H
#define ZOV_COMMON_LISTX_H

/* Singly linked list of element pointers, in insertion order. The list never
 * frees its elements except through listx_destroy_with_data. */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct listx_node_t {
    void *data;
    struct listx_node_t *next;
} listx_node_t;

typedef struct listx_t {
    int count;
    listx_node_t *head;
} listx_t;

/* Destroys the element whose address it gets and nulls it; 0 on success. */
typedef int (*listx_destroy_fn)(void **element);
typedef void *(*listx_copy_fn)(const void *element);

listx_t *listx_create(void);
int listx_destroy(listx_t **list);
int listx_destroy_with_data(listx_t **list, listx_destroy_fn destroy);
listx_t *listx_clone(const listx_t *list, listx_copy_fn copy);
listx_node_t *listx_push_back(listx_t *list, void *element);
int listx_clear(listx_t *list);
int listx_remove_node(listx_t *list, listx_node_t *node);
int listx_append(listx_t *target, const listx_t *source);

#ifdef __cplusplus
}
#endif

#endif
