#pragma once

#include "base/task.h"
#include "framework/ads/contracts/ad_provider.h"

// Bounded waits for a provider to get ready. A failure, a time-out and a cancellation are answers, not
// errors.
namespace Quorvel::Advertisements::AdvertisementsExtensions {

/// Whether the provider is ready when the wait ends. A `timeoutMs` of -1 is no limit.
base::Task<bool> PrepareOrTimeout(ProviderPtr provider, std::string placement, int timeoutMs,
                                  base::CancellationToken token);
/// With the configured time-out.
base::Task<bool> PrepareOrTimeout(ProviderPtr provider, std::string placement, base::CancellationToken token);
/// The provider when it got ready, otherwise null.
base::Task<ProviderPtr> PrepareAsync(ProviderPtr provider, std::string placement,
                                     base::CancellationToken token = {});

/// "(Realtime=1.25s)".
std::string TimeSinceStartup();

}  // namespace Quorvel::Advertisements::AdvertisementsExtensions
