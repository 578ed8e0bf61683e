// A track file is loaded into a real play layer and raced for a moment with the throttle open; then the commands
// after a line ";;", if there are any, are carried out on it as its triggers would.
#include "FuzzEngine.h"

#include "autopilot/BareRace.h"
#include "race/track/KvGameMap.h"
#include "race/track/TrackFile.h"

using namespace cliffhop;

namespace {

constexpr int kFramesRaced = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::textOf(data, size);
    const std::size_t split = input.find("\n;;\n");
    const std::string_view xml = input.substr(0, split);
    const std::string_view commands = split == std::string_view::npos ? "" : input.substr(split + 4);

    // Most inputs are not tracks at all: the parser alone tells, much faster than a race.
    if (!parseTrackFile(xml))
        return 0;

    fuzz::Game& game = fuzz::shared<fuzz::Game>();
    BareRace race({.trackFile = game.folder_.write("track.xml", xml)});
    race.rider = [](const KvPlayLayer&) { return Controls{.speed = SpeedButton::Up}; };
    race.start();
    race.layer().track().executeMapCmd(commands);
    for (int frame = 0; frame < kFramesRaced; ++frame)
        race.runFrame();
    return 0;
}
