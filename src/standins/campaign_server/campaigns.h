#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standins {

/// The reserved name under which the shipped campaigns are served.
inline constexpr std::string_view CampaignHost = "campaigns.forecourt.example";

/// An invented game of assets/campaigns/games.json. Its creatives lie in a folder of its `id` beside that
/// file.
struct PromotedGame {
    std::string id;
    std::string title;
    std::string description;
    std::string icon;      ///< An emoji.
    std::string confetti;  ///< Emojis that drift through its videos.
    std::string color;     ///< "#RRGGBB".

    std::string BundleId() const { return "example.forecourt." + id; }

    /// Throws `AssetError`.
    static std::vector<PromotedGame> LoadAll();
};

struct ServedFile {
    std::string contentType;
    std::string body;
};

/// The answers and files of the campaigns that ship with the game.
class Campaigns {
public:
    /// For a query in JSON. The queue named "split" has one fullscreen creative that shows all games at once.
    std::string QueueAnswer(const std::string& query) const;
    std::string MoreGamesAnswer() const;
    /// Nothing for a path that is no page or creative.
    std::optional<ServedFile> File(const std::string& path) const;

private:
    std::string ListPage(const std::string& name) const;

    std::vector<PromotedGame> games = PromotedGame::LoadAll();
};

}  // namespace standins
