#pragma once

namespace standins {

/// Installs a stand-in for each plugin that the framework's platform services call.
void InstallPlatformStandIns();

}  // namespace standins
