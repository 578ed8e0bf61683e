/*
 * Computes an MD5 digest in one pass over the bytes; the hexadecimal form is spelled out from that
 * same raw digest.
 */
#include "kit/base/KvCrypto.h"

#include <fmt/core.h>
#include <md5.h>

#include <cstdint>

namespace cliffhop::KvCrypto {

std::string MD5(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    if (!bytes.empty())
        MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    MD5Final(reinterpret_cast<std::uint8_t*>(digest.data()), &context);
    return digest;
}

std::string hexMD5(std::string_view bytes) {
    std::string digits;
    // Unsigned, so that a byte of 0x80 or more isn't formatted as a negative number.
    for (const unsigned char byte : MD5(bytes))
        digits += fmt::format("{:02x}", byte);
    return digits;
}

} // namespace cliffhop::KvCrypto
