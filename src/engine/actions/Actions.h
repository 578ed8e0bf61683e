// The ready-made actions. Times are seconds; an action "to" a value starts from what the node has when its turn comes.
//
//     panel.run(sequence(scaleTo(0.25f, 1.1f), scaleTo(0.05f, 1.0f), call([this] { playResultEffect(); })));
#pragma once

#include "engine/Forward.h"
#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <functional>
#include <vector>

namespace engine {

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
ActionPtr scaleBy(float seconds, float factor);
/// By the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
/// For a ProgressBar.
ActionPtr progressTo(float seconds, float percent);
/// For a Sprite: shows each frame for `secondsPerFrame`, once, and stays on the last.
ActionPtr animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);
ActionPtr sequence(std::vector<ActionPtr> actions);
/// All at once, until the longest has finished.
ActionPtr spawn(std::vector<ActionPtr> actions);

namespace detail {
template <class... Actions>
std::vector<ActionPtr> actionList(Actions... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}
} // namespace detail

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(detail::actionList(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
    return spawn(detail::actionList(std::move(first), std::move(more)...));
}

} // namespace engine
