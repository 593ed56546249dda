#pragma once
// The signature of an analytics batch: HMAC-SHA256 of the exact body bytes with the secret key, as
// lowercase hex, sent as "X-Signature: sha256=<hex>".
#include <string>
#include <string_view>

namespace game {

inline constexpr const char* SignatureHeader = "X-Signature";

/// Lowercase hex HMAC-SHA256 of `body` under `secret`.
[[nodiscard]] std::string BatchSignature(std::string_view secret, std::string_view body);

} // namespace game
