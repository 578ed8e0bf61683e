/*
 * Sends touches, keys and tilt through the engine's input and checks who hears of them, in which
 * order. Events are posted and then handled in a frame, so the helpers run one after each post.
 * Listeners and widgets append to heard_, and heard() hands the record over and empties it, which
 * limits each expectation to what happened since the one before.
 */
#include "engine/input/Input.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Shape.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Menu.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Ref<Node> box(Size size = {100, 100}) {
    auto node = make<Node>();
    node->setSize(size);
    return node;
}

class InputTest : public support::EngineTest {
protected:
    TouchListener* listenOn(Node& node, const std::string& name) {
        // Returning true claims the finger, but others below still hear of it unless the listener
        // also swallows. The returned pointer lets a test switch that on later.
        return node.listen(TouchListener{.began = [this, name](const Touch&) {
            heard_.push_back(name);
            return true;
        }});
    }

    /// Like a pad of buttons: hears of every finger that gets through, and where.
    void addPad() {
        const auto hear = [this](std::string phase) {
            return [this, phase](std::span<const Touch> touches) {
                // Notes only the first finger, with its x cut to a whole number: "down 50".
                heard_.push_back(phase + " " + std::to_string(static_cast<int>(touches[0].position.x)));
            };
        };
        scene_.add(make<Node>(), 99)->listen(MultiTouchListener{hear("down"), hear("move"), hear("up")});
    }

    Ref<MenuItem> item(const std::string& name) {
        return make<MenuItem>(box(), box(), nullptr, [this, name](MenuItem&) { heard_.push_back(name); });
    }

    void touch(TouchPhase phase, Vec2 position) {
        input().postTouch(phase, 0, position);
        runFrames(1);
    }
    void drag(Vec2 from, Vec2 to) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
    }
    void key(Key key, bool down) {
        input().postKey(key, down);
        runFrames(1);
    }
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    Scene& scene_ = showScene();
    std::vector<std::string> heard_;
};

TEST_F(InputTest, TouchesGoInReverseDrawingOrderUntilSwallowed) {
    addPad();
    // The parent has z 1 and so beats "low" at 0. Its child at z -1 is drawn before it and is
    // asked after it; its other children are drawn over it and are asked first, the latest
    // foremost.
    Node& parent = *scene_.add(make<Node>(), 1);
    TouchListener* parents = listenOn(parent, "parent");
    listenOn(*parent.add(make<Node>(), -1), "behind");
    listenOn(*parent.add(make<Node>()), "first");
    listenOn(*parent.add(make<Node>()), "second");
    listenOn(*scene_.add(make<Node>(), 0), "low");
    Node& hidden = *scene_.add(make<Node>(), 5);
    hidden.setVisible(false);
    listenOn(*hidden.add(make<Node>()), "hidden");

    // Touches are delivered while the director is paused, too.
    director().pause();
    tap({7, 7});
    EXPECT_THAT(heard(), ElementsAre("second", "first", "parent", "behind", "low", "down 7", "up 7"));

    // The pad's node is drawn above all the others at z 99, yet its multi-touch listener comes
    // after the single-touch ones. A touch swallowed by the parent therefore never gets to it.
    parents->swallows = true;
    tap({7, 7});
    EXPECT_THAT(heard(), ElementsAre("second", "first", "parent"));
}

TEST_F(InputTest, AListenerMayRemoveItselfAndThoseStillToBeAsked) {
    listenOn(*scene_.add(make<Node>()), "removed");
    scene_.add(make<Node>())
        ->listen(TouchListener{
            .began =
                [this](const Touch&) {
                    // Removes this listener's own node and the one below it in the middle of the
                    // delivery. Neither the other's "removed" nor its own "ended" may follow.
                    scene_.removeAllChildren();
                    return true;
                },
            .ended = [this](const Touch&) { heard_.push_back("ended"); },
        });
    tap({1, 1});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(InputTest, AMenuActivatesTheItemOnWhichTheFingerLifts) {
    // The clip ends at x 400, through the middle of item b. A finger at 380 is on the visible
    // half, one at 420 on the hidden half.
    Node& clip = *scene_.add(ClipNode::toRect({0, 0, 400, 400}));
    Menu& menu = *clip.add(make<Menu>());
    MenuItem& a = *menu.add(item("a"), {100, 100});
    menu.add(item("b"), {400, 100});

    drag({100, 100}, {380, 100});
    EXPECT_THAT(heard(), ElementsAre("b"));
    drag({100, 100}, {100, 300});
    tap({420, 100});
    EXPECT_THAT(heard(), IsEmpty()) << "lifted beside it; clipped away";

    touch(TouchPhase::Began, {100, 100});
    // The cover appears between press and lift. The item was pressed fairly, but the lift no
    // longer reaches it.
    Node* modal = scene_.add(make<Node>());
    modal->listen(TouchListener{.swallows = true});
    touch(TouchPhase::Ended, {100, 100});
    modal->removeFromParent();
    EXPECT_THAT(heard(), IsEmpty()) << "covered meanwhile";

    a.setEnabled(false);
    tap({100, 100});
    clip.setVisible(false);
    tap({380, 100});
    EXPECT_THAT(heard(), IsEmpty()) << "disabled; under a hidden ancestor";
}

TEST_F(InputTest, AListScrollsWithinItsRowsAndADragIsNoPress) {
    ListView& list = *scene_.add(make<ListView>(Size{200, 250}, 4));
    for (int i = 0; i < 4; ++i)
        list.addRow(make<Button>(box(), box(), [this, i](Button&) { heard_.push_back(std::to_string(i)); }));

    // With its top at 250, the list has row 0 at 150 to 250 and row 1 at 46 to 146, so this
    // presses row 1.
    tap({100, 100});
    drag({100, 20}, {100, 600});
    // Gives the list time to come to rest after being pulled far beyond its end.
    runSeconds(1);
    // The rows and gaps are 412 high and the view shows 250, so scrolling ends at 162.
    EXPECT_EQ(list.scrollOffset(), 4 * 100 + 3 * 4 - 250);
    tap({100, 20});
    // Row 1 now lies at 208 to 308, but the view ends at 250. The tap hits the part of the row
    // that is out of view.
    tap({100, 300});
    EXPECT_THAT(heard(), ElementsAre("1", "3"));
}

TEST_F(InputTest, ATiedKeyIsAFingerWhileItsButtonIsShownAndUncovered) {
    addPad();
    // Boxes sit with their corner at the given position, so the key's finger lands in the middle,
    // at 50 here and at 250 for the other.
    Node& brake = *scene_.add(box(), {0, 0});
    brake.tieToKey(Key::A);
    scene_.add(box(), {200, 0})->tieToKey(Key::D);

    key(Key::A, true);
    key(Key::D, true);
    key(Key::D, false);
    EXPECT_THAT(heard(), ElementsAre("down 50", "down 250", "up 250", "move 50")) << "the held key presses again";

    Node* modal = scene_.add(make<Node>(), 1);
    listenOn(*modal, "modal")->swallows = true;
    runFrames(2);
    // Being covered lifts the finger of the held key. The cover itself hears nothing, for the
    // press is not passed on to it.
    EXPECT_THAT(heard(), ElementsAre("up 50"));

    modal->removeFromParent();
    // Hidden before the next frame runs; otherwise the uncovered button would be pressed again, as
    // the key is still held.
    brake.setVisible(false);
    runFrames(2);
    EXPECT_THAT(heard(), IsEmpty());
    // The key was never let go, so showing the button is enough to press it.
    brake.setVisible(true);
    runFrames(1);
    input().releaseEverything();
    runFrames(1);
    EXPECT_THAT(heard(), ElementsAre("down 50", "up 50"));
}

TEST_F(InputTest, AKeyIsNotHeardByAListenerThatItSwitchedOn) {
    // Starts switched off. The listener above it switches it on during the first key press, which
    // must not run on into it; the second press does reach it.
    KeyListener* below =
        scene_.add(make<Node>())->listen(KeyListener{[this](Key) { heard_.push_back("below"); }, false});
    scene_.add(make<Node>())->listen(KeyListener{[below](Key) { below->enabled = true; }});
    pressKey(Key::Back);
    EXPECT_THAT(heard(), IsEmpty());
    pressKey(Key::Back);
    EXPECT_THAT(heard(), ElementsAre("below"));
}

TEST_F(InputTest, TheArrowsTiltTheDevice) {
    float tilt = 0;
    scene_.listen(TiltListener{[&](float x) { tilt = x; }});
    key(Key::Left, true);
    runSeconds(0.5);
    EXPECT_LT(tilt, -0.53f) << "30 degrees, which is full lean";
    key(Key::Left, false);
    runSeconds(0.5);
    // Exact equality: after the key is let go, the tilt returns all the way to rest.
    EXPECT_EQ(tilt, 0);
}

} // namespace
