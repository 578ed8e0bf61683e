// The times by which the server settles challenges, and the clock that it reads them by. docs/server.md tells the
// rules.
#pragma once

#include <ctime>
#include <functional>

namespace server {

/// Seconds since the epoch. It is called from the server's threads.
using Clock = std::function<std::time_t()>;

constexpr std::time_t kSecondsToConfirm = 2 * 60;     ///< After a join; then the game is open again.
constexpr std::time_t kSecondsToFinish = 2 * 60 * 60; ///< After the confirmation; then the challenger forfeits.
constexpr std::time_t kSecondsToUpload = 60;          ///< After a challenger's time; then it counts without his record.

} // namespace server
