// The log, and the list of assets that were asked for and are not there.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line: to standard error, unless redirected.
void logLine(std::string_view line);

/// Sends the log elsewhere for as long as the engine lives.
void redirectLog(std::function<void(std::string_view line)> sink);

/// Logs "missing <kind>: <name>", once for each pair. Kinds are words such as "picture", "frame" or "sound".
void reportMissing(std::string_view kind, std::string_view name);

/// Every line that reportMissing() has logged.
const std::vector<std::string>& missingAssets();

} // namespace engine
