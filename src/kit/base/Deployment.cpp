/*
 * Fills the deployment settings from a TOML file, driven by one table that ties each key to its
 * field and its rules. load reads and parses the file, then passes each entry to assign, which
 * checks the value and stores it. The first fault ends the load and comes back as a message that
 * leaves out the value, since it may be a key.
 */
#include "kit/base/Deployment.h"

#include "engine/base/Service.h"
#include "engine/files/Files.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>

namespace cliffhop {
namespace {

// One row of the table. A length of 0 means that the length is not checked.
struct Setting {
    std::string_view key;
    std::string Deployment::*field;
    std::size_t length = 0; ///< The bytes that a key must have, as the service counts them.

    // The ending of the key alone marks an address. It decides both the checks in assign and which
    // fields setEveryUrl writes, so a new address needs a key with this ending.
    bool isUrl() const { return key.ends_with("_url"); }
};

constexpr Setting kSettings[] = {
    {"app_id", &Deployment::appId},
    {"checksum_key", &Deployment::checksumKey, 8},
    {"upload_key", &Deployment::uploadKey, 16},
    {"service_url", &Deployment::serviceUrl},
    {"upload_url", &Deployment::uploadUrl},
    {"download_url", &Deployment::downloadUrl},
    {"exchange_url", &Deployment::exchangeUrl},
    {"ad_settings_url", &Deployment::adSettingsUrl},
    {"house_ad_url", &Deployment::houseAdUrl},
    {"promotion_url", &Deployment::promotionUrl},
    {"tracking_url", &Deployment::trackingUrl},
    {"ad_app_id", &Deployment::adAppId},
    {"ad_unit_id", &Deployment::adUnitId},
};

/// What is wrong with the entry, if anything, without quoting its value.
std::optional<std::string> assign(Deployment& target, std::string_view key, const toml::node& node) {
    const Setting* setting = std::ranges::find(kSettings, key, &Setting::key);
    if (setting == std::end(kSettings))
        return fmt::format("there is no setting \"{}\"", key);
    // Exact: a number or a boolean is refused, not converted to text.
    std::optional<std::string> value = node.value_exact<std::string>();
    if (!value)
        return fmt::format("{} must be a text in quotes", key);
    if (setting->field == &Deployment::appId && value->empty())
        return fmt::format("{} must not be empty", key);
    if (setting->length > 0 && value->size() != setting->length)
        return fmt::format("{} must be {} bytes long", key, setting->length);
    if (setting->isUrl()) {
        if (!value->starts_with("http://") && !value->starts_with("https://"))
            return fmt::format("{} must start with http:// or https://", key);
        // Callers append paths that begin with a slash, so trailing slashes, however many, are
        // dropped to avoid doubling them.
        value->erase(value->find_last_not_of('/') + 1);
    }
    target.*setting->field = std::move(*value);
    return std::nullopt;
}

} // namespace

std::optional<std::string> Deployment::load(const std::string& path) {
    const auto text = readFile(path);
    if (!text)
        return fmt::format("cannot read the settings file {}", path);

    toml::table table;
    try {
        table = toml::parse(*text);
    } catch (const toml::parse_error& error) {
        // The parser's own description may quote a piece of a key.
        return fmt::format("{}:{}: the settings are not valid TOML", path, error.source().begin.line);
    }

    // Entries go into a copy that replaces the settings only after the last one has passed, so a
    // faulty file changes nothing. Settings that the file does not name keep their values.
    Deployment changed = *this;
    for (const auto& [key, node] : table) {
        if (const auto fault = assign(changed, key.str(), node))
            return fmt::format("{}:{}: {}", path, node.source().begin.line, *fault);
    }
    *this = std::move(changed);
    return std::nullopt;
}

void Deployment::setEveryUrl(const std::string& url) {
    // The address is stored as given; the checks and the trimming belong to assign.
    for (const Setting& setting : kSettings) {
        if (setting.isUrl())
            this->*setting.field = url;
    }
}

Deployment& deployment() {
    return service<Deployment>();
}

} // namespace cliffhop
