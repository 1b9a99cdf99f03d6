#pragma once
// AESClass: the save files' cipher. AES-128 in CBC mode with PKCS7 padding over the whole plain
// text at once; key and IV are the first and second 16 bytes of PBKDF2-HMAC-SHA1 (1000
// iterations) of the password and salt. The password and salt are deployment settings
// ("save.cipher_password", "save.cipher_salt"); they are never logged. Every file and every
// write uses the same key and IV, so files written under one setting read only under it.
// The derivation is the costly part of a file's cipher: it runs once per password and salt,
// and a cipher made for the same pair again (on any thread) reuses its key and IV.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/DataStream.h"

namespace Morvane {

class AESClass {
public:
    static constexpr int PBKDF2_ITERATIONS = 1000;
    static constexpr const char* PASSWORD_SETTING = "save.cipher_password";
    static constexpr const char* SALT_SETTING = "save.cipher_salt";
    static constexpr const char* DEFAULT_PASSWORD = "Tz3wLd6xHa2bNc5vRm8sJq";
    static constexpr const char* DEFAULT_SALT = "Gk4yPw7nDs1fXb9hLt2cVe";

    struct Secret {
        std::string password;
        std::string salt;
    };
    // The password and salt from the settings, with the shipped defaults.
    static Secret SecretFromSettings();

    explicit AESClass(const Secret& secret);
    AESClass();  // from the settings
    // The same cipher over a key and IV given as they are (no derivation).
    AESClass(const std::array<uint8_t, 16>& key, const std::array<uint8_t, 16>& iv);
    ~AESClass();
    AESClass(const AESClass&) = delete;
    AESClass& operator=(const AESClass&) = delete;

    // The cipher text of the whole input, padding added. Empty only when the cipher failed.
    Bytes Encrypt(std::span<const uint8_t> plain) const;
    // The plain text of a whole file; nullopt for a wrong key, a wrong length or bad padding.
    std::optional<Bytes> Dencrypt(std::span<const uint8_t> cipher) const;

private:
    std::array<uint8_t, 16> _key{};
    std::array<uint8_t, 16> _iv{};
    bool _ready = false;
};

}  // namespace Morvane
