#include "server/Server.h"

#include "server/Settings.h"
#include "server/http/ArrivingServer.h"
#include "server/http/Routes.h"
#include "server/seed/Seeding.h"
#include "server/store/Database.h"

#include <fmt/core.h>
#include <httplib.h>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace server {
namespace {

constexpr std::size_t kWorkers = 32;

/// Binds and returns the port.
int bind(httplib::Server& http, const Options& options) {
    auto listener = std::make_shared<socket_t>();
    // This replaces the library's SO_REUSEPORT, which would let a second server share the port unnoticed.
    http.set_socket_options([listener](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listener = socket;
    });
    const int port = options.port == 0                               ? http.bind_to_any_port(options.host)
                     : http.bind_to_port(options.host, options.port) ? options.port
                                                                     : -1;
    if (port < 0)
        throw std::runtime_error(
            fmt::format("cannot listen on {} port {}: is a server running there already?", options.host, options.port));
    listen(*listener, SOMAXCONN); // The library's backlog of five drops connections in a rush.
    return port;
}

void checkOptions(const Options& options) {
    if (options.keys.checksum.empty() || options.keys.upload.empty())
        throw std::runtime_error("the settings need a checksum_key and an upload_key");
    if (options.memoryForRequests < kLeastMemoryForRequests)
        throw std::runtime_error(
            fmt::format("the memory for requests must be at least {} MiB", kLeastMemoryForRequests >> 20));
    if (!isLoopback(options.host) && (isShippedKey(options.keys.checksum) || isShippedKey(options.keys.upload)))
        throw std::runtime_error("everyone knows the shipped keys: set a checksum_key and an upload_key of your own "
                                 "before listening on " +
                                 options.host);
}

/// The database holds every player's id, which is all that a player has to show, so what the server makes for it is
/// its own account's alone: the folder, and the file, whose mode SQLite gives its journal files too. A folder or file
/// that is there already keeps the mode that its owner gave it.
std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    fs::path file = folder / "cliffhop.db";
    // A file that cannot be made here is left for SQLite to report.
    if (const int made = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0)
        ::close(made);
    return file;
}

} // namespace

class Server::Running {
public:
    explicit Running(const Options& options)
        : host(options.host),
          database_(databaseIn(options.dataFolder), options.clock),
          http_(kWorkers, options.timeToArrive, options.memoryForRequests) {
        if (!options.seedAssets.empty())
            seed(database_, options.seedAssets);

        http_.set_tcp_nodelay(true);
        guardRequests(http_);
        routeRacing(http_, database_, options.keys.checksum);
        routeRecords(http_, database_, options.keys.upload);
        routeExchange(http_, database_, options.dataFolder);
        routeAdverts(http_, options.dataFolder);

        port = bind(http_, options);
        thread_ = std::jthread([this] {
            http_.listen_after_bind();
            ended_ = true;
        });
        // A stop that came before the start would be missed.
        while (!http_.is_running() && !ended_)
            std::this_thread::yield();
    }

    ~Running() { http_.stop(); }

    std::string host;
    int port = 0;
    const ArrivingServer& http() const { return http_; }

private:
    Database database_;
    ArrivingServer http_;
    std::atomic<bool> ended_ = false;
    std::jthread thread_;
};

Server::Server(const Options& options) {
    checkOptions(options);
    running_ = std::make_unique<Running>(options);
}

Server::~Server() = default;

int Server::port() const {
    return running_->port;
}

std::size_t Server::heldBytes() const {
    return running_->http().held();
}

std::size_t Server::mostHeldBytes() const {
    return running_->http().mostHeld();
}

std::string Server::url() const {
    const std::string& host = running_->host;
    return fmt::format("http://{}:{}", host.find(':') == host.npos ? host : "[" + host + "]", port());
}

} // namespace server
