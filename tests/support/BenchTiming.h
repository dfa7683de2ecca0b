#pragma once
// Timing of the benchmark programs: the median of several runs, so that a
// run disturbed by the machine's other work does not decide the figure.

#include <algorithm>
#include <chrono>
#include <vector>

template <typename F>
double medianMs(int runs, F f)
{
    std::vector<double> t;
    for (int k = 0; k < runs; ++k) {
        const auto a = std::chrono::steady_clock::now();
        f();
        const auto b = std::chrono::steady_clock::now();
        t.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
