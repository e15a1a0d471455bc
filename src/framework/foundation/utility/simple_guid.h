#pragma once

#include <string>
#include <string_view>

// Short identifiers that count in base 62: digits, then capitals, then small letters.
namespace Quorvel::Utility::SimpleGuid {

std::string NewGuid(int length);
std::string FirstGuid(int length);

/// The successor of `previous`; "zz" is followed by "000". Throws when that would exceed a positive
/// `maxLength`.
std::string NextGuid(std::string_view previous, int maxLength = -1);
/// The first identifier of `length` when `previous` is shorter, otherwise its successor within `length`.
std::string NextGuidOfLength(std::string_view previous, int length);

}  // namespace Quorvel::Utility::SimpleGuid
