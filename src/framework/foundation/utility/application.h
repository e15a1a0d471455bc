#pragma once

#include <string>

#include "base/runtime.h"

namespace Quorvel::Engine {

/// The application's folders, copied once before the first scene so that any thread may read them.
struct Application {
    static constexpr bool ApplicationIsPlaying = true;
    static constexpr bool IsDevelopmentBuild = false;

    std::string DataPath;
    std::string PersistentDataPath;
    std::string TemporaryCachePath;
    std::string StreamingAssetsPath;

    static Application& Current() { return base::Static<Application>(); }

    static void CacheRuntimeValues() {
        const base::Paths& folders = base::Folders();
        Current() = {folders.assets, folders.data, folders.cache, folders.assets + "/StreamingAssets"};
    }
};

}  // namespace Quorvel::Engine
