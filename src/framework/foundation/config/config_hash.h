#pragma once

namespace Quorvel::Data::Config::ConfigHash {

/// The MD5 of the shipped configuration text, taken by the build.
extern const char* const HashValue;

}  // namespace Quorvel::Data::Config::ConfigHash
