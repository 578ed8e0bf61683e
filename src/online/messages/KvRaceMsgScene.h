// The race messages: the player's multiplayer games, those that are settled on one page and those that still wait
// for a challenger on the other. A settled game can be watched again, both riders as ghosts, or deleted. A run
// that never reached the record storage (a forfeit, or an upload that failed) is left out, and the other plays alone.
#pragma once

#include "online/lobby/OnlineScreen.h"

#include <string>

namespace cliffhop {

class GameRow;
class GameTable;
struct KvMultiGameRecord;

class KvRaceMsgScene : public OnlineScreen {
public:
    KvRaceMsgScene();
    static Ref<KvRaceMsgScene> create() { return make<KvRaceMsgScene>(); }
    static Ref<Scene> createScene() { return sceneWith(create()); }

private:
    enum class Page { Settled = 0, Pending = 1 };

    MenuItem* addPageButton(const std::string& name, float x, std::function<void()> pressed);
    void onEnter() override;
    void onExit() override;
    void update();

    void btnHistoryPageCallback();
    void btnFuturePageCallback();
    void setCurPage(Page page);
    void updateMsgListItems();
    void addOutcome(GameRow& row, const KvMultiGameRecord& game);

    void onClickReplayRace(int gameId);
    void requestDownloadCreaterGame(const std::string& ownFileId);
    void fetchRun(const std::string& fileId, std::string_view fileName, std::function<void(bool loaded)> done);
    void onDownloadCreaterGameDone(bool loaded);
    void onDownloadJoinGameDone(bool loaded);

    void onClickRemoveMsg(int gameId);
    void commonDlgDismissed() override;

    MenuItem* settledButton_;
    MenuItem* pendingButton_;
    GameTable* table_;
    Page page_;
    int gameToRemove_ = 0;
    std::string opponentFileId_;
};

} // namespace cliffhop
