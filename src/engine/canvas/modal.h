#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace engine {

class EventSystem;

/// Makes its node a dialog of the system's kind: while it is the newest one that is enabled, nothing else
/// sees any input. It needs no event system of the scene's.
class Modal : public Component {
public:
    /// A tool panel stays under all dialogs, and only its `Frame` handlers see the input, no canvas.
    enum class Kind { Dialog, ToolPanel };

    /// A paused scene has no game time, frame hooks, routines or task timers.
    explicit Modal(bool pausesScene, Kind kind = Kind::Dialog) : pausesScene(pausesScene), kind(kind) {}

    /// Each frame while it is the topmost, paused or not. Keys can be read here only.
    base::Event<> Frame;

    static Ref<Modal> Topmost();
    static bool IsScenePaused();
    /// The input phase of a frame.
    void RunFrame();

private:
    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;

    Ref<EventSystem> events;
    bool pausesScene;
    Kind kind;
};

}  // namespace engine
