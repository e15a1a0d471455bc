#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace Quorvel {

/// Lets code outside the scene follow the life of the node it is added to.
class EngineWatcher final : public engine::Component {
public:
    base::Event<> Destroyed;
    base::Event<> Enabled;
    base::Event<> Disabled;

private:
    void OnDestroy() override { Destroyed.Raise(); }
    void OnEnable() override { Enabled.Raise(); }
    void OnDisable() override { Disabled.Raise(); }
};

}  // namespace Quorvel
