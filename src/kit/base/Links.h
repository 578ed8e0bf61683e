// Handing a link to the platform.
#pragma once

#include "kit/base/Namespace.h"

#include <string>

namespace cliffhop {

/// Opens http, https, mailto and market links only: links also come from ad servers, and other schemes could open
/// local files or start programs.
bool openLink(const std::string& url);

} // namespace cliffhop
