// The tournament lobby. Before a match it fills the starting grid with other players' recorded runs, fetches their
// ghosts and counts down to the race. After a defeat it sells the way back in, and it pays out the cups that were won.
// The schedule itself is advanced by the race scene.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "core/tables/OnlineRecords.h"
#include "network/ServiceRecords.h"

#include <span>
#include <vector>

namespace cliffhop {

class ScheduleBoard;
struct KvTournamentInfo;

class KvTournamentScene : public Layer, public KvCommonDlgsDelegate {
public:
    KvTournamentScene();
    static Ref<KvTournamentScene> create() { return make<KvTournamentScene>(); }
    /// A scene with the lobby in it, shown.
    static Ref<Scene> createScene();

    void showTournamentScene();

private:
    enum class Order { Background, Furniture, Grid, InfoBox, Dialog = 200 };
    enum class Tag { CloseLobby = 86, OpenStore = 101 };
    /// What the match is waiting for.
    enum class Phase { Opponents, Arrivals, Ghosts, Countdown };

    // KvTournamentScene.cpp: the screen, the schedule and the way out.
    void buildHeading();
    void buildStartPanel();
    void onExit() override;
    void updatePageInfo();

    void checkTournamentStat();
    void showInfoBox(bool wonAll);
    void hideInfoBox();
    void btnRejoinPress();
    void btnGetBtnPress(int tournamentType);
    void grantAward(KvTournamentInfo& tournament);
    void getAllRewards();

    void alertAndClose(std::string_view textKey);
    void commonDlgDismissed() override;
    void backKeyPressed();
    void btnClosePressed();
    void hideScene();
    void stopMatch();

    // KvTournamentSceneMatch.cpp: from an empty grid to the race.
    void startCreateGameRoom();
    void onCheckNetUserStateDone(bool registered);
    void createGameRoom();
    void onCreateGameRoomCallback(ServiceResult result, const std::vector<SampleGameList>& runs);
    void updateTournamentList(std::span<const SampleGameList> runs);

    void update(float seconds);
    void showArrivals(float seconds);
    void onInitPlayerInfo(KvPlayerInfo& entry);
    void btnReadyPress();
    bool isPlayerReady() const;
    std::span<const Ref<KvPlayerInfo>> opponents() const { return std::span(grid_).subspan(1); }

    void downloadTagGame();
    void onDownloadTagGameDone(KvPlayerInfo& opponent);
    void onDownloadTimeout();

    void startCountdown();
    void onCounterTick(int count);
    void gotoGameScene();

    KvCommonDlgs* dialog_ = nullptr;
    ScheduleBoard* board_ = nullptr;
    Sprite* title_ = nullptr;
    CharMapLabel* matchNumber_ = nullptr;
    MenuItem* readyButton_ = nullptr;
    Sprite* timer_ = nullptr;
    Sprite* countdown_ = nullptr;
    Node* infoBox_ = nullptr;

    std::vector<Ref<KvPlayerInfo>> grid_; // In slot order: the player comes first.
    Phase phase_ = Phase::Opponents;
    float arrivalSeconds_ = 0;
    bool leaving_ = false;
};

} // namespace cliffhop
