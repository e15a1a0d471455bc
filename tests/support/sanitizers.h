#pragma once

namespace tests {

#if defined(__has_feature)
/// Whether the tests run under a sanitizer, whose allocator ends the process when memory runs out rather than
/// throw, and which makes every step several times slower.
inline constexpr bool Sanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
inline constexpr bool Sanitized = false;
#endif

}  // namespace tests
