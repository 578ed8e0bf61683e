#include "Harness.h"

#include "server/Settings.h"
#include "support/Deadline.h"
#include "support/Seed.h"

#include <fmt/core.h>
#include <mutex>
#include <poll.h>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace server::test {
namespace {

using namespace testing;

/// Seconds within which the program prints its first line, or ends when it is told to or must.
constexpr double kDeadline = 30;

/// The real program, up to the first line that it prints.
class Process {
public:
    explicit Process(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), CLIFFHOP_SERVER_PROGRAM);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        EXPECT_EQ(pipe(output_), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output_[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output_[1], STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(output_[1]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kDeadline);
        pollfd output{.fd = output_[0], .events = POLLIN, .revents = 0};
        for (char letter = 0; letter != '\n';) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || poll(&output, 1, static_cast<int>(left.count())) != 1) {
                ADD_FAILURE() << "the program printed no line within " << kDeadline << " s";
                break;
            }
            if (read(output_[0], &letter, 1) != 1)
                break;
            if (letter != '\n')
                firstLine += letter;
        }
    }

    ~Process() {
        if (id_ > 0)
            end(SIGKILL);
        close(output_[0]);
    }

    /// Sends the signal, if there is one, and returns the exit code.
    int end(int signal = 0) {
        if (id_ <= 0 || kill(id_, signal) != 0)
            return -1;
        const std::optional<int> status = support::reapWithin(std::exchange(id_, 0), kDeadline);
        if (!status) {
            ADD_FAILURE() << "the program was still running " << kDeadline << " s after signal " << signal;
            return -1;
        }
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }

    int port() const { return std::stoi(firstLine.substr(firstLine.rfind(':') + 1)); }

    std::string firstLine;

private:
    pid_t id_ = 0;
    int output_[2] = {};
};

class Program : public Test {
protected:
    Process start(const std::string& serviceUrl, const std::string& option) {
        return Process(arguments(serviceUrl, option));
    }

    /// Those of a server on this folder.
    std::vector<std::string> arguments(const std::string& serviceUrl, const std::string& option) const {
        folder.write("settings.toml", fmt::format("checksum_key = '{}'\nupload_key = '{}'\nservice_url = '{}'",
                                                  kKeys.checksum, kKeys.upload, serviceUrl));
        return {"--settings", folder.path / "settings.toml", "--data", folder.path / "data", option};
    }

    ScratchFolder folder;
};

TEST_F(Program, KeepsWhatItAcknowledgedThroughAKill) {
    Process first = start("http://127.0.0.1:1", "--port=0");
    ASSERT_THAT(first.firstLine, StartsWith("Listening on http://127.0.0.1:"));
    int port = first.port();
    const Player ann(port, "Ann");
    const Player bob(port, "Bob");
    const std::string game = ann.offer();
    const Reply files = bob.join(game);
    ASSERT_TRUE(bob.confirm(game).ok());
    first.end(SIGKILL);

    Process second = start("http://127.0.0.1:1", "--port=0");
    port = second.port();
    EXPECT_EQ(download(port, files["creater_file"]).body, "the race of Ann");
    EXPECT_TRUE(bob.finish(game, 1234).ok());
    EXPECT_EQ(ann.result(game)["challenger_score"], "1234");
    EXPECT_EQ(second.end(SIGTERM), 0);
}

TEST_F(Program, SixtyFourPlayersThroughKillsNeitherJoinAGameTwiceNorLoseWhatWasAcknowledged) {
    constexpr int kPlayers = 64;
    constexpr int kKills = 2;
    constexpr auto kBetweenKills = std::chrono::milliseconds(1500);
    std::optional<Process> server;
    server.emplace(arguments("http://127.0.0.1:1", "--port=0"));
    ASSERT_THAT(server->firstLine, StartsWith("Listening on http://127.0.0.1:"));
    // The same port after each restart, so that the players need not be told.
    const int port = server->port();
    const std::string samePort = fmt::format("--port={}", port);

    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i)
        players.emplace_back(port, fmt::format("P{}", i)).bearOutages();

    struct Acknowledged {
        std::string creator;
        int creatorScore = 0;
        std::vector<int> joiners; ///< Every player whose join was accepted.
        std::optional<int> challengerScore;
    };
    std::mutex mutex;
    std::map<std::string, Acknowledged> games;
    std::vector<std::string> open; // Acknowledged games, in order.
    std::atomic<int> finished = 0;
    std::atomic<bool> stop = false;

    const unsigned seed = support::testSeed(0);
    const auto play = [&](int self) {
        const Player& me = players[self];
        std::mt19937 random(seed + static_cast<unsigned>(self));
        for (int round = 0; !stop; ++round) {
            // A request that gets no reply waits a little, or the outage would be over before it.
            const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
            const int score = 20'000 + self * 1000 + round;
            if (const Reply created = me.create(); created.ok()) {
                const std::string game = created["game_id"];
                if (upload(port, created["creater_file"], "the race of " + game) && me.finish(game, score).ok()) {
                    const std::scoped_lock lock(mutex);
                    games[game] = {.creator = std::to_string(self), .creatorScore = score};
                    open.push_back(game);
                }
            } else {
                pause();
            }

            std::string game;
            {
                const std::scoped_lock lock(mutex);
                if (open.empty())
                    continue;
                game = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(random)];
                if (games[game].creator == std::to_string(self))
                    continue;
            }
            const Reply joined = me.join(game);
            if (!joined.ok()) {
                pause();
                continue;
            }
            {
                const std::scoped_lock lock(mutex);
                games[game].joiners.push_back(self);
            }
            if (me.confirm(game).ok() && me.finish(game, score).ok()) {
                const std::scoped_lock lock(mutex);
                games[game].challengerScore = score;
            }
        }
        ++finished;
    };

    std::vector<std::thread> threads;
    for (int self = 0; self < kPlayers; ++self)
        threads.emplace_back(play, self);
    for (int kill = 0; kill < kKills; ++kill) {
        std::this_thread::sleep_for(kBetweenKills);
        server->end(SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.emplace(arguments("http://127.0.0.1:1", samePort));
        EXPECT_THAT(server->firstLine, StartsWith("Listening on")) << "restart " << kill;
    }
    std::this_thread::sleep_for(kBetweenKills);
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_EQ(finished, kPlayers);

    int joinedGames = 0;
    for (const auto& [game, acknowledged] : games) {
        SCOPED_TRACE("game " + game);
        EXPECT_LE(acknowledged.joiners.size(), 1u) << "joined by " << testing::PrintToString(acknowledged.joiners);
        const Reply result = players[std::stoi(acknowledged.creator)].result(game);
        ASSERT_TRUE(result.ok() && result.rows.size() == 1);
        EXPECT_EQ(result["creater_score"], std::to_string(acknowledged.creatorScore));
        if (acknowledged.challengerScore) {
            EXPECT_EQ(result["challenger_score"], std::to_string(*acknowledged.challengerScore));
        }
        joinedGames += !acknowledged.joiners.empty();
    }
    // Enough happened for the checks to mean something.
    EXPECT_GT(games.size(), kPlayers / 2u);
    EXPECT_GT(joinedGames, kPlayers / 2);
    EXPECT_EQ(server->end(SIGTERM), 0);
}

TEST_F(Program, KeepsItsDataFolderAndDatabaseToItsOwnAccount) {
    // Whatever the account's mask would let others have.
    const mode_t mask = umask(0);
    Process server = start("http://127.0.0.1:1", "--port=0");
    umask(mask);
    ASSERT_THAT(server.firstLine, StartsWith("Listening on"));
    const int port = server.port();
    Player(port, "Ann").offer();

    const auto mode = [](const fs::path& path) { return static_cast<int>(fs::status(path).permissions()); };
    const fs::path data = folder.path / "data";
    EXPECT_EQ(mode(data), 0700);
    std::set<std::string> files;
    for (const fs::directory_entry& file : fs::directory_iterator(data)) {
        files.insert(file.path().filename());
        EXPECT_EQ(mode(file), 0600) << file.path();
    }
    EXPECT_THAT(files, IsSupersetOf({"cliffhop.db", "cliffhop.db-wal", "cliffhop.db-shm"}));
    EXPECT_EQ(server.end(SIGTERM), 0);
}

TEST_F(Program, NamesADamagedDatabase) {
    const fs::path database = folder.path / "data" / "cliffhop.db";
    folder.write("data/cliffhop.db", std::string(4096, 'x'));
    Process server = start("http://127.0.0.1:1", "--port=0");
    EXPECT_EQ(server.firstLine, "cliffhop-server: " + database.string() + ": file is not a database");
    EXPECT_EQ(server.end(), 1);
}

TEST_F(Program, StandsAsideForAServerElsewhereOrOneThatHasItsPort) {
    Process elsewhere = start("https://races.example.org", "--if-local");
    ASSERT_EQ(elsewhere.firstLine, "");
    EXPECT_EQ(elsewhere.end(), 0);

    const Server running({.dataFolder = folder.path / "other", .keys = kKeys});
    Process second = start(running.url(), "--if-local");
    ASSERT_THAT(second.firstLine, HasSubstr(fmt::format("cannot listen on 127.0.0.1 port {}", running.port())));
    EXPECT_EQ(second.end(), 1);
}

TEST_F(Program, StaysOnLoopbackWhileEitherShippedKeyIsInUse) {
    Settings shipped;
    shipped.load(CLIFFHOP_SHIPPED_SETTINGS);
    EXPECT_NO_THROW(Server({.dataFolder = folder.path, .keys = shipped.keys}));

    for (const Keys& keys : {Keys{shipped.keys.checksum, kKeys.upload}, Keys{kKeys.checksum, shipped.keys.upload}}) {
        for (const char* host : {"0.0.0.0", "", "::", "192.0.2.1", "127.0.0.1.example.org"}) {
            EXPECT_THAT([&] { Server({.dataFolder = folder.path, .keys = keys, .host = host}); },
                        ThrowsMessage<std::runtime_error>(HasSubstr("shipped keys")))
                << host;
        }
    }
}

TEST_F(Program, ReportsBadSettingsWithoutQuotingThem) {
    for (const char* text :
         {"upload_key = secret", "upload_key = ['secret']", "service_url = 'secret'", "checksum_key = 'secret'"}) {
        folder.write("bad.toml", text);
        Process process({"--settings", folder.path / "bad.toml", "--data", folder.path, "--port=0"});
        ASSERT_THAT(process.firstLine, AllOf(HasSubstr("bad.toml"), Not(HasSubstr("secret"))));
        EXPECT_EQ(process.end(), 1);
    }
}

TEST_F(Program, TakesKeysOnlyOfTheLengthsThatEveryGameCounts) {
    const std::pair<const char*, const char*> refused[] = {
        {"checksum_key = 'seven!!'", "bad.toml: checksum_key must be 8 bytes long"},
        {"upload_key = 'fifteen chars..'", "bad.toml: upload_key must be 16 bytes long"},
        {"upload_key = 'seventeen chars..'", "bad.toml: upload_key must be 16 bytes long"},
    };
    for (const auto& [line, fault] : refused) {
        folder.write("bad.toml", line);
        EXPECT_THAT([&] { Settings().load(folder.path / "bad.toml"); },
                    ThrowsMessage<std::runtime_error>(EndsWith(fault)))
            << line;
    }
}

} // namespace
} // namespace server::test
