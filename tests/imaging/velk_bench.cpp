// Speed of svVelkEnhance on one thread, next to ImageMagick's convert doing
// comparable tone work on the same image read from a PPM.
//
//   velk_bench [--benchmark_filter=...]
//
// Before timing, the fused result is compared with the step-by-step chain
// (svEnhanceFilter) on every size.
#include "svimage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Size {
    const char *name;
    int w, h;
};
const Size kSizes[] = {{"2MP", 1632, 1224}, {"8.6MP", 2400, 3600}, {"24MP", 6000, 4000}};

// A photo-like image: gradients, texture, a few highlights.
std::vector<uint8_t> makePhoto(int w, int h)
{
    std::vector<uint8_t> v((size_t)w * h * 3);
    std::mt19937 rng(42);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint32_t r = rng();
            int n = (int)(r & 15) - 8;
            int b = 30 + 160 * x / w + n, g = 20 + 190 * y / h + n, rd = 60 + 90 * ((x / 37 + y / 53) % 3) + n;
            if ((r >> 8) % 997 == 0)
                b = g = rd = 255;
            uint8_t *p = &v[((size_t)y * w + x) * 3];
            p[0] = (uint8_t)(b < 0 ? 0 : b > 255 ? 255 : b);
            p[1] = (uint8_t)(g < 0 ? 0 : g > 255 ? 255 : g);
            p[2] = (uint8_t)(rd < 0 ? 0 : rd > 255 ? 255 : rd);
        }
    return v;
}

const std::vector<uint8_t> &photo(int w, int h)
{
    static std::map<std::pair<int, int>, std::vector<uint8_t>> cache;
    auto key = std::make_pair(w, h);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, makePhoto(w, h)).first;
    return it->second;
}

int velk(int w, int h, const uint8_t *src, uint8_t *dst)
{
    return svVelkEnhance(w, h, src, dst, 0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f);
}

void BM_VelkEnhance(benchmark::State &state, Size s)
{
    const std::vector<uint8_t> &src = photo(s.w, s.h);
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
        if (velk(s.w, s.h, src.data(), dst.data()) != 0)
            state.SkipWithError("svVelkEnhance failed");
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    const double mp = (double)s.w * s.h / 1e6;
    state.counters["MP/s"] = benchmark::Counter(mp, benchmark::Counter::kIsIterationInvariantRate);
}

std::string g_tmpdir;

bool writePpm(const std::string &path, int w, int h, const std::vector<uint8_t> &bgr)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    fprintf(f, "P6\n%d %d\n255\n", w, h);
    std::vector<uint8_t> rgb(bgr.size());
    for (size_t i = 0; i < bgr.size(); i += 3) {
        rgb[i] = bgr[i + 2];
        rgb[i + 1] = bgr[i + 1];
        rgb[i + 2] = bgr[i];
    }
    bool ok = fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
    return fclose(f) == 0 && ok;
}

// Runs convert with an argument list (no shell); threads 0 leaves
// ImageMagick's own choice.
bool runConvert(const std::string &in, const std::string &out, int threads)
{
    std::vector<std::string> args = {"convert", in, "-contrast-stretch", "0.2%x0.7%", "-sigmoidal-contrast",
                                     "3x50%", out};
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envs;
    for (char **e = environ; *e; e++)
        if (std::strncmp(*e, "MAGICK_THREAD_LIMIT=", 20) != 0)
            envs.emplace_back(*e);
    if (threads > 0)
        envs.push_back("MAGICK_THREAD_LIMIT=" + std::to_string(threads));
    std::vector<char *> envp;
    for (auto &e : envs)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "convert", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ImageMagick(benchmark::State &state, Size s, int threads)
{
    const std::string in = g_tmpdir + "/" + s.name + ".ppm", out = g_tmpdir + "/" + s.name + "-out.ppm";
    if (access(in.c_str(), R_OK) != 0 && !writePpm(in, s.w, s.h, photo(s.w, s.h))) {
        state.SkipWithError("cannot write the PPM");
        return;
    }
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bool ok = runConvert(in, out, threads);
        auto t1 = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError("convert failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double mp = (double)s.w * s.h / 1e6;
    state.counters["MP/s"] = benchmark::Counter(mp, benchmark::Counter::kIsIterationInvariantRate);
}

// The fused entry against the step-by-step chain on the benchmark images.
bool checkIdentical()
{
    bool all = true;
    for (const Size &s : kSizes) {
        const std::vector<uint8_t> &src = photo(s.w, s.h);
        std::vector<uint8_t> fused(src.size()), stepwise(src.size());
        svImage *a = svImageCreateHeader(s.w, s.h, SV_ENC_BGR), *b = svImageCreateHeader(s.w, s.h, SV_ENC_BGR);
        a->data = const_cast<uint8_t *>(src.data());
        b->data = stepwise.data();
        svEnhanceParams p = {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f};
        int r1 = svEnhanceFilter(&p, a, nullptr, b, nullptr);
        int r2 = velk(s.w, s.h, src.data(), fused.data());
        svImageReleaseHeader(&a);
        svImageReleaseHeader(&b);
        bool same = r1 == 0 && r2 == 0 && fused == stepwise;
        std::printf("%-6s %dx%d: fused result %s the step-by-step chain\n", s.name, s.w, s.h,
                    same ? "identical to" : "DIFFERS FROM");
        all = all && same;
    }
    return all;
}

} // namespace

int main(int argc, char **argv)
{
    char tmpl[] = "/tmp/velk_bench.XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("mkdtemp");
        return 1;
    }
    g_tmpdir = tmpl;
    bool identical = checkIdentical();
    for (const Size &s : kSizes) {
        benchmark::RegisterBenchmark((std::string("svVelkEnhance/") + s.name).c_str(), BM_VelkEnhance, s)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
        benchmark::RegisterBenchmark((std::string("convert_1thread/") + s.name).c_str(), BM_ImageMagick, s, 1)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
        benchmark::RegisterBenchmark((std::string("convert_allthreads/") + s.name).c_str(), BM_ImageMagick, s, 0)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Size &s : kSizes) {
        unlink((g_tmpdir + "/" + s.name + ".ppm").c_str());
        unlink((g_tmpdir + "/" + s.name + "-out.ppm").c_str());
    }
    rmdir(g_tmpdir.c_str());
    return identical ? 0 : 1;
}
