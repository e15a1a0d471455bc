#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"

namespace engine {

/// A two-axis value that keys and a stick drive. The binding that is pushed furthest wins.
struct InputAction {
    /// Four keys as one direction of length at most 1.
    struct Keys {
        Key up, down, left, right;
    };

    std::vector<Keys> keys;
    std::optional<Stick> stick;
    bool enabled = false;

    /// Zero while disabled.
    Vec2 Value() const;
};

}  // namespace engine
