/*
 * Feeds the input to two response parsers, converts each queue of the second for every ad unit,
 * and aborts when a resulting ad's content is not valid.
 */
#include <cstdlib>

#include "base/error.h"
#include "base/runtime.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/cross_promo/source/entry_converter.h"

// Whatever the server answers, only ads with something to show get as far as a queue.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace Quorvel::CrossPromo;
    using namespace WaterfallSource;
    const base::Runtime runtime({});
    try {
        // Parsed only to see that it copes with the input; the result is dropped. A base::Error
        // from either parser counts as a proper refusal.
        MoreGamesResponse::Parse({data, size});
        for (const CrossPromoQueue& queue : CrossPromoWaterfallResponse::Parse({data, size}).queues) {
            for (const auto& unit : base::Enumerators<AdUnit>()) {
                for (const WaterfallEntry& entry :
                     EntryConverter{unit.value, "default", "1", "page"}.Convert(queue)) {
                    if (!AdData::FromWaterfallEntry(entry).CurrentContent()->IsValid()) std::abort();
                }
            }
        }
    } catch (const base::Error&) {
    }
    return 0;
}
