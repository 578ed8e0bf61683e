// The command-line arguments that every program which runs the game understands.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace cliffhop {

struct LaunchOptions {
    std::string dataFolder;   ///< The writable folder.
    std::string settingsFile; ///< Laid over the shipped settings, unless empty.
    Size size{1136, 640};
};

/// Adds --data, --settings, --size and --version to the program's own options and parses them all.
/// The result is the exit status when the program has nothing more to do.
[[nodiscard]] std::optional<int> parseArguments(CLI::App& program, LaunchOptions& options, int argc, char** argv);

} // namespace cliffhop
