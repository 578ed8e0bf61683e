// The deployment settings: the application id, the two keys and the addresses of the services.
// The host program loads them before it makes the application. The keys are never logged.
#pragma once

#include "kit/base/Namespace.h"

#include <optional>
#include <string>

namespace cliffhop {

struct Deployment {
    std::string appId;
    std::string checksumKey;
    std::string uploadKey;

    // Scheme, host and port; the paths are the protocol's.
    std::string serviceUrl;
    std::string uploadUrl;
    std::string downloadUrl;
    std::string exchangeUrl;
    std::string adSettingsUrl;
    std::string houseAdUrl;
    std::string promotionUrl;
    std::string trackingUrl;

    std::string adAppId;
    std::string adUnitId;

    /// Takes over the values that a TOML file sets, or says in one line what is wrong with it.
    [[nodiscard]] std::optional<std::string> load(const std::string& path);
    /// Gives every service the same address.
    void setEveryUrl(const std::string& url);
};

/// The running engine's settings.
Deployment& deployment();

} // namespace cliffhop
