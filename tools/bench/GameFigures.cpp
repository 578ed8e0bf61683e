/*
 * Takes the bench's figures from the running game: races drawn and undrawn, a short track against
 * a long one, and the draw calls of the menus. Times are reported as ratios of two measurements on
 * the same machine, so that its speed largely cancels out. The ride helpers enter a stage, collect
 * a time for each frame through the callback of GameBench::ride and go back to the menu. A figure
 * that cannot be taken goes to reportMissing.
 */
#include "bench/GameFigures.h"

#include "bake/track/Track.h"
#include "bake/track/TrackCompiler.h"
#include "bake/track/World.h"
#include "bench/Figures.h"
#include "drive/ScratchFolder.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "race/play/KvPlayLayer.h"

#include <GLES2/gl2.h>
#include <box2d/box2d.h>
#include <fmt/core.h>

#include <fstream>

namespace cliffhop::bench {
namespace {

constexpr double kRaceSeconds = 60;
constexpr double kQuickSeconds = 3;

double raceSeconds(const Extent& extent) {
    return extent.quick ? kQuickSeconds : kRaceSeconds;
}

/// Two full-window quads of the race's own backdrop, blended: what a frame of that size costs at the least.
double fillSeconds(GameBench& bench, const SpriteFrame& backdrop) {
    const Size window = windowSize();
    const Quad quad{.box = {0, 0, window.width, window.height}, .uv = {0, 0, 1, 1}};
    const Paint paint{.texture = &backdrop.texture(), .color = kWhite};
    // The quad and paint are ready before the clock starts, so it covers the drawing, the
    // presenting and the wait for the graphics chip.
    const auto start = Clock::now();
    renderer().beginFrame(director().viewport(), window);
    renderer().drawQuad(quad, {}, paint);
    renderer().drawQuad(quad, {}, paint);
    renderer().endFrame();
    bench.window().present();
    glFinish();
    return secondsSince(start);
}

struct DrawnRace {
    std::vector<double> frames;
    /// One after each frame, so that both are taken under the same load of the machine.
    std::vector<double> fills;
    int mostDrawCalls = 0;
};

Failure rideDrawn(GameBench& bench, const Extent& extent, DrawnRace& race) {
    if (Failure failure = bench.enterStage())
        return failure;
    // Held for the whole ride, since each frame's fill draws it again.
    const Ref<SpriteFrame> backdrop = frames().get("map1_bgft_0.png");
    if (!backdrop)
        return "the race has no backdrop";
    Failure failure = bench.ride(raceSeconds(extent), [&](KvPlayLayer&) {
        const auto start = Clock::now();
        bench.driver().host().runFrame();
        bench.drawFrame();
        race.frames.push_back(secondsSince(start));
        // Read before the fill below, which draws a frame of its own with the same renderer. The
        // time above is likewise taken before it.
        race.mostDrawCalls = std::max(race.mostDrawCalls, renderer().drawCalls());
        race.fills.push_back(fillSeconds(bench, *backdrop));
    });
    // Goes back even when the ride failed, so that the next measurement starts from the menu; the
    // ride's own failure is the one kept.
    if (Failure back = bench.backToMenu(); back && !failure)
        failure = back;
    return failure;
}

struct UndrawnRace {
    std::vector<double> frames;
    std::vector<double> steps;
};

Failure rideUndrawn(GameBench& bench, double seconds, UndrawnRace& race, const std::string& trackFile = {}) {
    if (Failure failure = bench.enterStage(trackFile))
        return failure;
    Failure failure = bench.ride(seconds, [&](KvPlayLayer& layer) {
        const auto start = Clock::now();
        bench.driver().host().runFrame();
        race.frames.push_back(secondsSince(start));
        // Box2D gives its profile in milliseconds, while the frames are in seconds.
        race.steps.push_back(layer.world().GetProfile().step / 1000.0);
    });
    if (Failure back = bench.backToMenu(); back && !failure)
        failure = back;
    return failure;
}

/// A track of the hills world that repeats the same stretch, with its nitro, bumps and hill, to about that length.
std::string trackOfLength(double pixels) {
    // Comes to 2680 and must follow the pieces in the loop below, or the track's length drifts
    // from the one asked for. The loop rounds up to whole stretches: 20,000 pixels take 8 of them,
    // 21,440 in all, before the compiler adds its run-up and run-out.
    constexpr double kStretch = 500 + 4 * 220 + 1200 + 100;
    std::string source = "world name=hills\n";
    for (double x = 0; x < pixels; x += kStretch)
        source += "nitro\nflat length=500\nbumps\nhills length=1200 height=70\nflat length=100\n";
    return source;
}

std::optional<std::string> bakeTrack(const Extent& extent, double pixels, const std::string& folder) {
    using namespace bake::track;
    // The compiler seeds the dressing from this name, so each length gets the same dressing in
    // each run.
    const std::filesystem::path file = fmt::format("{}/bench_{:.0f}.xml", folder, pixels);
    try {
        const Track track = compileTrack(file, trackOfLength(pixels), loadWorlds(extent.content));
        // The unnamed stream closes at the end of this statement, so the map is fully written
        // before its path is returned.
        std::ofstream(file) << toXml(track);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cliffhop-bench: {}\n", error.what());
        return std::nullopt;
    }
    return file.string();
}

} // namespace

void measureRaces(GameBench& bench, const Extent& extent) {
    // The drawn race comes first, so that its tail has the first use of every picture and sound.
    DrawnRace drawn;
    if (Failure failure = rideDrawn(bench, extent, drawn)) {
        reportMissing("drawn race", *failure);
        return;
    }
    UndrawnRace undrawn;
    if (Failure failure = rideUndrawn(bench, raceSeconds(extent), undrawn)) {
        reportMissing("undrawn race", *failure);
        return;
    }
    // How much a whole game tick costs beside its physics: 2 means that the physics step takes
    // half of it. Sums weigh the long frames in, where a median would hide them.
    report("tick_over_step", sum(undrawn.frames) / sum(undrawn.steps));
    report("frame_over_fill", median(drawn.frames) / median(drawn.fills));
    report("race_draw_calls", drawn.mostDrawCalls);
    // With 3600 frames the share picks rank 3595, the fifth slowest; with the 180 of a quick run
    // it picks the very slowest.
    report("worst_over_median", percentile(drawn.frames, 0.999) / median(drawn.frames));
}

void measureTrackLengths(GameBench& bench, const Extent& extent) {
    constexpr double kShort = 20'000;
    constexpr double kLong = 200'000;
    // The short track takes some 15 s to ride. They are ridden in turns, the one first and then the other, so that
    // both meet the same load of the machine; each turn gives a ratio, and their median counts.
    constexpr int kTurns = 5;
    constexpr double kTurnSeconds = 3;
    // Must stay in scope until the last ride, because the game reads the maps from it.
    const ScratchFolder folder;
    const auto shortTrack = bakeTrack(extent, kShort, folder.path());
    const auto longTrack = bakeTrack(extent, kLong, folder.path());
    if (!shortTrack || !longTrack) {
        reportMissing("long_over_short", "the tracks cannot be made");
        return;
    }
    std::vector<double> ratios;
    Failure failure;
    for (int turn = 0; turn < (extent.quick ? 1 : kTurns) && !failure; ++turn) {
        UndrawnRace shortRace;
        UndrawnRace longRace;
        // Turns 0, 2 and 4 start with the short track, 1 and 3 with the long one. A quick run has
        // turn 0 alone.
        const bool shortFirst = turn % 2 == 0;
        failure =
            rideUndrawn(bench, kTurnSeconds, shortFirst ? shortRace : longRace, shortFirst ? *shortTrack : *longTrack);
        if (!failure)
            failure = rideUndrawn(bench, kTurnSeconds, shortFirst ? longRace : shortRace,
                                  shortFirst ? *longTrack : *shortTrack);
        // Counts a turn only when both rides worked. A ratio of 1.2 means that the middle frame
        // takes a fifth longer on the long track.
        if (!failure)
            ratios.push_back(median(longRace.frames) / median(shortRace.frames));
    }
    if (Failure back = bench.enterStage(); back && !failure) // Puts the stage's own track back.
        failure = back;
    if (Failure back = bench.backToMenu(); back && !failure)
        failure = back;
    // One failure discards the ratios of earlier turns too, so the figure never rests on fewer
    // turns than planned.
    if (failure)
        reportMissing("long_over_short", *failure);
    else
        report("long_over_short", median(ratios));
}

void measureMenus(GameBench& bench) {
    struct Screen {
        std::string_view name;
        std::string_view open;
        std::string_view close;
    };
    constexpr std::string_view kBack = "key back press\nuntil ms_btn_single\nwait 0.5";
    // The order matters: "maps" is not closed, so the settings and the store open over it, and
    // "stages" then taps a map on that same screen.
    const Screen screens[] = {
        {"main menu", "wait 0.5", ""},
        {"bag", "tap ms_btn_bag\nuntil com_bg_01\nwait 1", kBack},
        {"daily rewards", "tap ms_btn_daily\nuntil sign_btn_close\nwait 1", kBack},
        {"missions", "tap ms_btn_mission\nuntil mission_btn_close\nwait 1", kBack},
        {"challenges", "tap ms_btn_challenge\nuntil chl_btn_close\nwait 1", kBack},
        {"multiplayer", "tap ms_btn_multiplayer\nuntil ms_title_multiplayer\nwait 1", kBack},
        {"garage", "tap ms_btn_selectedcar\nuntil rs_top_bg\nwait 1", "tap rs_btn_close\nuntil ms_top_bar\nwait 0.5"},
        {"maps", "tap ms_btn_single\nuntil ms_title_selmap\nwait 1", ""},
        {"settings", "tap ms_btn_option\nuntil set_title_setting\nwait 1", "key back press\nwait 1"},
        {"store", "tap common_moneybox_btnplus 1\nwait 2", "key back press\nwait 1"},
        {"stages", "tap ms_mapbox_groupimg_1\nwait 1.5", ""},
    };
    int most = 0;
    std::string_view busiest;
    for (const Screen& screen : screens) {
        Failure failure = bench.driver().run(screen.open);
        if (!failure) {
            bench.drawFrame();
            // Compared before `most` is raised, or no screen would ever be named. On a tie the
            // earlier screen keeps the title.
            if (renderer().drawCalls() > most)
                busiest = screen.name;
            most = std::max(most, renderer().drawCalls());
            failure = bench.driver().run(screen.close);
        }
        // A screen that fails is reported and the rest go on from the main menu; only when the
        // menu cannot be reached is the count given up. A screen that opened but did not close has
        // already been counted.
        if (failure) {
            reportMissing(fmt::format("count on the {} screen", screen.name), *failure);
            if (Failure back = bench.backToMenu()) {
                reportMissing("menu_draw_calls", *back);
                return;
            }
        }
    }
    fmt::print(stderr, "cliffhop-bench: the busiest menu screen is the {}\n", busiest);
    // Printed even if some screens were missed; allReported() then tells that the count is not
    // complete.
    report("menu_draw_calls", most);
    if (Failure back = bench.backToMenu())
        reportMissing("main menu", *back);
}

} // namespace cliffhop::bench
