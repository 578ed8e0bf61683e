// cliffhop-ride: lets the autopilot ride tracks, without a window, and says how it went.
#include "core/app/GameApp.h"
#include "core/tables/MapRecords.h"
#include "desktop/GlWindow.h"
#include "desktop/Installation.h"
#include "drive/ScratchFolder.h"
#include "drive/ScriptedHost.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "kit/base/Deployment.h"
#include "ride/RideCommand.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>

namespace cliffhop {
namespace {

const std::map<std::string, Flips> kFlips = {{"none", Flips::None}, {"front", Flips::Front}, {"back", Flips::Back}};
const std::map<std::string, int> kLevels = {{"max", RaceSetup::kFullyUpgraded}};

void addBikeOptions(CLI::App& program, RideCommand& command) {
    RaceSetup& setup = command.setup;
    program.add_option("--bike", setup.motorId, "The motorbike's id (1)");
    // Transformer swaps "max" for its number and lets other text through, so that "--level 3"
    // still parses. The empty description keeps the mapping out of the help text.
    program.add_option("--level", setup.upgradeLevel, "Of all its parts, or max (0)")
        ->transform(CLI::Transformer(kLevels).description(""));
    program.add_option("--rider", setup.riderId, "The rider's id (0)");
    program.add_flag("--all-bikes", command.allBikes, "Every motorbike, new and fully upgraded");
    auto* map = program.add_option("--map", setup.mapId, "The map that a record is for");
    program.add_option("--stage", setup.stageId, "Its stage, from 0")->needs(map);
}

void addStyleOptions(CLI::App& program, RideCommand& command) {
    RidingStyle& style = command.style;
    program.add_option("--pace", style.pace, "The share of the top speed to keep to (1)")->check(CLI::Range(0.2, 1.0));
    program.add_flag("--throttle-only", style.throttleOnly, "Ride like a beginner: no leaning and no braking");
    program.add_flag("--careful", style.careful, "Stop before closed gates and open bridges");
    // CheckedTransformer, unlike the plain one above, refuses a word that the map does not have.
    program.add_option("--flips", style.flips, "front or back, wherever there is time")
        ->transform(CLI::CheckedTransformer(kFlips).description(""));
    program.add_option("--flips-per-jump", style.mostFlipsPerJump, "At most (2)");
    program.add_option("--nitros", style.nitros, "Bought bottles to fire (0)");
    // The leading "!" makes the flag store false, so giving it turns the search off.
    program.add_flag("!--no-search", command.search, "Ride once, instead of trying other ways after a crash");
}

void addOutputOptions(CLI::App& program, RideCommand& command) {
    ShotList& shots = command.shots;
    program.add_flag("--jumps", command.listJumps, "List every jump");
    program.add_option("--trace", command.traceInterval, "Print the bike's state every so many seconds");
    program.add_option("--record", command.recordFile, "Save the finished run as this .rcd file");
    auto* folder = program.add_option("--shots", shots.folder, "A folder for pictures: of any crash, and ...");
    // The delimiter lets one argument hold several values, as in "--at 3,7.5". Times and places
    // mean nothing without a folder, so CLI11 refuses them alone.
    program.add_option("--at", shots.times, "... at these seconds")->delimiter(',')->needs(folder);
    program.add_option("--at-x", shots.places, "... at these places")->delimiter(',')->needs(folder);
    program.add_option("--every", shots.interval, "... and every so many seconds")->needs(folder);
}

/// Says in one line why the game cannot start, or lacks what the command names.
std::optional<std::string> startGame(Engine& engine, const RaceSetup& setup) {
    // Comes first, so that it also catches what loading and launching log. The log goes to stderr,
    // which leaves stdout to the ride reports.
    redirectLog([](std::string_view line) {
        if (!line.ends_with("entries in the zip file")) // Said of every ghost that is loaded.
            fmt::print(stderr, "{}\n", line);
    });
    if (auto failure = loadSettings({}))
        return failure;
    // Set before the launch, so that requests made while the game starts fail at once as well and
    // no ride depends on a server.
    deployment().setEveryUrl("http://127.0.0.1:1"); // Nothing listens there.
    if (auto failure = engine.launch(std::make_unique<GameApp>()))
        return failure;
    app().setIsMusicOn(false);
    app().setIsSoundOn(false);

    // The tables can be asked only after the launch. The ids are checked even when --all-bikes or
    // a plan replaces them later; the defaults have to exist too.
    if (!app().getTagMotorModelByID(setup.motorId) || !app().getTagRiderModelByID(setup.riderId))
        return "there is no such motorbike or rider";
    KvMapData* map = app().getTagMapByID(setup.mapId);
    if (!map || !map->getTagStage(setup.stageId))
        return "there is no such stage";
    return std::nullopt;
}

struct CareerOptions {
    std::string plan;
    std::string recordInto;
};

int ride(const RideCommand& command, const std::vector<std::string>& tracks, const CareerOptions& career) {
    // The order of these locals matters, since they are destroyed in reverse: the engine goes
    // first, then the host, then the window with its GL context, and the scratch folder last.
    const ScratchFolder scratch;
    const EngineConfig config{.assetFolder = assetFolder(), .writableFolder = scratch.path()};
    GlWindow window;
    std::optional<std::string> failure = prepareFolders(scratch.path());
    // Only pictures need a GL context, so without --shots the rides also work on a machine that
    // cannot open one.
    if (!failure && !command.shots.folder.empty()) {
        // The error is dropped on purpose: if the folder cannot be made, each picture reports that
        // it could not be saved.
        std::error_code reportedWhenSaving;
        std::filesystem::create_directories(command.shots.folder, reportedWhenSaving);
        failure = window.open(config.frameSize, GlWindow::Mode::Offscreen);
    }

    ScriptedHost host;
    // Built even after a failure, but launched only by startGame(), which a failure skips.
    Engine engine(host, config);
    if (!failure)
        failure = startGame(engine, command.setup);
    if (failure) {
        fmt::print(stderr, "cliffhop-ride: {}\n", *failure);
        return EXIT_FAILURE;
    }

    bool allFinished = true;
    // A plan and single tracks may come together. The career then goes first, and a plan that does
    // not load ends the program before any track is ridden.
    if (!career.plan.empty()) {
        std::string why;
        const std::optional<CareerPlan> plan = loadCareerPlan(career.plan, why);
        if (!plan) {
            fmt::print(stderr, "cliffhop-ride: {}\n", why);
            return EXIT_FAILURE;
        }
        allFinished = command.runCareer(*plan, career.recordInto);
    }
    for (const std::string& track : tracks) {
        // A failed track only marks the result; the ones after it are still ridden.
        allFinished &= command.run(track);
        std::fflush(stdout);
    }
    return allFinished ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace cliffhop

int main(int argc, char** argv) {
    using namespace cliffhop;

    RideCommand command;
    std::vector<std::string> tracks;
    CLI::App program("Lets the autopilot ride tracks, and fails unless every ride finishes.", "cliffhop-ride");
    CareerOptions career;
    auto* tracksGiven = program.add_option("TRACK", tracks, "A baked track such as 1_04, or a track's XML file");
    auto* plan = program.add_option("--career", career.plan, "Ride every stage as this plan of shipped runs says")
                     ->check(CLI::ExistingFile);
    program.add_option("--record-into", career.recordInto, "... and save their runs into this folder")
        ->check(CLI::ExistingDirectory)
        ->needs(plan);
    // Neither option can be marked as required, because each is enough without the other. The
    // callback runs once parsing is done, and CLI11_PARSE turns what it throws into a message and
    // an exit code.
    program.callback([&] {
        if (tracksGiven->count() == 0 && plan->count() == 0)
            throw CLI::RequiredError("TRACK or --career");
    });
    addBikeOptions(program, command);
    addStyleOptions(program, command);
    addOutputOptions(program, command);
    CLI11_PARSE(program, argc, argv);
    // The map alone decides this, since --stage cannot be given without it. With --map only, the
    // stage keeps the default id of the setup.
    command.stageGiven = program.count("--map") > 0;
    return ride(command, tracks, career);
}
