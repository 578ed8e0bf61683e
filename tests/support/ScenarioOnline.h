// The fixture for playing the game against the real server. Requests reach it through a relay, which notes them and
// can be told to break any of them.
#pragma once

#include "server/Server.h"
#include "support/Scenario.h"

#include <atomic>
#include <future>
#include <map>
#include <optional>

namespace support {

// Paths, and the beginnings of paths.
inline const std::string kServicePath = "/api/networkracing/";
inline const std::string kUploadPath = "/v2/pebblecup/record/";
inline const std::string kDownloadPath = "/pebblecup/record/";

class OnlineScenario : public Scenario {
public:
    enum class Fault { Down, Slow, Nonsense };

protected:
    OnlineScenario();

    /// A new server that knows nobody takes the place of the one before.
    void replaceServer();

    /// Goes on to a quiet main menu with that player's save; a name not used before is a new player.
    /// `prepare` changes the game just before the menu is built.
    void playAs(const std::string& name, const std::function<void()>& prepare = {}, Caller caller = Caller::current());

    /// Requests under `path` no longer reach the server, until mend().
    void breakAt(const std::string& path, Fault fault);
    void mend(const std::string& path);

    std::atomic<std::time_t> serverTime_ = 1'768'478'400; ///< Noon UTC on 15 January 2026.
    LoopbackServer relay_;

private:
    /// A slow request hangs until its promise is broken, by mend() or at the end of the test.
    std::map<std::string, std::promise<void>> hanging_;
    std::optional<TempFolder> serverData_;
    std::optional<server::Server> server_;
    std::string player_;
    std::map<std::string, std::map<std::string, std::string>> shelvedFiles_; ///< By player, then by file name.
};

} // namespace support
