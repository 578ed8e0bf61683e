/*
 * Turns the text of child elements into typed values. Floats, points and boxes pass through
 * checked(), which gathers its verdicts in sane_, so a caller can read everything first and ask
 * allNumbersSane() once at the end.
 */
#include "race/track/TrackFields.h"

#include "core/base/ListText.h"
#include "race/physics/Kvb2Utils.h"

#include <tinyxml2.h>

namespace cliffhop {

bool isSaneNumber(float number) {
    constexpr float kLargest = 1e7f;
    // A comparison with NaN is false, so NaN fails here just as infinity does.
    return std::abs(number) <= kLargest;
}

std::optional<std::string_view> TrackFields::text(const char* name) const {
    const tinyxml2::XMLElement* child = element_.LastChildElement(name);
    if (!child)
        return std::nullopt;
    // An empty element counts as found, so it replaces the default, while a missing one leaves it.
    return child->GetText() ? child->GetText() : "";
}

float TrackFields::checked(float number) {
    sane_ = sane_ && isSaneNumber(number);
    return number;
}

void TrackFields::read(const char* name, std::string& value) {
    if (const auto found = text(name))
        value = *found;
}

void TrackFields::read(const char* name, int& value) {
    if (const auto found = text(name))
        value = toInt(*found);
}

void TrackFields::read(const char* name, bool& value) {
    if (const auto found = text(name))
        value = toInt(*found) == 1;
}

void TrackFields::read(const char* name, float& value) {
    if (const auto found = text(name))
        value = checked(Kvb2Utils::getNumber(*found));
}

void TrackFields::read(const char* name, Vec2& value) {
    if (const auto found = text(name))
        value = checked(Kvb2Utils::getVec2ByStr(*found));
}

void TrackFields::read(const char* name, Rect& value) {
    if (const auto found = text(name)) {
        value = Kvb2Utils::getRectByStr(*found);
        // Both corners are checked because sane parts can add up to too much: x 9000000 with width
        // 9000000 ends at 18000000.
        checked(value.origin());
        checked({value.right(), value.top()});
    }
}

void TrackFields::read(const char* name, std::vector<Vec2>& value) {
    if (const auto found = text(name)) {
        Kvb2Utils::getPosArrayByStr(*found, value);
        for (const Vec2 point : value)
            checked(point);
    }
}

} // namespace cliffhop
