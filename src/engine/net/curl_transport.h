#pragma once

#include "engine/net/http.h"

namespace engine {

/// The real network. Transfers move at each pump of the scheduler, and time out on the runtime's clock.
std::shared_ptr<IHttpTransport> MakeCurlTransport();

/// Holds the calling thread until the transfer has ended, and needs no pump. Only `timeout` limits it.
HttpResponse SendBlocking(HttpRequest request);

}  // namespace engine
