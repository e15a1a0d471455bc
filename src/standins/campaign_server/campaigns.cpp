/*
 * Builds the JSON answers and the files of the shipped campaigns from a list of games that is
 * loaded with the Campaigns object. The answers carry addresses on CampaignHost, and File later
 * matches their paths, so PathOf and the page constants serve both sides and must stay the same
 * for both. HTML pages are templates, read from the assets on each request and, except for the
 * banner page, filled with the games' values; media files go out unchanged.
 */
#include "standins/campaign_server/campaigns.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/runtime.h"
#include "base/text.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace standins {
namespace {

using nlohmann::json;

constexpr const char* Html = "text/html";
constexpr const char* BannerPage = "/templates/banner-container.html";
constexpr const char* SplitPage = "/pages/split.html";
constexpr const char* MoreGamesPage = "/pages/more-games.html";

struct GameFile {
    const char* name;
    const char* contentType;
};
constexpr GameFile Trailer{"trailer.mp4", "video/mp4"};
constexpr GameFile Square{"square.mp4", "video/mp4"};
constexpr GameFile Banner{"banner.png", "image/png"};
constexpr GameFile Icon{"icon.gif", "image/gif"};
constexpr GameFile TrailerPage{"trailer.html", Html};

/// Which file each unit gets in which format.
struct Creative {
    const char* adUnit;
    const char* format;
    GameFile file;
};
// The order of the rows becomes the order of a unit's assets. Both fullscreen units list the HTML
// page first and the video second, and AsSplit relies on that.
constexpr Creative Creatives[] = {
    {"banner", "hdBannerFormat", Banner},
    {"embedded", "hdEmbeddedFormat", Square},
    {"interactiveIcons", "gifInteractiveIconFormat", Icon},
    {"interstitial", "htmlInterstitialFormat", TrailerPage},
    {"interstitial", "videoInterstitialFormat", Trailer},
    {"rewarded", "htmlRewardedFormat", TrailerPage},
    {"rewarded", "videoRewardedFormat", Trailer},
};

std::string Address(std::string_view path) {
    return base::Format("https://{0}{1}", CampaignHost, path);
}

// Serves as the path in an address and, for media, also as the path below the campaigns folder: a
// game with the id "x" has its banner at "/x/banner.png".
std::string PathOf(const PromotedGame& game, GameFile file) {
    return "/" + game.id + "/" + file.name;
}

std::string TrackingLink(const char* event, const PromotedGame& game) {
    return Address(base::Format("/track/{0}?id={1}", event, game.BundleId()));
}

// A file for which ReadFile gives nothing becomes an empty text, so its path is still answered,
// with an empty body.
std::string ReadShipped(const std::string& path) {
    return engine::ReadFile(base::Folders().assets + "/campaigns" + path).value_or("");
}

std::string FilledFor(const PromotedGame& game, std::string page) {
    const std::pair<const char*, std::string> values[] = {
        {"{{app}}", game.BundleId()},
        {"{{title}}", game.title},
        {"{{description}}", game.description},
        {"{{icon}}", game.icon},
        {"{{color}}", game.color},
        {"{{click}}", TrackingLink("click", game)},
        {"{{impression}}", TrackingLink("impression", game)},
    };
    // The replacements run one after another over the whole text, so a placeholder inside a value
    // is filled too if its turn comes later, such as the one for the color inside a title.
    for (const auto& [name, value] : values) page = base::ReplaceAll(page, name, value);
    return page;
}

/// Without a store address or a deep link, so that a click goes to the store stand-in and not to the system.
json ClickTargets(const PromotedGame& game) {
    return {{"googlePlay", {{"bundleId", game.BundleId()}}}};
}

// The macros are appended after TrackingLink has formatted the address, so their braces are not
// taken for format fields and reach the client as they stand.
json Analytics(const PromotedGame& game, const std::string& macros = {}) {
    const auto calls = [&](const char* event) {
        return json::array({{{"uri", TrackingLink(event, game) + macros}, {"method", "GET"}}});
    };
    return {{"onClick", calls("click")}, {"onImpression", calls("impression")}};
}

// A unit without a row in Creatives gets an item with an empty asset list, not an error. For the
// game "x" and the unit "rewarded", the assets are "x-trailer.html" and "x-trailer.mp4", and the
// creative is "x-rewarded".
json Item(const PromotedGame& game, const std::string& adUnit) {
    json assets = json::array();
    for (const auto& [unit, format, file] : Creatives) {
        if (unit != adUnit) continue;
        assets.push_back({{"url", Address(PathOf(game, file))},
                          {"adUnitFormat", format},
                          {"assetId", game.id + "-" + file.name},
                          {"originalName", file.name}});
    }
    return {{"productName", game.title},
            {"productId", game.BundleId()},
            {"assets", assets},
            {"clickTargets", ClickTargets(game)},
            {"analytics", Analytics(game, "&campaign={CAMPAIGN_ID}&source={SOURCE_APP_ID}")},
            {"creativeId", game.id + "-" + adUnit},
            {"creativeName", game.title}};
}

/// The page tracks each of its games itself.
json AsSplit(json item) {
    item.erase("analytics");
    // Only the address changes and the split flag is added; the format, id and name of the HTML
    // asset stay.
    item["assets"][0].update({{"url", Address(SplitPage)}, {"isSplitScreen", true}});
    // Drops the video. A unit with a single asset would make this throw, which is why QueueAnswer
    // calls AsSplit for the two fullscreen units only.
    item["assets"].erase(1);
    return item;
}

}  // namespace

std::vector<PromotedGame> PromotedGame::LoadAll() {
    std::vector<PromotedGame> games;
    for (const engine::JsonField& game : engine::JsonField::LoadAsset("campaigns/games.json").Items()) {
        // Filled by position, so the order must follow the members of PromotedGame. All of them
        // are strings, so a swap would still compile.
        games.push_back({game["id"].AsText(), game["title"].AsText(), game["description"].AsText(),
                         game["icon"].AsText(), game["confetti"].AsText(), game["color"].AsText()});
    }
    return games;
}

// Gives one queue for each requested unit, in the order of the request, with one item per game in
// the order of the games file.
std::string Campaigns::QueueAnswer(const std::string& query) const {
    const auto asked = engine::JsonField::Parse(query, "query");
    const std::string queueName = asked["queueName"].AsText();
    json queues = json::array();
    for (const engine::JsonField& unit : asked["adUnits"].Items()) {
        const std::string adUnit = unit.AsText();
        json items = json::array();
        for (const PromotedGame& game : games) items.push_back(Item(game, adUnit));
        // The item of the first game stands for all of them: it lends its title, ids and click
        // target, while the page behind it lists every game.
        if (queueName == "split" && (adUnit == "interstitial" || adUnit == "rewarded"))
            items = json::array({AsSplit(items[0])});
        queues.push_back({{"adUnit", adUnit}, {"queue", items}});
    }
    return json{{"productId", asked["productId"].AsText()},
                {"waterfallId", "house"},
                {"queueName", queueName},
                {"queues", queues}}
        .dump();
}

std::string Campaigns::MoreGamesAnswer() const {
    json answer{{"htmlUrl", Address(MoreGamesPage)}};
    for (const PromotedGame& game : games) {
        // Indexing creates both objects on first use, so without games the answer has neither of
        // them. The bundle id is the key, so a repeated id would overwrite the earlier entry.
        answer["clickTargets"][game.BundleId()] = ClickTargets(game);
        answer["analytics"][game.BundleId()] = Analytics(game);
    }
    return answer.dump();
}

// Paths are compared as a whole, and a file is read only after the path has equalled a constant or
// one built from a known game.
std::optional<ServedFile> Campaigns::File(const std::string& path) const {
    // Served under "/templates" but read from "/pages", so this path cannot double as the asset
    // path as those of the list pages do.
    if (path == BannerPage) return ServedFile{Html, ReadShipped("/pages/banner-container.html")};
    if (path == SplitPage || path == MoreGamesPage) return ServedFile{Html, ListPage(path)};
    for (const PromotedGame& game : games) {
        // All games share one trailer template, so it is filled here and not looked up in the
        // game's folder like the media below.
        if (path == PathOf(game, TrailerPage))
            return ServedFile{Html, FilledFor(game, ReadShipped("/pages/trailer.html"))};
        for (const GameFile file : {Trailer, Square, Banner, Icon}) {
            if (path == PathOf(game, file)) return ServedFile{file.contentType, ReadShipped(path)};
        }
    }
    return std::nullopt;
}

// The name is both the served path and the asset path. The row template is read once, filled for
// each game, and the joined rows then take the place of the games placeholder.
std::string Campaigns::ListPage(const std::string& name) const {
    const std::string row = ReadShipped("/pages/game-row.html");
    std::string rows;
    for (const PromotedGame& game : games) rows += FilledFor(game, row);
    return base::ReplaceAll(ReadShipped(name), "{{games}}", rows);
}

}  // namespace standins
