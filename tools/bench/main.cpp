// cliffhop-bench: measures the game's speed and memory against itself, and prints each figure as a line "name=value".
// Every figure is a ratio or a count taken within one run, so it means the same on a fast machine and a slow one.
#include "bench/Figures.h"
#include "bench/GameFigures.h"
#include "bench/Launches.h"
#include "bench/ServerFigures.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace cliffhop::bench;

    // Headless in every case: drawing goes to an offscreen context and sound to nowhere.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    Extent extent{.content = CLIFFHOP_CONTENT_FOLDER};
    Child child = Child::Empty;
    int reportFd = -1;
    CLI::App program("Measures the game's speed and memory, and prints one name=value a line.", "cliffhop-bench");
    program.add_flag("--quick", extent.quick, "Seconds of each race: shows that every figure can be taken");
    program.add_option("--content", extent.content, "The content folder (the source tree's)")
        ->check(CLI::ExistingDirectory);
    const std::map<std::string, Child> children{
        {"empty", Child::Empty}, {"game", Child::Game}, {"race", Child::Race}, {"server", Child::Server}};
    auto* childOption = program.add_option("--child", child)->transform(CLI::CheckedTransformer(children))->group("");
    program.add_option("--report-fd", reportFd)->needs(childOption)->group("");
    std::string data;
    program.add_option("--data", data)->needs(childOption)->group("");
    CLI11_PARSE(program, argc, argv);

    if (childOption->count() > 0)
        return child == Child::Server ? serveAsChild(data, reportFd) : runChild(child, reportFd, extent.quick);

    {
        GameBench bench;
        if (auto failure = bench.open()) {
            fmt::print(stderr, "cliffhop-bench: {}\n", *failure);
            return EXIT_FAILURE;
        }
        if (auto failure = bench.reachMenu()) {
            fmt::print(stderr, "cliffhop-bench: {}\n", *failure);
            return EXIT_FAILURE;
        }
        measureMenus(bench);
        measureRaces(bench, extent);
        measureTrackLengths(bench, extent);
    }
    measureLaunches(extent.quick);
    measureServer(extent.quick);
    return allReported() ? EXIT_SUCCESS : EXIT_FAILURE;
}
