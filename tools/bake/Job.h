// The unit of baking. Each kind of content plans its jobs; the runner works them off in parallel and skips
// those whose inputs have not changed.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A mistake in the content. It stops the build as "file:line: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const fs::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}
};

/// Where a job puts what it makes.
class Output {
public:
    virtual ~Output() = default;
    /// `asset` is relative to the assets folder, such as "sound/se_button.mp3".
    virtual void write(const fs::path& asset, std::string_view bytes) = 0;
};

struct Job {
    std::string name;             ///< Unique, and the same from run to run.
    std::vector<fs::path> inputs; ///< The job runs again when one of these changes.
    std::function<void(Output&)> run;
    std::string recipe; ///< Whatever else the result depends on, such as one entry of a long list.
};

using Jobs = std::vector<Job>;

} // namespace bake
