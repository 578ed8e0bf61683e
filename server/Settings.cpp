/*
 * Fills Settings from a TOML file and judges addresses, hosts and keys by their text alone,
 * without looking up a name. load passes each value through its checks before assigning it, and
 * leaves service_url to parseAddress.
 */
#include "server/Settings.h"

#include "server/Files.h"

#include <arpa/inet.h>

#include <regex>

namespace server {

void Settings::load(const std::string& path) {
    const toml::table file = readToml(path);
    const auto text = [&](const std::string& key) {
        if (file.contains(key) && !file[key].is_string())
            throw std::runtime_error(path + ": " + key + " must be a text");
        return file[key].value<std::string>();
    };
    const auto key = [&](const std::string& name, std::size_t length) {
        const std::optional<std::string> value = text(name);
        if (value && value->size() != length)
            throw std::runtime_error(path + ": " + name + " must be " + std::to_string(length) + " bytes long");
        return value;
    };
    // A key that the file leaves out keeps the value it had before the load.
    keys.checksum = key("checksum_key", kChecksumKeyLength).value_or(keys.checksum);
    keys.upload = key("upload_key", kUploadKeyLength).value_or(keys.upload);
    if (const std::optional<std::string> url = text("service_url")) {
        const std::optional<Address> address = parseAddress(*url);
        if (!address)
            throw std::runtime_error(path + ": service_url is not an http or https address");
        service = *address;
    }
}

std::optional<Address> parseAddress(const std::string& url) {
    static const std::regex kUrl(R"(http(s?)://(?:\[([0-9a-fA-F:.]+)\]|([\w.-]+))(?::(\d{1,5}))?(?:/.*)?)");
    std::smatch parts;
    if (!std::regex_match(url, parts, kUrl))
        return std::nullopt;
    const bool secure = parts.length(1) > 0;
    // At most five digits match, so stoi cannot overflow; 70000 gets this far and is refused
    // below. Without a port, https gives 443 and http 80.
    const int port = parts[4].matched ? std::stoi(parts[4]) : secure ? 443 : 80;
    if (port > 65535)
        return std::nullopt;
    return Address{secure, parts[2].matched ? parts[2] : parts[3], port};
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

bool isShippedKey(std::string_view key) {
    return key.starts_with("loopback");
}

} // namespace server
