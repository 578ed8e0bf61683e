// Reads the children of one element of a track file. Of several of one name the last holds.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace cliffhop {

/// Whether a number of a track is finite and of a size that the physics can work with.
[[nodiscard]] bool isSaneNumber(float number);

class TrackFields {
public:
    explicit TrackFields(const tinyxml2::XMLElement& element) : element_(element) {}

    // Each leaves `value` as it is when there is no such child.
    void read(const char* name, std::string& value);
    void read(const char* name, int& value);
    /// True for 1 alone.
    void read(const char* name, bool& value);
    void read(const char* name, float& value);
    void read(const char* name, Vec2& value);
    void read(const char* name, Rect& value);
    void read(const char* name, std::vector<Vec2>& value);

    template <class T>
    T get(const char* name, T fallback = {}) {
        read(name, fallback);
        return fallback;
    }

    /// Passes `number` through, and notes when it is not sane.
    float checked(float number);
    bool allNumbersSane() const { return sane_; }

private:
    std::optional<std::string_view> text(const char* name) const;
    Vec2 checked(Vec2 point) { return {checked(point.x), checked(point.y)}; }

    const tinyxml2::XMLElement& element_;
    bool sane_ = true;
};

} // namespace cliffhop
