/*
 * Works out the figures and prints them, keeping one flag for the whole process that reportMissing
 * sets and nothing here clears.
 */
#include "bench/Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cliffhop::bench {
namespace {
bool missed = false;
}

// Picks one of the values and never averages two. For four values and a share of 0.5, 1.5 rounds
// to rank 2, the third smallest. The list is a copy because nth_element reorders it.
double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    const auto last = static_cast<double>(values.size() - 1);
    const auto rank = static_cast<std::size_t>(std::lround(std::clamp(share, 0.0, 1.0) * last));
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
    return values[rank];
}

double sum(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

void report(const std::string& name, double value) {
    const bool whole = value == std::floor(value) && std::abs(value) < 1e9;
    if (whole)
        fmt::print("{}={:.0f}\n", name, value);
    else
        fmt::print("{}={:.3f}\n", name, value);
    std::fflush(stdout);
}

void reportMissing(const std::string& name, const std::string& why) {
    fmt::print(stderr, "cliffhop-bench: no {}: {}\n", name, why);
    missed = true;
}

bool allReported() {
    return !missed;
}

} // namespace cliffhop::bench
