#pragma once

#include "engine/scene/ref.h"
#include "framework/foundation/config/config_node.h"
#include "framework/foundation/service/core_service.h"

namespace engine {
class EventSystem;
}

namespace Quorvel::Input {

/// The section of `InputService`.
class InputConfig final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "inputConfig";

    bool createEventSystem = true;

    void Fields(auto& f) { f("createEventSystem", createEventSystem); }
};

/// Provides the event system through which the interface gets its pointers.
class IInputService : public virtual ICoreService {
public:
    /// Empty when the service made none.
    virtual engine::Ref<engine::EventSystem> EventSystem() const = 0;
};

/// The default input service, which makes a node named "Event System" when configured to.
class InputService final : public CoreService, public IInputService {
public:
    static ServiceInfo Info();

    engine::Ref<engine::EventSystem> EventSystem() const override { return eventSystem; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    engine::Ref<engine::EventSystem> eventSystem;
};

using IInputModule = IInputService;
using DefaultInputModule = InputService;

}  // namespace Quorvel::Input
