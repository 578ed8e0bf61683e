// What the bench measures with: a steady clock, the middle and the tail of a list of times, and the lines it prints.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace cliffhop::bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The value below which `share` of them lie; 0 for none.
double percentile(std::vector<double> values, double share);
inline double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}
double sum(const std::vector<double>& values);

/// Prints one "name=value" line, at once, so that a figure that was taken is shown even if a later one fails.
void report(const std::string& name, double value);
/// Says on the error stream why a figure could not be taken, and remembers that one was missed.
void reportMissing(const std::string& name, const std::string& why);
/// Whether every figure was taken.
bool allReported();

} // namespace cliffhop::bench
