/*
 * Lets a link through to the host only if it begins with a listed scheme, in upper or lower case.
 */
#include "kit/base/Links.h"

#include "engine/host/Host.h"

#include <strings.h>

#include <algorithm>

namespace cliffhop {

bool openLink(const std::string& url) {
    constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};
    const bool isSafe = std::ranges::any_of(
        kSchemes, [&](std::string_view scheme) { return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0; });
    // False means either a refused scheme or a host that reported failure.
    return isSafe && host().openUrl(url);
}

} // namespace cliffhop
