// Figures of whole processes: the bench starts itself as a child, as the game or as a program that only opens the same
// window, and times it from launch to its first frame on the window, or reads its peak memory.
#pragma once

#include <string>

namespace cliffhop::bench {

/// What a child process does. It writes one byte to `reportFd` once its first frame is on the window, and at its end
/// the peak of its memory, in kilobytes. A server writes its port instead (ServerFigures.h).
enum class Child { Empty, Game, Race, Server };

/// The child's exit status.
int runChild(Child child, int reportFd, bool quick);

/// start_over_empty and rss_over_empty_mb.
void measureLaunches(bool quick);

} // namespace cliffhop::bench
