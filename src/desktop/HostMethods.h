// The seven methods that the game looks up on its host.
#pragma once

#include "engine/host/Host.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

/// Offers them on `host`. "getVersion" answers and "openSendMail" opens a mail link; a desktop has nothing to do
/// for ads, vibration and usage events. `onCall` is told of every call, written like "trackEvent(levelup, level=2, 0)".
void offerHostMethods(Host& host, const std::function<void(const std::string& call)>& onCall);

} // namespace cliffhop
