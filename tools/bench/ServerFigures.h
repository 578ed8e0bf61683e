// The server's figures: the real server on loopback, over a data folder whose games were stored through its store.
#pragma once

#include <string>

namespace cliffhop::bench {

/// list_large_over_small; hold_flood_peak_mb and upload_flood_peak_mb, the server's peak memory while large bodies
/// come at once; slow_clients_slowest_s, the slowest normal answer while a thousand clients send slowly.
void measureServer(bool quick);

/// The server of those figures, in a process of its own so that its memory is its alone: serves `folder` until it is
/// ended, once it has written its port to `reportFd`.
int serveAsChild(const std::string& folder, int reportFd);

} // namespace cliffhop::bench
