#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "base/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace wrenly {

/// Fetches addresses and tells every subscriber of every finished download.
class WrenlyDataDownloader final : public engine::Component {
public:
    struct DownloadedData {
        std::string DataId;
        std::optional<std::string> Data;  ///< Absent after a failure.

        bool Success() const { return Data.has_value(); }
    };

    base::Event<const DownloadedData&> OnDataDownloadCompleted;

    void Download(std::string dataId, std::string url) {
        StartRoutine(GetData(std::move(dataId), std::move(url)));
    }

private:
    engine::Routine GetData(std::string dataId, std::string url);
};

/// A home for routines that belong to no object of the game.
class WrenlyRoutineRunner final : public engine::Component {};

/// Runs routines for code that is no component.
class RoutineStarter final : public engine::Component {
public:
    void Run(engine::Routine routine) { StartRoutine(std::move(routine)); }
    void StopAll() { StopAllRoutines(); }
};

/// The run's one `T`, on a node of its own that is made at first use, and again if it was destroyed.
template <class T>
T& LastingComponent(const char* nodeName) {
    engine::Ref<T>& kept = base::Static<engine::Ref<T>>();
    if (!kept) kept = engine::CreateNode(nodeName).Add<T>();
    return *kept;
}

}  // namespace wrenly
