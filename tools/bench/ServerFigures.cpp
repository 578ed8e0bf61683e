#include "bench/ServerFigures.h"

#include "bench/Figures.h"
#include "drive/ScratchFolder.h"
#include "server/Server.h"
#include "server/store/Challenges.h"
#include "server/store/Database.h"

#include <fmt/core.h>
#include <httplib.h>
#include <md5.h>

#include <algorithm>

namespace cliffhop::bench {
namespace {

using namespace server;

constexpr int kSmall = 100;
constexpr int kLarge = 100'000;
constexpr int kRequests = 200;
constexpr int kVersion = 3;
/// For the loopback server that the bench starts and ends; no game speaks to it.
const Keys kKeys{"bench key", "bench upload key"};

/// Stores that many open games of one player, as if each had been created, raced and uploaded.
void storeGames(const std::string& folder, int count) {
    Database database(std::filesystem::path(folder) / "cliffhop.db", [] { return std::time(nullptr); });
    Transaction db(database);
    const int creator = players::add(db);
    for (int game = 0; game < count; ++game) {
        const challenges::Terms terms{.version = kVersion, .tier = game % 3, .map = 10 + game % 4, .bet = 300};
        const records::Ticket ticket =
            challenges::create(db, creator, {fmt::format("Rider {}", game), game % 8, 1 + game % 30}, terms);
        records::upload(db, ticket.file, "a ghost");
        challenges::finish(db, creator, ticket.game, 30'000 + game % 5'000, "1,1,5");
    }
    db.commit();
}

std::string signedPath(const std::string& operation, const std::string& body) {
    const std::string signedBytes = kKeys.checksum + body;
    char hex[MD5_DIGEST_STRING_LENGTH];
    std::string checksum =
        std::string(MD5Data(reinterpret_cast<const std::uint8_t*>(signedBytes.data()), signedBytes.size(), hex))
            .substr(8, 16);
    std::ranges::transform(checksum, checksum.begin(), ::toupper);
    return fmt::format("/api/networkracing/{}?checksum={}", operation, checksum);
}

/// The reply's body, or nothing when the request failed.
std::optional<std::string> post(httplib::Client& client, const std::string& operation, const std::string& body) {
    const httplib::Result result = client.Post(signedPath(operation, body), body, "application/json");
    if (!result || result->status != 200 || !result->body.starts_with(R"({"err_code":0)"))
        return std::nullopt;
    return result->body;
}

/// The median time of the game list's request, with that many games stored.
std::optional<double> listSeconds(int games, int requests) {
    const ScratchFolder folder;
    storeGames(folder.path(), games);
    const Server running({.dataFolder = folder.path(), .keys = kKeys});
    httplib::Client client("127.0.0.1", running.port());

    const auto registered =
        post(client, "regplayer", R"({"app_id":1,"platform":1,"player_image":0,"player_name":"Bench","device_id":""})");
    const std::string marker = R"("player_id":)";
    const std::size_t at = registered ? registered->find(marker) : std::string::npos;
    if (at == std::string::npos)
        return std::nullopt;
    const int player = std::atoi(registered->c_str() + at + marker.size());
    const std::string list = fmt::format(R"({{"app_id":1,"player_id":{},"platform":1,"ver_code":{},"difficulty":-1,)"
                                         R"("scene_id":-1,"bet_min":-1,"bet_max":-1,"count":30}})",
                                         player, kVersion);
    std::vector<double> times;
    for (int request = 0; request < requests; ++request) {
        const auto start = Clock::now();
        const auto reply = post(client, "gamelist", list);
        times.push_back(secondsSince(start));
        if (!reply || reply->find(R"("game_id")") == std::string::npos)
            return std::nullopt;
    }
    return median(times);
}

} // namespace

void measureServer(bool quick) {
    try {
        const int requests = quick ? 20 : kRequests;
        const auto small = listSeconds(kSmall, requests);
        const auto large = listSeconds(quick ? 10 * kSmall : kLarge, requests);
        if (!small || !large)
            reportMissing("list_large_over_small", "the game list was refused");
        else
            report("list_large_over_small", *large / *small);
    } catch (const std::exception& error) {
        reportMissing("list_large_over_small", error.what());
    }
}

} // namespace cliffhop::bench
