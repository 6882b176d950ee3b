// Speed of svVelkEnhance on one thread, on three 24 MP images (6000 x 4000):
//
//   photo      a real photograph scaled to 6000 x 4000 by ImageMagick
//              (default /usr/share/backgrounds/mate/nature/Garden.jpg from
//              the Debian package mate-backgrounds; --photo=PATH for another)
//   noise      uniformly random samples
//   synthetic  smooth gradients with a little texture and a few highlights
//
// and for each, the values of the station, every step on, every step off
// (a copy), and the steps one after the other, on every vector path of the
// entry that the processor has (scalar, sse2, avx2, avx512bw, vbmi).  Beside
// them ImageMagick's convert doing comparable work on the photo, read from
// and written to a PPM, with MAGICK_THREAD_LIMIT=1.  At the end a table of
// the photo's figures per path, and how many times faster than convert.
//
//   velk_bench [--photo=PATH] [--paths=NAME,...] [--check-only]
//              [--once=IMAGE/CASE [--runs=N] [--path=NAME]]
//              [google benchmark flags, e.g. --benchmark_filter=photo]
//
// Pin it to one core (taskset -c N).  Before timing, every case is checked on
// every image and every path: svVelkEnhance gives the same bytes as the
// step-by-step chain svEnhanceFilter.  --once runs one case once, or N times
// (for callgrind or perf), on the processor's best path or on --path.
#include "sv_internal.h"
#include "svimage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The process environment, which run copies into the spawned program's environment.
extern char **environ;

namespace {

// 6000 x 4000 is 24 MP, so each packed image is 72,000,000 bytes.
const int kW = 6000, kH = 4000;

struct Image {
    std::string name;
    std::vector<uint8_t> px; // packed, three bytes per pixel
};

struct Case {
    const char *name;
    svEnhanceParams p; // the eleven values of svVelkEnhance
};

// Off: no colour correction, no stretch, a transfer strength of 0 (the
// identity), no fill light, no sharpening.
const Case kCases[] = {
    {"off", {0, 0, 7.0f, 2.0f, 0.3f, 0.0f, 1, 0, 0.4f, 0, 0.3f}},
    {"contrast", {0, 1, 7.0f, 2.0f, 0.3f, 0.0f, 1, 0, 0.4f, 0, 0.3f}},
    {"station", {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f}},
    {"station+colour", {1, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f}},
    {"station+colour+fill", {1, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 1, 0.4f, 0, 0.3f}},
    {"all", {1, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 1, 0.4f, 1, 0.3f}},
};

// Set by main from mkdtemp. It holds photo.ppm and convert-out.ppm, which main unlinks before
// removing the directory.
std::string g_tmpdir;
// --photo=PATH replaces it.
std::string g_photoPath = "/usr/share/backgrounds/mate/nature/Garden.jpg";

// Milliseconds of every repetition, by "path/image/case" (or "convert/case").
std::map<std::string, std::vector<double>> g_times;

// Counts only the calling thread's CPU time, so time spent by other threads or processes does not
// enter BM_Velk's figures.
double threadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// Takes the vector by value and sorts the copy. An even count averages the middle two ({4, 1, 3,
// 2} gives 2.5), and an empty one gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The paths named in a comma-separated list ("" for all), as path numbers.
std::vector<int> parsePaths(const std::string &list)
{
    std::vector<int> paths;
    for (int p = 0; p < SV_PATH_COUNT; p++) {
        const std::string name = sv_velk_path_name(p);
        // Wrapping both the list and the name in commas matches whole names only: "avx2" finds
        // ",avx2," but not the start of ",avx512bw,". Unknown names are dropped, and the result
        // follows path-number order, not the list's order.
        if (list.empty() || ("," + list + ",").find("," + name + ",") != std::string::npos)
            paths.push_back(p);
    }
    return paths;
}

// Unpacks the eleven values in the order of svVelkEnhance's parameters, so a change to either must
// keep the two aligned.
int velk(const svEnhanceParams &p, const uint8_t *src, uint8_t *dst)
{
    return svVelkEnhance(kW, kH, src, dst, p.colourOn, p.contrastOn, p.contrastHigh, p.contrastLow, p.transferA,
                         p.transferB, p.transferRadius, p.fillLightOn, p.fillLight, p.sharpenOn, p.sharpen);
}

// Runs the same values through svEnhanceFilter on two BGR headers that wrap the caller's buffers.
// Only the headers are released here.
int chain(const svEnhanceParams &p, const uint8_t *src, uint8_t *dst)
{
    svImage *a = svImageCreateHeader(kW, kH, SV_ENC_BGR), *b = svImageCreateHeader(kW, kH, SV_ENC_BGR);
    if (a == nullptr || b == nullptr)
        return 1;
    a->data = const_cast<uint8_t *>(src);
    b->data = dst;
    int r = svEnhanceFilter(&p, a, nullptr, b, nullptr);
    svImageReleaseHeader(&a);
    svImageReleaseHeader(&b);
    return r;
}

// Runs a program with an argument list (no shell); 0 on a clean exit 0.
bool run(const std::vector<std::string> &args, bool oneThread)
{
    // The copies are needed because posix_spawnp takes non-const char pointers. Any inherited
    // MAGICK_THREAD_LIMIT entry is dropped (20 is the length of that prefix), and with oneThread a
    // value of 1 is added.
    std::vector<std::string> a = args, envs;
    std::vector<char *> argv, envp;
    for (auto &s : a)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    for (char **e = environ; *e; e++)
        if (std::strncmp(*e, "MAGICK_THREAD_LIMIT=", 20) != 0)
            envs.emplace_back(*e);
    if (oneThread)
        envs.push_back("MAGICK_THREAD_LIMIT=1");
    for (auto &e : envs)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    // posix_spawnp searches PATH for argv[0]. A spawn failure, a wrong waitpid result, a signal or
    // a nonzero exit all give false.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool readPpm(const std::string &path, std::vector<uint8_t> &px)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    int w = 0, h = 0, max = 0;
    // Only a 6000 x 4000 image with maximum 255 is accepted. The fgetc eats the single whitespace
    // byte after the maximum, so fread starts at the first sample.
    bool ok = std::fscanf(f, "P6 %d %d %d", &w, &h, &max) == 3 && std::fgetc(f) != EOF && w == kW && h == kH
              && max == 255;
    if (ok) {
        px.resize((size_t)kW * kH * 3);
        ok = std::fread(px.data(), 1, px.size(), f) == px.size();
    }
    std::fclose(f);
    return ok;
}

bool writePpm(const std::string &path, const std::vector<uint8_t> &px)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    std::fprintf(f, "P6\n%d %d\n255\n", kW, kH);
    bool ok = std::fwrite(px.data(), 1, px.size(), f) == px.size();
    return std::fclose(f) == 0 && ok;
}

std::string ppmOf(const std::string &image)
{
    return g_tmpdir + "/" + image + ".ppm";
}

std::vector<Image> makeImages()
{
    std::vector<Image> images;
    Image photo{"photo", {}};
    const std::string ppm = ppmOf("photo");
    // The photo is added only if the file is readable, convert scales it to exactly 6000 x 4000 at
    // 8 bits (the ! ignores the aspect ratio), and readPpm accepts the result. Otherwise the list
    // holds just noise and synthetic.
    if (access(g_photoPath.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "no photo at %s (apt-get install mate-backgrounds, or --photo=PATH)\n",
                     g_photoPath.c_str());
    } else if (!run({"convert", g_photoPath, "-resize", "6000x4000!", "-depth", "8", "ppm:" + ppm}, false)
               || !readPpm(ppm, photo.px)) {
        std::fprintf(stderr, "cannot scale %s with convert\n", g_photoPath.c_str());
    } else {
        images.push_back(std::move(photo));
    }

    Image noise{"noise", std::vector<uint8_t>((size_t)kW * kH * 3)};
    std::mt19937 rng(7);
    // Each 32-bit draw fills four bytes, low byte first, and the fixed seed gives the same image
    // on every run. The inner bound guards against a size not divisible by 4.
    for (size_t i = 0; i < noise.px.size(); i += 4) {
        uint32_t r = rng();
        for (size_t k = 0; k < 4 && i + k < noise.px.size(); k++)
            noise.px[i + k] = (uint8_t)(r >> (8 * k));
    }
    images.push_back(std::move(noise));

    Image syn{"synthetic", std::vector<uint8_t>((size_t)kW * kH * 3)};
    std::mt19937 rng2(42);
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
            uint32_t r = rng2();
            int n = (int)(r & 15) - 8;
            // n runs from -8 to 7, taken from the low four bits. Blue rises across the image from
            // 30 toward 190, green rises down it from 20 toward 210, and red steps through 60, 150
            // and 240 by x / 37 + y / 53 modulo 3. At x = 3000, blue is 110 + n.
            int b = 30 + 160 * x / kW + n, g = 20 + 190 * y / kH + n, rd = 60 + 90 * ((x / 37 + y / 53) % 3) + n;
            // The bits from 8 up turn roughly one pixel in 997 into a white highlight.
            if ((r >> 8) % 997 == 0)
                b = g = rd = 255;
            // Samples are stored blue, green, red, the order chain declares with SV_ENC_BGR.
            uint8_t *p = &syn.px[((size_t)y * kW + x) * 3];
            p[0] = (uint8_t)(b < 0 ? 0 : b > 255 ? 255 : b);
            p[1] = (uint8_t)(g < 0 ? 0 : g > 255 ? 255 : g);
            p[2] = (uint8_t)(rd < 0 ? 0 : rd > 255 ? 255 : rd);
        }
    images.push_back(std::move(syn));
    return images;
}

void BM_Velk(benchmark::State &state, const Image *image, const Case *c, int path)
{
    std::vector<uint8_t> dst(image->px.size());
    // An unsupported path skips the benchmark. The -1 after the loop clears the forced path, as
    // every other caller here does.
    if (sv_velk_force_path(path) != 0) {
        state.SkipWithError("the processor lacks this path");
        return;
    }
    // Each repetition adds one entry, the thread CPU milliseconds per iteration, keyed
    // path/image/case for printSummary.
    const double t0 = threadSeconds();
    for (auto _ : state) {
        if (velk(c->p, image->px.data(), dst.data()) != 0)
            state.SkipWithError("svVelkEnhance failed");
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    // The guard avoids dividing by zero iterations.
    if (state.iterations() > 0)
        g_times[std::string(sv_velk_path_name(path)) + "/" + image->name + "/" + c->name].push_back(
            (threadSeconds() - t0) * 1e3 / (double)state.iterations());
    sv_velk_force_path(-1);
    // The counter divides the 24 MP of each iteration by the time, giving megapixels per second.
    state.counters["MP/s"] =
        benchmark::Counter((double)kW * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Convert(benchmark::State &state, std::string name, std::vector<std::string> ops)
{
    const std::string in = ppmOf("photo"), out = g_tmpdir + "/convert-out.ppm";
    std::vector<std::string> args = {"convert", in};
    args.insert(args.end(), ops.begin(), ops.end());
    args.push_back(out);
    // convert runs in a child process, so the wall-clock time around run is reported as manual
    // time. A failure ends the repetition.
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bool ok = run(args, true);
        auto t1 = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError("convert failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        g_times["convert/" + name].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    state.counters["MP/s"] =
        benchmark::Counter((double)kW * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// Every case on every image and path: the entry against the step-by-step
// chain.
bool checkIdentical(const std::vector<Image> &images, const std::vector<int> &paths)
{
    bool all = true;
    std::vector<uint8_t> a((size_t)kW * kH * 3), b(a.size());
    for (const Image &im : images)
        for (const Case &c : kCases) {
            // The chain's output for a case is computed once and compared against every path. An
            // unsupported path is skipped without a line, and the note flags any case other than
            // off whose output equals its input.
            const int r2 = chain(c.p, im.px.data(), b.data());
            for (int path : paths) {
                if (sv_velk_force_path(path) != 0)
                    continue;
                int r1 = velk(c.p, im.px.data(), a.data());
                bool same = r1 == 0 && r2 == 0 && a == b;
                bool changed = a != im.px;
                std::printf("%-9s %-20s %-8s svVelkEnhance %s the step-by-step chain%s\n", im.name.c_str(), c.name,
                            sv_velk_path_name(path), same ? "identical to" : "DIFFERS FROM",
                            changed || std::strcmp(c.name, "off") == 0 ? "" : " (image unchanged!)");
                // A single difference makes the whole check fail.
                all = all && same;
            }
        }
    sv_velk_force_path(-1);
    return all;
}

// The photo's medians per case and path, and the station's and every
// step's against convert's.
void printSummary(const std::vector<int> &paths)
{
    const double mp = (double)kW * kH / 1e6;
    std::printf("\nphoto, median CPU ms (MP/s) per path\n%-20s", "case");
    for (int path : paths)
        std::printf(" %18s", sv_velk_path_name(path));
    std::printf("\n");
    for (const Case &c : kCases) {
        std::printf("%-20s", c.name);
        for (int path : paths) {
            auto it = g_times.find(std::string(sv_velk_path_name(path)) + "/photo/" + c.name);
            if (it == g_times.end()) {
                std::printf(" %18s", "-");
                continue;
            }
            const double ms = median(it->second);
            char cell[40];
            // MP/s is 24 divided by the median seconds, so a 120 ms median prints as 120.0 (200).
            // A path with no figures prints -.
            std::snprintf(cell, sizeof cell, "%.1f (%.0f)", ms, mp / (ms / 1e3));
            std::printf(" %18s", cell);
        }
        std::printf("\n");
    }
    for (const char *name : {"station", "all"}) {
        auto conv = g_times.find(std::string("convert/") + name);
        if (conv == g_times.end())
            continue;
        const double cms = median(conv->second);
        std::printf("convert %-12s %.0f ms (%.1f MP/s); svVelkEnhance is faster by", name, cms, mp / (cms / 1e3));
        for (int path : paths) {
            auto it = g_times.find(std::string(sv_velk_path_name(path)) + "/photo/" + name);
            if (it != g_times.end())
                std::printf("  %s %.1fx", sv_velk_path_name(path), cms / median(it->second));
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    bool checkOnly = false;
    std::string once, pathList, oncePath;
    int onceRuns = 1;
    std::vector<char *> rest;
    // The loop starts at 0 so argv[0] stays first in rest, as benchmark::Initialize expects. Every
    // flag not recognised here goes there too.
    for (int i = 0; i < argc; i++) {
        if (std::strncmp(argv[i], "--photo=", 8) == 0)
            g_photoPath = argv[i] + 8;
        else if (std::strcmp(argv[i], "--check-only") == 0)
            checkOnly = true;
        else if (std::strncmp(argv[i], "--once=", 7) == 0)
            once = argv[i] + 7;
        else if (std::strncmp(argv[i], "--runs=", 7) == 0)
            onceRuns = std::atoi(argv[i] + 7);
        else if (std::strncmp(argv[i], "--paths=", 8) == 0)
            pathList = argv[i] + 8;
        else if (std::strncmp(argv[i], "--path=", 7) == 0)
            oncePath = argv[i] + 7;
        else
            rest.push_back(argv[i]);
    }
    // mkdtemp replaces the six X characters in place and creates the directory.
    char tmpl[] = "/tmp/velk_bench.XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("mkdtemp");
        return 1;
    }
    g_tmpdir = tmpl;
    std::vector<Image> images = makeImages();
    // makeImages puts the photo first when it exists, so images[0] tells whether it does.
    bool havePhoto = !images.empty() && images[0].name == "photo";
    int result = 0;
    const std::vector<int> paths = parsePaths(pathList);
    if (!once.empty()) {
        // result stays 1 when no image/case name matches; otherwise it holds the last run's
        // result. Without --path the processor's best path is used; with it, exactly one known and
        // supported name is required.
        result = 1;
        if (!oncePath.empty()) {
            const std::vector<int> one = parsePaths(oncePath);
            if (one.size() != 1 || sv_velk_force_path(one[0]) != 0) {
                std::fprintf(stderr, "path %s: unknown, or the processor lacks it\n", oncePath.c_str());
                return 1;
            }
        }
        std::vector<uint8_t> dst((size_t)kW * kH * 3);
        for (const Image &im : images)
            for (const Case &c : kCases)
                if (once == im.name + "/" + c.name)
                    for (int k = 0; k < onceRuns; k++)
                        result = velk(c.p, im.px.data(), dst.data());
    } else {
        // The check runs first in this branch and alone decides the exit status; the timings do
        // not affect it.
        bool identical = checkIdentical(images, paths);
        if (!checkOnly) {
            // The paths of one case one after the other, so that they are
            // compared under the same load.
            for (const Image &im : images)
                for (const Case &c : kCases)
                    for (int path : paths)
                        benchmark::RegisterBenchmark(
                            ("svVelkEnhance/" + std::string(sv_velk_path_name(path)) + "/" + im.name + "/" + c.name)
                                .c_str(),
                            BM_Velk, &im, &c, path)
                            ->Unit(benchmark::kMillisecond)
                            ->MinTime(0.5)
                            ->Repetitions(5)
                            ->ReportAggregatesOnly(true);
            // convert is timed only on the photo, with one run per repetition and three
            // repetitions.
            if (havePhoto) {
                benchmark::RegisterBenchmark("convert/photo/station", BM_Convert, std::string("station"),
                                             std::vector<std::string>{"-contrast-stretch", "0.2%x0.7%",
                                                                      "-sigmoidal-contrast", "3x50%"})
                    ->Unit(benchmark::kMillisecond)
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Repetitions(3)
                    ->ReportAggregatesOnly(true);
                benchmark::RegisterBenchmark("convert/photo/all", BM_Convert, std::string("all"),
                                             std::vector<std::string>{"-channel", "RGB", "-separate", "-auto-level",
                                                                      "-combine", "-contrast-stretch", "0.2%x0.7%",
                                                                      "-sigmoidal-contrast", "3x50%", "-unsharp",
                                                                      "1x1"})
                    ->Unit(benchmark::kMillisecond)
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Repetitions(3)
                    ->ReportAggregatesOnly(true);
            }
            // Only the flags not taken above reach the benchmark library.
            int bargc = (int)rest.size();
            benchmark::Initialize(&bargc, rest.data());
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            if (havePhoto)
                printSummary(paths);
        }
        result = identical ? 0 : 1;
    }
    // rmdir succeeds only on an empty directory, so both files are unlinked first.
    unlink(ppmOf("photo").c_str());
    unlink((g_tmpdir + "/convert-out.ppm").c_str());
    rmdir(g_tmpdir.c_str());
    return result;
}
