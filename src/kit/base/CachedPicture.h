// Downloaded pictures, which lie in the writable folder under a name made from their link.
// A name that would leave that folder names no picture.
#pragma once

#include "engine/base/Object.h"
#include "kit/base/Namespace.h"

#include <optional>
#include <string>
#include <string_view>

namespace cliffhop {

/// The link's MD5 and its kind of picture, such as "9e10…19d6.png". Nothing when the link names no known kind.
[[nodiscard]] std::optional<std::string> cachedPictureName(std::string_view link);

[[nodiscard]] bool hasCachedPicture(std::string_view name);
/// Null when it is missing, damaged or absurdly large. Its texture is in no cache, and goes with the sprite.
[[nodiscard]] Ref<Sprite> loadCachedPicture(std::string_view name);
void removeCachedPicture(std::string_view name);

} // namespace cliffhop
