#pragma once

#include "base/task.h"
#include "framework/cross_promo/contracts/ad.h"

namespace Quorvel::CrossPromo {

/// The page that lists the publisher's other games. Its controller does the tracking, app by app, so the ad
/// has no info of its own. Only the user can close it.
class MoreGames final : public IAd {
public:
    MoreGames();

    const std::string& Uid() const { return uid; }
    bool IsDestroyed() const { return isDestroyed; }
    static bool IsDownloaded();

    std::shared_ptr<IAdInfo> DisplayedAdInfo() const override;
    void Show() override { ShowAsync(); }
    void Click() override { Clicked.Raise(); }
    void Hide() override {}
    void Destroy() override { isDestroyed = true; }
    void Impress() override {}
    void AddTrackingParam(const std::string& key, const std::string& value) override;

    void InvokeShown() const { Invoke("shown", Shown); }
    void InvokeShowFailed() const { Invoke("show failed", ShowFailed); }
    void InvokeHidden() const { Invoke("hidden", Hidden); }

private:
    base::Task<> ShowAsync();
    void Invoke(std::string_view name, const base::Event<>& event) const;

    std::string uid;
    bool isDestroyed = false;
};

}  // namespace Quorvel::CrossPromo
