#include "support/ScenarioOnline.h"

#include "core/save/GameStates.h"
#include "kit/base/Deployment.h"

#include <httplib.h>

#include <filesystem>

namespace support {
namespace {

const server::Keys kKeys{"a checksum key", "an upload key"};

void useKeys() {
    cliffhop::deployment().checksumKey = kKeys.checksum;
    cliffhop::deployment().uploadKey = kKeys.upload;
}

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
    server_.reset();
    serverData_.emplace();
    server_.emplace(server::Options{
        .dataFolder = serverData_->path(), .keys = kKeys, .clock = [this] { return serverTime_.load(); }});
    for (const std::string& path : {kServicePath, kUploadPath, kDownloadPath})
        relay(path);
}

void OnlineScenario::relay(const std::string& path) {
    relay_.handle(path, [url = server_->url()](const LoopbackServer::Request& request) { return pass(request, url); });
}

void OnlineScenario::playAs(const std::string& name, const std::function<void()>& prepare, Caller caller) {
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
    relay_.reply(path, fault == Fault::Nonsense ? R"({"err_code":0,"dada":[)" : "",
                 fault == Fault::Nonsense ? 200 : 503);
    if (fault == Fault::Slow)
        relay_.hold(path);
}

void OnlineScenario::mend(const std::string& path) {
    relay(path);
}

} // namespace support
