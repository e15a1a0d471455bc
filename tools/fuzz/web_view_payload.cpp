#include "framework/cross_promo/web_view/bridge.h"

// A page's payload is read or refused, and never throws into the event's dispatch.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace Quorvel::CrossPromo;
    const base::Runtime runtime({});
    const std::string_view text(data, size);
    IsTrueText(text);
    WebEventData::Parse(text);
    WebAppImpressEvent::Parse(text);
    MoreGamesClickCallbackData::Parse(text);
    MoreGamesImpressionCallbackData::Parse(text);
    return 0;
}
