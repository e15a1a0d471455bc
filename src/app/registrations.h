#pragma once

namespace app {

/// Installs the stand-ins for the plugins and fills the type registry. Nothing registers itself.
void RegisterAll();

}  // namespace app
