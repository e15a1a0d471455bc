#pragma once

#include <memory>

namespace bench {

/// The floor under a frame of the simulation: a bare Bullet world in its default setting, with 3,000 static
/// colliders and 50 boxes that rest on the ground but stay awake.
class PhysicsFloor {
public:
    PhysicsFloor();
    ~PhysicsFloor();

    void Step();

private:
    struct World;

    std::unique_ptr<World> world;
};

}  // namespace bench
