#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.h"

namespace content {

/// The names of a person's clips, in the order of `PersonClips`.
namespace clip {
constexpr const char* Walk = "Walk";
constexpr const char* Idle = "Idle";
constexpr const char* Buy = "Buy";          ///< At the shelf after one second, at the bag after two.
constexpr const char* HoldOut = "HoldOut";  ///< The arm is out within a second.
constexpr const char* Run = "Run";
constexpr const char* PushUps = "PushUps";
constexpr const char* Curls = "Curls";
constexpr const char* Work = "Work";  ///< Busy hands, once.
}  // namespace clip

/// Metres a second at which the feet of the walk do not slide.
constexpr float WalkSpeed = 1.7f;

const std::vector<std::shared_ptr<const engine::Clip>>& PersonClips();

}  // namespace content
