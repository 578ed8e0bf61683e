// What requests and downloads have in common: how they end, and how they are named while under way.
#pragma once

#include "engine/base/Object.h"
#include "kit/base/Namespace.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace cliffhop {

enum class TransferResult { Ok = 0, Failed = 101, NotWritten = 102, TimedOut = 103 };

/// A serial number. It may be kept after its transfer has ended: it then names nothing.
enum class TransferId : std::uint64_t { None = 0 };

/// `text` is a request's reply body, or a download's file name.
using TransferCallback = std::function<void(TransferResult result, const std::string& text)>;

/// The seconds that the game waits.
constexpr float kRequestTimeOut = 20;
constexpr float kDownloadTimeOut = 30;

/// A callback that calls a method of `owner`, or nothing once the owner has gone. Screens hand in no other kind:
///
///     client.PrepareGame(whileAlive(this, &KvMultiGame::onPrepareGameDone));
template <class Owner, class Base, class... Args>
auto whileAlive(Owner* owner, void (Base::*method)(Args...)) {
    return [weak = Weak<Owner>(owner), method](Args... args) {
        if (Owner* alive = weak.get())
            (alive->*method)(std::forward<Args>(args)...);
    };
}

/// The same for a lambda that captures its owner.
template <class Callback>
auto whileAlive(Object* owner, Callback callback) {
    return [weak = Weak<Object>(owner), callback = std::move(callback)](auto&&... args) {
        if (weak)
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace cliffhop
