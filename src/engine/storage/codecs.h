#pragma once

#include <string>
#include <string_view>

namespace engine {

/// 32 lower-case hexadecimal digits. A change marker, not a protection.
std::string Md5Hex(std::string_view bytes);

std::string Gzip(std::string_view bytes);
/// Throws `FormatException` for damaged or cut input.
std::string Gunzip(std::string_view bytes);

}  // namespace engine
