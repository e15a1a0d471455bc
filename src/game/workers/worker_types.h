#pragma once

#include "base/enum.h"
#include "engine/math/vector.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(WorkerType, CarWasher, Cashier, GasPump)
BOOST_DEFINE_ENUM_CLASS(WorkerState, LookingForJob, Working, GoingHome)

/// What a worker is given when it is made.
struct WorkerNPCBaseData {
    int Seed = 0;
    float WorkSpeed = 1;
    engine::Vec3 HomePosition;
};

/// Does a worker's job, one frame at a time.
class IWorkerBrain {
public:
    virtual ~IWorkerBrain() = default;

    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual void Tick() = 0;
    virtual void ResetTimer() = 0;
};

}  // namespace game
