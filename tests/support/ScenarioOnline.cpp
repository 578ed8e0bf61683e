/*
 * Puts a relay between the game and a real server, so that a test can break single paths and swap
 * players. The game only ever gets the relay's address; pass() repeats each request to the server,
 * and breakAt() and mend() exchange the relay's handler for a path. playAs() swaps the contents of
 * the one writable folder between launches, which gives each player a save of their own.
 */
#include "support/ScenarioOnline.h"

#include "core/save/GameStates.h"
#include "kit/base/Deployment.h"

#include <httplib.h>

#include <filesystem>

namespace support {
namespace {

// Shared by the server and, through useKeys(), by the game, so that both sides work with the same
// pair.
const server::Keys kKeys{"a checksum key", "an upload key"};

void useKeys() {
    cliffhop::deployment().checksumKey = kKeys.checksum;
    cliffhop::deployment().uploadKey = kKeys.upload;
}

// Hands on the method, target and body, but no headers in either direction. A server that gives no
// answer becomes a 502.
LoopbackServer::Reply pass(const LoopbackServer::Request& request, const std::string& serverUrl) {
    httplib::Client client(serverUrl);
    const httplib::Result result = request.method == "GET"
                                       ? client.Get(request.target)
                                       : client.Post(request.target, request.body, "application/octet-stream");
    return result ? LoopbackServer::Reply{result->body, result->status} : LoopbackServer::Reply{.status = 502};
}

} // namespace

OnlineScenario::OnlineScenario() {
    replaceServer();
}

void OnlineScenario::replaceServer() {
    // The server goes before its data folder is replaced, as it works in that folder.
    server_.reset();
    serverData_.emplace();
    server_.emplace(server::Options{
        .dataFolder = serverData_->path(), .keys = kKeys, .clock = [this] { return serverTime_.load(); }});
    // The handlers hold a copy of the old server's address, so they have to be made anew. This
    // also ends a fault set on one of these three paths.
    for (const std::string& path : {kServicePath, kUploadPath, kDownloadPath})
        mend(path);
}

void OnlineScenario::playAs(const std::string& name, const std::function<void()>& prepare, Caller caller) {
    // Closing the game saves, so it has to come before the files are shelved.
    stop();
    for (const std::string& file : folder_.names()) {
        shelvedFiles_[player_][file] = folder_.read(file);
        std::filesystem::remove_all(folder_.path(file));
    }
    player_ = name;
    for (const auto& [file, bytes] : shelvedFiles_[name])
        folder_.write(file, bytes);

    const auto introduce = [&] {
        cliffhop::states().setNetPlayerName(name);
        if (prepare)
            prepare();
    };
    startAtMenu({.server = relay_.url(), .beforeLaunch = useKeys}, introduce, caller);
}

void OnlineScenario::breakAt(const std::string& path, Fault fault) {
    switch (fault) {
    case Fault::Down: return relay_.reply(path, "", 503);
    case Fault::Nonsense: return relay_.reply(path, R"({"err_code":0,"dada":[)");
    case Fault::Slow:
        // A new promise replaces the old one, which breaks it and frees requests still waiting on
        // it. The handler shares the future, so any number of requests can wait at once.
        hanging_[path] = {};
        return relay_.handle(path, [end = hanging_[path].get_future().share()](const LoopbackServer::Request&) {
            end.wait();
            return LoopbackServer::Reply{.status = 504};
        });
    }
}

void OnlineScenario::mend(const std::string& path) {
    // Destroying the promise makes its future ready, which wakes the waiting handlers; they then
    // answer 504.
    hanging_.erase(path);
    relay_.handle(path, [url = server_->url()](const LoopbackServer::Request& request) { return pass(request, url); });
}

} // namespace support
