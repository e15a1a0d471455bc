#pragma once

#include "base/runtime.h"

namespace engine::document {

/// Whether the engine's on-screen developer console shows. The desktop build has none to draw, but tool
/// panels that cover the screen hide it and bring it back as they found it.
struct DeveloperConsole {
    bool isVisible = false;

    static DeveloperConsole& Current() { return base::Static<DeveloperConsole>(); }
};

}  // namespace engine::document
