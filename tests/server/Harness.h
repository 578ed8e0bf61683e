// A real server on a free port, and players who speak its protocol.
#pragma once

#include "server/Server.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

namespace server::test {

namespace fs = std::filesystem;

inline const Keys kKeys{"8 bytes!", "sixteen chars..."};

struct HttpReply {
    int status = 0;
    std::string body;
};

HttpReply get(int port, const std::string& path);
HttpReply post(int port, const std::string& path, const std::string& body, const std::string& type);

/// The members of a JSON object, each as text.
using Row = std::map<std::string, std::string>;

struct Reply {
    int error = -1;
    std::vector<Row> rows; ///< The elements of the data, or the data itself if it is one object.

    bool ok() const { return error == 0; }
    const std::string& operator[](const std::string& name) const { return rows.at(0).at(name); }
    std::vector<std::string> column(const std::string& name) const;
};

/// Signs the body and sends it. Nothing when no reply of the service comes back.
std::optional<Reply> trySend(int port, const std::string& operation, const std::string& body,
                             const std::string& key = kKeys.checksum);
/// The same, for a server that is sure to answer.
Reply send(int port, const std::string& operation, const std::string& body, const std::string& key = kKeys.checksum);
/// The record followed by its tag, as the game uploads it.
std::string signedRecord(const std::string& record, const std::string& key = kKeys.upload);
bool upload(int port, const std::string& file, const std::string& record, const std::string& key = kKeys.upload);
HttpReply download(int port, const std::string& file);

/// Registers when made. Game ids are passed as the text that replies give.
class Player {
public:
    Player(const int& port, std::string name);

    /// From now on a request that gets no reply, as while the server restarts, gives error -1 and no failure.
    void bearOutages() { bearsOutages_ = true; }

    /// `members` follow the three that every request begins with.
    Reply call(const std::string& operation, const std::string& members = "") const;

    Reply create(int tier = 0, int map = 10, int bet = 300) const;
    /// Creates, uploads and finishes. Returns the game's id.
    std::string offer(int score = 30000, int tier = 0, int map = 10, int bet = 300) const;
    Reply list(int tier = -1, int map = -1, int lowestBet = -1, int highestBet = -1, int count = 30) const;
    Reply join(const std::string& game) const;
    Reply confirm(const std::string& game, bool success = true) const;
    Reply finish(const std::string& game, int score) const;
    Reply result(const std::string& game) const;

    Reply createSample(int map, int stage) const;
    Reply finishSample(const std::string& game, int score, int result) const;
    Reply opponents(int map, int stage, int mode = 0) const;

private:
    std::string profile() const;

    const int& port_; ///< Follows the server through a restart.
    std::string name_;
    std::string id_ = "0";
    bool bearsOutages_ = false;
};

/// A connection on loopback that sends what a test says, as slowly as it says.
class Connection {
public:
    explicit Connection(int port);
    Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    ~Connection();

    void send(std::string_view bytes) const;
    /// Sends what the server takes within `wait`, and returns how much that was.
    std::size_t sendFor(std::string_view bytes, std::chrono::milliseconds wait) const;

    /// True once the server has closed its side.
    bool isDropped(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) const;

    /// What arrives until `end` has arrived, the server closes or ten seconds pass.
    std::string receive(std::string_view end = "") const;

private:
    int socket_;
};

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder() { fs::remove_all(path); }

    void write(const fs::path& file, const std::string& bytes) const;

    fs::path path;
};

class ServerTest : public testing::Test {
protected:
    ServerTest() { restart(); }

    void restart(const fs::path& seedAssets = {});
    Player player(const std::string& name) const { return {port, name}; }

    ScratchFolder data;
    std::atomic<std::time_t> now = 1'768'478'400; // Noon UTC on 15 January 2026.
    int port = 0;

private:
    std::optional<Server> server_;
};

} // namespace server::test
