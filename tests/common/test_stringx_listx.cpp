/*
 * Checks the stringx text helpers and the listx linked list: null and length rules for comparison,
 * allocation, number formatting and parsing, ownership when texts are joined, and list order,
 * removal, append, clear, cloning with a copy callback and destruction with a per-element
 * callback. Heap texts come from stringx_create and are freed through stringx_destroy, which nulls
 * the caller's pointer; lists hold untyped data pointers that these tests read back as C strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listx.h"
#include "stringx.h"
#include "utilx.h"

TEST(Stringx, EqualityRules)
{
    // Two null texts count as equal, but null and the empty text do not.
    EXPECT_EQ(1, stringx_equal(nullptr, nullptr));
    EXPECT_EQ(0, stringx_equal(nullptr, ""));
    EXPECT_EQ(1, stringx_equal("VT15", "VT15"));
    EXPECT_EQ(0, stringx_equal("VT15", "VT150"));

    // The third argument caps how many characters are compared: "abc" and "abd" match over the
    // first 2, while "a" and "ab" differ within 32 because their lengths differ.
    EXPECT_EQ(1, stringx_equal_n("ab", "ab", 32));
    EXPECT_EQ(1, stringx_equal_n("abc", "abd", 2));
    EXPECT_EQ(0, stringx_equal_n("a", "ab", 32));

    const char *values[] = {"6x4", "6x8", nullptr};
    // The last argument is how many entries are searched: with 2 the match at index 1 is found,
    // with 1 only "6x4" is looked at, and with 3 the null entry is counted without a match.
    EXPECT_EQ(1, stringx_contains(values, "6x8", 2));
    EXPECT_EQ(0, stringx_contains(values, "6x8", 1));
    EXPECT_EQ(0, stringx_contains(values, "6x9", 3));
}

TEST(Stringx, CreationFormattingAndNumbers)
{
    char *text = stringx_create("abc");
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("abc", text);
    EXPECT_EQ(3, stringx_length(text));
    EXPECT_EQ(0, stringx_destroy(&text));
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(nullptr, stringx_create(nullptr));
    EXPECT_EQ(0, stringx_length(nullptr));

    // A zero-size request gives null; a non-zero one comes back filled with zero bytes.
    EXPECT_EQ(nullptr, stringx_allocate(0));
    char *block = stringx_allocate(4);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(0, block[0] | block[1] | block[2] | block[3]);
    stringx_destroy(&block);

    // A null format gives plain decimal; "%08d" pads 1088 to eight digits and "%04x" writes 0x1343
    // as four hex digits.
    char *n = stringx_format_int(-42, nullptr);
    EXPECT_STREQ("-42", n);
    stringx_destroy(&n);
    n = stringx_format_int(1088, "%08d");
    EXPECT_STREQ("00001088", n);
    stringx_destroy(&n);
    n = stringx_format_uint16(0x1343, "%04x");
    EXPECT_STREQ("1343", n);
    stringx_destroy(&n);

    EXPECT_EQ(0, stringx_to_int(nullptr));
    // Leading spaces are skipped and parsing stops at the first non-digit; text without a number
    // gives 0, and a value beyond int clamps to 2147483647.
    EXPECT_EQ(12, stringx_to_int("  12abc"));
    EXPECT_EQ(-7, stringx_to_int("-7"));
    EXPECT_EQ(0, stringx_to_int("xyz"));
    EXPECT_EQ(2147483647, stringx_to_int("99999999999999999999"));
}

TEST(Stringx, ConcatAndAppendOwnership)
{
    char *joined = stringx_concat("ab", "cd");
    EXPECT_STREQ("abcd", joined);
    stringx_destroy(&joined);
    EXPECT_EQ(nullptr, stringx_concat("ab", nullptr));

    // Append takes both texts; with a null second it still frees the first
    // (checked under the sanitizer build, which reports the leak otherwise).
    EXPECT_EQ(nullptr, stringx_append(stringx_create("a"), nullptr));
    char *all = stringx_append(stringx_create("a"), stringx_create("b"));
    EXPECT_STREQ("ab", all);
    stringx_destroy(&all);
}

namespace {
// Walks the list from head along next, taking each element's data as a C string.
std::vector<std::string> items(const listx_t *list)
{
    std::vector<std::string> out;
    for (const listx_node_t *node = list->head; node; node = node->next)
        out.push_back(static_cast<const char *>(node->data));
    return out;
}

int destroyText(void **element)
{
    return stringx_destroy(reinterpret_cast<char **>(element));
}

int s_destroyCalls = 0;
// Frees its element like destroyText but reports failure on its second call only, so a test can
// see whether one failing element stops the rest.
int failingDestroy(void **element)
{
    ++s_destroyCalls;
    stringx_destroy(reinterpret_cast<char **>(element));
    return s_destroyCalls == 2 ? -1 : 0;
}

// A deep copy, so a clone owns texts separate from the source's.
void *copyText(const void *text)
{
    return stringx_create(static_cast<const char *>(text));
}
} // namespace

TEST(Listx, OrderRemovalAndClear)
{
    listx_t *list = listx_create();
    ASSERT_NE(nullptr, list);
    const char *a = "a", *b = "b", *c = "c";
    listx_node_t *na = listx_push_back(list, (void *)a);
    listx_node_t *nb = listx_push_back(list, (void *)b);
    listx_node_t *nc = listx_push_back(list, (void *)c);
    ASSERT_TRUE(na && nb && nc);
    EXPECT_EQ(3, list->count);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), items(list));

    // Removing the middle node and then the head keeps the order of what remains.
    EXPECT_EQ(0, listx_remove_node(list, nb));
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), items(list));
    EXPECT_EQ(0, listx_remove_node(list, na));
    EXPECT_EQ((std::vector<std::string>{"c"}), items(list));
    EXPECT_EQ(1, list->count);

    // A node that is not in the list changes nothing.
    listx_t *other = listx_create();
    listx_node_t *foreign = listx_push_back(other, (void *)a);
    EXPECT_EQ(0, listx_remove_node(list, foreign));
    EXPECT_EQ(1, list->count);
    EXPECT_EQ(-1002, listx_remove_node(nullptr, foreign));
    EXPECT_EQ(-1002, listx_remove_node(list, nullptr));

    // The other list's single element goes after this list's own, giving "c", "a".
    EXPECT_EQ(0, listx_append(list, other));
    EXPECT_EQ((std::vector<std::string>{"c", "a"}), items(list));
    EXPECT_EQ(0, listx_append(list, list));  // appending to itself ends
    // Self-append with two elements ends with four, each element added once more.
    EXPECT_EQ(4, list->count);

    // Clear empties the list but keeps it usable; destroy below frees it and nulls the pointer,
    // and destroying an already null list returns 0.
    EXPECT_EQ(0, listx_clear(list));
    EXPECT_EQ(0, list->count);
    EXPECT_EQ(nullptr, list->head);
    EXPECT_EQ(-1002, listx_clear(nullptr));
    EXPECT_EQ(nullptr, listx_push_back(nullptr, (void *)a));

    listx_destroy(&list);
    listx_destroy(&other);
    EXPECT_EQ(nullptr, list);
    EXPECT_EQ(0, listx_destroy(&list));
}

TEST(Listx, CloneAndDestroyWithData)
{
    listx_t *list = listx_create();
    listx_push_back(list, stringx_create("x"));
    listx_push_back(list, stringx_create("y"));
    listx_push_back(list, stringx_create("z"));

    listx_t *copy = listx_clone(list, copyText);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(items(list), items(copy));
    // Equal texts at different addresses show that the copy callback made each clone element.
    EXPECT_NE(list->head->data, copy->head->data);
    EXPECT_EQ(nullptr, listx_clone(nullptr, copyText));
    EXPECT_EQ(nullptr, listx_clone(list, nullptr));

    EXPECT_EQ(0, listx_destroy_with_data(&copy, destroyText));
    EXPECT_EQ(nullptr, copy);

    // A failing element destroy is reported, yet every element and the list go.
    s_destroyCalls = 0;
    // The failure code comes from the second element, yet all three destroy calls run and the list
    // pointer is nulled.
    EXPECT_EQ(-1011, listx_destroy_with_data(&list, failingDestroy));
    EXPECT_EQ(3, s_destroyCalls);
    EXPECT_EQ(nullptr, list);

    // A null list pointer, and an empty list with no callback, are both accepted with 0.
    EXPECT_EQ(0, listx_destroy_with_data(nullptr, destroyText));
    listx_t *empty = listx_create();
    EXPECT_EQ(0, listx_destroy_with_data(&empty, nullptr));
    listx_destroy(&empty);
}
