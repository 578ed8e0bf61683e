// What the engine needs of the program around it: the wall clock, the device, and methods offered by name.
// The desktop program is one host; tests and tools bring their own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class DeviceLanguage { English, Chinese, Japanese, Other };

using HostValue = std::variant<std::monostate, int, std::string>;
using HostMethod = std::function<HostValue(std::span<const HostValue> arguments)>;

class Host {
public:
    virtual ~Host() = default;

    /// Milliseconds since the epoch. Nothing else may be asked for the time of day.
    virtual std::int64_t wallClockMs() const = 0;
    virtual DeviceLanguage deviceLanguage() const = 0;
    virtual bool openUrl(const std::string& url) = 0;
    /// A text field has taken or given up the keyboard.
    virtual void setTextInput(bool /*active*/) {}

    /// Null when the host has no such method.
    [[nodiscard]] const HostMethod* findMethod(std::string_view className, std::string_view name,
                                               std::string_view signature) const;
    void offerMethod(std::string_view className, std::string_view name, std::string_view signature, HostMethod method);
    void withdrawMethods() { methods_.clear(); }

private:
    std::map<std::string, HostMethod> methods_;
};

/// The running engine's host.
Host& host();

/// Whole seconds since the epoch, by the host's clock.
std::int64_t wallClockSeconds();

} // namespace engine
