/*
 * Checks the timing of actions and timers at 60 frames a second and what happens when callbacks
 * change the nodes they run on. Each test starts actions on a node in a shown scene, advances a
 * number of frames with runFrames and compares values or the shared counter. Exact frames matter
 * here, since an action one frame early or late fails a test.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ActionTest : public support::EngineTest {
protected:
    ActionPtr count() {
        return call([this] { ++calls_; });
    }

    // Members are initialised in this order: the scene has to be shown before the node is added to
    // it.
    Scene& scene_ = showScene();
    Ref<Node> node_ = scene_.add(make<Node>());
    int calls_ = 0;
};

TEST_F(ActionTest, CompositesEndOnTheExactFrame) {
    struct Case {
        const char* name;
        ActionPtr action;
        int frames;
    };
    // Lengths add up before they are rounded to frames. An eighth of a second is 7.5 frames, so
    // four rounds take 30, not 4 * 8 = 32. The float 0.2f lies slightly above 0.2 and must still
    // take 12 frames, not 13.
    Case cases[] = {
        {"a delay of nothing", delay(0), 1},
        {"a float's rounding", delay(0.2f), 12},
        {"parts of frames add up", sequence(delay(0.125f), delay(0.125f), delay(0.05f)), 18},
        {"the longest of a spawn", spawn(delay(0.1f), sequence(delay(0.2f), delay(0.3f))), 30},
        {"a repeat", repeat(sequence(delay(0.125f), show()), 4), 30},
        {"nested repeats", repeat(repeat(delay(0.1f), 2), 3), 36},
    };
    for (Case& c : cases) {
        calls_ = 0;
        node_->run(sequence(std::move(c.action), count()));
        runFrames(c.frames - 1);
        EXPECT_EQ(calls_, 0) << c.name;
        runFrames(1);
        EXPECT_EQ(calls_, 1) << c.name;
        EXPECT_FALSE(node_->hasActions()) << c.name;
    }
}

TEST_F(ActionTest, TweensStartFromWhatTheNodeHasWhenTheirTurnComes) {
    node_->setRotation(350);
    node_->run(spawn(sequence(moveTo(0.5f, {100, 0}), moveBy(0.5f, {0, 60})),
                     sequence(scaleTo(0.5f, 2), scaleBy(0.5f, 3)), rotateTo(1, 10), fadeTo(1, 55),
                     tintTo(1, {55, 255, 155})));
    // After 0.75 s the second halves are half done. The scale went from 1 to 2 and is heading for
    // 6, so it is 4; the rotation gained 15 of its 20 degrees; the opacity fell by 150 of 200.
    runFrames(45);
    EXPECT_NEAR(node_->y(), 30, 1e-3);
    EXPECT_NEAR(node_->scale().x, 4, 1e-3);
    EXPECT_NEAR(node_->rotation(), 365, 1e-3) << "the shorter way round";
    EXPECT_EQ(node_->opacity(), 105);
    EXPECT_EQ(node_->color(), (Color{105, 255, 180}));
    runFrames(15);
    EXPECT_EQ(node_->position(), (Vec2{100, 60}));
}

TEST_F(ActionTest, AnEndlessActionIsUpdatedOnceAFrame) {
    struct Counter : IntervalAction {
        explicit Counter(int& updates) : IntervalAction(0.2f), updates(updates) {}
        void update(float) override { ++updates; }
        int& updates;
    };
    int updates = 0;
    // A round lasts 12 frames. Where one ends and the next begins, the frame still gets a single
    // update.
    node_->run(repeatForever(std::make_unique<Counter>(updates)));
    // Each round takes no time, so repeating within a frame would never finish.
    node_->run(repeatForever(count()));
    runFrames(100);
    EXPECT_EQ(updates, 100);
    EXPECT_EQ(calls_, 100) << "even when a round takes no time";
}

TEST_F(ActionTest, TimersFireInWholeFrames) {
    int everyFrame = 0;
    int everyOther = 0;
    float elapsed = 0;
    node_->every("a", 1.0f / 60, [&](float) { ++everyFrame; });
    // The callback receives the time since it last fired, so 300 calls add up to 10 seconds.
    node_->every("b", 1.0f / 30, [&](float dt) { ++everyOther, elapsed += dt; });
    node_->after("c", 1, [&] { ADD_FAILURE() << "replaced by its namesake"; });
    // The same name replaces the earlier timer, so the callback due after 1 second must not come.
    node_->after("c", 2, [&] { ++calls_; });
    runFrames(600);
    EXPECT_EQ(everyFrame, 600);
    EXPECT_EQ(everyOther, 300);
    EXPECT_NEAR(elapsed, 10, 1e-3);
    EXPECT_EQ(calls_, 1);
}

TEST_F(ActionTest, NothingRunsOutsideTheSceneOrWhilePaused) {
    // The node is not in a scene yet, so its action waits instead of running.
    const auto outside = make<Node>();
    outside->run(repeatForever(count()));
    runFrames(5);
    EXPECT_EQ(calls_, 0);

    node_->add(outside);
    node_->pause();
    runFrames(1);
    EXPECT_EQ(calls_, 1) << "a pause holds only the node's own actions";

    outside->pause();
    runFrames(5);
    outside->resume();
    // This timer belongs to no node, so it shows that pausing the director holds everything.
    Timer global;
    global.start(0, [&](float) { calls_ += 100; });
    director().pause();
    runFrames(5);
    EXPECT_EQ(calls_, 1);

    director().resume();
    // The node goes out and comes back, but the action below it does not resume. The frame adds
    // just the timer's 100.
    node_->removeFromParent();
    scene_.add(node_);
    runFrames(1);
    EXPECT_EQ(calls_, 101) << "removal stops the actions below a node for good";
}

TEST_F(ActionTest, ACallbackMayStopWhatCalledItAndStartAnother) {
    node_->run(sequence(call([&] {
                            // The action stops itself by its tag from inside its own callback, and
                            // the one it starts waits for the next frame. The first frame
                            // therefore counts 10, from the timer alone.
                            node_->stopAction(7);
                            node_->run(count());
                        }),
                        call([] { ADD_FAILURE() << "the rest of a stopped sequence"; })),
               7);
    node_->every("self", 0, [&](float) {
        node_->stopTimer("self");
        calls_ += 10;
    });
    runFrames(1);
    EXPECT_EQ(calls_, 10);
    runFrames(3);
    EXPECT_EQ(calls_, 11);
}

TEST_F(ActionTest, ACallbackMayRemoveEveryNodeItsOwnIncluded) {
    for (int i = 0; i < 3; ++i) {
        Node* child = node_->add(make<Node>());
        child->every("later", 0, [&](float) { ++calls_; });
        child->run(sequence(call([this, child] {
                                node_->removeAllChildren();
                                // The child was just removed and must stay alive until its
                                // callback returns.
                                child->setTag(++calls_);
                            }),
                            count()));
    }
    runFrames(2);
    // The first child's call removes the others before their turn. Actions run before timers in a
    // frame, so no timer adds to the count either.
    EXPECT_EQ(calls_, 1);
}

} // namespace
