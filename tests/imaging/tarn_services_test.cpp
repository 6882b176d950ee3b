// Library services: core count, check-image hook, folder listing, sampled
// functions and frames of image sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tarn_test_util.h"

using namespace tarntest;

namespace {

// Only its address is compared; its result is never read.
int countingHook(const svImage *, const char *)
{
    return 5;
}

// Makes a fresh folder under /tmp for one test and deletes it, with everything inside, when it
// goes out of scope.
class TempDir {
  public:
    TempDir()
    {
        // mkdtemp rewrites the six X characters in place, so the pattern must be a writable array.
        // On failure the path stays empty, which the test checks.
        char pattern[] = "/tmp/tarnfx-test-XXXXXX";
        char *made = mkdtemp(pattern);
        path_ = made ? made : "";
    }
    ~TempDir()
    {
        // The error_code overload keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    const std::string &path() const { return path_; }
    void touch(const std::string &name) const
    {
        // Opening with "w" and closing at once leaves an empty file.
        FILE *f = std::fopen((path_ + "/" + name).c_str(), "w");
        if (f)
            std::fclose(f);
    }

  private:
    std::string path_;
};

// Lists plain, non-hidden entries in the order readdir returns them. svGetFileNames is expected to
// return names in this same order.
std::vector<std::string> readdirOrder(const std::string &path)
{
    std::vector<std::string> names;
    DIR *dir = opendir(path.c_str());
    if (!dir)
        return names;
    while (struct dirent *e = readdir(dir)) {
        std::string n = e->d_name;
        // Names starting with a dot, including . and .., are skipped, and so are directories,
        // matching what the library's count leaves out.
        if (n[0] != '.' && e->d_type != DT_DIR)
            names.push_back(n);
    }
    closedir(dir);
    return names;
}

} // namespace

TEST(Services, CoreCountAndHook)
{
    // The defaults are a count of 1 and a hook that is present, returns 0 for null arguments and
    // is not marked as set.
    EXPECT_EQ(svSystemInfoGetNumberOfCores(), 1);
    EXPECT_EQ(svCheckImageFunctionIsSetted(), 0);
    svCheckImageFunc hook = svGetCheckImageFunction();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook(nullptr, nullptr), 0);
    svSetCheckImageFunction(countingHook);
    EXPECT_EQ(svGetCheckImageFunction(), &countingHook);
    EXPECT_EQ(svCheckImageFunctionIsSetted(), 1);
    // A negative count is stored as given. The count is put back to 1 so that later tests see the
    // default.
    svSystemInfoSetNumberOfCores(-3);
    EXPECT_EQ(svSystemInfoGetNumberOfCores(), -3);
    svSystemInfoSetNumberOfCores(1);
}

TEST(Services, FolderListing)
{
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    // Of the four entries only a.jpg and b.txt count; the hidden file and the sub folder are left
    // out.
    dir.touch("a.jpg");
    dir.touch(".hidden");
    dir.touch("b.txt");
    ASSERT_EQ(mkdir((dir.path() + "/sub").c_str(), 0700), 0);
    EXPECT_EQ(svGetFilesNumber(dir.path().c_str()), 2);

    std::vector<std::string> order = readdirOrder(dir.path());
    ASSERT_EQ(order.size(), 2u);
    // The folder is given both with and without a trailing slash. Either way, each name must be
    // the prefix followed directly by the file name, and the caller frees each one.
    for (const std::string &prefix : {dir.path() + "/", dir.path()}) {
        char *names[2] = {nullptr, nullptr};
        ASSERT_EQ(svGetFileNames(prefix.c_str(), names), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(std::string(names[i]), prefix + order[i]);
            std::free(names[i]);
        }
    }
    // A missing folder counts 0 and leaves the output array untouched.
    EXPECT_EQ(svGetFilesNumber((dir.path() + "/missing").c_str()), 0);
    char *none[1] = {nullptr};
    EXPECT_EQ(svGetFileNames((dir.path() + "/missing").c_str(), none), 0);
    EXPECT_EQ(none[0], nullptr);
}

TEST(Services, FunctionsAndFrames)
{
    // A function of 4 samples starts zero-filled. Releasing it nulls the pointer, and a second
    // release on null is expected to do nothing.
    svFunction *f = svFunctionCreate(4);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->count, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f->values[i], 0.0);
    svFunctionRelease(&f);
    EXPECT_EQ(f, nullptr);
    svFunctionRelease(&f);
    // The header form has no value array, and its release follows the same null rule.
    f = svFunctionCreateHeader(9);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->values, nullptr);
    svFunctionReleaseHeader(&f);
    EXPECT_EQ(f, nullptr);
    svFunctionReleaseHeader(&f);

    // The getters below read back id 42, width 5 and height 3 from this sequence.
    svImageSequence seq = {SV_ENC_RGB, 42, 3, 5, 2, nullptr, nullptr, nullptr};
    svDepthBasedImage *frame = svDepthBasedImageCreateHeader(&seq);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameIndex, 0);
    EXPECT_EQ(frame->data, nullptr);
    EXPECT_EQ(svDepthBasedImageGetSequenceId(frame), 42);
    EXPECT_EQ(svDepthBasedImageGetEncoding(frame), SV_ENC_RGB);
    EXPECT_EQ(svDepthBasedImageGetWidth(frame), 5);
    EXPECT_EQ(svDepthBasedImageGetHeight(frame), 3);
    frame->data = static_cast<unsigned char *>(std::malloc(16));
    svImage *header = svImageCreateHeaderWithType(1, 1, SV_ENC_GRAY, SV_DEPTH_32F);
    int roi[4] = {0, 0, 1, 1};
    svImageSetROI(header, roi);
    // Wrapping copies the frame's encoding, size and data pointer into the header and resets its
    // ROI to the whole 5 by 3 frame. The header keeps its own depth.
    svDepthBasedImageSetImageWrap(frame, header);
    EXPECT_EQ(header->depth, SV_DEPTH_32F);
    EXPECT_EQ(header->encoding, SV_ENC_RGB);
    EXPECT_EQ(header->width, 5);
    EXPECT_EQ(header->height, 3);
    EXPECT_EQ(header->roiWidth, 5);
    EXPECT_EQ(header->roiHeight, 3);
    EXPECT_EQ(header->data, frame->data);
    // The header only shares the frame's buffer, so it is released as a header.
    svImageReleaseHeader(&header);
    svDepthBasedImageRelease(&frame);
    EXPECT_EQ(frame, nullptr);
    // Both release forms are expected to do nothing once the pointer is null.
    svDepthBasedImageRelease(&frame);
    svDepthBasedImageReleaseHeader(&frame);
}

// The entry points of the tarnfx modules, written out independently of the
// library's export list, are all found in tarnfx; its internal helpers are not.
TEST(Services, EntryPointsExported)
{
    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here. RTLD_LOCAL keeps
    // the library's symbols out of the global scope.
    void *lib = dlopen(TARNFX_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    const char *entries[] = {
        // kernels and convolution
        "svSepKernelCreate3D", "svSepKernelCreate", "svSepKernelCopy", "svSepKernelRelease", "svSepKernelInnerCreate",
        "svSepKernelInnerRelease", "getSigmaFromSize", "getSizeFromSigma", "initArr", "svSepKernelGaussian",
        "svSepKernelGaussianFromSigma", "svSepKernelGaussianGetApertureFromSigma", "svSepKernelPadReflectFunc",
        "svSepKernelPadExpandFunc", "svSepKernelGetIdxPadFunc", "svSeparableConvolutionGetTempBufferSize",
        "svSeparableConvolutionFilterOpt", "svSeparableConvolutionFilter", "svSepKernelPreComputePadding3D",
        "svSeparableConvolutionGetTempBufferSize3D", "svSeparableConvolutionFilterOpt3D",
        "svSeparableConvolutionFilter3D",
        // small records and services
        "svDepthBasedImageCreateHeader", "svDepthBasedImageReleaseHeader", "svDepthBasedImageRelease",
        "svDepthBasedImageGetSequenceId", "svDepthBasedImageGetEncoding", "svDepthBasedImageGetWidth",
        "svDepthBasedImageGetHeight", "svDepthBasedImageSetImageWrap", "svFunctionCreateHeader", "svFunctionCreate",
        "svFunctionRelease", "svFunctionReleaseHeader", "svSystemInfoGetNumberOfCores", "svSystemInfoSetNumberOfCores",
        "svSetCheckImageFunction", "svGetCheckImageFunction", "svCheckImageFunctionIsSetted", "svGetFilesNumber",
        "svGetFileNames",
        // resize
        "svResizeGetTempBufferSize", "svResize", "svResizeOpt", "svLanczosFunction", "svLanczosResizeFunction",
        "svResizeFunction",
        // bilateral
        "svBilateralParamsDefault", "svBilateralParamsDefault3D", "svBilateralParamsRelease",
        "svBilateralParamsInnerCreate", "svBilateralParams3DInnerCreate", "svBilateralParamsInnerRelease",
        "svBilateralParams3DInnerRelease", "svBilateralFilter", "svBilateralFilterGold1C", "svBilateralFilterGold3C",
        "svBilateralFilter3D",
        // Tarn filters and entries
        "svSimplifyParamsDefault", "svSimplifyParamsRelease", "svSaturateParamsDefault", "svSaturateParamsRelease",
        "svTiltShiftParamsDefault", "svTiltShiftParamsRelease", "svFocusMaskParamsDefault", "svFocusMaskParamsRelease",
        "svTarnSimplify", "svTarnEnhance", "svTarnTiltShift", "svSimplify", "svSaturateFilter", "svTiltShiftFilter",
        "svFocusMaskFill",
        // lens distortion
        "svLensDistortionParamsDefault", "svLensDistortionParamsRelease", "svLensDistortionFilter",
        "svLensDistortionFilterSeq"};
    for (const char *name : entries)
        EXPECT_NE(dlsym(lib, name), nullptr) << name;
    // These internal helper names must not be visible through dlsym.
    for (const char *name : {"svResize1C", "calc_shift", "svSepKernelGetNormalizedKernel", "svShowImageFuncDefault",
                             "svApplySepKernelH", "svTarnImageUsable", "svVelkEnhance"})
        EXPECT_EQ(dlsym(lib, name), nullptr) << name;
    dlclose(lib);
}
