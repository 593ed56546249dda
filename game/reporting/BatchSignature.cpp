/*
 * Signs a batch body with HMAC-SHA256 through Nettle in the browser build or OpenSSL elsewhere,
 * and both paths end in the same hex text.
 */
#include "game/reporting/BatchSignature.h"

#ifdef __EMSCRIPTEN__
// The browser build has no libcrypto: Nettle's HMAC-SHA256, compiled from its Debian source.
#include <nettle/hmac.h>
#else
#include <openssl/evp.h>
#include <openssl/hmac.h>
#endif

namespace game {

namespace {

// The high nibble goes first, so byte 0xA7 becomes "a7" and the text is twice the digest's length.
std::string Hex(const unsigned char* digest, unsigned int length) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out(length * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 15];
    }
    return out;
}

} // namespace

std::string BatchSignature(std::string_view secret, std::string_view body) {
#ifdef __EMSCRIPTEN__
    hmac_sha256_ctx context;
    hmac_sha256_set_key(&context, secret.size(), reinterpret_cast<const uint8_t*>(secret.data()));
    hmac_sha256_update(&context, body.size(), reinterpret_cast<const uint8_t*>(body.data()));
    unsigned char digest[SHA256_DIGEST_SIZE];
    hmac_sha256_digest(&context, SHA256_DIGEST_SIZE, digest);
    return Hex(digest, SHA256_DIGEST_SIZE);
#else
    // Sized for OpenSSL's largest digest; HMAC sets length to the 32 bytes SHA-256 gives, hence 64
    // characters.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failed HMAC call yields an empty string, which no real signature can be.
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest, &length))
        return {};
    return Hex(digest, length);
#endif
}

} // namespace game
