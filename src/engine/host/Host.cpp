/*
 * Keeps the methods that a host offers in a map, under one text made of class, name and signature,
 * and gives access to the running engine's host and its clock.
 */
#include "engine/host/Host.h"

#include "engine/Engine.h"

#include <fmt/core.h>

namespace engine {
namespace {

std::string methodKey(std::string_view className, std::string_view name, std::string_view signature) {
    return fmt::format("{} {} {}", className, name, signature);
}

} // namespace

const HostMethod* Host::findMethod(std::string_view className, std::string_view name,
                                   std::string_view signature) const {
    const auto found = methods_.find(methodKey(className, name, signature));
    // Map entries do not move, so the pointer outlives later offers, but not withdrawMethods().
    return found == methods_.end() ? nullptr : &found->second;
}

void Host::offerMethod(std::string_view className, std::string_view name, std::string_view signature,
                       HostMethod method) {
    // Offering the same three names again replaces the earlier method.
    methods_[methodKey(className, name, signature)] = std::move(method);
}

Host& host() {
    return Engine::current().host();
}

std::int64_t wallClockSeconds() {
    return host().wallClockMs() / 1000;
}

} // namespace engine
