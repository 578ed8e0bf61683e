// What the server takes from the game's settings file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Keys {
    std::string checksum;
    std::string upload;
};

struct Address {
    bool secure = false;
    std::string host;
    int port = 0;
};

/// The bytes of each key, as every game counts them.
constexpr std::size_t kChecksumKeyLength = 8;
constexpr std::size_t kUploadKeyLength = 16;

struct Settings {
    Keys keys;
    Address service;

    /// Takes over the values that the file sets. Throws if it is unreadable or one of them is unusable, a key of
    /// another length included.
    void load(const std::string& path);
};

std::optional<Address> parseAddress(const std::string& url);

bool isLoopback(const std::string& host);

/// The keys that ship with the game are told by their prefix, so that the server holds no copy of them.
bool isShippedKey(std::string_view key);

} // namespace server
