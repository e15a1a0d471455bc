/*
 * Presents the More Games page as an ad object while leaving the work to the controller registered
 * as listener. Showing finds that controller and awaits it, and an exception on the way becomes a
 * ShowFailed event. Results that arrive later come back from the controller through Invoke.
 */
#include "framework/cross_promo/more_games/more_games.h"

#include "framework/cross_promo/more_games/more_games_controller.h"
#include "framework/cross_promo/queues/tracked_ad.h"
#include "framework/cross_promo/web_view/bridge.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {

MoreGames::MoreGames() : uid(NewAdId()) {}

bool MoreGames::IsDownloaded() {
    const MoreGamesController* controller = ListeningController<MoreGamesController>();
    return controller && controller->IsDownloaded();
}

std::shared_ptr<IAdInfo> MoreGames::DisplayedAdInfo() const {
    Log::Warning("More Games do not support DisplayedAdInfo.");
    // A new default record rather than null, so callers can read it; changes made to it reach
    // nothing else.
    return std::make_shared<IAdInfo>();
}

void MoreGames::AddTrackingParam(const std::string&, const std::string&) {
    Log::Warning("More Games do not support additional parameters.");
}

base::Task<> MoreGames::ShowAsync() {
    if (isDestroyed) co_return Log::Warning("More Games ad is already destroyed, cannot reuse");
    // Keeps the ad alive while the coroutine is suspended, even if the caller drops it.
    const auto self = shared_from_this();
    try {
        MoreGamesController* controller = ListeningController<MoreGamesController>();
        if (!controller) throw base::InvalidOperationException("The cross-promotion service is not running.");
        co_await controller->ShowMoreGames();
    } catch (const std::exception& error) {
        Log::WarningFormat("MoreGames Exception during show: {0}", base::Describe(error));
        // Reached only by exceptions. A failed or late download is announced by the controller
        // itself, which then returns normally, so that the event is not raised here as well.
        ShowFailed.Raise();
    }
}

void MoreGames::Invoke(std::string_view name, const base::Event<>& event) const {
    // A listener may release the last outside reference to the ad, so one is held until all have
    // run.
    const auto self = shared_from_this();
    Log::InfoFormat("MoreGames invoking {0} {1}", name, uid);
    event.Raise();
}

}  // namespace Quorvel::CrossPromo
