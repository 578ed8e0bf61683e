#include "Harness.h"
#include "support/Deadline.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace server::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kMemory = kLeastMemoryForRequests * 2;
constexpr std::size_t kBody = 4 << 20;      ///< The largest that the server takes.
constexpr int kFlood = 8 * kMemory / kBody; ///< Twice as many bytes as the server may hold, four times over.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kResidentMemoryTells = false; // The sanitizer's allocator keeps what is freed, to catch its use.
#else
constexpr bool kResidentMemoryTells = true;
#endif

/// In bytes, as this process's status tells it.
std::size_t memory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stoul(line.substr(field.size() + 1)) << 10;
    }
    ADD_FAILURE() << "no " << field;
    return 0;
}

/// From here on, the peak that the status tells is that of what follows.
void forgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::string uploadHead(const std::string& file, std::size_t length) {
    return fmt::format("POST /v2/pebblecup/record/{} HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n\r\n", file,
                       length);
}

TEST(Memory, BodiesThatStopShortWaitForRoomWhileOthersAreAnswered) {
    const ScratchFolder folder;
    const Server running({.dataFolder = folder.path, .keys = kKeys, .memoryForRequests = kMemory});
    forgetPeak();
    const std::size_t before = memory("VmRSS");

    // Each sends all of its body but the last byte, and holds it.
    const std::string body(kBody - 1, 'r');
    std::vector<Connection> holders;
    for (int count = 0; count < kFlood; ++count)
        holders.emplace_back(running.port()).send(uploadHead("absent", kBody));
    {
        std::vector<std::jthread> senders;
        for (const Connection& holder : holders)
            senders.emplace_back([&] { holder.sendFor(body, 3s); });
    }

    const auto asked = Clock::now();
    EXPECT_EQ(download(running.port(), "absent").status, 404);
    EXPECT_LT(Clock::now() - asked, 5s) << "the answer waited for room";
    EXPECT_LE(running.mostHeldBytes(), kMemory);
    if (kResidentMemoryTells) {
        EXPECT_LT(memory("VmHWM") - before, 2 * kMemory) << "of " << kFlood * kBody << " bytes sent";
    }
}

TEST(Memory, EveryUploadOfAFloodIsStoredAndTheMemoryGoesBack) {
    const ScratchFolder folder;
    const Server running({.dataFolder = folder.path, .keys = kKeys, .memoryForRequests = kMemory});
    const int port = running.port();
    const Player player(port, "Flood");
    std::vector<std::string> files;
    for (int count = 0; count < kFlood; ++count)
        files.push_back(player.create()["creater_file"]);
    const std::string body = signedRecord(std::string(kBody - 16, 'r'));
    forgetPeak();
    const std::size_t before = memory("VmRSS");

    std::atomic<int> stored = 0;
    {
        std::vector<std::jthread> uploads;
        for (const std::string& file : files) {
            uploads.emplace_back([&, file] {
                const Connection connection(port);
                connection.send(uploadHead(file, body.size()));
                connection.sendFor(body, 60s);
                stored += connection.receive("SUCCESS").ends_with("SUCCESS");
            });
        }
    }

    EXPECT_EQ(stored, kFlood);
    EXPECT_LE(running.mostHeldBytes(), kMemory);
    // A worker gives back its room just after its answer has gone.
    EXPECT_TRUE(support::waitFor([&] { return running.heldBytes() == 0; }, 5));
    if (kResidentMemoryTells) {
        EXPECT_LT(memory("VmHWM") - before, 2 * kMemory) << "of " << kFlood * kBody << " bytes sent";
        const std::size_t after = memory("VmRSS");
        EXPECT_LT(after - std::min(after, before), kMemory / 2) << "kept after the burst";
    }
}

TEST(Memory, RequestsThatWaitForRoomCannotHoldItForGood) {
    const ScratchFolder folder;
    const Server running(
        {.dataFolder = folder.path, .keys = kKeys, .timeToArrive = 5s, .memoryForRequests = kLeastMemoryForRequests});
    const int port = running.port();
    const std::string start =
        "POST /v2/pebblecup/record/absent HTTP/1.1\r\nHost: here\r\nX-Pad: " + std::string(60 << 10, 'p');

    // Unended heads hold over half of the room, so that a large upload waits for it...
    std::vector<Connection> heads;
    for (int count = 0; count < 150; ++count)
        heads.emplace_back(port).send(start);
    ASSERT_TRUE(support::waitFor([&] { return running.heldBytes() > kLeastMemoryForRequests / 2; }, 5));
    const Connection first(port);
    first.send(uploadHead("absent", kBody));
    // ... and many more queue up behind it, each with a large head, taking the room as it comes back bit by bit.
    std::vector<Connection> behind;
    for (int count = 0; count < 400; ++count)
        behind.emplace_back(port).send(fmt::format("{}\r\nContent-Length: {}\r\n\r\n", start, kBody));
    std::this_thread::sleep_for(300ms);
    while (!heads.empty()) {
        heads.pop_back();
        std::this_thread::sleep_for(5ms);
    }

    // Once the time of those still read is up, other requests find room again.
    std::this_thread::sleep_for(6s);
    const auto asked = Clock::now();
    EXPECT_EQ(download(port, "absent").status, 404);
    EXPECT_LT(Clock::now() - asked, 5s) << "the answer waited for room";
    EXPECT_LE(running.mostHeldBytes(), kLeastMemoryForRequests);
}

} // namespace
} // namespace server::test
