/*
 * Checks where nodes end up and how long they live. The placement tests compare transformed points
 * within a small tolerance. The lifetime tests hang Witness nodes into scenes and read the order
 * of entering, leaving and deletion from a shared list. Removed nodes and replaced scenes are
 * dealt with at the end of a frame, so those tests run one before they look.
 */
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using NodeTest = support::EngineTest;

MATCHER_P(IsNear, point, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
    // Turning and scaling leave small rounding errors in floats, so points match within a
    // thousandth.
    return distance(arg, point) < 1e-3f;
}

class Witness : public Node {
public:
    // Keeps a reference to the caller's list and writes to it even while being deleted. The list
    // must therefore outlive the node.
    Witness(std::vector<std::string>& events, std::string name) : events_(events), name_(std::move(name)) {}
    ~Witness() override { events_.push_back("delete " + name_); }

private:
    void onEnter() override { events_.push_back("enter " + name_); }
    void onExit() override { events_.push_back("exit " + name_); }

    std::vector<std::string>& events_;
    std::string name_;
};

TEST_F(NodeTest, ChildrenArePlacedFromTheCornerOfATurnedAndScaledParent) {
    const auto parent = make<Node>();
    parent->setSize({100, 40});
    parent->setAnchor(anchor::kCenter);
    parent->setPosition({300, 200});
    const Node* child = parent->add(make<Node>(), {100, 20});
    // The parent's corner is at 300 - 50, 200 - 20, which is 250, 180. Adding 100, 20 gives 350,
    // 200.
    EXPECT_THAT(child->toWorld({}), IsNear(Vec2{350, 200}));

    parent->setScale(2);
    parent->setRotation(90);
    // The child is 50 to the right of the parent's anchor; doubled and turned clockwise, that is
    // 100 below it.
    EXPECT_THAT(child->toWorld({}), IsNear(Vec2{300, 100})) << "clockwise, with y up";
    EXPECT_THAT(parent->toLocal({300, 100}), IsNear(Vec2{100, 20}));
    // The 100 by 40 box has become 80 wide and 200 high about 300, 200, so its corner is at 260,
    // 100.
    EXPECT_THAT(parent->boundingBox().origin(), IsNear(Vec2{260, 100}));

    // A scale of zero cannot be inverted. The test must then answer no, even for the node's own
    // centre.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({300, 200}));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    director().setDesignSize({1000, 600});
    const auto layer = make<Layer>();
    layer->setPosition({-10, 20});
    EXPECT_THAT(layer->toWorld({}), IsNear(Vec2{-10, 20}));
    layer->setScale(0.5f);
    // The centre, half the design size from the corner, stays at 490, 320. The corner moves to 490
    // - 250, 320 - 150.
    EXPECT_THAT(layer->toWorld({500, 300}), IsNear(Vec2{490, 320}));
    EXPECT_THAT(layer->toWorld({}), IsNear(Vec2{240, 170}));
}

TEST_F(NodeTest, TheDesignAreaIsLetterboxed) {
    director().setDesignSize({960, 640});
    director().setFrameSize({1920, 1480});
    // The width allows a scale of 2 and the height 2.3125. The smaller one wins, giving 1920 by
    // 1280 and leaving 200 to share between two bars.
    EXPECT_EQ(director().viewport(), (Rect{0, 100, 1920, 1280}));
    // Frame coordinates count from the top and design coordinates from the bottom, so the top edge
    // of the viewport is design height 640.
    EXPECT_THAT(director().toDesign({0, 100}), IsNear(Vec2{0, 640}));
    EXPECT_THAT(director().toDesign({1920, 1380}), IsNear(Vec2{960, 0}));
}

TEST_F(NodeTest, AReleasedObjectLivesToTheEndOfTheFrameButNotForWeakPointers) {
    std::vector<std::string> events;
    Node* node = showScene().add(make<Witness>(events, "a"));
    const Weak<Node> weak = node;
    EXPECT_EQ(weak.get(), node);

    node->removeFromParent();
    // The weak pointer lets go at once, although the object is deleted only at the end of the
    // frame, as the events show.
    EXPECT_FALSE(weak);
    EXPECT_THAT(events, ElementsAre("enter a", "exit a"));
    runFrames(1);
    EXPECT_EQ(events.back(), "delete a");
    EXPECT_FALSE(weak);
}

TEST_F(NodeTest, ASceneIsReplacedAtTheEndOfTheFrame) {
    std::vector<std::string> events;
    Scene& first = showScene();
    first.add(make<Witness>(events, "old"));
    first.after("leave", 0, [&] {
        director().replaceScene(sceneWith(make<Witness>(events, "new")));
        // The request only takes note of the next scene; the current one keeps running until the
        // callback's frame is over.
        EXPECT_EQ(director().runningScene(), &first);
    });
    runFrames(1);
    EXPECT_THAT(events, ElementsAre("enter old", "exit old", "enter new", "delete old"));
    // Moves the "new" witness out of the running scene while its list still exists, for the list
    // goes away with this test.
    showScene();
}

} // namespace
