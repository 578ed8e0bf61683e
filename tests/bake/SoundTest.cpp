/*
 * Measures the sounds baked from the shipped content, then tries the readers on small sources of
 * its own. Listener stands in for the asset folder: the jobs write to it, and it keeps the decoded
 * samples by name for the level checks. The engine test skips the jobs and mixes synthesised
 * recipes directly. The last two tests write a temporary source file, where scoreWith fixes the
 * line number that a message must give.
 */
#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"
#include "bake/sound/SoundJobs.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

namespace bake::sound {
namespace {

// The shipped content, so a change to a score or recipe can fail these tests.
const fs::path kContent = CLIFFHOP_CONTENT_DIR;

/// Keeps the baked sounds as the game's mixer decodes them.
class Listener : public Output {
public:
    // The dummy driver must be chosen before the device is opened; it lets the test run without a
    // sound card. Opening with floats and two channels is what allows write to read the decoded
    // buffer as float pairs.
    Listener() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0);
    }
    ~Listener() override { Mix_CloseAudio(); }

    // The 1 makes the mixer free the stream, while the chunk is freed here after copying. alen
    // counts bytes, and the samples alternate between left and right. Sounds are stored by file
    // name without folder or extension.
    void write(const fs::path& asset, std::string_view bytes) override {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        ASSERT_NE(chunk, nullptr) << asset;
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        Audio& audio = heard[asset.stem().string()] = Audio{{{}, {}}};
        for (std::size_t i = 0; i < chunk->alen / sizeof(float); ++i)
            audio.channels[i % 2].push_back(samples[i]);
        Mix_FreeChunk(chunk);
    }

    std::map<std::string, Audio> heard;
};

class SourceFile {
public:
    explicit SourceFile(const std::string& text) { std::ofstream(path) << text; }
    ~SourceFile() { fs::remove(path); }

    // The process id keeps test programs that run side by side apart. Within one process the path
    // is the same each time, so only one SourceFile may exist at once.
    const fs::path path = fs::temp_directory_path() / ("cliffhop-sound-" + std::to_string(getpid()) + ".toml");
};

std::string scoreWith(const std::string& line) {
    return "tempo = 120\nloudness = -20\nform = 'a'\n"
           "[voices]\nbass = { program = 34, from = 'E1', legato = 1 }\n"
           "[sections.a]\nchords = 'Am | F G'\n" +
           line;
}

// Loudness of one channel between two times in seconds. The samples must reach as far as `to`, as
// the range is not checked.
double level(const Samples& samples, double from, double to) {
    const auto first = samples.begin();
    return loudness({{Samples(first + long(framesIn(from)), first + long(framesIn(to)))}});
}

TEST(Sound, NothingClipsTunesLoopAndEffectsSitAboveThem) {
    Listener listener;
    Jobs jobs;
    planSounds(kContent, jobs);
    for (const Job& job : jobs)
        job.run(listener);

    double loudestTune = -100;
    for (const std::string name : {"bg_menu_01", "bg_play_01", "bg_tmtgame"}) {
        const Score score = readScore(kContent / "sound/scores" / (name + ".toml"));
        const Audio& tune = listener.heard.at(name);
        const Samples& left = tune.channels[0];
        const double seconds = score.secondsAt(score.bars);
        EXPECT_GE(seconds, 40) << name;
        ASSERT_EQ(left.size(), framesIn(seconds)) << name << " has padding, which is a gap in the loop";
        EXPECT_NEAR(left.back(), left.front(), 0.03) << name;
        // The first 2 ms are already audible, because the end of the tune rings on into its start.
        EXPECT_GT(level(left, 0, 0.002), -60) << name << " does not ring on over the seam";
        loudestTune = std::max(loudestTune, loudness(tune));
    }
    for (const auto& [name, audio] : listener.heard) {
        for (const Samples& channel : audio.channels)
            EXPECT_LT(std::max(std::ranges::max(channel), -std::ranges::min(channel)), 0.95) << name;
        if (name.starts_with("se_")) {
            EXPECT_NEAR(audio.channels[0].back(), 0, 0.005) << name << " ends with a click";
            // Effects must be more than 4 above the loudest tune; engine sounds may lie up to 4
            // below it.
            EXPECT_GT(loudness(audio), loudestTune + (name.starts_with("se_eg_") ? -4 : 4)) << name;
        }
    }
}

TEST(Sound, EngineSoundsKeepTheirLevelWhereOneFollowsAnother) {
    std::map<std::string, Samples> sounds;
    for (const Recipe& recipe : readRecipes(kContent / "sound/effects/engine.toml"))
        sounds[recipe.name] = synthesise(recipe).channels[0];

    const std::tuple<std::string, std::string, double> handOvers[] = {
        {"se_eg_stop", "se_eg_stop1", 4.8},
        {"se_eg_stop1", "se_eg_stop", 4.8},
        {"se_eg_move", "se_eg_move1", 3.2},
        {"se_eg_move1", "se_eg_move", 3.2},
    };
    for (const auto& [first, second, interval] : handOvers) {
        for (const double lateness : {-0.02, 0.0, 0.04}) {
            Samples mix = sounds.at(first);
            // Pads with silence to 12 seconds. The second sound starts at 4.84 at the latest and
            // has to end within that length, since the loop below writes without a check.
            mix.resize(framesIn(12));
            for (std::size_t at = framesIn(interval + lateness); const float sample : sounds.at(second))
                mix[at++] += sample;
            // Compares the 0.2 seconds after the nominal change with the half second before it, so
            // both a dip and a bump count.
            EXPECT_NEAR(level(mix, interval, interval + 0.2), level(mix, interval - 0.5, interval), 4) << first;
        }
    }
}

TEST(Sound, ALineFollowsTheChordsAndRepeatsToFillItsSection) {
    // The temporary SourceFile lives until the end of the full expression, so its file is still
    // there while readScore runs.
    const Score score = readScore(SourceFile(scoreWith("bass = '1! - 3 .'")).path);
    const auto note = [](double start, double length, int key, int velocity) {
        return testing::FieldsAre(start, length, key, velocity);
    };
    // Times are in bars, and four steps make a quarter each: 1 is held by - for 0.5, 3 lasts 0.25
    // and . is a rest. The one bar is repeated for the second. Over Am it gives A and C, 33 and
    // 36; then F gives its root 29, and G, from the middle of the bar, its third 35. The ! raises
    // the velocity from 96 to 116.
    EXPECT_THAT(score.voices.at(0).notes, testing::ElementsAre(note(0, 0.5, 33, 116), note(0.5, 0.25, 36, 96),
                                                               note(1, 0.5, 29, 116), note(1.5, 0.25, 35, 96)));
}

TEST(Sound, MistakesAreReportedWithTheirLine) {
    const auto failsWith = [](const std::string& message) {
        return testing::ThrowsMessage<ContentError>(testing::HasSubstr(".toml:" + message));
    };
    const std::pair<std::string, std::string> scores[] = {
        {"bass = 'C2 H2'", "8: bass cannot play 'H2'"},
        {"bass = '1 1 1 1 1'", "8: bar 1 has 5 steps"},
        {"bass = '1 | 1 | 1'", "8: 3 bars do not fill a section of 2"},
        {"base = '1'", "8: unknown voice 'base'"},
    };
    for (const auto& entry : scores)
        EXPECT_THAT([&] { readScore(SourceFile(scoreWith(entry.first)).path); }, failsWith(entry.second));

    const std::pair<std::string, std::string> layers[] = {
        {"wave = 'sine'", "4: 'pitch' is missing"},
        {"wave = 'noise', gian = 2", "4: unknown key 'gian'"},
        {"wave = 'noise', gain = [[1, 0], [0.5, 1]]", "4: expected a number from 1"},
    };
    for (const auto& entry : layers) {
        const SourceFile file("[se_x]\nseconds = 1\nloudness = -20\nlayers = [{ " + entry.first + " }]");
        EXPECT_THAT([&] { readRecipes(file.path); }, failsWith(entry.second));
    }
}

} // namespace
} // namespace bake::sound
