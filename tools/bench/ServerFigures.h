// The server's figures: the real server on loopback, over a data folder whose games were stored through its store.
#pragma once

namespace cliffhop::bench {

/// list_large_over_small.
void measureServer(bool quick);

} // namespace cliffhop::bench
