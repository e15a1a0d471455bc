/*
 * Selects a provider by a fixed preference, without counts or a policy. The two cross-promotion
 * selectors first prepare their favourites one after the other and then hand the whole list to
 * FirstReadySelector, which prepares all providers side by side. A provider that failed as a
 * favourite therefore gets another chance in that last step.
 */
#include "framework/ads/selectors/simple_selectors.h"

#include "framework/ads/selectors/prepare_helpers.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements::Selectors {

using AdvertisementsExtensions::PrepareAsync;

// List order is the priority among several matches. The entries are dereferenced, so the list must
// hold no null.
ProviderPtr FirstProvider(const ProviderList& providers,
                          const std::function<bool(const IAdProvider&)>& matches) {
    for (const ProviderPtr& provider : providers) {
        if (matches(*provider)) return provider;
    }
    return nullptr;
}

base::Task<ProviderPtr> FirstReadySelector::SelectProvider(ProviderList providers, std::string placement,
                                                           bool, base::CancellationToken token) {
    // Providers that are ready already win in list order, without a prepare; after this, the first
    // to get ready wins.
    if (const ProviderPtr ready = FirstProvider(providers, &IAdProvider::IsReady)) co_return ready;

    std::vector<base::Task<ProviderPtr>> pending;
    for (const ProviderPtr& provider : providers) pending.push_back(PrepareAsync(provider, placement, token));
    while (!pending.empty()) {
        const std::size_t first = co_await base::WhenAny({pending.begin(), pending.end()});
        if (const ProviderPtr ready = pending[first].Result()) co_return ready;
        // A null result means that this prepare failed. Its task must leave the list, or WhenAny
        // would pick the finished task again and the loop would not end. If the second of three
        // fails first, index 1 goes and the other two are awaited further.
        pending.erase(pending.begin() + first);
    }
    co_return nullptr;
}

base::Task<ProviderPtr> CrossPromoFirstSelector::SelectProvider(ProviderList providers, std::string placement,
                                                                bool immediate,
                                                                base::CancellationToken token) {
    if (const ProviderPtr crossPromo = FirstProvider(providers, &IAdProvider::IsCrossPromo)) {
        if (co_await PrepareAsync(crossPromo, placement, token)) co_return crossPromo;
        Log::Info(
            "[Advertisements:CrossPromoFirstSelector] CrossPromo provider was not ready, falling back.");
    }
    // The qualified name calls the base version directly; an unqualified call would come back to
    // this override and recurse.
    co_return co_await FirstReadySelector::SelectProvider(providers, placement, immediate, token);
}

base::Task<ProviderPtr> CrossPromoLastSelector::SelectProvider(ProviderList providers, std::string placement,
                                                               bool immediate,
                                                               base::CancellationToken token) {
    // Either pointer may be null, which PrepareAsync answers with null, so a missing kind is just
    // skipped. Bidding providers count as mediation here, unlike in OrlixSelector.
    const ProviderPtr mediation = FirstProvider(providers, std::not_fn(&IAdProvider::IsCrossPromo));
    const ProviderPtr crossPromo = FirstProvider(providers, &IAdProvider::IsCrossPromo);
    if (co_await PrepareAsync(mediation, placement, token)) co_return mediation;
    Log::Info("[Advertisements:CrossPromoLastSelector] Mediation provider was not ready, falling back.");
    if (co_await PrepareAsync(crossPromo, placement, token)) co_return crossPromo;
    co_return co_await FirstReadySelector::SelectProvider(providers, placement, immediate, token);
}

}  // namespace Quorvel::Advertisements::Selectors
