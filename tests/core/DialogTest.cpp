/*
 * Drives the dialogs, pop-ups, text input, toast and loading screen by posted touches, typed text
 * and simulated time, then reads back what the owner heard and what the scene shows. The fixture
 * is itself the owner of both dialogs: each dismissal becomes one line in a shared list, so one
 * comparison checks the content, order and number of answers. Pictures and labels are found by
 * their caption in the scene tree. A usual step shows a dialog, lets it come to rest and taps the
 * place found.
 */
#include "core/app/GameApp.h"
#include "core/dialogs/KvCommonDlgs.h"
#include "core/dialogs/KvTextInputDlg.h"
#include "core/dialogs/KvToastView.h"
#include "core/dialogs/Widgets.h"
#include "core/scenes/KvLoadingScene.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ColorLayer.h"
#include "network/NamesAndCodes.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace cliffhop;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Walks the tree parent first, so matches come in tree order. A hidden node ends the walk there:
// its children count as not shown even if their own flag says visible.
void collectShown(const Node& node, std::string_view caption, std::vector<const Node*>& found) {
    if (!node.isVisible())
        return;
    if (node.caption() == caption)
        found.push_back(&node);
    for (const auto& child : node.children())
        collectShown(*child, caption, found);
}

class DialogTest : public support::CoreTest, public KvCommonDlgsDelegate, public KvTextInputDlgDelegate {
protected:
    DialogTest() {
        frames().addSheet("UICommon.plist");
        // Added before the dialogs, this bare listener counts the touches that get past them; 0
        // after a tap means that the open dialog kept the touch.
        scene().add(make<Node>())->listen(TouchListener{.ended = [this](const Touch&) { ++touchesBelow_; }});
        dialog_ = scene().add(KvCommonDlgs::create(this));
        input_ = scene().add(KvTextInputDlg::create(this));
    }
    void TearDown() override { EXPECT_THAT(missingAssets(), IsEmpty()); }

    void commonDlgDismissed() override {
        answers_.push_back(formatText("type %d result %d tag %d", static_cast<int>(dialog_->curDlgType),
                                      dialog_->curDlgResult, dialog_->curDlgTag.value));
        // The follow-up is emptied before it runs, so it runs once. Otherwise closing the dialog
        // that it opened would open yet another.
        if (const auto next = std::exchange(afterwards_, nullptr))
            next();
    }
    void txtInputDlgDismissed() override {
        answers_.push_back(formatText("%d %s", input_->curDlgResult, input_->getInputedText()));
    }

    std::vector<const Node*> shown(std::string_view caption) {
        std::vector<const Node*> found;
        collectShown(scene(), caption, found);
        return found;
    }
    /// Waits for things to come to rest, and says where the picture is.
    Vec2 placeOf(std::string_view caption) {
        runSeconds(0.3);
        return shown(caption).at(0)->worldBox().center();
    }

    KvCommonDlgs* dialog_;
    KvTextInputDlg* input_;
    std::vector<std::string> answers_;
    std::function<void()> afterwards_;
    int touchesBelow_ = 0;
};

TEST_F(DialogTest, EachKindReportsItsResultOnce) {
    dialog_->showAskInfo("Sure?", 120);
    tap({5, 5});
    EXPECT_EQ(touchesBelow_, 0);
    const Vec2 yes = placeOf("dialog_btn_yes.png");
    tap(yes);
    // This second tap and the hideDlg() after it meet a dialog that is already closing; neither
    // may add an answer.
    tap(yes);
    dialog_->hideDlg();

    dialog_->showLoadingBox("Wait");
    EXPECT_TRUE(dialog_->getIsLoadingBoxShowing());
    dialog_->hideDlg();
    EXPECT_FALSE(dialog_->getIsLoadingBoxShowing());

    dialog_->showCustomDlg(DlgBackground::Plain,
                           {KvCustomDlgCmd::named("dialog_btn_blank", 7, {-100, 0}),
                            KvCustomDlgCmd::named("dialog_btn_close", 8, {100, 0})},
                           5);
    tap(placeOf("dialog_btn_close.png"));

    // The custom dialog's result is the number given to the pressed button, 8, and its tag is the
    // last argument, 5.
    EXPECT_THAT(answers_, ElementsAre("type 1 result 1 tag 120", "type 0 result 3 tag 0", "type 2 result 8 tag 5"));
    runSeconds(0.2);
    EXPECT_FALSE(dialog_->isVisible());

    // An alert waits a frame before it appears; closed before that, it never does.
    dialog_->showAlertInfo("Too late");
    dialog_->hideDlg();
    runSeconds(0.5);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_THAT(shown("Too late"), IsEmpty());
    // Even the alert that never appeared reports its dismissal, as the fourth answer.
    EXPECT_EQ(answers_.size(), 4u);
}

TEST_F(DialogTest, TheOwnerMayOpenTheNextDialogWhileOneCloses) {
    dialog_->showAskInfo("First?", 1);
    afterwards_ = [this] { dialog_->showAlertInfo("Second"); };
    tap(placeOf("dialog_btn_no.png"));
    runSeconds(1);
    ASSERT_EQ(shown("Second").size(), 1u);
    tap(placeOf("dialog_btn_ok.png"));
    EXPECT_THAT(answers_, ElementsAre("type 1 result 0 tag 1", "type 0 result 0 tag 0"));
}

TEST_F(DialogTest, PopUpsStackAndSkipUnknownItems) {
    const auto heights = [this] {
        std::vector<float> found;
        // 320 is half the window's height of 640, so 0 stands for a bubble at mid-height.
        for (const Node* bubble : shown("common_popbg.png"))
            found.push_back(bubble->y() - 320);
        return found;
    };
    // Five entries give three bubbles: 999 and x are passed over and leave no gap in the steps of
    // 70.
    dialog_->showPopUpInfoByCmd("0,100|999,1|x|1,5|12,2");
    EXPECT_THAT(heights(), ElementsAre(0, 70, 140));
    runSeconds(2.8);
    dialog_->showPopupInfoStr("Again");
    EXPECT_THAT(heights(), ElementsAre(0));

    dialog_->removeFromParent();
    runSeconds(3);
    EXPECT_THAT(heights(), IsEmpty()) << "a pop-up outlives its dialog";
}

TEST_F(DialogTest, ManyPopUpsTakeTurnsInsideTheWindow) {
    constexpr int kRewards = 10;
    for (int count = 1; count <= kRewards; ++count)
        dialog_->showPopupInfoStr(0, count);

    std::set<const Node*> seen;
    constexpr double kDeadline = 60;
    for (double waited = 0; !shown("common_popbg.png").empty(); waited += 0.5) {
        ASSERT_LT(waited, kDeadline) << "pop-ups are still shown";
        std::set<float> heights;
        for (const Node* bubble : shown("common_popbg.png")) {
            // A bubble that is fading may overlap another, so only fully opaque ones are compared,
            // and only these count as seen.
            if (bubble->opacity() < 255)
                continue;
            seen.insert(bubble);
            ASSERT_LE(bubble->worldBox().top(), 640);
            ASSERT_TRUE(heights.insert(bubble->y()).second) << "one hides another";
        }
        runSeconds(0.5);
    }
    EXPECT_EQ(std::ssize(seen), kRewards);
}

TEST_F(DialogTest, OnlyAChallengersStageHasATalkAndItNeedsNoLine) {
    app().setCurMapID(99);
    EXPECT_FALSE(dialog_->showNpcTakking(99, 0, 0, 1));
    app().setCurMapID(1);
    app().setCurStageID(0);
    EXPECT_FALSE(dialog_->showNpcTakking(1, 0, 0, 1));
    app().setCurStageID(9);
    EXPECT_FALSE(dialog_->showNpcTakking(1, 9, 1, 2)) << "the guide speaks there";

    EXPECT_TRUE(dialog_->showNpcTakking(1, 9, 77, 1));
    tap({5, 5});
    EXPECT_THAT(answers_, ElementsAre("type 5 result 0 tag 0"));
    EXPECT_EQ(touchesBelow_, 0);
}

TEST_F(DialogTest, TheGuidePictureLeavesTheDimLayerAsTheDialogBeforeLeftIt) {
    app().setCurMapID(1);
    app().setCurStageID(9);
    const auto dimmed = [this] {
        for (const auto& child : dialog_->children()) {
            if (dynamic_cast<const ColorLayer*>(child.get()))
                return child->isVisible();
        }
        // FAIL() returns without a value, which a lambda returning bool can't do, so the failure
        // is added and a value returned.
        ADD_FAILURE() << "no dim layer";
        return false;
    };
    for (const bool afterTalk : {false, true}) {
        if (afterTalk)
            ASSERT_TRUE(dialog_->showNpcTakking(1, 9, 77, 1));
        else
            dialog_->showAskInfo("Sure?", 120);
        dialog_->hideDlg();
        // No frame runs after hideDlg(), so the guide picture opens on the dim state that the
        // earlier dialog left: visible after a question, hidden after a talk.
        dialog_->showGuidePicInfo(1, 1);
        EXPECT_EQ(dimmed(), !afterTalk) << (afterTalk ? "after a talk" : "after a question");
        dialog_->hideDlg();
    }
}

TEST_F(DialogTest, TheTextInputKeepsToItsLengthAndAnswersAfterClosing) {
    // Ten letters of two bytes each are cut to eight letters, 16 bytes: the limit counts
    // characters, not bytes.
    input_->setDefaultText("àéîõüàéîõü");
    EXPECT_EQ(input_->getInputedText(), "àéîõüàéî");

    input_->showInputDlg("Name");
    const Vec2 field = placeOf("dialog_input_blank_bg.png");
    const auto slide = [this](Vec2 from, Vec2 to) {
        input().postTouch(TouchPhase::Began, 0, from);
        runFrames(1);
        input().postTouch(TouchPhase::Ended, 0, to);
        runFrames(1);
    };
    // 11 units of movement make a drag, while the 10 units of the next slide still count as a tap.
    slide(field + Vec2{11, 0}, field);
    EXPECT_EQ(input().textSink(), nullptr) << "a drag is no tap";
    slide(field + Vec2{0, 10}, field);
    // The ninth letter is refused, leaving Abcdefgh, and Backspace then takes the h. Had the i
    // been kept, the answer would be Abcdefgh.
    input().postText("Abcdefghi");
    pressKey(Key::Backspace);
    tap(placeOf("dialog_btn_ok.png"));
    // Pressing close after OK must not change the answer: result 1 stands, and it is reported only
    // once the dialog has finished closing.
    input_->btnClosePress();
    EXPECT_THAT(answers_, IsEmpty());
    runSeconds(1);
    EXPECT_THAT(answers_, ElementsAre("1 Abcdefg"));
    EXPECT_EQ(input().textSink(), nullptr);
}

TEST_F(DialogTest, TheTextInputTakesOnlyTheCharactersThatItsOwnerKeeps) {
    input_->acceptsCharacter = isNameCharacter;
    input_->showInputDlg("Name");
    tap(placeOf("dialog_input_blank_bg.png"));
    // The filter drops ë, the spaces, the comma and 李. Z, o, L, i, 7, a, b and 9 fill the eight
    // places, so x, y and z find no room.
    input().postText("Zoë Li, 李7 ab9xyz");
    runFrames(1);
    EXPECT_EQ(shown("ZoLi7ab9").size(), 1u) << "the ninth letter is refused too";
    EXPECT_EQ(input_->getInputedText(), "ZoLi7ab9");
    EXPECT_EQ(GameApp::checkPlayerName(input_->getInputedText()), "ZoLi7ab9");
}

TEST_F(DialogTest, AToastGoesByItself) {
    KvToastView::showToastView("Hello", 2.5f);
    runFrames(197);
    EXPECT_EQ(shown("Hello").size(), 1u);
    runFrames(1);
    EXPECT_THAT(shown("Hello"), IsEmpty());
}

TEST_F(DialogTest, TheLoadingScreenWaitsForItsSceneAndItsRider) {
    Weak<Scene> made;
    const ScreenFactory factory = [&made] {
        auto next = make<Scene>();
        made = next;
        return next;
    };
    restartEngine();
    startGame({.race = factory, .mainMenu = factory, .garage = factory});

    // The window is 1136 wide: three loading steps; 76 moves of 15 pixels; 57 moves of 20.
    for (const auto& [destination, frames] :
         {std::pair{Destination::Race, 181}, {Destination::MainMenu, 77}, {Destination::Garage, 58}}) {
        made = nullptr;
        KvLoadingScene::switchScene(destination);
        // 1136 / 15 is 75.7 and 1136 / 20 is 56.8, both rounded up to whole moves. The new scene
        // must not run during these frames, and must run after exactly one more.
        runFrames(frames);
        EXPECT_NE(&scene(), made.get());
        runFrames(1);
        EXPECT_EQ(&scene(), made.get()) << static_cast<int>(destination);
    }
}

} // namespace
