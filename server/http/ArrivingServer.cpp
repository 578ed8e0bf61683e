#include "server/http/ArrivingServer.h"

#include <malloc.h>
#include <netdb.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLongestHead = 64 << 10; ///< A longer head goes to the library as it is, to be refused.
constexpr std::size_t kChunk = 64 << 10;       ///< Read from one connection at a time.
/// The most that one read can add to what a head holds, as its text doubles the room it takes.
constexpr std::size_t kHeadGrowth = 4 * (kLongestHead + kChunk);
constexpr std::size_t kLargeBody = 64 << 10; ///< A longer one takes its room from the share of large bodies.
/// Blocks at least this large come from the system and go back to it when freed, rather than stay in the heap.
constexpr int kOwnBlocks = 128 << 10;
/// Having held more, the server gives back the memory that it can once it holds less than kCalm.
constexpr std::size_t kBurst = 16 << 20;
constexpr std::size_t kCalm = 1 << 20;
constexpr int kEventsAtOnce = 256;
constexpr std::uint64_t kWakeId = 0;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kUnreadable = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view kTooLarge =
    "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::chrono::seconds kTimeToWrite{CPPHTTPLIB_WRITE_TIMEOUT_SECOND}; ///< For each part of an answer.

void drop(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

void answer(int socket, std::string_view bytes) {
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

/// As many connections as the system lets this process have.
void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// A method is a token: a request cannot start otherwise, as another protocol's greeting, such as TLS's, does.
bool startsRequest(unsigned char byte) {
    return std::isalnum(byte) || (byte != 0 && std::strchr("!#$%&'*+-.^_`|~", byte) != nullptr);
}

bool isNamed(std::string_view text, std::string_view name) {
    return std::ranges::equal(text, name,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int millisecondsUntil(Clock::time_point time) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(time - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

bool waitFor(int socket, short event, Clock::time_point until) {
    pollfd watched{.fd = socket, .events = event};
    int ready = 0;
    do
        ready = poll(&watched, 1, millisecondsUntil(until));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void describe(int (*get)(int, sockaddr*, socklen_t*), int socket, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (get(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

/// Gives the request that arrived, and then an end: a head whose stated body differs from what arrived is refused at
/// once rather than waited for on a worker.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(int socket, std::string bytes) : socket_(socket), bytes_(std::move(bytes)) {}

    bool is_readable() const override { return taken_ < bytes_.size(); }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, Clock::now() + kTimeToWrite); }

    ssize_t read(char* into, size_t size) override {
        const std::size_t count = std::min(size, bytes_.size() - taken_);
        std::memcpy(into, bytes_.data() + taken_, count);
        taken_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override {
        return is_writable() ? send(socket_, from, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, socket_, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, socket_, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    int socket_;
    std::string bytes_;
    std::size_t taken_ = 0;
};

/// The listening thread hands each connection on at once.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

} // namespace

ArrivingServer::Arrival::Verdict ArrivingServer::Arrival::judge(std::size_t largestBody) {
    if (wanted > 0)
        return bytes.size() >= wanted ? Verdict::Whole : Verdict::Arriving;
    if (!startsRequest(static_cast<unsigned char>(bytes.front())))
        return Verdict::Unreadable;
    const std::size_t end = bytes.find(kHeadEnd, searched);
    // Every line of a head ends in CR LF: one that ends otherwise would leave the head unended until its time is up.
    for (std::size_t at = searched; at < std::min(end, bytes.size()); ++at) {
        const bool lineFeedAlone = bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r');
        const bool returnAlone = bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] != '\n';
        if (lineFeedAlone || returnAlone)
            return Verdict::Unreadable;
    }
    if (end == bytes.npos) {
        searched = bytes.size() < kHeadEnd.size() ? 0 : bytes.size() - kHeadEnd.size() + 1;
        return bytes.size() > kLongestHead ? Verdict::Whole : Verdict::Arriving;
    }

    std::size_t headLength = end + kHeadEnd.size();
    std::optional<std::size_t> bodyLength;
    std::size_t continueLine = 0;
    std::size_t continueLength = 0;
    // The first line is the request's; each further one a header.
    for (std::size_t line = bytes.find("\r\n") + 2; line < end;) {
        const std::size_t next = bytes.find("\r\n", line) + 2;
        const std::string_view header(bytes.data() + line, next - 2 - line);
        const std::size_t colon = header.find(':');
        const std::string_view name = trimmed(header.substr(0, colon));
        const std::string_view value = colon == header.npos ? "" : trimmed(header.substr(colon + 1));
        if (isNamed(name, "Content-Length")) {
            std::size_t length = 0;
            const auto [stop, fault] = std::from_chars(value.data(), value.data() + value.size(), length);
            // The library refuses a length that it cannot read or would not hold, before any of the body is read.
            if (fault != std::errc() || stop != value.data() + value.size() || length > largestBody)
                return Verdict::Whole;
            // Which of two lengths would be the body's is anyone's guess.
            if (bodyLength.value_or(length) != length)
                return Verdict::Unreadable;
            bodyLength = length;
        } else if (isNamed(name, "Transfer-Encoding")) {
            return Verdict::Whole; // Refused before any of the body is read.
        } else if (isNamed(name, "Expect") && isNamed(value, "100-continue")) {
            continueLine = line;
            continueLength = next - line;
        }
        line = next;
    }

    // A client that waits to be asked for its body is asked here, where the body is read.
    if (continueLength > 0 && bodyLength.value_or(0) > 0) {
        bytes.erase(continueLine, continueLength);
        headLength -= continueLength;
        send(socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    body = bodyLength.value_or(0);
    wanted = headLength + body;
    return bytes.size() >= wanted ? Verdict::Whole : Verdict::Arriving;
}

ArrivingServer::ArrivingServer(std::size_t workers, std::chrono::milliseconds timeToArrive, std::size_t memory)
    : timeToArrive_(timeToArrive),
      memory_(memory),
      largeShare_(memory / 4 * 3),
      pausedShare_(memory / 8),
      workers_(workers),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      epoll_(epoll_create1(EPOLL_CLOEXEC)) {
    if (wake_ < 0 || epoll_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot wait for requests");
    epoll_event wake{.events = EPOLLIN, .data = {.u64 = kWakeId}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &wake);
    raiseDescriptorLimit();
    // A fixed threshold: by default glibc raises it to the size of the bodies freed, and then keeps their memory.
    mallopt(M_MMAP_THRESHOLD, kOwnBlocks);
    new_task_queue = [] { return new AtOnce; };
    arrivals_ = std::jthread([this] { receive(); });
}

ArrivingServer::~ArrivingServer() {
    stopArrivals();
    arrivals_.join();
    workers_.shutdown();
    close(epoll_);
    close(wake_);
}

void ArrivingServer::stop() {
    stopArrivals();
    httplib::Server::stop();
}

void ArrivingServer::stopArrivals() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wakeUp();
}

void ArrivingServer::wakeUp() const {
    const std::uint64_t once = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &once, sizeof once);
}

bool ArrivingServer::process_and_close_socket(socket_t socket) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            server::drop(socket);
            return false;
        }
        accepted_.emplace_back(socket, Clock::now());
    }
    wakeUp();
    return true;
}

void ArrivingServer::receive() {
    std::vector<epoll_event> events(kEventsAtOnce);
    std::vector<char> chunk(kChunk);
    std::vector<std::pair<int, Clock::time_point>> accepted;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_)
                break;
            accepted.swap(accepted_);
        }
        for (const auto& [socket, time] : accepted)
            take(socket, time);
        accepted.clear();
        admitWaiting();

        const int timeout = dues_.empty() ? -1 : millisecondsUntil(dues_.begin()->first);
        const int count = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), timeout);
        if (count < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot wait for requests");
        for (int index = 0; index < count; ++index) {
            const std::uint64_t id = events[index].data.u64;
            if (id == kWakeId) {
                std::uint64_t wakes = 0;
                [[maybe_unused]] const ssize_t taken = ::read(wake_, &wakes, sizeof wakes);
            } else if (const auto found = arriving_.find(id); found == arriving_.end()) {
            } else if (!found->second.waitsForRoom && !found->second.starved) {
                read(found->second, chunk);
            } else if ((events[index].events & (EPOLLERR | EPOLLHUP)) != 0) {
                drop(found->second); // Gone while it waited.
            }
        }

        for (const Clock::time_point now = Clock::now(); !dues_.empty() && dues_.begin()->first <= now;)
            drop(arriving_.at(dues_.begin()->second));
    }

    for (auto& [id, arrival] : arriving_)
        server::drop(arrival.socket);
    arriving_.clear();
    const std::lock_guard lock(mutex_);
    for (const auto& [socket, time] : accepted_)
        server::drop(socket);
    accepted_.clear();
}

void ArrivingServer::take(int socket, Clock::time_point accepted) {
    Arrival& arrival = arriving_[++lastId_];
    arrival.socket = socket;
    arrival.id = lastId_;
    arrival.due = accepted + timeToArrive_;
    epoll_event event{.events = EPOLLIN, .data = {.u64 = arrival.id}};
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event) != 0) {
        server::drop(socket);
        arriving_.erase(arrival.id);
        return;
    }
    dues_.emplace(arrival.due, arrival.id);
}

void ArrivingServer::read(Arrival& arrival, std::vector<char>& chunk) {
    if (arrival.wanted == 0 && !fits(kHeadGrowth)) {
        arrival.starved = true;
        starvedHeads_.push_back(arrival.id);
        watch(arrival, 0);
        return;
    }
    // What follows the request is never read: the connection carries one.
    const std::size_t most =
        arrival.wanted == 0 ? chunk.size() : std::min(chunk.size(), arrival.wanted - arrival.bytes.size());
    const ssize_t count = recv(arrival.socket, chunk.data(), most, MSG_DONTWAIT);
    if (count <= 0) {
        if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            drop(arrival);
        return;
    }
    const std::size_t room = arrival.bytes.capacity();
    arrival.bytes.append(chunk.data(), static_cast<std::size_t>(count));
    hold(arrival, arrival.bytes.capacity() - room);

    const bool headWasIn = arrival.wanted > 0;
    const Arrival::Verdict verdict = arrival.judge(payload_max_length_);
    if (verdict == Arrival::Verdict::Unreadable) {
        answer(arrival.socket, kUnreadable);
        drop(arrival);
    } else if (!headWasIn && arrival.wanted > 0 && !makeRoom(arrival)) {
        // Beyond its share, a request that waits keeps its time running: it leaves by itself when its time is up.
        if (paused_ + arrival.held <= pausedShare_) {
            arrival.left = arrival.due - Clock::now();
            dues_.erase({arrival.due, arrival.id});
            arrival.paused = arrival.held;
            paused_ += arrival.paused;
        }
        arrival.waitsForRoom = true;
        (arrival.large ? waitingLarge_ : waitingSmall_).push_back(arrival.id);
        watch(arrival, 0);
    } else if (verdict == Arrival::Verdict::Whole) {
        handOver(arrival);
    }
}

bool ArrivingServer::makeRoom(Arrival& arrival) {
    arrival.large = arrival.body > kLargeBody;
    // Its bytes, and the copy of its body that the library or a service makes while it is answered.
    const std::size_t needed = std::max(arrival.bytes.capacity(), arrival.wanted) + arrival.body;
    const std::size_t more = needed - std::min(needed, arrival.held);
    const auto& waiting = arrival.large ? waitingLarge_ : waitingSmall_;
    if (!waiting.empty() && waiting.front() != arrival.id)
        return false;
    if (!fits(more) || (arrival.large && heldForLarge_ + needed > largeShare_))
        return false;
    if (arrival.large) {
        heldForLarge_ += arrival.held;
        arrival.heldAsLarge = true;
    }
    hold(arrival, more);
    if (arrival.wanted > arrival.bytes.capacity()) {
        // Room for exactly the whole request, where appending would take up to twice as much.
        std::string whole;
        whole.reserve(arrival.wanted);
        whole.append(arrival.bytes);
        arrival.bytes.swap(whole);
    }
    return true;
}

void ArrivingServer::admitWaiting() {
    for (auto* waiting : {&waitingSmall_, &waitingLarge_}) {
        while (!waiting->empty()) {
            const auto found = arriving_.find(waiting->front());
            if (found == arriving_.end() || !found->second.waitsForRoom) {
                waiting->pop_front();
                continue;
            }
            Arrival& arrival = found->second;
            if (arrival.large && arrival.wanted + arrival.body > largeShare_) {
                // It could never have room: the budget is below what the server was made for.
                waiting->pop_front();
                answer(arrival.socket, kTooLarge);
                drop(arrival);
                continue;
            }
            if (!makeRoom(arrival))
                break;
            waiting->pop_front();
            arrival.waitsForRoom = false;
            const bool wasPaused = arrival.paused > 0;
            paused_ -= std::exchange(arrival.paused, 0);
            if (arrival.bytes.size() >= arrival.wanted) {
                handOver(arrival);
            } else {
                if (wasPaused) {
                    arrival.due = Clock::now() + arrival.left;
                    dues_.emplace(arrival.due, arrival.id);
                }
                watch(arrival, EPOLLIN);
            }
        }
    }
    while (!starvedHeads_.empty() && fits(kHeadGrowth)) {
        const auto found = arriving_.find(starvedHeads_.front());
        starvedHeads_.pop_front();
        if (found != arriving_.end() && found->second.starved) {
            found->second.starved = false;
            watch(found->second, EPOLLIN);
        }
    }
}

void ArrivingServer::watch(const Arrival& arrival, std::uint32_t events) const {
    epoll_event event{.events = events, .data = {.u64 = arrival.id}};
    epoll_ctl(epoll_, EPOLL_CTL_MOD, arrival.socket, &event);
}

void ArrivingServer::handOver(Arrival& arrival) {
    epoll_ctl(epoll_, EPOLL_CTL_DEL, arrival.socket, nullptr);
    dues_.erase({arrival.due, arrival.id});
    const auto found = arriving_.find(arrival.id);
    workers_.enqueue([this, handed = std::move(found->second)]() mutable { serve(handed); });
    arriving_.erase(found);
}

void ArrivingServer::drop(Arrival& arrival) {
    dues_.erase({arrival.due, arrival.id});
    paused_ -= arrival.paused;
    server::drop(arrival.socket);
    release(arrival.held, arrival.heldAsLarge);
    arriving_.erase(arrival.id);
}

bool ArrivingServer::fits(std::size_t bytes) const {
    return held_ + bytes <= memory_;
}

void ArrivingServer::hold(Arrival& arrival, std::size_t bytes) {
    arrival.held += bytes;
    if (arrival.heldAsLarge)
        heldForLarge_ += bytes;
    const std::size_t now = held_ += bytes;
    if (now > mostHeld_)
        mostHeld_ = now;
    if (now > kBurst)
        burst_ = true;
}

void ArrivingServer::release(std::size_t bytes, bool asLarge) {
    if (asLarge)
        heldForLarge_ -= bytes;
    if ((held_ -= bytes) < kCalm && burst_.exchange(false))
        malloc_trim(0);
}

void ArrivingServer::serve(Arrival& arrival) {
    {
        ArrivedStream stream(arrival.socket, std::move(arrival.bytes));
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
    server::drop(arrival.socket);
    release(arrival.held, arrival.heldAsLarge);
    wakeUp();
}

} // namespace server
