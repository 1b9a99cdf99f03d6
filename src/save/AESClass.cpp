/*
 * Derives a key and IV from the save secret and runs whole buffers through OpenSSL's EVP
 * interface. The constructors fill _key and _iv, by way of Derive or directly, and Encrypt and
 * Dencrypt both hand them to Run, which differs only in direction. A failed derivation leaves
 * _ready false, and both operations then report failure without touching OpenSSL.
 */
#include "save/AESClass.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <mutex>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace Morvane {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> Run(bool encrypt, const uint8_t* key, const uint8_t* iv, std::span<const uint8_t> in) {
    // EVP takes and returns lengths as int; the margin leaves room for the padding block.
    if (in.size() > static_cast<size_t>(INT32_MAX) - 32) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 15 bytes encrypt to 16, and 16
    // bytes to 32.
    Bytes out(in.size() + 16);
    int written = 0, final = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
        return std::nullopt;
    // Encrypting writes the padded last block here; decrypting checks the padding and fails if it
    // is malformed.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final) != 1) return std::nullopt;
    // Cuts the buffer to the bytes produced: 20 plain bytes get a 36-byte buffer, of which 32 are
    // kept.
    out.resize(static_cast<size_t>(written + final));
    return out;
}

// PBKDF2 output for the last password and salt; a failed derivation is not kept.
struct DerivedKey {
    std::string password, salt;
    uint8_t bytes[32] = {};
    bool ok = false;
};

bool Derive(const AESClass::Secret& secret, uint8_t (&out)[32]) {
    static std::mutex mutex;
    static DerivedKey last;
    // Held during the derivation too, so a second thread wanting the same pair waits and then
    // reuses the result.
    std::lock_guard lock(mutex);
    if (!last.ok || last.password != secret.password || last.salt != secret.salt) {
        OPENSSL_cleanse(last.bytes, sizeof last.bytes);
        last.ok = PKCS5_PBKDF2_HMAC_SHA1(secret.password.data(), static_cast<int>(secret.password.size()),
                                         reinterpret_cast<const unsigned char*>(secret.salt.data()),
                                         static_cast<int>(secret.salt.size()), AESClass::PBKDF2_ITERATIONS,
                                         sizeof last.bytes, last.bytes) == 1;
        last.password = last.ok ? secret.password : std::string();
        last.salt = last.ok ? secret.salt : std::string();
    }
    if (last.ok) std::copy(last.bytes, last.bytes + sizeof last.bytes, out);
    return last.ok;
}

}  // namespace

AESClass::Secret AESClass::SecretFromSettings() {
    return {engine::Settings::GetString(PASSWORD_SETTING, DEFAULT_PASSWORD),
            engine::Settings::GetString(SALT_SETTING, DEFAULT_SALT)};
}

AESClass::AESClass() : AESClass(SecretFromSettings()) {}

AESClass::AESClass(const Secret& secret) {
    uint8_t derived[32];
    _ready = Derive(secret, derived);
    if (_ready) {
        // The first half of the 32 bytes becomes the key, the second half the IV.
        std::copy(derived, derived + 16, _key.begin());
        std::copy(derived + 16, derived + 32, _iv.begin());
    } else {
        engine::Log::Error("save cipher: key derivation failed");
    }
    // OPENSSL_cleanse is used because a plain memset of memory about to die may be optimized away.
    OPENSSL_cleanse(derived, sizeof derived);
}

AESClass::AESClass(const std::array<uint8_t, 16>& key, const std::array<uint8_t, 16>& iv)
    : _key(key), _iv(iv), _ready(true) {}

AESClass::~AESClass() {
    OPENSSL_cleanse(_key.data(), _key.size());
    OPENSSL_cleanse(_iv.data(), _iv.size());
}

Bytes AESClass::Encrypt(std::span<const uint8_t> plain) const {
    if (!_ready) return {};
    auto out = Run(true, _key.data(), _iv.data(), plain);
    // Padding makes a successful result at least 16 bytes long, so an empty one is unambiguous.
    return out ? std::move(*out) : Bytes{};
}

std::optional<Bytes> AESClass::Dencrypt(std::span<const uint8_t> cipher) const {
    // Padded CBC output is at least one block and a whole number of blocks.
    if (!_ready || cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    return Run(false, _key.data(), _iv.data(), cipher);
}

}  // namespace Morvane
