// What the fuzz targets that need a running engine share: one engine for the whole run, made at the first input.
#pragma once

#include "support/CoreTest.h"
#include "support/LoopbackServer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace cliffhop::fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The engine, with no application, on the baked assets and a writable folder of its own.
class Engine : public support::EngineTest {
public:
    void TestBody() override {}

    using EngineTest::folder_;
    using EngineTest::runFrames;
    using EngineTest::runUntil;
    using EngineTest::showScene;
};

/// The same with a started game.
class Game : public support::CoreTest {
public:
    void TestBody() override {}

    using CoreTest::folder_;
    using CoreTest::restartEngine;
    using CoreTest::runFrames;
    using CoreTest::runUntil;
    using CoreTest::startGame;
};

/// Made once and kept: starting an engine costs more than most inputs. A link that an input names is never
/// followed beyond loopback: everything else goes to a proxy that refuses it.
template <class Fixture>
Fixture& shared() {
    static Fixture* fixture = [] {
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY"})
            setenv(name, support::kClosedUrl, 1);
        setenv("no_proxy", "127.0.0.1", 1);
        return new Fixture;
    }();
    return *fixture;
}

} // namespace cliffhop::fuzz
