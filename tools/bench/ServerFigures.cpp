#include "bench/ServerFigures.h"

#include "bench/Figures.h"
#include "bench/Launches.h"
#include "drive/ScratchFolder.h"
#include "server/Server.h"
#include "server/store/Challenges.h"
#include "server/store/Database.h"

#include <fmt/core.h>
#include <httplib.h>
#include <md5.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

extern char** environ;

namespace cliffhop::bench {
namespace {

using namespace server;

constexpr int kSmall = 100;
constexpr int kLarge = 100'000;
constexpr int kRequests = 200;
constexpr int kVersion = 3;
constexpr std::size_t kLargestBody = 4 << 20;
constexpr int kHolders = 256; ///< Each sends a large body but its last byte, and holds it.
constexpr int kUploads = 600; ///< Whole large uploads at once.
constexpr int kSlow = 1'000;  ///< Clients that send slowly.
constexpr int kProbes = 20;   ///< Normal requests among the slow clients, a quarter of a second apart.
constexpr auto kHolding = std::chrono::seconds(10);
/// For the loopback server that the bench starts and ends; no game speaks to it.
const Keys kKeys{"bench key", "bench upload key"};

/// The ids under which a game's record is awaited, of that many new games.
std::vector<std::string> issueRecords(const std::string& folder, int count) {
    Database database(std::filesystem::path(folder) / "cliffhop.db", [] { return std::time(nullptr); });
    Transaction db(database);
    const int creator = players::add(db);
    std::vector<std::string> files;
    for (int game = 0; game < count; ++game) {
        const challenges::Terms terms{.version = kVersion, .tier = 0, .map = 10, .bet = 300};
        files.push_back(challenges::create(db, creator, {"Rider", 0, 1}, terms).file);
    }
    db.commit();
    return files;
}

/// A server started by the bench as its child, and ended with it.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& folder) {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0)
            return;
        std::vector<std::string> words{"/proc/self/exe",           "--child", "server", "--data", folder, "--report-fd",
                                       std::to_string(pipeEnds[1])};
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            pid_ = 0;
        close(pipeEnds[1]);
        std::string port;
        for (char byte = 0; pid_ > 0 && read(pipeEnds[0], &byte, 1) == 1;)
            port += byte;
        close(pipeEnds[0]);
        port_ = std::atoi(port.c_str());
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    /// 0 unless it is serving.
    int port() const { return port_; }

    /// The peak of its memory since it started.
    double peakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                return static_cast<double>(std::atol(line.c_str() + 6)) / 1024;
        }
        return 0;
    }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

/// A connection on loopback that is written without waiting, and what is still to be sent on it and has come back.
struct Link {
    explicit Link(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(socket);
            socket = -1;
        }
    }
    Link(Link&& other) noexcept
        : socket(std::exchange(other.socket, -1)),
          head(std::move(other.head)),
          body(other.body),
          answer(std::move(other.answer)) {}
    ~Link() {
        if (socket >= 0)
            close(socket);
    }

    int socket;
    std::string head;
    std::string_view body; ///< Sent after the head.
    std::string answer;
    bool closed = false;
};

/// Sends what each link has to send and reads what comes back until the server closes it, on all of them at once,
/// for no longer than `wait`. Whether all were answered and closed.
bool sendAndHear(std::vector<Link>& links, std::chrono::milliseconds wait) {
    std::vector<pollfd> watched;
    std::vector<char> chunk(64 << 10);
    for (const auto until = Clock::now() + wait; Clock::now() < until;) {
        watched.clear();
        for (const Link& link : links) {
            const bool sending = !link.head.empty() || !link.body.empty();
            watched.push_back(
                {.fd = link.closed ? -1 : link.socket, .events = static_cast<short>(sending ? POLLOUT : POLLIN)});
        }
        if (std::ranges::all_of(watched, [](const pollfd& entry) { return entry.fd < 0; }))
            return true;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (poll(watched.data(), watched.size(), static_cast<int>(std::max<long>(left.count(), 0))) <= 0)
            continue;
        for (std::size_t index = 0; index < links.size(); ++index) {
            Link& link = links[index];
            if (watched[index].revents == 0)
                continue;
            if (watched[index].events == POLLOUT) {
                const std::string_view next = link.head.empty() ? link.body : std::string_view(link.head);
                const ssize_t sent = send(link.socket, next.data(), next.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                    link.closed = true;
                else if (sent > 0 && !link.head.empty())
                    link.head.erase(0, static_cast<std::size_t>(sent));
                else if (sent > 0)
                    link.body.remove_prefix(static_cast<std::size_t>(sent));
            } else {
                const ssize_t count = recv(link.socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
                if (count > 0)
                    link.answer.append(chunk.data(), static_cast<std::size_t>(count));
                else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                    link.closed = true;
            }
        }
    }
    return std::ranges::all_of(links, &Link::closed);
}

std::string uploadHead(const std::string& file, std::size_t length) {
    return fmt::format("POST /v2/pebblecup/record/{} HTTP/1.1\r\nHost: bench\r\nContent-Length: {}\r\n\r\n", file,
                       length);
}

/// The record followed by its tag, as the game uploads it.
std::string signedRecord(std::size_t length) {
    std::string body(length - MD5_DIGEST_LENGTH, 'r');
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(kKeys.upload.data()), kKeys.upload.size());
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> tag{};
    MD5Final(tag.data(), &context);
    return body.append(tag.begin(), tag.end());
}

/// The server's peak memory while that many connections send a large body but its last byte, and hold it.
std::optional<double> holdFloodMegabytes(int holders, std::chrono::milliseconds holding) {
    const ScratchFolder folder;
    const ServerProcess running(folder.path());
    if (running.port() == 0)
        return std::nullopt;
    const std::string body(kLargestBody - 1, 'r');
    std::vector<Link> links;
    for (int count = 0; count < holders; ++count) {
        Link& link = links.emplace_back(running.port());
        link.head = uploadHead("absent", kLargestBody);
        link.body = body;
    }
    sendAndHear(links, holding);
    return running.peakMegabytes();
}

/// The server's peak memory while that many whole uploads come at once; nothing unless every one was stored.
std::optional<double> uploadFloodMegabytes(int uploads) {
    const ScratchFolder folder;
    const std::vector<std::string> files = issueRecords(folder.path(), uploads);
    const ServerProcess running(folder.path());
    if (running.port() == 0)
        return std::nullopt;
    const std::string body = signedRecord(kLargestBody);
    std::vector<Link> links;
    for (const std::string& file : files) {
        Link& link = links.emplace_back(running.port());
        link.head = uploadHead(file, body.size());
        link.body = body;
    }
    if (!sendAndHear(links, std::chrono::minutes(5)) ||
        !std::ranges::all_of(links, [](const Link& link) { return link.answer.ends_with("\r\n\r\nSUCCESS"); }))
        return std::nullopt;
    return running.peakMegabytes();
}

/// The slowest of that many normal requests while so many clients send slowly: a third dribble a head a byte at a
/// time, a third state a body that never comes, and a third stop a large body after 64 KiB. Nothing if one was not
/// answered.
std::optional<double> slowestAmongSlowClients(int slow, int probes) {
    const ScratchFolder folder;
    const ServerProcess running(folder.path());
    if (running.port() == 0)
        return std::nullopt;
    const std::string start(64 << 10, 'r');
    std::vector<Link> links;
    for (int count = 0; count < slow; ++count) {
        Link& link = links.emplace_back(running.port());
        if (count % 3 == 0) {
            link.head = "POST /api/networkracing/gamelist HTTP/1.1\r\nX-Slow: ";
        } else if (count % 3 == 1) {
            link.head = uploadHead("absent", 1'000);
        } else {
            link.head = uploadHead("absent", kLargestBody);
            link.body = start;
        }
    }
    sendAndHear(links, std::chrono::milliseconds(500));
    std::jthread trickle([&links](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (std::size_t index = 0; index < links.size(); index += 3)
                send(links[index].socket, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    std::vector<double> times;
    for (int probe = 0; probe < probes; ++probe) {
        httplib::Client client("127.0.0.1", running.port());
        client.set_read_timeout(20);
        const auto asked = Clock::now();
        const httplib::Result answer = client.Get("/pebblecup/record/absent");
        times.push_back(secondsSince(asked));
        if (!answer || answer->status != 404)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return percentile(times, 1);
}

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

int serveAsChild(const std::string& folder, int reportFd) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        const Server running({.dataFolder = folder, .keys = kKeys});
        const std::string port = std::to_string(running.port());
        [[maybe_unused]] const auto written = write(reportFd, port.data(), port.size());
        close(reportFd);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cliffhop-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

void measureServer(bool quick) {
    // A connection for each client, and the server's for it.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    const auto measure = [](const std::string& name, const auto& take, const char* why) {
        try {
            if (const std::optional<double> figure = take())
                report(name, *figure);
            else
                reportMissing(name, why);
        } catch (const std::exception& error) {
            reportMissing(name, error.what());
        }
    };
    measure(
        "hold_flood_peak_mb",
        [&] { return holdFloodMegabytes(quick ? kHolders / 8 : kHolders, quick ? kHolding / 5 : kHolding); },
        "the server did not start");
    measure(
        "upload_flood_peak_mb", [&] { return uploadFloodMegabytes(quick ? kUploads / 20 : kUploads); },
        "an upload was not stored");
    measure(
        "slow_clients_slowest_s",
        [&] { return slowestAmongSlowClients(quick ? kSlow / 10 : kSlow, quick ? kProbes / 4 : kProbes); },
        "a normal request got no answer");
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
