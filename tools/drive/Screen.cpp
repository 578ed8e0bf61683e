/*
 * Finds what a player could see by walking the running scene's tree for nodes with a caption, and
 * notes for each its box in the window and a point to tap. The walk goes in drawing order, from
 * back to front, and the choice of a match depends on that order. Names are matched first as a
 * whole, then, if quoted, as a part of a text. Whether something else would catch the touch is
 * asked separately, through the input.
 */
#include "drive/Screen.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kSmallestScale = 0.05f;
constexpr std::string_view kPictureEnding = ".png";

bool isPictureName(std::string_view caption) {
    return caption.ends_with(kPictureEnding);
}

std::string_view without(std::string_view text, std::string_view ending) {
    return text.ends_with(ending) ? text.substr(0, text.size() - ending.size()) : text;
}

// Other captions must match exactly. Pictures match with or without the ending and in their "_cn"
// and "_jp" variants: "play" and "play.png" both find "play.png", "play_cn.png" and "play_jp.png".
bool isCalled(std::string_view caption, std::string_view name) {
    if (caption == name || !isPictureName(caption))
        return caption == name;
    const std::string_view wanted = without(name, kPictureEnding);
    const std::string_view stem = without(caption, kPictureEnding);
    return stem == wanted || without(stem, "_cn") == wanted || without(stem, "_jp") == wanted;
}

// Clips the box to the window and returns the first of five points, the middle and then four
// around it, at which the node is shown. A node whose middle is hidden can so still be found by a
// side.
std::optional<Vec2> visiblePoint(const Node& node, const Rect& box) {
    const Size window = windowSize();
    // For a box wholly outside, the extent comes out negative and fails the test below. A box 100
    // wide of which 0.3 reaches into the window fails too, as 0.3 is less than 0.5.
    const Vec2 low{std::max(box.x, 0.0f), std::max(box.y, 0.0f)};
    const Vec2 extent = Vec2{std::min(box.right(), window.width), std::min(box.top(), window.height)} - low;
    // What only touches the window's edge, like the next page of a list, is not on screen.
    if (extent.x < std::min(box.width, 1.0f) / 2 || extent.y < std::min(box.height, 1.0f) / 2)
        return std::nullopt;
    for (const Vec2 part : {Vec2{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}}) {
        if (const Vec2 point = low + Vec2{extent.x * part.x, extent.y * part.y}; node.isShownAt(point))
            return point;
    }
    return std::nullopt;
}

template <class Wanted>
void collect(Node& node, const Transform& parent, const Wanted& wanted, std::vector<Sighting>& found) {
    // Leaves out the whole branch, as children do not show under a hidden or fully transparent
    // parent.
    if (!node.isVisible() || node.opacity() == 0)
        return;
    const Transform transform = parent * node.toParentTransform();
    if (transform.xAxis.length() < kSmallestScale || transform.yAxis.length() < kSmallestScale)
        return;

    // Children below depth 0 come before the node itself, the others after it. This needs the
    // children sorted by depth, as the first loop stops at the first one that is not negative.
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->depth() < 0; ++child)
        collect(**child, transform, wanted, found);
    if (const std::string_view caption = node.caption(); !caption.empty() && wanted(caption)) {
        const Rect box = transform.apply(Rect::of(node.size()));
        if (const auto point = visiblePoint(node, box))
            found.push_back({&node, box, *point});
    }
    for (; child != node.children().end(); ++child)
        collect(**child, transform, wanted, found);
}

template <class Wanted>
std::vector<Sighting> withCaption(const Wanted& wanted) {
    std::vector<Sighting> found;
    if (Scene* scene = director().runningScene())
        collect(*scene, {}, wanted, found);
    return found;
}

/// Row by row from the top, each from the left. A row is what reaches the middle of its highest member.
void sortForReading(std::vector<Sighting>& sightings) {
    // y grows upwards, so the greatest comes first.
    std::ranges::stable_sort(sightings, std::greater{}, [](const Sighting& one) { return one.box.center().y; });
    for (auto row = sightings.begin(); row != sightings.end();) {
        // With the highest centre at 300, a sighting whose top is at 310 joins the row and one at
        // 290 begins the next. The search starts after the row's first member, so each row has at
        // least one and the loop moves on.
        const float middle = row->box.center().y;
        const auto end =
            std::find_if(row + 1, sightings.end(), [&](const Sighting& one) { return one.box.top() < middle; });
        std::ranges::stable_sort(row, end, {}, [](const Sighting& one) { return one.box.center().x; });
        row = end;
    }
}

} // namespace

// Asks at the time of the call, while the point dates from the walk.
bool Sighting::isUncovered() const {
    return input().isUncovered(*node, point);
}

std::vector<Sighting> everythingOnScreen() {
    return withCaption([](std::string_view) { return true; });
}

std::vector<Sighting> findOnScreen(const Word& name) {
    std::vector<Sighting> exact = withCaption([&](std::string_view caption) { return isCalled(caption, name.text); });
    if (!exact.empty() || !name.quoted)
        return exact;
    // Only for quoted words that nothing matches as a whole: "Level" in quotes then finds "Level
    // 3". Picture names are left out.
    return withCaption([&](std::string_view caption) {
        return !isPictureName(caption) && caption.find(name.text) != std::string_view::npos;
    });
}

// `index` counts from 1 in reading order and must not be less. With 2 asked for and one match,
// there is no result.
std::optional<Sighting> chooseOnScreen(const Word& name, std::optional<int> index) {
    std::vector<Sighting> matches = findOnScreen(name);
    // Covered matches go only if an uncovered one exists; otherwise they stay, and the caller gets
    // a covered one.
    if (std::ranges::any_of(matches, &Sighting::isUncovered))
        std::erase_if(matches, [](const Sighting& match) { return !match.isUncovered(); });
    if (std::ssize(matches) < index.value_or(1))
        return std::nullopt;
    // Still in drawing order here, so the last match is the one in front. Sorting first would lose
    // that.
    if (!index)
        return matches.back();
    sortForReading(matches);
    return matches[*index - 1];
}

// Lists from back to front, not in reading order, with the centre and size of each box. Texts
// stand in quotes and picture names without, the way a script tells them apart.
std::string describeScreen() {
    std::string lines;
    for (const Sighting& sighting : everythingOnScreen()) {
        const std::string_view caption = sighting.node->caption();
        const Rect& box = sighting.box;
        lines += fmt::format("{:<36} at {:4.0f} {:4.0f}  size {:4.0f} {:4.0f}{}\n",
                             isPictureName(caption) ? std::string(caption) : inQuotes(caption), box.center().x,
                             box.center().y, box.width, box.height, sighting.isUncovered() ? "" : "  covered");
    }
    return lines;
}

} // namespace cliffhop
