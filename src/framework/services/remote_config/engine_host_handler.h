#pragma once

#include "framework/foundation/service/core_service.h"

// Takes the remote-configuration plugin's callbacks to the main thread. The plugin may answer before the
// engine host runs, so until then a small fallback host carries them.
namespace Quorvel::Firebase::RemoteConfigEngineHostHandler {

/// Makes the fallback host, on the node "RemoteConfigEngineHost". Call it once, before `Core` starts.
void CreateRemoteConfigEngineHost();

/// Safe from any thread. Callbacks run once each, in the order they came.
void InvokeOnMainThread(Callback callback);

}  // namespace Quorvel::Firebase::RemoteConfigEngineHostHandler
