/*
 * Checks playback by listening to the output: SDL's disk driver writes the mixed samples to a
 * file, and a look at that file tells sound from silence. A test opens the device first, then
 * alternates calls on the audio object with isHeard(). The last two tests need no samples and look
 * at the records of played sounds and missing assets instead.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "support/Deadline.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr const char* kEffect = "sound/se_button.mp3";
constexpr const char* kMusic = "sound/bg_menu_01.mp3";

/// Its sound device is a file.
class AudioTest : public support::EngineTest {
protected:
    ~AudioTest() override {
        // The variables belong to the whole process, so without this a later test would open its
        // device with them.
        for (const char* variable : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            unsetenv(variable);
    }

    [[nodiscard]] bool openDevice(const char* driver) {
        // SDL reads these when the device opens, so they have to be set before the call below.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", folder_.path("heard").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        return audio().openDevice();
    }

    /// Whether there is sound in a second of output, once what was already mixed has passed. The device writes in
    /// real time; one that stops writing fails the test.
    bool isHeard() const {
        constexpr std::size_t kSecond = 44100 * 4;
        constexpr double kDeadline = 20;
        // Half a second, 88200 bytes, is skipped as already mixed. The 176400 bytes after it are
        // judged, so one call needs about a second and a half of output.
        const std::size_t from = folder_.read("heard").size() + kSecond / 2;
        std::string heard;
        if (!support::waitFor([&] { return (heard = folder_.read("heard")).size() >= from + kSecond; }, kDeadline)) {
            ADD_FAILURE() << "the sound device wrote " << heard.size() << " bytes, not " << from + kSecond
                          << ", within " << kDeadline << " s";
            return false;
        }
        return heard.substr(from, kSecond).find_first_not_of('\0') != std::string::npos;
    }
};

TEST_F(AudioTest, MusicPausesResumesAndStops) {
    ASSERT_TRUE(openDevice("disk"));
    audio().playMusic(kMusic, true);
    EXPECT_TRUE(isHeard());
    audio().pauseMusic();
    EXPECT_FALSE(isHeard());
    audio().resumeMusic();
    EXPECT_TRUE(isHeard());

    // The pause is still in force when the same music is started again.
    audio().pauseMusic();
    audio().playMusic(kMusic, true);
    EXPECT_TRUE(isHeard()) << "new music is not held by the old one's pause";
    audio().stopMusic();
    EXPECT_FALSE(isHeard());
}

TEST_F(AudioTest, StoppingAnEffectLeavesItsChannelsNextUserAlone) {
    ASSERT_TRUE(openDevice("disk"));
    const Audio::EffectId first = audio().playEffect(kEffect, true);
    EXPECT_TRUE(isHeard());
    audio().stopEffect(first);
    EXPECT_FALSE(isHeard());

    audio().playEffect(kEffect, true);
    // The first id is out of date by now, and 0 is no effect's id here. Neither may silence the
    // effect that has just started.
    audio().stopEffect(first);
    audio().stopEffect(0);
    EXPECT_TRUE(isHeard());
    audio().setEffectsVolume(0);
    EXPECT_FALSE(isHeard());
    // Full volume comes back before the stop, so that the silence which follows is the stop's
    // doing.
    audio().setEffectsVolume(1);
    audio().stopAllEffects();
    EXPECT_FALSE(isHeard());
}

TEST_F(AudioTest, ADamagedFileIsReportedLikeAMissingOne) {
    ASSERT_TRUE(openDevice("dummy"));
    const std::string damaged = folder_.write("damaged.mp3", "not a sound");
    // Effect and music ask for the same damaged file, yet one report is expected. The good effect
    // adds none.
    audio().playEffect(damaged);
    audio().playMusic(damaged, false);
    audio().playEffect(kEffect);
    EXPECT_THAT(missingAssets(), ElementsAre("missing sound: " + damaged));
}

TEST_F(AudioTest, WithoutADeviceItPlaysOnAndStillMissesFiles) {
    EXPECT_FALSE(openDevice("no-such-driver"));
    audio().playMusic(kMusic, true);
    audio().stopEffect(audio().playEffect("absent.mp3"));
    audio().preloadMusic("lost.mp3");
    EXPECT_THAT(playedSounds(), ElementsAre(kMusic, "absent.mp3"));
    EXPECT_THAT(missingAssets(), ElementsAre("missing sound: absent.mp3", "missing sound: lost.mp3"));
}

} // namespace
} // namespace engine
