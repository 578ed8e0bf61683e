/*
 * Starts the server from the command line and keeps it up until a stop signal arrives. Arguments
 * are parsed over their defaults, then serve() finds the assets, loads the settings and fills in
 * what the command line left open. The main thread then waits in sigwait, and leaving serve()
 * destroys the server. An exception from serve() ends as one line on stderr and a failure status.
 */
#include "server/Server.h"
#include "server/Settings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct Arguments {
    std::string settings;
    std::string data;
    std::optional<std::string> host;
    std::optional<int> port;
    // Counted in MiB here and on the command line; serve() shifts it back to bytes.
    std::size_t memory = server::kMemoryForRequests >> 20;
    bool seed = false;
    bool ifLocal = false;
};

std::string defaultDataFolder() {
    // A variable that is set but empty counts as unset. Without HOME too, the folder is relative
    // to the working directory.
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared)
        return fs::path(shared) / "cliffhop-server";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/cliffhop-server";
}

/// The file given on the command line need only set what differs from the shipped one.
server::Settings loadSettings(const fs::path& shipped, const std::string& given) {
    server::Settings settings;
    // A missing shipped file is passed over only if another was given. The given file is loaded
    // second so that its values win.
    if (given.empty() || fs::exists(shipped))
        settings.load(shipped);
    if (!given.empty())
        settings.load(given);
    return settings;
}

/// In a build the assets stand beside bin; installed, they are in PREFIX/share/cliffhop/assets.
fs::path assetFolder() {
    // For /opt/game/bin/server the prefix is /opt/game. If neither folder exists, the result is
    // still the one beside bin.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share/cliffhop/assets";
    std::error_code ignored;
    if (!fs::exists(prefix / "assets", ignored) && fs::exists(installed, ignored))
        return installed;
    return prefix / "assets";
}

void serve(const Arguments& arguments) {
    const fs::path assets = assetFolder();
    const server::Settings settings = loadSettings(assets / "settings.toml", arguments.settings);
    const bool local = server::isLoopback(settings.service.host) && !settings.service.secure;
    if (arguments.ifLocal && !local)
        return;

    // Blocked before any thread starts, so that they all leave these signals to sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // If the settings name a service elsewhere, its host is not one to listen on, so loopback
    // stands in; the port is taken from the settings either way. An empty seedAssets stands for no
    // seeding.
    const server::Server running({
        .dataFolder = arguments.data,
        .keys = settings.keys,
        .host = arguments.host.value_or(local ? settings.service.host : "127.0.0.1"),
        .port = arguments.port.value_or(settings.service.port),
        .seedAssets = arguments.seed ? assets.string() : "",
        .memoryForRequests = arguments.memory << 20,
    });
    fmt::print("Listening on {}\n", running.url());
    // Output to a pipe is buffered in full, so a program waiting for this line would not see it
    // without the flush.
    std::fflush(stdout);

    int received = 0;
    // A stop signal that came during start-up is still pending, as it was blocked, and ends this
    // wait at once.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments{.data = defaultDataFolder()};
    CLI::App app("Serves Cliffhop's challenges, tournament opponents, exchange codes and house ads.");
    app.set_version_flag("--version", "cliffhop-server " CLIFFHOP_VERSION);
    app.add_option("--settings", arguments.settings, "The game's settings, for the keys")->type_name("FILE");
    app.add_option("--data", arguments.data, "The data folder")->type_name("DIR")->capture_default_str();
    app.add_option("--host", arguments.host, "The address to listen on (default: loopback)")->type_name("ADDRESS");
    app.add_option("--port", arguments.port, "The port (default: that of service_url; 0 takes a free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--memory", arguments.memory, "MiB that requests may hold together")
        ->type_name("MIB")
        ->capture_default_str()
        ->check(CLI::Range(server::kLeastMemoryForRequests >> 20, std::size_t{1} << 20));
    app.add_flag("--seed", arguments.seed, "Make opponents and open challenges of the shipped ghost records");
    app.add_flag("--if-local", arguments.ifLocal, "Do nothing if service_url names a server elsewhere");
    // Returns from main by itself on a parse error and after --help or --version.
    CLI11_PARSE(app, argc, argv);

    try {
        serve(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cliffhop-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
