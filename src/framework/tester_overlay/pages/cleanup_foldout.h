#pragma once

#include <filesystem>

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID {

/// The page that wipes stored data, tests crash reporting, quits and restarts the framework.
class CleanupFoldout final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Cleanup"; }
    void FillContent(IElementFactory& factory) override;

    /// Empties the game's own data folder and leaves it in place, without following links out of it. The
    /// folder's lock stays, so that no second copy of the game moves in meanwhile. Refuses, with false, a
    /// folder that is missing, a link, the file system's root or the user's home.
    static bool ClearPersistentDataPath(const std::filesystem::path& folder);
    /// Stops every framework service and starts them again from the configuration.
    static void ReinitializeCore();
};

}  // namespace Quorvel::VazezaDID
