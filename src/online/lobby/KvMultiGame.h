// The multiplayer lobby. On one page the player stakes a bet on a challenge and races it first; on the other, picks
// another player's challenge and races its ghost. No coin is taken until the service has agreed.
#pragma once

#include "core/base/MyInt.h"
#include "core/dialogs/KvTextInputDlg.h"
#include "menus/garage/KvSimpleSelector.h"
#include "menus/widgets/KvCtlComboBox.h"
#include "network/ServiceRecords.h"
#include "online/lobby/LobbyRules.h"
#include "online/lobby/OnlineScreen.h"

#include <array>
#include <optional>
#include <vector>

namespace cliffhop {

class GameTable;
class KvCtlMoneyBox;
class MapCarousel;
class PlayerInfoBox;

class KvMultiGame : public OnlineScreen,
                    public KvTextInputDlgDelegate,
                    public KvCtlComboBoxDelegate,
                    public KvSimpleSelectorDelegate {
public:
    KvMultiGame();
    static Ref<KvMultiGame> create() { return make<KvMultiGame>(); }
    static Ref<Scene> createScene() { return sceneWith(create()); }

private:
    enum class Page { Create = 0, Join = 1 };

    struct PageParts {
        Node* layer = nullptr;
        MenuItem* tab = nullptr;
        Node* litTab = nullptr; ///< Stands in for the tab while its page is open.
        Vec2 parked;
    };

    // The scene. (KvMultiGame.cpp)

    void buildTopBar();
    PageParts addPage(std::string_view tab, float side, std::function<void()> tabPressed);
    void onExit() override;
    void update();
    bool closeOverlay() override;
    void commonDlgDismissed() override;

    void setCurPage(Page page, float seconds);
    void btnCreatePageCallback();
    void btnJoinPageCallback();

    void updateCurPlayerInfo();
    void btnChangeNameCallback();
    void txtInputDlgDismissed() override;
    void btnSelectedRolePress();
    void simpleSelectorDismissed() override;

    /// Under the loading box of that key, makes sure that the player is registered, and then goes on.
    void requestCheckNetUserState(std::string_view loadingKey, void (KvMultiGame::*continueWith)());
    void payBetAndStart();
    void gotoGameScene();

    // Creating a challenge. (KvMultiGameCreate.cpp)

    void initCreateGameLayer(Node& page);
    void buildTierRow(Node& page, float y);
    void buildBetRow(Node& page, float y);
    void btnSelDiffCallback(int tier);
    void updateGameDiffs();
    void updateBetNums();
    void sliderEvent(int percent);
    void setBetNumPercentVal(int percent);
    void setBetNumVal(int bet);

    void btnCreateGameCallback();
    void requestCreateMultiGame();
    void onPrepareGameDone(ServiceResult code);
    void createMultiGameDidFinished(ServiceResult code, int gameId, const std::string& fileId);

    // Listing and joining. (KvMultiGameJoin.cpp)

    void initjointGameLayer(Node& page);
    KvCtlComboBox* addFilter(Node& page, std::string_view title, std::string_view keyFormat, Vec2 place);
    void btnRefreshListCallback();
    void comboBoxSeledValChanged(KvCtlComboBox& sender) override;
    void requestRefreshGameList();
    void onRefreshGameList();
    void onRecievedGameDatas(ServiceResult code, const std::vector<GameList>& games);
    void updateGameListItems(const std::vector<GameList>& games);
    void addRoomRow(const KvMultiGameRoomInfo& room, int index);

    void onClickJoinGameRoom(int index);
    void joinGameRoom(int index);
    void onGasQuestionAnswered(bool refill);
    void requestJoinGame(int gameId);
    void onJoinGameReturned(ServiceResult code, const std::string& creatorFileId, const std::string& joinerFileId);
    void requestDownloadTagGame();
    void onDownloadTagGameDone(bool loaded);
    void onConfirmJoinGameOver(ServiceResult code);

    PlayerInfoBox* player_ = nullptr;
    KvCtlMoneyBox* coins_ = nullptr;
    KvTextInputDlg* nameInput_ = nullptr;
    Weak<KvSimpleSelector> selector_;
    PageParts createPage_;
    PageParts joinPage_;
    std::optional<Page> page_;

    MapCarousel* carousel_ = nullptr;
    std::array<MenuItem*, kBetTiers> tierTabs_{};
    Slider* slider_ = nullptr;
    BitmapLabel* minimumLabel_ = nullptr;
    BitmapLabel* maximumLabel_ = nullptr;
    BitmapLabel* betLabel_ = nullptr;
    int tier_ = 0;
    MyInt bet_;

    KvCtlComboBox* mapFilter_ = nullptr;
    KvCtlComboBox* tierFilter_ = nullptr;
    GameTable* table_ = nullptr;
    std::vector<KvMultiGameRoomInfo> rooms_;
    int chosenRoom_ = 0;
    int joinedGameId_ = 0;
    bool refreshPending_ = false;
};

} // namespace cliffhop
