/*
 * Rides one track, or every stage of a career plan, with the autopilot and prints the outcome.
 * run() finds the track and its stage and passes each bike to rideOneBike(), which reports the
 * ride and repeats it in the resulting style when pictures, a trace or a record are wanted.
 * runCareer() solves each stage with its planned setup, judges it, and has recordRun() ride the
 * chosen style again to save it. Both ways of saving share one record file in the writable folder,
 * which they clear before the ride and copy after it.
 */
#include "ride/RideCommand.h"

#include "autopilot/TestRide.h"
#include "core/app/GameApp.h"
#include "core/tables/GameTables.h"
#include "core/tables/StoryRecords.h"
#include "engine/files/Files.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/replay/KvGameReplay.h"
#include "race/results/StageRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace cliffhop {
namespace {

namespace fs = std::filesystem;

// Keeps a bad track from flooding the output: of 9 pop-ins, six are listed and the last line says
// "and 3 more".
constexpr std::size_t kMostPopInsListed = 6;

// An existing file wins over a baked track of the same name. Otherwise only the stem counts, so
// "1_04" and "1_04.xml" both look for 1_04.xml among the game's files.
std::optional<std::string> findTrack(const std::string& track) {
    if (fs::is_regular_file(track))
        return fs::absolute(track).string();
    return files().find(fs::path(track).stem().string() + ".xml");
}

// Compares file names without their folders and stops at the first match in table order. When no
// stage uses the track, the ids in `setup` stay as they were.
void chooseStageOfTrack(RaceSetup& setup) {
    for (const KvMapData& map : tables().maps) {
        for (const KvStageDate& stage : map.stages) {
            if (stage.getMapFile() == fs::path(setup.trackFile).filename()) {
                setup.mapId = map.getMapID();
                setup.stageId = stage.getStageID();
                return;
            }
        }
    }
}

std::string describeEnd(const RideReport& report) {
    if (report.finished) {
        return fmt::format(
            "finished {:.0f} px in {:.2f} s, top {:.0f} px/s, {} jumps, flips {} front {} back, {} nitro",
            report.finishX, report.time, report.topSpeed, report.jumps.size(), report.flips.front, report.flips.back,
            report.nitros);
    }
    return fmt::format("{} at x {:.0f} of {:.0f}, y {:.0f}, after {:.2f} s, at {:.0f} px/s", report.outcome(),
                       report.end.x, report.finishX, report.end.y, report.time, report.endSpeed);
}

void printJump(const RideReport::Jump& jump) {
    fmt::print("  jump x {:.0f} to {:.0f} ({:.0f} long, {:+.0f} up) from {:.0f} px/s, {:.2f} s", jump.from.x, jump.to.x,
               jump.to.x - jump.from.x, jump.to.y - jump.from.y, jump.speed, jump.airTime);
    if (jump.flips.front + jump.flips.back > 0)
        fmt::print(", flips {} front {} back", jump.flips.front, jump.flips.back);
    fmt::print("\n");
}

void printPopIns(const std::vector<RideReport::PopIn>& popIns) {
    for (std::size_t index = 0; index < std::min(popIns.size(), kMostPopInsListed); ++index) {
        const auto& [picture, box, riderX] = popIns[index];
        fmt::print("  APPEARED IN VIEW: {} at x {:.0f}, with the rider at x {:.0f}\n",
                   picture.empty() ? "terrain" : picture, box.x, riderX);
    }
    if (popIns.size() > kMostPopInsListed)
        fmt::print("  ... and {} more\n", popIns.size() - kMostPopInsListed);
}

void printRide(const RaceSetup& setup, const SolvedRide& ride, bool listJumps) {
    const std::string level =
        setup.upgradeLevel == RaceSetup::kFullyUpgraded ? "max" : std::to_string(setup.upgradeLevel);
    fmt::print("{} bike {} level {}: {}{}\n", fs::path(setup.trackFile).stem().string(), setup.motorId, level,
               ride.report.finished ? "" : "FAILED, ", describeEnd(ride.report));
    if (!ride.style.advice.empty())
        fmt::print("  the first of {} runs {}\n", ride.runs, describeEnd(ride.firstRun));
    for (const Advice& advice : ride.style.advice)
        fmt::print("  needed {}\n", advice.describe());

    const std::vector<RideReport::Jump>& jumps = ride.report.jumps;
    // Without the list, a failed ride still shows its last jump if that landed near the end, as it
    // may explain the failure. For an end at x 5200, a landing at 4700 is printed and one at 4500
    // is not.
    if (listJumps)
        std::ranges::for_each(jumps, printJump);
    else if (!ride.report.finished && !jumps.empty() && jumps.back().to.x > ride.report.end.x - 600)
        printJump(jumps.back());
    printPopIns(ride.report.popIns);
}

void printTrace(const KvPlayLayer& layer) {
    const KvMotorCarObj& bike = *layer.bike();
    const Motion motion = Motion::of(bike);
    fmt::print("  {:6.2f} s  x {:6.0f}  y {:5.0f}  {:4.0f} px/s  nose {:+4.0f}  lean {:+.1f}{}{}\n", layer.raceTime(),
               motion.position.x, motion.position.y, motion.velocity.length(),
               wrapAngle(motion.angle) * kDegreesPerRadian, bike.leanPhase(), bike.isAirborne() ? "  air" : "",
               bike.getIsBoosting() || bike.getIsBonusBoost() ? "  boost" : "");
}

/// Rides once more for the pictures, the trace and the record. False when a record was asked for and there is none.
bool rideForShow(const RideCommand& command, RaceSetup setup, const RidingStyle& style) {
    const std::string recorded = files().writablePath(kCreatedRecordFile);
    // Whatever is found here after the ride must come from that ride. Without this, an older
    // record would be saved as the new one.
    removeFile(recorded);
    if (!command.recordFile.empty())
        setup.mode = GameMode::MultiCreate;

    Photographer photographer(command.shots, fs::path(setup.trackFile).stem().string());
    // Rounded up, so that the smallest positive interval still means one frame; 0 stays 0 and
    // turns the trace off.
    const int framesPerTrace = static_cast<int>(std::ceil(command.traceInterval * kFramesPerSecond));
    int frame = 0;
    const auto afterFrame = [&](const BareRace& race) {
        photographer.afterFrame(race);
        // The crash is tested last, so the count goes on through it and only the printing stops.
        if (framesPerTrace > 0 && ++frame % framesPerTrace == 0 && !race.layer().isCrashed())
            printTrace(race.layer());
    };
    testRide(setup, style, {afterFrame, true});

    if (command.recordFile.empty())
        return true;
    const auto bytes = readFile(recorded);
    const bool saved = bytes && writeFileAtomically(fs::absolute(command.recordFile), *bytes);
    fmt::print("  {} {}\n", saved ? "saved" : "COULD NOT SAVE", command.recordFile);
    return saved;
}

bool rideOneBike(const RideCommand& command, const RaceSetup& setup) {
    // The style that comes out of the search is the one used for the pictures and the record
    // below. Without a search it is the command's own.
    const SolvedRide ride =
        command.search ? solveRide(setup, command.style) : SolvedRide{command.style, testRide(setup, command.style)};
    printRide(setup, ride, command.listJumps);
    const bool forShow = !command.shots.folder.empty() || command.traceInterval > 0 || !command.recordFile.empty();
    // The show ride comes first in this test, so a failed ride gets its pictures and trace too.
    // The result still needs the finish.
    return (!forShow || rideForShow(command, setup, ride.style)) && ride.report.finished;
}

/// Saves the run of `setup` ridden in `style` as `file`.
bool recordRun(RaceSetup setup, const RidingStyle& style, const fs::path& file) {
    const std::string recorded = files().writablePath(kCreatedRecordFile);
    // The rides that solved the stage ran in the same mode and may have left a record of another
    // style here.
    removeFile(recorded);
    setup.mode = GameMode::MultiCreate;
    const RideReport report = testRide(setup, style, {.playOut = true});
    const auto bytes = readFile(recorded);
    // A record alone is not enough: the ride has to have finished as well, or `file` is left as it
    // was.
    return report.finished && bytes && writeFileAtomically(file, *bytes);
}

} // namespace

bool RideCommand::runCareer(const CareerPlan& plan, const std::string& recordInto) const {
    bool allWell = true;
    for (const KvMapData& map : tables().maps) {
        for (const KvStageDate& stage : map.stages) {
            // A stage that the plan leaves out fails the whole career, but the loop goes on, so
            // that one call reports every gap.
            const PlannedRun* run = plan.find(map.getMapID(), stage.getStageID());
            // Stage ids count from 0 and the printed names from 1: map 1 with stage id 3 is "1-4".
            const std::string name = fmt::format("{}-{}", map.getMapID(), stage.getStageID() + 1);
            if (!run) {
                fmt::print("{}: FAILED, the plan has no run for it\n", name);
                allWell = false;
                continue;
            }
            RaceSetup setup = run->setup;
            setup.mode = GameMode::MultiCreate; // Rides without the shipped run, which is what is being made.
            const SolvedRide best = solveRide(setup, style);
            const bool career = map.getMapID() < kFirstMultiplayerMap;
            // On a multiplayer map each stage has a rival and no rank time. On a career map only
            // stages of type 1 have a rival, while the rank time applies to all of them.
            const bool rival = !career || stage.getStageType() == 1;
            // Serves only for the hint printed below. The verdict uses the time in the stage's
            // table, so a stage can pass although the plan asks for another time.
            const float rankTime = CareerPlan::rankTimeFor(*run, best.report.time);
            fmt::print("{} bike {} level {} rider {}: {}\n", name, setup.motorId, setup.upgradeLevel, setup.riderId,
                       describeEnd(best.report));
            // Stricter than rideOneBike(), which prints pop-ins but does not fail a ride for them.
            bool well = best.report.finished && best.report.popIns.empty();
            if (career) {
                // A ride that takes exactly the rank time meets it.
                const bool rankMet = stage.getRankTime() >= best.report.time;
                fmt::print("  rank time {:.1f} s{}\n", stage.getRankTime(),
                           stage.getRankTime() == rankTime ? ""
                                                           : fmt::format(", the plan asks for {:.1f} s", rankTime));
                well &= rankMet;
            }
            printPopIns(best.report.popIns);

            // One run is saved for each stage. It starts out as the best ride, and the rival's
            // style and setup take its place where there is a rival.
            RidingStyle shipped = best.style;
            RaceSetup rivalSetup = setup;
            if (rival) {
                // A challenger rides as the rider who speaks for him.
                const KvBossTalking* talk = app().getBossTakingInfoById(map.getMapID(), stage.getStageID());
                // Any of these lookups can come up empty: no talk for the stage, no line before
                // the race, or an id that belongs to no rider. The planned rider then stays.
                const KvTalkingInfo* before = talk ? app().getTalkingInfoByType(talk, kLineBeforeRace) : nullptr;
                if (career && before && app().getTagRiderModelByID(before->relatedId))
                    rivalSetup.riderId = before->relatedId;
                // Starts from the command's style and not from the best ride's, so the search has
                // to find the rival's own way at his pace.
                RidingStyle slower = style;
                slower.pace = run->rivalPace;
                const SolvedRide rivalRide = solveRide(rivalSetup, slower);
                fmt::print("  the rival, rider {}, {}\n", rivalSetup.riderId, describeEnd(rivalRide.report));
                // On a career map the rival must be strictly slower than the best ride, as the
                // player has to be able to beat him. Best 31.2 s and rival 31.2 s fails. On a
                // multiplayer map finishing is enough.
                well &= rivalRide.report.finished && (!career || rivalRide.report.time > best.report.time);
                shipped = rivalRide.style;
            }
            // A stage that failed any test above is not recorded, so a record already in the
            // folder stays untouched.
            if (!recordInto.empty() && well) {
                const fs::path file = fs::path(recordInto) / CareerPlan::recordNameOf(*run);
                const bool saved = recordRun(rival ? rivalSetup : setup, shipped, file);
                fmt::print("  {} {}\n", saved ? "saved" : "COULD NOT SAVE", file.filename().string());
                well &= saved;
            }
            if (!well)
                fmt::print("  FAILED\n");
            allWell &= well;
            // Output to a file or a pipe is buffered in blocks, and solving a stage takes several
            // rides. This shows each result as soon as it is there.
            std::fflush(stdout);
        }
    }
    return allWell;
}

bool RideCommand::run(const std::string& track) const {
    // A copy, so that the stage and bike chosen for this track do not carry over to the next one.
    RaceSetup chosen = setup;
    chosen.trackFile = findTrack(track).value_or("");
    if (chosen.trackFile.empty()) {
        fmt::print("{}: FAILED, there is no such track\n", track);
        return false;
    }
    if (!stageGiven)
        chooseStageOfTrack(chosen);
    if (!allBikes)
        return rideOneBike(*this, chosen);

    bool allFinished = true;
    for (const KvMotorModel& motor : tables().motors) {
        // Replaces the bike and level of the command: with 5 motorbikes in the table this makes 10
        // rides.
        for (const int level : {0, RaceSetup::kFullyUpgraded}) {
            chosen.motorId = motor.id;
            chosen.upgradeLevel = level;
            // Unlike &&, the &= still calls the right side after a failure, so the remaining bikes
            // are ridden too.
            allFinished &= rideOneBike(*this, chosen);
        }
    }
    return allFinished;
}

} // namespace cliffhop
