#include "Harness.h"

#include <fmt/core.h>
#include <httplib.h>
#include <md5.h>
#include <rapidjson/document.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace server::test {
namespace {

using Clock = std::chrono::steady_clock;

HttpReply replyOf(const httplib::Result& result) {
    return result ? HttpReply{result->status, result->body} : HttpReply{};
}

std::string md5Hex(const std::string& bytes) {
    char hex[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), hex);
}

Row rowOf(const rapidjson::Value& object) {
    Row row;
    for (const auto& member : object.GetObject()) {
        row[member.name.GetString()] =
            member.value.IsInt() ? std::to_string(member.value.GetInt()) : member.value.GetString();
    }
    return row;
}

} // namespace

HttpReply get(int port, const std::string& path) {
    return replyOf(httplib::Client("127.0.0.1", port).Get(path));
}

HttpReply post(int port, const std::string& path, const std::string& body, const std::string& type) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(60);
    return replyOf(client.Post(path, body, type));
}

std::vector<std::string> Reply::column(const std::string& name) const {
    EXPECT_TRUE(ok());
    std::vector<std::string> values;
    for (const Row& row : rows)
        values.push_back(row.at(name));
    return values;
}

std::optional<Reply> trySend(int port, const std::string& operation, const std::string& body, const std::string& key) {
    std::string checksum = md5Hex(key + body).substr(8, 16);
    std::ranges::transform(checksum, checksum.begin(), ::toupper);
    const HttpReply http =
        post(port, "/api/networkracing/" + operation + "?checksum=" + checksum, body, "application/json");

    rapidjson::Document document;
    if (document.Parse(http.body.c_str()).HasParseError())
        return std::nullopt;
    Reply reply{.error = document["err_code"].GetInt()};
    const rapidjson::Value& data = document["data"];
    if (data.IsArray()) {
        for (const rapidjson::Value& element : data.GetArray())
            reply.rows.push_back(rowOf(element));
    } else {
        reply.rows.push_back(rowOf(data));
    }
    return reply;
}

Reply send(int port, const std::string& operation, const std::string& body, const std::string& key) {
    if (std::optional<Reply> reply = trySend(port, operation, body, key))
        return *std::move(reply);
    ADD_FAILURE() << operation << " got no reply of the service";
    return {};
}

std::string signedRecord(const std::string& record, const std::string& key) {
    std::string body = record;
    const std::string tag = md5Hex(record + key);
    for (std::size_t i = 0; i < tag.size(); i += 2)
        body += static_cast<char>(std::stoi(tag.substr(i, 2), nullptr, 16));
    return body;
}

bool upload(int port, const std::string& file, const std::string& record, const std::string& key) {
    // This is the type that curl gives a body which has none.
    return post(port, "/v2/pebblecup/record/" + file, signedRecord(record, key), "application/x-www-form-urlencoded")
               .body == "SUCCESS";
}

HttpReply download(int port, const std::string& file) {
    return get(port, "/pebblecup/record/" + file);
}

Player::Player(const int& port, std::string name) : port_(port), name_(std::move(name)) {
    id_ = call("regplayer", fmt::format(R"("player_image":0,"player_name":"{}","device_id":"")", name_))["player_id"];
}

Reply Player::call(const std::string& operation, const std::string& members) const {
    const std::string body =
        fmt::format(R"({{"app_id":1,"player_id":{},"platform":1{}{}}})", id_, members.empty() ? "" : ",", members);
    return bearsOutages_ ? trySend(port_, operation, body).value_or(Reply{}) : send(port_, operation, body);
}

std::string Player::profile() const {
    return fmt::format(R"("player_image":2,"player_name":"{}","player_level":7)", name_);
}

Reply Player::create(int tier, int map, int bet) const {
    return call("creategame",
                fmt::format(R"("ver_code":3,{},"difficulty":{},"scene_id":{},"bet":{})", profile(), tier, map, bet));
}

std::string Player::offer(int score, int tier, int map, int bet) const {
    const Reply game = create(tier, map, bet);
    EXPECT_TRUE(upload(port_, game["creater_file"], "the race of " + name_));
    EXPECT_TRUE(finish(game["game_id"], score).ok());
    return game["game_id"];
}

Reply Player::list(int tier, int map, int lowestBet, int highestBet, int count) const {
    return call("gamelist",
                fmt::format(R"("ver_code":3,"difficulty":{},"scene_id":{},"bet_min":{},"bet_max":{},"count":{})", tier,
                            map, lowestBet, highestBet, count));
}

Reply Player::join(const std::string& game) const {
    return call("joingame", fmt::format(R"("game_id":{},{},"need_confirm":true)", game, profile()));
}

Reply Player::confirm(const std::string& game, bool success) const {
    return call("confirmjoin", fmt::format(R"("game_id":{},"success":{})", game, success));
}

Reply Player::finish(const std::string& game, int score) const {
    return call("finishgame", fmt::format(R"("game_id":{},"player_info":"4,1,5","player_score":{})", game, score));
}

Reply Player::result(const std::string& game) const {
    return call("queryresult", fmt::format(R"("game_ids":"{},")", game));
}

Reply Player::createSample(int map, int stage) const {
    return call("CreateSampleGame",
                fmt::format(R"("ver_code":3,{},"car_id":6,"map_id":{},"stage_id":{})", profile(), map, stage));
}

Reply Player::finishSample(const std::string& game, int score, int result) const {
    return call("FinishSampleGame",
                fmt::format(R"("game_id":{},"player_score":{},"game_result":{})", game, score, result));
}

Reply Player::opponents(int map, int stage, int mode) const {
    return call("GetSampleGameList",
                fmt::format(R"("ver_code":3,"map_id":{},"stage_id":{},"diff_mode":{})", map, stage, mode));
}

Connection::Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

Connection::~Connection() {
    if (socket_ >= 0)
        close(socket_);
}

void Connection::send(std::string_view bytes) const {
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::size_t Connection::sendFor(std::string_view bytes, std::chrono::milliseconds wait) const {
    std::size_t sent = 0;
    for (const auto until = Clock::now() + wait; sent < bytes.size();) {
        const ssize_t count = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            continue;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if ((count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) || left <= 0)
            break;
        pollfd watched{.fd = socket_, .events = POLLOUT};
        poll(&watched, 1, static_cast<int>(left));
    }
    return sent;
}

bool Connection::isDropped(std::chrono::milliseconds wait) const {
    pollfd watched{.fd = socket_, .events = POLLIN};
    if (poll(&watched, 1, static_cast<int>(wait.count())) <= 0)
        return false;
    char byte = 0;
    return recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
}

std::string Connection::receive(std::string_view end) const {
    std::string bytes;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (end.empty() || !bytes.ends_with(end)) {
        pollfd watched{.fd = socket_, .events = POLLIN};
        char byte = 0;
        if (Clock::now() > deadline || poll(&watched, 1, 100) < 0 ||
            (watched.revents && recv(socket_, &byte, 1, 0) <= 0))
            break;
        if (watched.revents)
            bytes += byte;
    }
    return bytes;
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "cliffhop-server-XXXXXX";
    path = mkdtemp(name.data());
}

void ScratchFolder::write(const fs::path& file, const std::string& bytes) const {
    fs::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << bytes;
}

void ServerTest::restart(const fs::path& seedAssets) {
    server_.emplace(Options{
        .dataFolder = data.path, .keys = kKeys, .seedAssets = seedAssets, .clock = [this] { return now.load(); }});
    port = server_->port();
}

} // namespace server::test
