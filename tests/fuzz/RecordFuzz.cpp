// A race record from a file, as a download gives it: it is read, and if it loads it is played as a ghost to its end.
// The first byte chooses whether the rest is the archive itself or the record inside a sound one.
#include "FuzzEngine.h"

#include "core/save/zipUtility.h"
#include "engine/scene/Director.h"
#include "race/replay/KvGameReplay.h"

#include <cstdio>
#include <cstdlib>

using namespace cliffhop;

namespace {

constexpr int kMostSteps = 20'000;

void fail(const char* why) {
    std::fputs(why, stderr);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return -1;
    fuzz::Game& game = fuzz::shared<fuzz::Game>();
    const std::string_view rest = fuzz::textOf(data + 1, size - 1);
    const std::string path = game.folder_.path("last_download.rcd");
    if (data[0] % 2 == 0) {
        game.folder_.write("last_download.rcd", rest);
    } else {
        if (const auto record = decodeRecord(rest); record && decodeRecord(encodeRecord(*record)) != record)
            fail("a decoded record does not survive encoding\n");
        if (!packZip(path, rest))
            fail("a record could not be packed\n");
    }

    KvGameReplay replay;
    if (!replay.loadGameReplayFromFile(path))
        return 0;
    Ref<Scene> scene = make<Scene>();
    replay.playGameRec(*scene, 0);
    for (int step = 0; step < kMostSteps && !replay.isOver(); ++step) {
        replay.onReplayFrame();
        (void)replay.takeDueEvents();
        (void)replay.hasCrossedFinish();
    }
    return 0;
}
