// The server behind the game's online features: challenges, tournament opponents, records, exchange codes, house ads
// and promotions. It serves from its own threads for as long as it exists. docs/server.md tells how to run one.
#pragma once

#include "server/Rules.h"
#include "server/Settings.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

namespace server {

/// A request, headers and body, must have arrived this long after its connection was accepted, or the connection is
/// dropped. The game gives up on a request after as long.
constexpr std::chrono::seconds kTimeToArrive{20};
/// The bytes that all requests may hold together, from their first byte until their answer is sent: about four times
/// as much is enough for the server to stay under that size. A request that finds no room waits, unread, until others
/// have made room, and its time to arrive does not run meanwhile. A body of over 64 KiB holds twice its length, and
/// such bodies take at most three quarters of the room.
constexpr std::size_t kMemoryForRequests = std::size_t{256} << 20;
constexpr std::size_t kLeastMemoryForRequests = std::size_t{16} << 20; ///< Room for the largest body.

struct Options {
    std::string dataFolder; ///< Made if it is missing.
    Keys keys;
    std::string host = "127.0.0.1";
    int port = 0;           ///< 0 takes a free one.
    std::string seedAssets; ///< The game's assets folder, if its ghost records are to become opponents and challenges.
    Clock clock = [] { return std::time(nullptr); };
    std::chrono::milliseconds timeToArrive = kTimeToArrive;
    std::size_t memoryForRequests = kMemoryForRequests;
};

class Server {
public:
    /// Returns once requests are being answered. Throws an exception that says in one line why they cannot be.
    explicit Server(const Options& options);
    ~Server();

    int port() const;
    /// Such as "http://127.0.0.1:8642": the value for every address in the game's settings.
    std::string url() const;

    /// The bytes that requests hold now, and the most that they have held at once.
    std::size_t heldBytes() const;
    std::size_t mostHeldBytes() const;

private:
    class Running;
    std::unique_ptr<Running> running_;
};

} // namespace server
