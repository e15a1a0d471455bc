#pragma once

#include "base/error.h"
#include "base/format.h"

namespace playtest {

/// The game did something that it must not.
BASE_ERROR(Failure, base::Error);

/// Ends the journey with that complaint unless `holds`.
template <class... Args>
void Require(bool holds, std::string_view complaint, const Args&... args) {
    if (!holds) throw Failure(base::Format(complaint, args...));
}

}  // namespace playtest
