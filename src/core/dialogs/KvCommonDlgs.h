// The dialog box: alerts, questions, the loading box, custom dialogs, reward pop-ups, guide pictures and talks.
// Every screen that asks the player something adds one to itself and hears of its closing as its delegate.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

class KvCommonDlgsDelegate {
public:
    virtual ~KvCommonDlgsDelegate() = default;
    /// Called as the dialog starts to close. It may open the next one.
    virtual void commonDlgDismissed() {}
};

enum class DlgType { Alert = 0, Question = 1, Custom = 2, GuidePicture = 4, Talk = 5 };

/// Whether a message is a text or the name of a frame to show.
enum class DlgMode { Picture = 0, Text = 1 };

enum class DlgBackground { Plain = 0, Large = 1, Wide = 2, Event = 3 };

/// The owner's number for one of its questions: a plain number or an enumerator.
struct DlgTag {
    constexpr DlgTag(int tag = 0) : value(tag) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr DlgTag(Enum tag) : value(static_cast<int>(tag)) {}

    friend constexpr bool operator==(DlgTag, DlgTag) = default;
    /// For a switch.
    template <class Enum>
    constexpr Enum as() const {
        return static_cast<Enum>(value);
    }

    int value;
};

/// One button of a custom dialog.
struct KvCustomDlgCmd {
    std::string normalFrame;
    std::string selectedFrame;
    int tag = 0;   ///< The dialog's result when it is pressed.
    Vec2 position; ///< From the middle of the window.

    /// Of the frames "<name>.png" and "<name>_on.png", as they are or in the player's language.
    static KvCustomDlgCmd named(std::string_view name, int tag, Vec2 position);
    static KvCustomDlgCmd local(std::string_view name, int tag, Vec2 position);
};

class KvCommonDlgs : public Layer {
public:
    static constexpr int kNo = 0; ///< Also OK, close, and the end of a guide picture or a talk.
    static constexpr int kYes = 1;
    static constexpr int kLoading = 3;

    explicit KvCommonDlgs(KvCommonDlgsDelegate* delegate = nullptr);
    static Ref<KvCommonDlgs> create(KvCommonDlgsDelegate* delegate = nullptr) { return make<KvCommonDlgs>(delegate); }
    static Ref<Scene> createScene() { return sceneWith(create()); }

    KvCommonDlgsDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvCommonDlgsDelegate* delegate) { delegate_ = delegate; }
    bool getIsLoadingBoxShowing() const { return loadingBoxShowing_; }
    void setIsLoadingBoxShowing(bool showing) { loadingBoxShowing_ = showing; }

    // Each replaces what is showing, without telling the delegate.

    /// Appears in the next frame.
    void showAlertInfo(std::string_view text, DlgMode mode = DlgMode::Text);
    void showAskInfo(std::string_view text, DlgTag tag, DlgMode mode = DlgMode::Text);
    void showLoadingBox(std::string_view text, DlgMode mode = DlgMode::Text);
    /// Returns a node in the middle of the dialog, above its buttons, for the caller's own content.
    Node& showCustomDlg(DlgBackground background, const std::vector<KvCustomDlgCmd>& buttons, DlgTag tag);
    /// A custom dialog that asks `text`, to be answered yes or no, over a price in jewels.
    void showJewelOffer(std::string_view text, int price, DlgTag tag);
    /// Picture 1 explains the controls, any other the challenger stages.
    void showGuidePicInfo(int picture, int code);
    /// False when there is no talk to show, and so no closing to wait for.
    bool showNpcTakking(int mapId, int stageId, int eventType, int talkCode);

    /// Closes what is showing and tells the delegate.
    void hideDlg();
    void btnClosePress();
    /// Showing, or about to, and not closing.
    bool isOpen() const { return open_; }
    /// For the delegate: whether the dialog that closed was that question, answered with yes.
    bool saidYesTo(DlgTag tag) const { return curDlgTag == tag && curDlgResult == kYes; }

    // Pop-ups float over the dialog's parent, whatever the dialog is doing. Many are shown in rounds.

    void showPopupInfoStr(std::string_view text);
    void showPopupInfoStr(int itemCode, int count);
    void showPopUpInfoByCmd(std::string_view itemCommand);

    // What the delegate reads.
    DlgType curDlgType = DlgType::Alert;
    int curDlgResult = kNo;
    DlgTag curDlgTag;
    int curGuideCode = 0;
    int curTalkCode = 0;

private:
    enum class Buttons { None, Ok, YesNo };
    /// What a dialog does to the dim layer behind it.
    enum class Shade { Show, Hide, Keep };

    void buildBubble();
    void begin(DlgType type, int result, DlgTag tag);
    void reveal(Node* part, Shade shade, bool swallowing);
    void showMessage(std::string_view text, DlgMode mode, Buttons buttons);
    void answer(int result);
    Node* addPopup();

    KvCommonDlgsDelegate* delegate_;
    TouchListener* touches_;
    Node* shade_;
    Node* bubble_;
    Node* custom_;
    Node* overlay_; // The guide picture or the talk panel.
    MenuItem* ok_ = nullptr;
    MenuItem* yes_ = nullptr;
    MenuItem* no_ = nullptr;
    BitmapLabel* text_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* spinner_ = nullptr;
    int popupCount_ = 0; // Showing or waiting.
    bool open_ = false;
    bool loadingBoxShowing_ = false;
};

} // namespace cliffhop
