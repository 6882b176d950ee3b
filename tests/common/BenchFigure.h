#pragma once

#include <cstdio>

// One figure of a benchmark with the bound it is held to, on a line of its
// own on the standard output:
//   <what>: <figure> ms (bound <bound> ms)[, over the bound]
// A benchmark reports; it does not pass or fail (tools/bench_window_stalls.sh
// gathers the lines).
inline void printBenchFigure(const char *what, double ms, double boundMs)
{
    std::printf("BENCH %s: %.1f ms (bound %.0f ms)%s\n", what, ms, boundMs, ms <= boundMs ? "" : ", over the bound");
    std::fflush(stdout);
}
