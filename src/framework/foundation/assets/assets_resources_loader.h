#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/foundation/assets/asset_request.h"
#include "framework/foundation/utility/file_utility.h"

namespace Quorvel::Assets {

/// Brings files from the disk into texture and bundle requests.
class AssetsResourcesLoader {
public:
    /// A cached texture is loaded inside the call; a bundle or a streaming asset at the engine host's next
    /// frame.
    void LoadResourceFromFile(std::shared_ptr<AssetRequest> request, std::string path,
                              Utility::TargetDirectory target);
    /// Ends the requests that still wait for their frame as failed. Later loads fail too, until `Resume`.
    void Stop();
    void Resume() { isStopped = false; }

    /// Null when the file is missing or is no image.
    static std::shared_ptr<engine::Texture> LoadTexture(const std::string& fullPath);

private:
    engine::Routine LoadNextFrame(std::shared_ptr<AssetRequest> request, std::string fullPath);

    std::vector<std::shared_ptr<AssetRequest>> waiting;
    bool isStopped = false;
};

}  // namespace Quorvel::Assets
