/*
 * Turns the command line into LaunchOptions. parseArguments binds the options, lets CLI11 parse
 * them, and turns its exceptions into an exit status. The text of --size goes through parseSize,
 * which checks both sides with parseSide and throws CLI11's own error type, so that a bad size is
 * reported like other bad arguments.
 */
#include "desktop/Arguments.h"

#include "desktop/Installation.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace cliffhop {
namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The number must fill the text: from_chars stops at the "p" of "640px", short of the end.
    // Empty text and a number too big for int leave the side at 0, which is below the minimum.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide || side > kLongestSide)
        return std::nullopt;
    return static_cast<float>(side);
}

Size parseSize(std::string_view text) {
    // Splits at the first "x", so "800x600x2" fails on its second half, "600x2".
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
}

} // namespace

std::optional<int> parseArguments(CLI::App& program, LaunchOptions& options, int argc, char** argv) {
    program.add_option("--data", options.dataFolder, "The folder for saved progress")->type_name("DIR");
    program.add_option("--settings", options.settingsFile, "Deployment settings that replace the shipped ones")
        ->type_name("FILE");
    program
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            fmt::format("The window's size ({}x{})", options.size.width, options.size.height))
        ->type_name("WxH");
    program.set_version_flag("--version", fmt::format("{} {}", program.get_name(), programVersion()));
    program.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return fmt::format("{}: {} (see --help)\n", failed->get_name(), error.what());
    });

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive here as exceptions too; exit() prints their text and gives
        // 0, and a nonzero status for real errors.
        return program.exit(error);
    }
    return std::nullopt;
}

} // namespace cliffhop
