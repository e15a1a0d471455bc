/*
 * Converts between C++ values and the texts exchanged with the web views. The parsers share one
 * wrapper that turns a parse error into an empty optional, so callers test the result and need no
 * handler of their own.
 */
#include "framework/cross_promo/web_view/bridge.h"

#include "base/numbers.h"
#include "engine/storage/json.h"
#include "framework/foundation/json/json.h"

namespace Quorvel::CrossPromo {
namespace {

// Catches `base::Error` and what derives from it; other exceptions pass through. The optional's
// type follows from what the callable returns.
template <class Read>
auto NothingOnError(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

WebEventData ReadApp(const engine::JsonField& json) {
    // Both fields may be absent: an object with neither gives an empty id and no links, which
    // counts as a success.
    WebEventData app;
    if (json.Has("platformId")) app.platformId = json["platformId"].AsText();
    if (json.Has("links")) {
        for (const engine::JsonField& link : json["links"].Items()) app.links.push_back(link.AsText());
    }
    return app;
}

}  // namespace

std::string ReplacementMap(const base::OrderedMap<std::string, std::string>& replacements) {
    return Json::SerializeToString(replacements);
}

bool IsTrueText(std::string_view data) {
    return base::ParseBool(data).value_or(false);
}

std::optional<WebEventData> WebEventData::Parse(std::string_view text) {
    return NothingOnError([&] { return ReadApp(engine::JsonField::Parse(text, "click")); });
}

std::optional<WebAppImpressEvent> WebAppImpressEvent::Parse(std::string_view text) {
    return NothingOnError([&] {
        WebAppImpressEvent event;
        // An error in one app leaves the loop and discards the whole event, including the apps
        // already read. With {"data":[{"platformId":"a"},{"platformId":"b","links":["u"]}]} the
        // result is two apps, the first without links.
        for (const auto& app : engine::JsonField::Parse(text, "impression")["data"].Items())
            event.data.push_back(ReadApp(app));
        return event;
    });
}

std::optional<MoreGamesClickCallbackData> MoreGamesClickCallbackData::Parse(std::string_view text) {
    return NothingOnError([&] { return Json::DeserializeFromString<MoreGamesClickCallbackData>(text); });
}

std::optional<MoreGamesImpressionCallbackData> MoreGamesImpressionCallbackData::Parse(std::string_view text) {
    return NothingOnError([&] { return Json::DeserializeFromString<MoreGamesImpressionCallbackData>(text); });
}

}  // namespace Quorvel::CrossPromo
