#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace physics {
struct Proxy;
}

/// An upright capsule that stands on its node and pushes aside the loose bodies that the node is walked into,
/// however the scene moves it, as a person pushes a box. Each frame in which the node moves, a body that the
/// capsule reaches is sped up away from the capsule's axis, level and no faster than the capsule comes at it;
/// the solver then moves the body as far as the ground, walls and other bodies let it. A body that cannot go
/// is walked through, never squeezed, and so is one that bears another, which its load holds. The capsule is
/// no collider: it stops nothing and nothing stops it.
class Pusher final : public Component {
public:
    float radius = 0.3f;  ///< Metres.
    float height = 1.8f;  ///< Metres, from the node up.

private:
    struct Push {
        RigidBody* body;
        Vec3 direction;
    };

    void OnEnable() override;
    void OnMoved() override;
    void OnLateFrame() override;
    void PushAside(Vec3 velocity);
    static bool IsLoaded(const physics::Proxy& part);

    Vec3 lastPosition;
    std::vector<physics::Proxy*> reached;
    std::vector<Push> pushes;
};

}  // namespace engine
