/*
 * Turns plain data into the stored bytes of one zip entry and back. Writing takes the checksum,
 * deflates and then encrypts if there is a password; reading goes the other way and leaves
 * comparing the checksum to the caller. The functions share no state, as each call sets up its own
 * zlib stream or cipher. Deflating has to come before encrypting, because encrypted bytes hardly
 * shrink.
 */
#include "core/save/ZipEntry.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <random>

namespace cliffhop::zip_entry {
namespace {

/// Encrypted data begins with ten random bytes and the upper two of its checksum.
constexpr std::size_t kHeaderSize = 12;

/// The zip format's stream cipher: three keys that every plain byte stirs.
class Cipher {
public:
    explicit Cipher(std::string_view password) {
        for (const char character : password)
            stir(character);
    }

    char encrypt(char plain) {
        const char sealed = static_cast<char>(plain ^ keyByte());
        stir(plain);
        return sealed;
    }

    // The plain byte must be recovered before stirring: both directions stir with it, which keeps
    // their keys in step.
    char decrypt(char sealed) {
        const char plain = static_cast<char>(sealed ^ keyByte());
        stir(plain);
        return plain;
    }

private:
    static std::uint32_t crcStep(std::uint32_t crc, std::uint32_t byte) {
        return get_crc_table()[(crc ^ byte) & 0xff] ^ (crc >> 8);
    }

    void stir(char plain) {
        first_ = crcStep(first_, static_cast<unsigned char>(plain));
        second_ = (second_ + (first_ & 0xff)) * 134775813 + 1;
        third_ = crcStep(third_, second_ >> 24);
    }

    char keyByte() const {
        // Both factors stay below 65536, so the product fits 32 bits, and the cast keeps its bits
        // 8 to 15.
        const std::uint32_t seed = (third_ & 0xffff) | 2;
        return static_cast<char>((seed * (seed ^ 1)) >> 8);
    }

    std::uint32_t first_ = 0x12345678;
    std::uint32_t second_ = 0x23456789;
    std::uint32_t third_ = 0x34567890;
};

// The stream only points into both strings, so neither may be resized until zlib is done, and
// `output` must already have its full size.
void connect(z_stream& stream, std::string_view input, std::string& output) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
}

} // namespace

std::uint32_t checksum(std::string_view data) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), data.size()));
}

// A negative window size asks zlib for a bare stream, as zip entries hold it.
std::optional<std::string> deflateBytes(std::string_view data) {
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound() gives the worst case, so a single call with Z_FINISH has room to end the
    // stream.
    std::string packed(deflateBound(&stream, data.size()), '\0');
    connect(stream, data, packed);
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return finished ? std::optional(std::move(packed)) : std::nullopt;
}

std::optional<std::string> inflateBytes(std::string_view packed, std::size_t size) {
    z_stream stream{};
    if (inflateInit2(&stream, -kWindowBits) != Z_OK)
        return std::nullopt;
    std::string data(size, '\0');
    connect(stream, packed, data);
    // A stream that ends after 90 bytes when `size` is 100 fails on total_out; a longer one never
    // reaches its end.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    return whole ? std::optional(std::move(data)) : std::nullopt;
}

std::string encrypt(std::string_view packed, std::string_view password, std::uint32_t crc) {
    std::random_device random; // Not the game's generator: saving must not change what is drawn next.
    std::string bytes(kHeaderSize - 2, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    // The casts keep the low eight bits: a checksum of 0x11223344 adds 0x22, then 0x11.
    bytes += static_cast<char>(crc >> 16);
    bytes += static_cast<char>(crc >> 24);
    bytes += packed;

    Cipher cipher(password);
    for (char& byte : bytes)
        byte = cipher.encrypt(byte);
    return bytes;
}

std::string decrypt(std::string_view sealed, std::string_view password) {
    std::string bytes(sealed);
    Cipher cipher(password);
    for (char& byte : bytes)
        byte = cipher.decrypt(byte);
    // The header has to be decrypted before it is dropped, since its bytes stir the keys for the
    // rest. Input shorter than the header gives an empty string.
    return bytes.erase(0, kHeaderSize);
}

} // namespace cliffhop::zip_entry
