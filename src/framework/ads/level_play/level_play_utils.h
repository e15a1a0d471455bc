#pragma once

#include "base/lifetime.h"
#include "framework/foundation/service/core_service.h"

// Starts the mediation SDK once in a run, as soon as the player's consent and the attribution id are known,
// and from then on hands its impressions to the advertisements service.
namespace Quorvel::Advertisements::LevelPlay::LevelPlayUtils {

bool IsIronSourceInitialized();

/// Runs `continuation` when the SDK is up, at once if it is, unless `owner` has ended by then.
void EnsureIronSourceIsInitialized(const base::Lifetime* owner, Callback continuation);

}  // namespace Quorvel::Advertisements::LevelPlay::LevelPlayUtils
