/*
 * Checks MD5 proofs over a body and a shared key. Both checks recompute the digest and compare it
 * through same(), but they hash in opposite orders: the key comes first for a checksum and last
 * for an upload's tag.
 */
#include "server/http/Signatures.h"

#include <fmt/core.h>
#include <md5.h>

#include <cstdint>
#include <string>

namespace server {
namespace {

std::string md5(std::string_view first, std::string_view second) {
    MD5_CTX context;
    MD5Init(&context);
    for (const std::string_view piece : {first, second})
        MD5Update(&context, reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    MD5Final(reinterpret_cast<std::uint8_t*>(digest.data()), &context);
    return digest;
}

/// Takes as long wherever the first difference lies.
bool same(std::string_view expected, std::string_view given) {
    if (expected.size() != given.size())
        return false;
    int difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        difference |= expected[i] ^ given[i];
    return difference == 0;
}

} // namespace

bool hasChecksum(std::string_view body, std::string_view checksum, std::string_view key) {
    std::string expected;
    // Bytes 4 to 11 of the digest are hexadecimal digits 8 to 23 of 32. The cast matters where
    // char is signed: byte 0xE7 would otherwise print as -19.
    for (const char byte : md5(key, body).substr(4, 8))
        expected += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    return same(expected, checksum);
}

std::optional<std::string_view> untag(std::string_view upload, std::string_view key) {
    if (upload.size() < MD5_DIGEST_LENGTH)
        return std::nullopt;
    // An upload of 116 bytes holds a record of 100; one of just 16 holds an empty record. The
    // result is a view into the caller's buffer and must not outlive it.
    const std::string_view record = upload.substr(0, upload.size() - MD5_DIGEST_LENGTH);
    return same(md5(record, key), upload.substr(record.size())) ? std::optional(record) : std::nullopt;
}

} // namespace server
