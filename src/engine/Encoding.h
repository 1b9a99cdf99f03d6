#pragma once
// Byte encodings and digests of the class library: standard Base64 (RFC 4648 alphabet with "="
// fill), MD5, lowercase hexadecimal, and random version-4 UUIDs. Decoding is strict: a text
// that is not exactly canonical Base64 (length not a multiple of 4, a character outside the
// alphabet, fill anywhere but at the end, non-zero bits under the fill) gives none.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Encoding {
public:
    static std::string Base64Encode(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

    static std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes);
    static std::array<std::uint8_t, 16> Md5(std::string_view text);
    static std::string Hex(std::span<const std::uint8_t> bytes);

    // 36 characters: 32 lowercase hexadecimal digits in groups of 8-4-4-4-12, from the
    // platform's cryptographic random source.
    static std::string NewUuid();
};

}  // namespace engine
