// Waiting in real time with a deadline, so that a test whose awaited event never comes fails instead of hanging.
#pragma once

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

namespace support {

/// Polls `done` until it holds or `seconds` have passed; whether it held.
template <typename Done>
[[nodiscard]] bool waitFor(Done&& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// Reaps a child process and gives its wait status; nothing when it cannot be waited for, or when it was still running
/// `seconds` later, and then it is killed and reaped.
[[nodiscard]] inline std::optional<int> reapWithin(pid_t child, double seconds) {
    int status = 0;
    pid_t reaped = 0;
    if (waitFor([&] { return (reaped = waitpid(child, &status, WNOHANG)) != 0; }, seconds))
        return reaped > 0 ? std::optional(status) : std::nullopt;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

} // namespace support
