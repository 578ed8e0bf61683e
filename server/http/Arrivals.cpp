/*
 * Collects HTTP requests on one polling thread and passes each to a worker pool once it is
 * complete. The listening thread runs process_and_close_socket, which queues the socket in
 * accepted_ and signals wake_; receive moves the queue into its own list, polls the sockets and
 * asks judge after each successful read. On a worker, serve plays the stored bytes back to the
 * library through an ArrivedStream. mutex_ guards accepted_, arriving_ and stopping_, while the
 * list inside receive belongs to its thread and needs no lock.
 */
#include "server/http/Arrivals.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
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

constexpr std::size_t kMostArriving = 256;     ///< Further connections wait in the listening queue.
constexpr std::size_t kLongestHead = 64 << 10; ///< A longer head goes to the library as it is, to be refused.
constexpr std::size_t kChunk = 64 << 10;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kUnreadable = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::chrono::seconds kTimeToWrite{CPPHTTPLIB_WRITE_TIMEOUT_SECOND}; ///< For each part of an answer.

void drop(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// A method is a token: a request cannot start otherwise, as another protocol's greeting, such as TLS's, does.
bool startsRequest(unsigned char byte) {
    // strchr also finds the terminating null of its string, so a zero byte has to be ruled out
    // first.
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
    // Rounded up, so that 0.3 ms left waits 1 ms; rounded down it would be 0, and the caller would
    // spin until the time came. A time already past gives 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(time - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

bool waitFor(int socket, short event, Clock::time_point until) {
    pollfd watched{.fd = socket, .events = event};
    int ready = 0;
    do
        ready = poll(&watched, 1, millisecondsUntil(until));
    while (ready < 0 && errno == EINTR);
    // An error or a hang-up counts as ready too; the send that follows then reports it.
    return ready > 0;
}

void describe(int (*get)(int, sockaddr*, socklen_t*), int socket, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    // If either call fails, ip and port keep what the caller put there.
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
        // Once the bytes are used up this is 0, which the library takes as the end of the stream.
        const std::size_t count = std::min(size, bytes_.size() - taken_);
        std::memcpy(into, bytes_.data() + taken_, count);
        taken_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override {
        // Without MSG_NOSIGNAL, a client that has closed its connection would raise SIGPIPE, which
        // by default ends the process. A send may take fewer bytes than asked, and the count tells
        // the caller.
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
    // Running the task here costs the listening thread little, as it only queues the socket; the
    // slow work belongs to workers_.
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

} // namespace

ArrivingServer::Arrival::Verdict ArrivingServer::Arrival::judge(std::size_t largestBody) {
    // The head was read in an earlier call, so the length alone decides. Zero can stand for "no
    // head yet" because a complete head has at least the four bytes of its end.
    if (wanted > 0)
        return bytes.size() >= wanted ? Verdict::Whole : Verdict::Arriving;
    // front() needs at least one byte, which receive ensures by calling this only after it has
    // appended some.
    if (!startsRequest(static_cast<unsigned char>(bytes.front())))
        return Verdict::Unreadable;
    const std::size_t end = bytes.find(kHeadEnd, searched);
    // Every line of a head ends in CR LF: one that ends otherwise would leave the head unended until its time is up.
    for (std::size_t at = searched; at < std::min(end, bytes.size()); ++at) {
        const bool lineFeedAlone = bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r');
        // A CR that is the last byte so far is not judged yet, as its LF may come with the next
        // read. The search then starts early enough to see it again.
        const bool returnAlone = bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] != '\n';
        if (lineFeedAlone || returnAlone)
            return Verdict::Unreadable;
    }
    if (end == bytes.npos) {
        // Steps back three bytes, as the end may be split between two reads: after 100 bytes
        // ending in CR LF CR, the next search starts at 97 and finds the end when the LF comes.
        searched = bytes.size() < kHeadEnd.size() ? 0 : bytes.size() - kHeadEnd.size() + 1;
        return bytes.size() > kLongestHead ? Verdict::Whole : Verdict::Arriving;
    }

    std::size_t headLength = end + kHeadEnd.size();
    std::optional<std::size_t> bodyLength;
    std::size_t continueLine = 0;
    std::size_t continueLength = 0;
    // The first line is the request's; each further one a header.
    for (std::size_t line = bytes.find("\r\n") + 2; line < end;) {
        // The blank line's own CR LF lies beyond the last header, so this search always finds one.
        // After the last header the next line starts at end + 2, which ends the loop.
        const std::size_t next = bytes.find("\r\n", line) + 2;
        const std::string_view header(bytes.data() + line, next - 2 - line);
        const std::size_t colon = header.find(':');
        const std::string_view name = trimmed(header.substr(0, colon));
        const std::string_view value = colon == header.npos ? "" : trimmed(header.substr(colon + 1));
        if (isNamed(name, "Content-Length")) {
            std::size_t length = 0;
            // An empty value, a sign, trailing text as in "12a" and a number too large for size_t
            // each fail one of the tests below.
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
            // Only noted here: erasing the line now would shift the text under line, next and end
            // while the loop still uses them.
            continueLine = line;
            continueLength = next - line;
        }
        line = next;
    }

    // A client that waits to be asked for its body is asked here, where the body is read.
    if (continueLength > 0 && bodyLength.value_or(0) > 0) {
        // With the header gone, the library does not ask for the body a second time. The head
        // shrinks by the same amount, or wanted would count bytes that never come.
        bytes.erase(continueLine, continueLength);
        headLength -= continueLength;
        send(socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    // A head of 200 bytes that lost a 22-byte Expect line, with a body of 500, gives 678. A
    // request without a stated length is whole at the end of its head.
    wanted = headLength + bodyLength.value_or(0);
    return bytes.size() >= wanted ? Verdict::Whole : Verdict::Arriving;
}

ArrivingServer::ArrivingServer(std::size_t workers, std::chrono::milliseconds timeToArrive)
    : timeToArrive_(timeToArrive), workers_(workers), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make an event");
    new_task_queue = [] { return new AtOnce; };
    // Started last, since receive uses the event, the mutex and the pool at once.
    arrivals_ = std::jthread([this] { receive(); });
}

// The order matters: the arrivals thread must have ended before the pool shuts down, as it
// enqueues there, and before wake_ is closed, as it polls it. The pool's shutdown waits for its
// tasks, which still use this object.
ArrivingServer::~ArrivingServer() {
    stopArrivals();
    arrivals_.join();
    workers_.shutdown();
    close(wake_);
}

void ArrivingServer::stop() {
    // Comes first because the listening thread may be waiting for room in
    // process_and_close_socket, and this releases it.
    stopArrivals();
    httplib::Server::stop();
}

void ArrivingServer::stopArrivals() {
    {
        // Setting the flag under the lock keeps a waiter from missing the notice between testing
        // its condition and falling asleep.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    roomMade_.notify_all();
    wakeUp();
}

void ArrivingServer::wakeUp() const {
    // The event is a counter, so several wakes before one read merge into a single wake-up. A
    // write fails for want of space only when the counter is already high, and then the thread is
    // due to wake anyway.
    const std::uint64_t once = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &once, sizeof once);
}

bool ArrivingServer::process_and_close_socket(socket_t socket) {
    std::unique_lock lock(mutex_);
    roomMade_.wait(lock, [this] { return stopping_ || arriving_ < kMostArriving; });
    if (stopping_) {
        drop(socket);
        return false;
    }
    ++arriving_;
    // The time starts after the wait for room above, so that wait does not shorten it.
    accepted_.push_back({.socket = socket, .due = Clock::now() + timeToArrive_});
    lock.unlock();
    wakeUp();
    return true;
}

void ArrivingServer::receive() {
    std::vector<Arrival> arriving;
    std::vector<pollfd> watched;
    std::vector<char> chunk(kChunk);
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_)
                break;
            std::ranges::move(accepted_, std::back_inserter(arriving));
            accepted_.clear();
        }

        Clock::time_point soonest = Clock::time_point::max();
        // The event takes place 0, so arriving[i] belongs to watched[i + 1]. The list is rebuilt
        // in each round because the arrivals change places.
        watched.assign(1, {.fd = wake_, .events = POLLIN});
        for (const Arrival& arrival : arriving) {
            watched.push_back({.fd = arrival.socket, .events = POLLIN});
            soonest = std::min(soonest, arrival.due);
        }
        // With nothing arriving there is no deadline, and -1 waits until the event is signalled.
        const int timeout = arriving.empty() ? -1 : millisecondsUntil(soonest);
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot wait for requests");
        if (watched[0].revents != 0) {
            // Reading sets the counter back to zero; left as it is, it would make each later poll
            // return at once.
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t taken = read(wake_, &count, sizeof count);
        }

        // Each arrival is still arriving, goes to a worker, or is dropped.
        const Clock::time_point now = Clock::now();
        // Counts the arrivals kept and marks the next free place. If the second of three is
        // dropped, the first stays, the third moves from 2 to 1, and kept ends at 2. Places are
        // filled only behind index, so the match with watched holds.
        std::size_t kept = 0;
        for (std::size_t index = 0; index < arriving.size(); ++index) {
            Arrival& arrival = arriving[index];
            bool goes = false;
            // Tested before reading, so bytes that come in after the deadline do not save a
            // request.
            bool dropped = arrival.due <= now;
            if (!dropped && watched[index + 1].revents != 0) {
                // One chunk for each connection in a round, so that a fast sender cannot hold up
                // the others. MSG_DONTWAIT keeps the thread from blocking if the socket has
                // nothing after all.
                const ssize_t count = recv(arrival.socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
                if (count > 0) {
                    arrival.bytes.append(chunk.data(), static_cast<std::size_t>(count));
                    const Arrival::Verdict verdict = arrival.judge(payload_max_length_);
                    goes = verdict == Arrival::Verdict::Whole;
                    if (verdict == Arrival::Verdict::Unreadable) {
                        send(arrival.socket, kUnreadable.data(), kUnreadable.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                        dropped = true;
                    }
                } else {
                    // Zero means that the client has ended its side with the request unfinished.
                    // The three errors listed just mean that nothing could be read now, so the
                    // connection stays.
                    dropped = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
                }
            }
            // The task takes the socket and the bytes with it, and serve closes the socket. The
            // place left behind is overwritten or cut off below.
            if (goes)
                workers_.enqueue([this, handed = std::move(arrival)]() mutable { serve(handed); });
            else if (dropped)
                drop(arrival.socket);
            else if (kept++ != index)
                arriving[kept - 1] = std::move(arrival);
        }
        if (kept < arriving.size()) {
            {
                const std::lock_guard lock(mutex_);
                // Lowered once per round, for arrivals handed over as well as dropped, which lets
                // a listening thread held at the limit go on.
                arriving_ -= arriving.size() - kept;
            }
            roomMade_.notify_all();
            arriving.resize(kept);
        }
    }

    // An Arrival does not close its socket when destroyed, so both lists are closed by hand.
    // Nothing can join accepted_ afterwards: with stopping_ set, process_and_close_socket drops
    // its socket itself.
    const std::lock_guard lock(mutex_);
    for (const Arrival& arrival : arriving)
        drop(arrival.socket);
    for (const Arrival& arrival : accepted_)
        drop(arrival.socket);
    accepted_.clear();
}

void ArrivingServer::serve(Arrival& arrival) {
    ArrivedStream stream(arrival.socket, std::move(arrival.bytes));
    bool closed = false;
    // The second argument tells the library to close after this answer, so a connection carries
    // one request. The socket is dropped whatever the outcome returned here.
    process_request(stream, true, closed, nullptr);
    drop(arrival.socket);
}

} // namespace server
