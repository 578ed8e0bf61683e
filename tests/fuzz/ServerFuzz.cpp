// Requests to a real server on loopback, signed as the game signs them so that they reach the services behind the
// signatures. The first byte chooses the route; the rest is the body, or what follows the route in the address.
// A status of 500 is a failure of the server's own, and so a finding.
#include "server/Server.h"

#include <httplib.h>
#include <md5.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const server::Keys kKeys{"8 bytes!", "sixteen chars..."};

const char* const kOperations[] = {
    "regplayer", "preparegame", "creategame",       "joingame",         "confirmjoin",       "finishgame",
    "gamelist",  "queryresult", "CreateSampleGame", "FinishSampleGame", "GetSampleGameList",
};

std::string md5Hex(std::string_view bytes) {
    char hex[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), hex);
}

/// The upload's body: the record, then the MD5 of it and the key.
std::string tagged(std::string_view record) {
    std::string body(record);
    const std::string tag = md5Hex(body + kKeys.upload);
    for (std::size_t i = 0; i < tag.size(); i += 2)
        body += static_cast<char>(std::stoi(tag.substr(i, 2), nullptr, 16));
    return body;
}

std::string checksum(std::string_view body) {
    std::string sum = md5Hex(std::string(kKeys.checksum) + std::string(body)).substr(8, 16);
    std::ranges::transform(sum, sum.begin(), ::toupper);
    return sum;
}

/// A data folder with exchange codes, which is removed at the end.
struct Folder {
    Folder() : path(fs::temp_directory_path() / ("cliffhop-fuzz-server-" + std::to_string(getpid()))) {
        fs::create_directories(path);
        std::ofstream(path / "codes.toml") << "WELCOME2026 = \"0,500|1,10\"\nSPENTCODE01 = \"3,1\"\n";
    }
    ~Folder() { fs::remove_all(path); }

    fs::path path;
};

struct Running {
    Running() : server({.dataFolder = folder.path.string(), .keys = kKeys}), client("127.0.0.1", server.port()) {
        client.set_read_timeout(60);
    }

    Folder folder;
    server::Server server;
    httplib::Client client;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return -1;
    static Running running;
    httplib::Client& client = running.client;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string query = httplib::detail::encode_query_param(rest);
    const std::size_t operations = std::size(kOperations);

    const std::size_t route = data[0] % (operations + 8);
    const auto send = [&]() -> httplib::Result {
        if (route < operations) {
            return client.Post("/api/networkracing/" + std::string(kOperations[route]) + "?checksum=" + checksum(rest),
                               rest, "application/json");
        }
        switch (route - operations) {
        case 0: return client.Post("/v2/pebblecup/record/f1", tagged(rest), "application/x-www-form-urlencoded");
        case 1: return client.Get("/pebblecup/record/f1");
        case 2: return client.Get("/exchange?method=1&code=" + query);
        case 3: return client.Get("/exchange?method=2&code=" + query);
        case 4: return client.Get("/AdvertiseXml/xml.action?" + rest);
        case 5: return client.Get("/AdvertiseInterface/request?" + rest);
        case 6: return client.Get("/pictures/" + query);
        default: return client.Post("/api/networkracing/" + query, rest, "application/json");
        }
    };
    const httplib::Result result = send();
    if (!result || result->status == 500) {
        std::fprintf(stderr, "the server answered route %zu with %s\n", route,
                     result ? "status 500" : httplib::to_string(result.error()).c_str());
        std::abort();
    }
    return 0;
}
