#include "bench/Launches.h"

#include "bench/Figures.h"
#include "bench/GameBench.h"
#include "desktop/GlWindow.h"
#include "race/play/KvPlayLayer.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>

extern char** environ;

namespace cliffhop::bench {
namespace {

constexpr int kLaunches = 5;
constexpr double kRaceSeconds = 30;

struct Outcome {
    double secondsToFrame = 0;
    double peakMegabytes = 0;
};

const char* nameOf(Child child) {
    switch (child) {
    case Child::Empty: return "empty";
    case Child::Game: return "game";
    case Child::Race: return "race";
    case Child::Server: return "server";
    }
    return "";
}

void tell(int reportFd, std::string_view what) {
    [[maybe_unused]] const auto written = write(reportFd, what.data(), what.size());
}

/// The peak of this process's memory, in kilobytes, as the kernel counts it since the program was started. The
/// resource use that a parent reads counts what the child had before its exec, the bench's own memory, too.
std::string peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::to_string(std::atol(line.c_str() + 6));
    }
    return "0";
}

int finish(int reportFd) {
    tell(reportFd, peakKilobytes());
    return EXIT_SUCCESS;
}

/// Launches the bench itself as that child, and waits for it to end.
std::optional<Outcome> launch(Child child, bool quick) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        return std::nullopt;
    const std::string fd = std::to_string(pipeEnds[1]);
    std::vector<std::string> words{"/proc/self/exe", "--child", nameOf(child), "--report-fd", fd};
    if (quick)
        words.emplace_back("--quick");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const auto start = Clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
    close(pipeEnds[1]);
    Outcome outcome;
    char done = 0;
    const bool drew = spawned && read(pipeEnds[0], &done, 1) == 1;
    outcome.secondsToFrame = secondsSince(start);
    if (!spawned) {
        close(pipeEnds[0]);
        return std::nullopt;
    }

    std::string peak;
    for (char byte = 0; drew && read(pipeEnds[0], &byte, 1) == 1;)
        peak += byte;
    close(pipeEnds[0]);

    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !drew || peak.empty())
        return std::nullopt;
    outcome.peakMegabytes = std::atof(peak.c_str()) / 1024;
    return outcome;
}

} // namespace

int runChild(Child child, int reportFd, bool quick) {
    if (child == Child::Empty) {
        GlWindow window;
        if (window.open({1136, 640}, GlWindow::Mode::Offscreen))
            return EXIT_FAILURE;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.present();
        glFinish();
        tell(reportFd, "\1");
        return finish(reportFd);
    }

    GameBench bench;
    if (Failure failure = bench.open()) {
        fmt::print(stderr, "cliffhop-bench: {}\n", *failure);
        return EXIT_FAILURE;
    }
    tell(reportFd, "\1");
    if (child == Child::Game)
        return finish(reportFd);

    Failure failure = bench.reachMenu();
    if (!failure)
        failure = bench.enterStage();
    if (!failure) {
        failure = bench.ride(quick ? 3 : kRaceSeconds, [&](KvPlayLayer&) {
            bench.driver().host().runFrame();
            bench.drawFrame();
        });
    }
    if (failure) {
        fmt::print(stderr, "cliffhop-bench: {}\n", *failure);
        return EXIT_FAILURE;
    }
    return finish(reportFd);
}

void measureLaunches(bool quick) {
    std::vector<double> empty;
    std::vector<double> game;
    double emptyPeak = 0;
    for (int round = 0; round < (quick ? 1 : kLaunches); ++round) {
        const auto emptyRun = launch(Child::Empty, quick);
        const auto gameRun = launch(Child::Game, quick);
        if (!emptyRun || !gameRun) {
            reportMissing("start_over_empty", "a child did not draw its first frame");
            return;
        }
        empty.push_back(emptyRun->secondsToFrame);
        game.push_back(gameRun->secondsToFrame);
        emptyPeak = std::max(emptyPeak, emptyRun->peakMegabytes);
    }
    report("start_over_empty", median(game) / median(empty));

    const auto race = launch(Child::Race, quick);
    if (!race)
        reportMissing("rss_over_empty_mb", "the race did not run to its end");
    else
        report("rss_over_empty_mb", race->peakMegabytes - emptyPeak);
}

} // namespace cliffhop::bench
