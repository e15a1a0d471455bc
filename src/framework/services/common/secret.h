#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace Quorvel {

/// What logs show in place of a token.
inline constexpr const char* MaskedSecret = "***";

inline std::string Mask(std::string_view text, std::string_view secret) {
    return secret.empty() ? std::string(text) : base::ReplaceAll(text, secret, MaskedSecret);
}

}  // namespace Quorvel
