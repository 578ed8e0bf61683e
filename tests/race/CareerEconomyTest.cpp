// Nothing is sold for money, so the career has to pay its own way. A simulated player, day after day, earns and
// spends through the game's own rules and tables, and must be able to afford what each stage needs (the motorbike,
// its upgrade level and the rider of content/ghosts/runs.toml), reach the last stage in about two weeks, and in the
// end own every motorbike and rider.
//
// The player (the model is deliberately plain, and no better than a real one):
// - plays half an hour a day, at noon. A race takes its rank time and two seconds more, with a
//   minute of count-down, results, wheel and menus around it. He never beats a rank time, so a clean win has two
//   stars.
// - crashes on every fourth race. The crash costs half the race and a life; he replays at once (a replay with lives
//   left costs no gas), and that win has only one star. He stops for the day when his half hour or the gas runs out.
// - on opening the game signs in, takes the seven-day gift, lets finished upgrades in and collects what his
//   activeness and integral have earned.
// - takes the challenges that he can meet without a server or spending jewels on what he does not need: those of a
//   race on a stage he has won (the flips included, which the challenge rides show the stage allows), watching a
//   recorded run, starting an upgrade that he can pay for, and finishing a running upgrade at once. He refreshes the
//   challenges only while that is free.
// - spends coins first on what the next stage needs, buying items that the bag lacks for it with jewels; jewels
//   then go to side stages, and what is left over, once the career is won, to the rest of the garage. Without what
//   the next stage needs, he races again the won stage that pays most.
// - spins the lucky wheel once after each win and never pays for another spin.
#include "autopilot/CareerPlan.h"
#include "core/app/Config.h"
#include "core/base/DateTime.h"
#include "core/base/Format.h"
#include "core/base/MissionCodes.h"
#include "menus/daily/DailyRules.h"
#include "menus/garage/Purchase.h"
#include "menus/garage/Upgrades.h"
#include "menus/home/HomeRules.h"
#include "menus/widgets/GasRegeneration.h"
#include "race/results/StageRules.h"
#include "race/results/WheelRules.h"
#include "support/CoreTest.h"
#include "support/Seed.h"
#include "support/ShippedPlan.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace cliffhop::test {
namespace {

constexpr double kPlayPerDay = 30 * 60;
constexpr double kDay = 24 * 60 * 60;
constexpr float kAroundARace = 60;
constexpr float kSlowerThanRankTime = 2;
constexpr int kCrashEvery = 4;
constexpr int kDays = 120;
constexpr int kCareerDays = 14;
/// The draws of the wheel and of the challenges on offer are random; these seeds give the days of the figures below.
/// With them the career is won on day 9 or 10 and the last of the garage bought on days 50 to 58: the jewels of the
/// dearest motorbike come last, and coins are to spare long before.
constexpr int kGarageDays = 70;

class CareerEconomy : public support::CoreTest, public testing::WithParamInterface<int> {
protected:
    CareerEconomy() {
        srand48(support::testSeed(static_cast<unsigned>(GetParam())));
        app().setGameMode(GameMode::Career);
    }

    // The days of the simulation.

    void playDay() {
        ++day_;
        playLeft_ = kPlayPerDay;
        openTheGame();
        while (playLeft_ > 0) {
            shop();
            if (!takeChallenge() && !race())
                break;
            collectAwards();
        }
        shop();
        collectAwards();
        host_.skipSeconds(kDay - (kPlayPerDay - std::max(playLeft_, 0.0)));
    }

    void openTheGame() {
        if (app().getIsTimeChanged())
            app().initGameDatasByTime();
        app().resetSignInfo();
        for (KvDailySignInfo& day : tables().signInDays) {
            if (isDueToday(day))
                signIn(day);
        }
        if (app().check7DaysGift()) {
            const Gift gift = sevenDayGift(states().getCur7Days());
            if (gift.role) {
                if (unlockRole(*gift.role))
                    note(gift.role->kind == Unlocked::Rider ? "rider" : "motorbike", gift.role->id, "given");
            } else {
                states().addItemByCmd(gift.items);
            }
            states().setCur7Days(states().getCur7Days() + 1);
            states().setLast7DaysTime(DateTime().seconds());
        }
        for (KvMotorModel& motor : tables().motors)
            std::ignore = installDueUpgrades(motor);
        regenerateGas();
        collectAwards();
    }

    void spend(double seconds) {
        playLeft_ -= seconds;
        host_.skipSeconds(seconds);
        regenerateGas();
        for (KvMotorModel& motor : tables().motors)
            std::ignore = installDueUpgrades(motor);
    }

    /// As the gas counter does while a menu is shown.
    static void regenerateGas() {
        if (states().getCurGas() >= states().getMaxGas())
            return;
        const Timestamp now = DateTime().seconds();
        const GasGrant due = gasDue(now - states().getLastBonusTime(), config().getFuelBonusTime());
        if (due.units > 0) {
            states().setLastBonusTime(now);
            app().setGas(states().getCurGas() + due.units);
        }
    }

    static void collectAwards() {
        for (KvDailyMissionAward& award : tables().activenessAwards) {
            if (!isCollected(award) && states().getCurActived() >= award.threshold)
                collectAward(award);
        }
        for (KvMissionAward& award : tables().integralAwards) {
            if (!isCollected(award) && states().getCurIntegral() >= award.threshold)
                collectAward(award);
        }
    }

    // Racing.

    /// The stage that the career goes on with: the first open one that was never won.
    static KvStageDate* nextStage() {
        for (KvMapData& map : tables().maps) {
            if (map.getMapID() >= kFirstMultiplayerMap)
                continue;
            for (KvStageDate& stage : map.stages) {
                if (stage.getStageState() == 0)
                    return &stage;
            }
        }
        return nullptr;
    }

    static KvStageDate* bestPayingWonStage() {
        KvStageDate* best = nullptr;
        for (KvMapData& map : tables().maps) {
            for (KvStageDate& stage : map.stages) {
                if (stage.getStageState() >= 1 && (!best || stage.getMoney() > best->getMoney()))
                    best = &stage;
            }
        }
        return best;
    }

    const RaceSetup* needsOf(const KvStageDate& stage) const {
        const PlannedRun* run = plan_.find(stage.getMapInfo()->getMapID(), stage.getStageID());
        return run ? &run->setup : nullptr;
    }

    static bool owns(const RaceSetup& needs) {
        const KvMotorModel* motor = app().getTagMotorModelByID(needs.motorId);
        const KvRiderModel* rider = app().getTagRiderModelByID(needs.riderId);
        return motor && rider && !motor->isLocked() && !rider->isLocked() &&
               std::ranges::all_of(motor->upgradeTypes, [&](const KvMotorUpgradeType& part) {
                   return part.getCurLevel() >= needs.upgradeLevel;
               });
    }

    static float raceSeconds(const KvStageDate& stage) { return stage.getRankTime() + kSlowerThanRankTime; }

    /// One race to its win, crash or none included. False when there is no gas or time for one.
    bool race(KvStageDate* chosen = nullptr, FlipCount flips = {}) {
        KvStageDate* stage = chosen;
        if (!stage) {
            KvStageDate* next = nextStage();
            const RaceSetup* needs = next ? needsOf(*next) : nullptr;
            stage = needs && owns(*needs) ? next : bestPayingWonStage();
        }
        if (!stage || states().getCurGas() < config().getGasCost() || playLeft_ < raceSeconds(*stage) + kAroundARace)
            return false;
        if (const RaceSetup* needs = needsOf(*stage); needs && stage->getStageState() < 1) {
            EXPECT_TRUE(owns(*needs)) << stageName(*stage) << " is raced without what it needs";
        }
        const int mapId = stage->getMapInfo()->getMapID();
        app().setCurMapID(mapId);
        app().setCurStageID(stage->getStageID());
        payForRace();
        if (++races_ % kCrashEvery == 0) {
            spend(raceSeconds(*stage) / 2);
            app().lifeCount = app().lifeCount.value() - 1;
        }
        spend(raceSeconds(*stage) + kAroundARace);

        const bool allLives = app().lifeCount.value() >= config().getLifeMaxCount();
        if (allLives)
            states().updaDailyMissionState(DailyTask::WinWithAllLives);
        if (flips.front >= 3)
            states().updaDailyMissionState(DailyTask::FrontFlips);
        if (flips.back >= 3)
            states().updaDailyMissionState(DailyTask::BackFlips);
        states().updaDailyMissionState(DailyTask::WinRace);
        states().updateMissionState(RaceReport::Won, mapId, stage->getStageID(), flips.front, flips.back);

        const bool firstWin = stage->getStageState() < 1;
        const StageWin win = judgeWin(*stage, raceSeconds(*stage), allLives);
        recordWin(*stage, win);
        states().updateMissionState(RaceReport::Results, mapId, stage->getStageID(), win.stars(), 0);
        payStageCoins(win.coins);
        app().addExp(win.experience);
        spinTheWheel(*stage);
        if (firstWin) {
            ++stagesWon_;
            if (stage->getStageID() == 0)
                note("map", mapId, "reached");
            lastStageDay_ = day_;
        }
        return true;
    }

    static void spinTheWheel(const KvStageDate& stage) {
        const WheelSlots slots = parseWheelPrizes(stage.getLuckyWheelProps());
        if (const std::optional<std::size_t> slot = drawSlot(slots))
            states().addItemByCmd(formatText("%d,%d", slots[*slot].code, slots[*slot].count));
    }

    // Challenges.

    /// Takes one challenge on offer that he can meet, meets it and collects it. False when there is none.
    bool takeChallenge() {
        if (states().getCurChalegeCount() <= 0)
            return false;
        for (int tries = 0; tries < 2; ++tries) {
            for (KvCurMissionInfo& challenge : tables().currentChallenges) {
                const KvMissionInfoData* mission = app().getMissionInfoByCode(challenge.code);
                if (challenge.getCurState() != ChallengeState::Offered || !mission || !canMeet(*mission))
                    continue;
                acceptChallenge(challenge);
                meet(*mission);
                if (challenge.getCurState() != ChallengeState::Reached) {
                    giveUpChallenge();
                    return false;
                }
                std::ignore = collectChallenge(challenge);
                ++challenges_;
                return true;
            }
            if (!isRefreshFree() || !refreshChallenges())
                return false;
        }
        return false;
    }

    KvStageDate* stageOf(const KvMissionInfoData& mission) const {
        KvMapData* map = app().getTagMapByID(mission.mapId);
        if (!map || mission.stageId < 1 || mission.stageId > std::ssize(map->stages))
            return nullptr;
        return &map->stages[static_cast<std::size_t>(mission.stageId - 1)];
    }

    /// A part of an owned motorbike whose next level he can start now.
    static std::pair<KvMotorModel*, KvMotorUpgradeType*> partToUpgrade(int typeIndex) {
        for (KvMotorModel& motor : tables().motors) {
            for (KvMotorUpgradeType& part : motor.upgradeTypes) {
                const KvMotorUpgradeData* level = nextLevel(part);
                if (motor.isLocked() || part.typeIndex != typeIndex || !level || isUpgrading(part) ||
                    states().getMoney() < level->needCoins || states().getDiamond() < level->needJewels)
                    continue;
                const auto items = consumablesOf(*level);
                if (std::ranges::none_of(items, [](const Consumable& item) { return shortfallOf(item).has_value(); }))
                    return {&motor, &part};
            }
        }
        return {nullptr, nullptr};
    }

    static std::pair<KvMotorModel*, KvMotorUpgradeType*> runningUpgrade() {
        for (KvMotorModel& motor : tables().motors) {
            for (KvMotorUpgradeType& part : motor.upgradeTypes) {
                if (isUpgrading(part) && finishNowPrice(secondsLeft(part)) <= states().getDiamond())
                    return {&motor, &part};
            }
        }
        return {nullptr, nullptr};
    }

    bool canMeet(const KvMissionInfoData& mission) const {
        switch (static_cast<ChallengeType>(mission.type)) {
        case ChallengeType::Stars:
        case ChallengeType::Flips:
        case ChallengeType::AllLives: {
            const KvStageDate* stage = stageOf(mission);
            return stage && stage->getStageState() >= 1 && states().getCurGas() >= config().getGasCost() &&
                   playLeft_ >= 2 * (raceSeconds(*stage) + kAroundARace) * mission.target;
        }
        case ChallengeType::Activity: return mission.subType == challenge::kWatchRecordedRun;
        case ChallengeType::Upgrade: return partToUpgrade(mission.subType).first != nullptr;
        case ChallengeType::SpendJewels:
            return mission.subType == static_cast<int>(Spending::FinishUpgrade) && runningUpgrade().first != nullptr;
        }
        return false;
    }

    void meet(const KvMissionInfoData& mission) {
        switch (static_cast<ChallengeType>(mission.type)) {
        case ChallengeType::Stars:
        case ChallengeType::Flips:
        case ChallengeType::AllLives: {
            const FlipCount flips{mission.is(ChallengeType::Flips, challenge::kFrontFlips) ? mission.target : 0,
                                  mission.is(ChallengeType::Flips, challenge::kBackFlips) ? mission.target : 0};
            for (int race = 0; race <= mission.target && app().getCurMissionInfoByCode(mission.id) &&
                               app().getCurMissionInfoByCode(mission.id)->getCurState() == ChallengeState::Accepted;
                 ++race) {
                if (!this->race(stageOf(mission), flips))
                    break;
            }
            break;
        }
        case ChallengeType::Activity:
            spend(kAroundARace);
            states().updaDailyMissionState(DailyTask::WatchRecordedRun);
            states().updateMissionState(ChallengeType::Activity, challenge::kWatchRecordedRun);
            break;
        case ChallengeType::Upgrade: {
            auto [motor, part] = partToUpgrade(mission.subType);
            if (motor)
                std::ignore = startUpgrade(*motor, *part);
            break;
        }
        case ChallengeType::SpendJewels: {
            auto [motor, part] = runningUpgrade();
            if (motor)
                std::ignore = finishUpgradeNow(*motor, *part, finishNowPrice(secondsLeft(*part)));
            break;
        }
        }
    }

    // The garage.

    void shop() {
        KvStageDate* next = nextStage();
        const RaceSetup* needs = next ? needsOf(*next) : nullptr;
        if (needs && !owns(*needs)) {
            buyWhatIsNeeded(*needs);
            return;
        }
        for (KvMapData& map : tables().maps) {
            for (KvStageDate& stage : map.stages) {
                const bool reached = stage.getStageID() == 0 || map.stages[stage.getStageID() - 1].getStageState() >= 1;
                if (reached && isForSale(stage) && stage.getUnlockCost() <= states().getDiamond() && buyStage(stage))
                    note("map", stage.getMapInfo()->getMapID(),
                         fmt::format("side stage {} bought", stage.getStageID() + 1));
            }
        }
        if (!next)
            buyTheRest();
    }

    void buyWhatIsNeeded(const RaceSetup& needs) {
        KvMotorModel& motor = *app().getTagMotorModelByID(needs.motorId);
        KvRiderModel& rider = *app().getTagRiderModelByID(needs.riderId);
        if (rider.isLocked() && buy(rider) == Deal::Done)
            note("rider", rider.id, "bought");
        if (motor.isLocked()) {
            if (buy(motor) == Deal::Done)
                note("motorbike", motor.id, "bought");
            return;
        }
        for (KvMotorUpgradeType& part : motor.upgradeTypes) {
            if (part.getCurLevel() >= needs.upgradeLevel || isUpgrading(part))
                continue;
            if (const KvMotorUpgradeData* level = nextLevel(part)) {
                if (states().getMoney() < level->needCoins)
                    return;
                for (const Consumable& item : consumablesOf(*level)) {
                    if (const std::optional<KvTagInfo> shortfall = shortfallOf(item))
                        std::ignore = buyMissingItems(*shortfall);
                }
                std::ignore = startUpgrade(motor, part);
            }
        }
    }

    void buyTheRest() {
        for (KvRiderModel& rider : tables().riders) {
            if (rider.isLocked() && buy(rider) == Deal::Done)
                note("rider", rider.id, "bought");
        }
        for (KvMotorModel& motor : tables().motors) {
            if (motor.isLocked() && buy(motor) == Deal::Done)
                note("motorbike", motor.id, "bought");
        }
    }

    static bool ownsEverything() {
        return std::ranges::none_of(tables().motors, &KvMotorModel::isLocked) &&
               std::ranges::none_of(tables().riders, &KvRiderModel::isLocked);
    }

    // The log.

    static std::string stageName(const KvStageDate& stage) {
        return fmt::format("{}-{}", stage.getMapInfo()->getMapID(), stage.getStageID() + 1);
    }

    void note(std::string_view what, int id, std::string_view how) {
        fmt::print("day {:3}: {} {} {} (coins {}, jewels {}, level {})\n", day_, what, id, how, states().getMoney(),
                   states().getDiamond(), states().getCurLevel());
    }

    CareerPlan plan_ = support::shippedPlan();
    int day_ = 0;
    double playLeft_ = 0;
    int races_ = 0;
    int stagesWon_ = 0;
    int lastStageDay_ = 0;
    int challenges_ = 0;
};

TEST_P(CareerEconomy, WinningAndTheDailyRewardsPayForTheWholeGarage) {
    ASSERT_FALSE(plan_.runs.empty());
    int careerStages = 0;
    for (const KvMapData& map : tables().maps) {
        if (map.getMapID() < kFirstMultiplayerMap)
            careerStages += static_cast<int>(map.stages.size());
    }

    int careerDay = 0;
    int everythingDay = 0;
    while (day_ < kDays && !everythingDay) {
        const int wonBefore = stagesWon_;
        playDay();
        fmt::print(
            "day {:3}: {} races and {} challenges so far, {} new stages ({} of {}), coins {}, jewels {}, level {}\n",
            day_, races_, challenges_, stagesWon_ - wonBefore, stagesWon_, careerStages, states().getMoney(),
            states().getDiamond(), states().getCurLevel());
        if (!careerDay && !nextStage())
            careerDay = day_;
        if (ownsEverything())
            everythingDay = day_;
    }
    fmt::print("The career is won on day {}; the whole garage is owned on day {}.\n", careerDay, everythingDay);

    EXPECT_EQ(stagesWon_, careerStages);
    EXPECT_GT(careerDay, 0);
    EXPECT_LE(careerDay, kCareerDays) << "the last stage should be reached within about two weeks";
    EXPECT_GT(everythingDay, 0) << "not every motorbike and rider is owned after " << kDays << " days";
    EXPECT_LE(everythingDay, kGarageDays);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CareerEconomy, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& seed) { return fmt::format("Seed{}", seed.param); });

} // namespace
} // namespace cliffhop::test
