// Small tracks written in the test, and real races on them.
#pragma once

#include "autopilot/BareRace.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/track/KvGameMap.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

namespace cliffhop::test {

/// A track object from "name=value name=value".
std::string object(moTypes type, std::string_view fields);
/// A track of 30000 by 6000 that starts at (500, 380), with these objects and nothing else.
std::string trackOf(std::string_view objects, float finishX = 25000);
/// Level ground at y 300 for the whole of such a track.
std::string level(std::string_view moreFields = "");

Controls throttle(const KvPlayLayer& layer);

/// Notes what the layer reports, in lines such as "flip over front 1".
class NotedRace : public BareRace {
public:
    using BareRace::BareRace;

    std::vector<std::string> heard;

private:
    void onGameWin(float) override { heard.emplace_back("win"); }
    void onGameLose() override { heard.emplace_back("lose"); }
    void onMultiGameOver(float own, float opponent) override;
    void onTmtGameOver(int result, float) override;
    void onPlayGameRecOver() override { heard.emplace_back("ghosts over"); }
    void gamePauseBegin() override { heard.emplace_back("paused"); }
    void onPlayerStartNOBoost(NitroSource source) override;
    void onPlayerStopNOBoost() override { heard.emplace_back("nitro over"); }
    void onPlayerFlipping(bool front, int count) override;
    void onFlipOver(FlipType type, int count) override;
};

class RaceFixture : public support::CoreTest {
protected:
    /// Ends any race before it, and runs a new one up to the start of its clock.
    void startRace(const std::string& track, RaceSetup setup = {});

    KvPlayLayer& layer() const { return race_->layer(); }
    KvMotorCarObj& bike() const { return *layer().bike(); }
    KvGameMap& track() const { return layer().track(); }
    const std::vector<std::string>& heard() const { return race_->heard; }
    void ride(BareRace::Rider rider) { race_->rider = std::move(rider); }

    float x() const { return bike().position(BikePart::Chassis).x; }
    /// Pixels a second.
    float speed() const { return toPixels(bike().body(BikePart::Chassis).GetLinearVelocity()).x; }
    /// Moves and turns the bike with its rider, and throws them; pixels and degrees.
    void toss(Vec2 shift, float degrees, Vec2 velocity = {});
    int timesPlayed(std::string_view sound) const;

    std::optional<NotedRace> race_;
};

} // namespace cliffhop::test
