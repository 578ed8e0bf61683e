/*
 * Sends log lines to a sink or standard error and remembers which missing assets were reported.
 * Both the sink and the list live in one service, so they end with the engine.
 */
#include "engine/base/Log.h"

#include "engine/base/Service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::function<void(std::string_view)> sink;
    std::vector<std::string> missing;
};

} // namespace

void logLine(std::string_view line) {
    // The length is passed along because a string_view need not end in a null character.
    if (const auto& sink = service<LogState>().sink)
        sink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void redirectLog(std::function<void(std::string_view)> sink) {
    service<LogState>().sink = std::move(sink);
}

void reportMissing(std::string_view kind, std::string_view name) {
    auto& missing = service<LogState>().missing;
    std::string line = fmt::format("missing {}: {}", kind, name);
    // The finished line is the key, so the same name under another kind is logged separately.
    if (std::ranges::find(missing, line) != missing.end())
        return;
    logLine(line);
    missing.push_back(std::move(line));
}

const std::vector<std::string>& missingAssets() {
    return service<LogState>().missing;
}

} // namespace engine
