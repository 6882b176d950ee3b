#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "stringx.h"
#include "test_support.h"
#include "utilx.h"
#include "zov_bitmap.h"

namespace {
// Runs the system's convert to make a fixture image.
void makeImage(const std::vector<std::string> &arguments)
{
    std::vector<const char *> argv = {"convert"};
    for (const auto &a : arguments)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    ASSERT_EQ(0, utilx_execute_process(argv.data()));
}

zov_core_print_rule_t *makeRule(const std::string &image, int slotY, int slotW, int slotH, int layout,
                                int pageW, int pageH, int srcW, int srcH)
{
    zov_core_print_rule_t *rule = zov_core_print_rule_create();
    rule->image_path = stringx_create(image.c_str());
    rule->slot_y = slotY;
    rule->slot_width = slotW;
    rule->slot_height = slotH;
    rule->layout = layout;
    rule->page_width = pageW;
    rule->page_height = pageH;
    rule->source_width = srcW;
    rule->source_height = srcH;
    return rule;
}

class Rules {
public:
    ~Rules()
    {
        for (auto *r : m_rules)
            zov_core_print_rule_destroy(&r);
        listx_destroy(&m_list);
    }
    zov_core_print_rule_t *add(zov_core_print_rule_t *rule)
    {
        m_rules.push_back(rule);
        listx_push_back(m_list, rule);
        return rule;
    }
    const listx_t *list() const { return m_list; }
    int count() const { return m_list->count; }

private:
    std::vector<zov_core_print_rule_t *> m_rules;
    listx_t *m_list = listx_create();
};

std::vector<std::string> arguments(const std::string &appDir, const Rules &rules, int w, int h, int dpi, int side,
                                   int pattern)
{
    char **argv = nullptr;
    EXPECT_EQ(0, zov_bitmap_build_arguments(appDir.c_str(), rules.list(), rules.count(), w, h, dpi, side, pattern,
                                            "/work/page.ppm", &argv));
    std::vector<std::string> out;
    for (char **a = argv; a && *a; ++a)
        out.push_back(*a);
    zov_bitmap_free_arguments(&argv);
    return out;
}

std::string joined(const std::vector<std::string> &items)
{
    std::string out;
    for (const auto &i : items)
        out += (out.empty() ? "" : "|") + i;
    return out;
}

bool contains(const std::vector<std::string> &items, const std::string &sequence)
{
    return ("|" + joined(items) + "|").find("|" + sequence + "|") != std::string::npos;
}

struct Rgb {
    int r, g, b;
};

Rgb pixel(const bitmapx_t *page, int x, int y)
{
    const unsigned char *p = page->data + ((size_t)y * page->width + x) * 3;
    return {p[0], p[1], p[2]};
}

void expectColour(const bitmapx_t *page, int x, int y, Rgb expected, const char *what)
{
    const Rgb got = pixel(page, x, y);
    EXPECT_NEAR(expected.r, got.r, 4) << what << " at " << x << "," << y;
    EXPECT_NEAR(expected.g, got.g, 4) << what << " at " << x << "," << y;
    EXPECT_NEAR(expected.b, got.b, 4) << what << " at " << x << "," << y;
}

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

void writeTool(const std::string &appDir, const std::string &body)
{
    mkdir((appDir + "/imagemagick").c_str(), 0755);
    mkdir((appDir + "/imagemagick/bin").c_str(), 0755);
    const std::string tool = appDir + "/imagemagick/bin/convert";
    writeFile(tool, "#!/bin/sh\nfor last; do :; done\nout=\"${last#ppm:}\"\n" + body + "\n");
    chmod(tool.c_str(), 0755);
}
} // namespace

TEST(ComposeArguments, FullCommandOfAFittedImageWithProfile)
{
    // One landscape image on a portrait page is turned.
    Rules rules;
    auto *rule = rules.add(makeRule("/img/a.jpg", 36, 1844, 601, 1, 1844, 2436, 1800, 600));
    rule->slot_x = -3;
    rule->icc_path = stringx_create("/icc/VT330.icc");
    EXPECT_EQ("convert|-size|1920x2436|xc:white|"
              "(|/img/a.jpg|-rotate|90|-resize|1844x601|-resize|1844x601<|-gravity|center|-extent|1844x601|"
              "-profile|/app/icc_root/input.icm|-profile|/icc/VT330.icc|)|"
              "-gravity|north|-geometry|-3+36|-composite|-flop|-depth|8|ppm:/work/page.ppm",
              joined(arguments("/app", rules, 1920, 2436, 300, 0, 0)));
}

TEST(ComposeArguments, RotationResampleFillAndPattern)
{
    TempFolder folder;
    // Two 6x4 prints on a 6x8 page: slot 1844 x 1249, landscape.
    Rules landscape;
    landscape.add(makeRule("/img/l.jpg", 0, 1844, 1249, 0, 1844, 2498, 1800, 1200));
    landscape.add(makeRule("/img/l2.jpg", 1249, 1844, 1249, 0, 1844, 2498, 1800, 1200));
    auto plain = arguments("/app", landscape, 1920, 2498, 300, 0, 0);
    EXPECT_FALSE(contains(plain, "-rotate"));
    EXPECT_FALSE(contains(plain, "-resample"));
    EXPECT_FALSE(contains(plain, "-profile"));
    EXPECT_TRUE(contains(plain, "(|/img/l.jpg|-resize|1920x1249^|-gravity|center|-extent|1920x1249|)"));
    EXPECT_TRUE(contains(plain, "-geometry|+0+1249|-composite"));

    Rules portrait;
    auto *p = portrait.add(makeRule("/img/p.jpg", 0, 1844, 1249, 0, 1844, 2498, 1200, 1800));
    p->icc_path = stringx_create("");
    portrait.add(makeRule("/img/p2.jpg", 1249, 1844, 1249, 0, 1844, 2498, 1200, 1800));
    EXPECT_TRUE(contains(arguments("/app", portrait, 1920, 2498, 300, 0, 0), "/img/p.jpg|-rotate|90"));
    EXPECT_TRUE(contains(arguments("/app", portrait, 1920, 2498, 300, 1, 0), "/img/p.jpg|-rotate|90"));
    EXPECT_TRUE(contains(arguments("/app", portrait, 1920, 2498, 300, 2, 0), "/img/p.jpg|-rotate|270"));
    EXPECT_FALSE(contains(arguments("/app", portrait, 1920, 2498, 300, 0, 0), "-profile"));

    // At 600 dpi the page height is doubled: the rotation test halves it again.
    Rules high;
    high.add(makeRule("/img/h.jpg", 0, 1844, 2498, 0, 1844, 4996, 1800, 1200));
    high.add(makeRule("/img/h2.jpg", 2498, 1844, 2498, 0, 1844, 4996, 1800, 1200));
    const auto resampled = arguments("/app", high, 1920, 4996, 600, 0, 0);
    EXPECT_TRUE(contains(resampled, "(|/img/h.jpg|-resample|96x192|-resize|1920x2498^"));
    EXPECT_FALSE(contains(resampled, "-rotate"));

    // The pattern page takes the pattern files and never a profile.
    Rules pattern;
    auto *r = pattern.add(makeRule("/img/a.jpg", 0, 1844, 2436, 0, 1844, 2436, 1200, 1800));
    r->pattern_path = stringx_create("/patterns/p1.png");
    r->icc_path = stringx_create("/icc/VT330.icc");
    const auto patternArgs = arguments("/app", pattern, 1920, 2436, 300, 0, 1);
    EXPECT_TRUE(contains(patternArgs, "(|/patterns/p1.png"));
    EXPECT_FALSE(contains(patternArgs, "-profile"));
    EXPECT_FALSE(contains(patternArgs, "/img/a.jpg"));

    // Relative paths are handed over as absolute ones.
    Rules relative;
    relative.add(makeRule("img/rel.jpg", 0, 10, 10, 0, 10, 10, 10, 10));
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    EXPECT_TRUE(contains(arguments("/app", relative, 10, 10, 300, 0, 0), std::string("(|") + cwd + "/img/rel.jpg"));

    // The tool beside the program wins when its folder is there.
    EXPECT_EQ("convert", arguments(folder.path(), relative, 10, 10, 300, 0, 0).front());
    writeTool(folder.path(), "exit 1");
    EXPECT_EQ(folder.path() + "/imagemagick/bin/convert", arguments(folder.path(), relative, 10, 10, 300, 0, 0).front());

    char **argv = nullptr;
    EXPECT_EQ(-1003, zov_bitmap_build_arguments("/app", relative.list(), 1, 0, 10, 300, 0, 0, "/o.ppm", &argv));
    EXPECT_EQ(nullptr, argv);
}

class Compose : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, zov_bitmap_set_work_dir(nullptr));
        makeImage({"-size", "40x20", "xc:#ff0000", m_fixtures.file("red.png")});
        makeImage({"-size", "40x20", "xc:#00ff00", m_fixtures.file("green.png")});
        makeImage({"-size", "10x10", "xc:#0000ff", m_fixtures.file("blue.png")});
        makeImage({"-size", "20x20", "xc:#ff0000", "-size", "20x20", "xc:#0000ff", "+append",
                   m_fixtures.file("red_blue.png")});
    }
    void TearDown() override { bitmapx_destroy(&m_page); }

    TempFolder m_fixtures;
    TempFolder m_app;
    bitmapx_t *m_page = nullptr;
};

TEST_F(Compose, StripOfThreeFilledSlotsIsMirrored)
{
    Rules rules;
    rules.add(makeRule(m_fixtures.file("red.png"), 0, 60, 30, 0, 60, 90, 40, 20));
    rules.add(makeRule(m_fixtures.file("red_blue.png"), 30, 60, 30, 0, 60, 90, 40, 20));
    rules.add(makeRule(m_fixtures.file("green.png"), 60, 60, 30, 0, 60, 90, 40, 20));
    ASSERT_EQ(0, zov_bitmap_compose2(m_app.path().c_str(), rules.list(), 3, 60, 90, 300, &m_page, 0, 0));
    ASSERT_EQ(60, m_page->width);
    ASSERT_EQ(90, m_page->height);
    expectColour(m_page, 5, 15, kRed, "first slot");
    expectColour(m_page, 55, 15, kRed, "first slot");
    expectColour(m_page, 10, 45, kBlue, "second slot, mirrored");
    expectColour(m_page, 50, 45, kRed, "second slot, mirrored");
    expectColour(m_page, 30, 75, kGreen, "third slot");

    // Nothing of the page stays behind in the private work folder.
    char *folder = zov_bitmap_get_work_dir();
    ASSERT_NE(nullptr, folder);
    struct stat st;
    ASSERT_EQ(0, stat(folder, &st));
    EXPECT_EQ(0700u, st.st_mode & 0777);
    EXPECT_FALSE(fileExists(std::string(folder) + "/buffer.ppm"));
    EXPECT_NE(0, std::string(folder).compare(0, 8, "/tmp/buf"));
    stringx_destroy(&folder);
}

TEST_F(Compose, FittedImageIsCentredInItsSlot)
{
    // The file name holds what a shell would act on; it must reach the tool as is.
    const std::string weird = m_fixtures.file("a b;c \"q\" `false` $(false).png");
    makeImage({"-size", "10x10", "xc:#0000ff", weird});
    Rules rules;
    auto *rule = rules.add(makeRule(weird, 10, 20, 20, 1, 60, 40, 10, 10));
    rule->icc_path = nullptr;
    ASSERT_EQ(0, zov_bitmap_compose2(m_app.path().c_str(), rules.list(), 1, 60, 40, 300, &m_page, 0, 0));
    expectColour(m_page, 30, 20, kBlue, "slot");
    expectColour(m_page, 22, 12, kBlue, "slot corner");
    expectColour(m_page, 5, 20, kWhite, "left of the slot");
    expectColour(m_page, 30, 5, kWhite, "above the slot");
    expectColour(m_page, 30, 35, kWhite, "below the slot");
}

TEST_F(Compose, ProfilesAndPatternPages)
{
    const std::string srgb = "/usr/share/color/icc/sRGB.icc";
    if (!fileExists(srgb))
        GTEST_SKIP() << "no sRGB profile installed";
    mkdir((m_app.path() + "/icc_root").c_str(), 0755);
    writeFile(m_app.path() + "/icc_root/input.icm", readFile(srgb));

    Rules rules;
    auto *rule = rules.add(makeRule(m_fixtures.file("red.png"), 0, 60, 40, 0, 60, 40, 40, 20));
    rule->icc_path = stringx_create(srgb.c_str());
    rule->pattern_path = stringx_create(m_fixtures.file("green.png").c_str());
    ASSERT_EQ(0, zov_bitmap_compose2(m_app.path().c_str(), rules.list(), 1, 60, 40, 300, &m_page, 0, 0));
    expectColour(m_page, 30, 20, kRed, "sRGB to sRGB");

    // A profile that does not exist fails the image page but not the pattern
    // page, which never converts colours.
    stringx_destroy(&rule->icc_path);
    rule->icc_path = stringx_create(m_app.file("missing.icc").c_str());
    EXPECT_EQ(-1001, zov_bitmap_compose2(m_app.path().c_str(), rules.list(), 1, 60, 40, 300, &m_page, 0, 0));
    EXPECT_EQ(nullptr, m_page);
    ASSERT_EQ(0, zov_bitmap_pattern_compose2(m_app.path().c_str(), rules.list(), 1, 60, 40, 300, &m_page, 0, 0));
    expectColour(m_page, 30, 20, kGreen, "pattern");
}

TEST_F(Compose, HighResolutionPage)
{
    Rules rules;
    rules.add(makeRule(m_fixtures.file("red.png"), 0, 60, 80, 0, 60, 80, 40, 20));
    ASSERT_EQ(0, zov_bitmap_compose2(m_app.path().c_str(), rules.list(), 1, 60, 80, 600, &m_page, 0, 0));
    EXPECT_EQ(80, m_page->height);
    expectColour(m_page, 30, 40, kRed, "page");
}

TEST_F(Compose, BadToolRunsAndPageFilesFail)
{
    Rules rules;
    rules.add(makeRule(m_fixtures.file("red.png"), 0, 60, 40, 0, 60, 40, 40, 20));
    struct Case {
        const char *what;
        const char *tool;
        int expected;
    } cases[] = {
        {"tool fails", "exit 3", -1001},
        {"no page written", "exit 0", -1001},
        {"short page", "printf 'P6\\n60 40\\n255\\nabc' > \"$out\"", -1007},
        {"page of another size", "convert -size 4x4 xc:red \"ppm:$out\"", -1007},
        {"not a page", "echo hello > \"$out\"", -1007},
        {"tool hangs", "sleep 30", -1001},
    };
    for (const auto &c : cases) {
        // The hanging tool ends at a short time-out (left to run, it would
        // end well after it); the others have all the room a real convert
        // needs on a busy machine.
        const bool hangs = std::string(c.tool).rfind("sleep", 0) == 0;
        utilx_set_process_timeout_ms(hangs ? 300 : ZOV_TEST_HANG_MS);
        writeTool(m_app.path(), c.tool);
        ASSERT_EQ(0, bitmapx_create(2, 2, 3, 8, 0, &m_page));  // an earlier page goes first
        EXPECT_EQ(c.expected, zov_bitmap_compose2(m_app.path().c_str(), rules.list(), 1, 60, 40, 300, &m_page, 0, 0))
            << c.what;
        EXPECT_EQ(nullptr, m_page) << c.what;
    }
    utilx_set_process_timeout_ms(0);

    EXPECT_EQ(-1003, zov_bitmap_compose2(m_app.path().c_str(), rules.list(), 1, 0, 40, 300, &m_page, 0, 0));
    EXPECT_EQ(-1002, zov_bitmap_compose2(m_app.path().c_str(), nullptr, 1, 60, 40, 300, &m_page, 0, 0));
    EXPECT_EQ(-1002, zov_bitmap_compose2(m_app.path().c_str(), rules.list(), 1, 60, 40, 300, nullptr, 0, 0));
}
