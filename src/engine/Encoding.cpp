/*
 * Turns bytes into text and digests and, for Base64, back again. The functions share no state;
 * Base64Decode looks characters up through Sextet, and NewUuid shapes random bytes and prints them
 * through Hex.
 */
#include "engine/Encoding.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <random>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the 6-bit value, or -1 for anything else. The fill sign also gives -1, which is how
// Base64Decode rejects it outside the end.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Encoding::Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift : {18, 12, 6, 0}) out += kAlphabet[(v >> shift) & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left and sit at the top of the 24 bits, with zeros below. Bytes 4D
        // 61 give v = 4D6100 and sextets 19, 22 and 4, so "TWE=" comes out.
        std::uint32_t v = bytes[i] << 16;
        if (rest == 2) v |= bytes[i + 1] << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Encoding::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Fill counts only in the last group. An "=" in third place without one in fourth leaves
        // fill at 0, so Sextet rejects it. Empty text skips the loop and gives an empty vector,
        // not none.
        const int fill = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const int s = k >= 4 - fill ? 0 : Sextet(text[i + k]);
            if (s < 0) return std::nullopt;
            v = (v << 6) | static_cast<std::uint32_t>(s);
        }
        // Without this, different texts would decode to the same bytes: "TWE=" gives v = 4D6100
        // and passes, while "TWF=" gives 4D6140 and fails.
        if ((fill == 1 && (v & 0xff)) || (fill == 2 && (v & 0xffff))) return std::nullopt;  // not canonical
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (fill < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (fill < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

std::array<std::uint8_t, 16> Encoding::Md5(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    return digest;
}

// Hashes the characters as stored, without a terminator.
std::array<std::uint8_t, 16> Encoding::Md5(std::string_view text) {
    return Md5(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Encoding::Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string Encoding::NewUuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;  // the platform's entropy when the library's source fails
        for (auto& b : bytes) b = static_cast<std::uint8_t>(device());
    }
    // Only the top bits are replaced: A7 becomes 47 here, and E5 becomes A5 at byte 8. The other
    // 122 bits stay random.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    const std::string hex = Hex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace engine
