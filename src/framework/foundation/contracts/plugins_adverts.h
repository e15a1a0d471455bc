/*
 * Splits advertising into one interface for each kind of ad, gathered under `IAds`, which hands
 * them out by reference. Requests to show, hide or cache an ad return nothing; what came of them
 * is learned from events or from the query methods. The events do not say which variant they
 * concern, so a handler has to ask for it. `IAds` and the four kinds each declare their own
 * `Initialize` and `Deinitialize`.
 */
#pragma once

#include <string>
#include <vector>

#include "base/event.h"

namespace engine {
// Nodes are passed by reference here, so the incomplete type is enough; code that uses a node
// needs its full definition.
class Node;
}

// The advertising parts of the optional plug-ins service.
namespace Quorvel::Plugins::Adverts {

/// An ad that was shown.
class IAdInfo {
public:
    virtual ~IAdInfo() = default;

    virtual std::string ProviderId() const = 0;
    virtual std::string Variant() const = 0;
    virtual bool WasClicked() const = 0;
};

/// Banner ads.
class IBanner {
public:
    virtual ~IBanner() = default;

    base::Event<> BannerShowSuccess;
    base::Event<> BannerShowFail;
    base::Event<> BannerHide;

    virtual std::string ShownVariant() const = 0;
    virtual bool IsShown() const = 0;
    virtual void Show(const std::string& variant) = 0;
    virtual void Hide() = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

/// Full-screen ads.
class IInterstitial {
public:
    virtual ~IInterstitial() = default;

    base::Event<> InterstitialWillShow;
    base::Event<> InterstitialShowFail;
    base::Event<> InterstitialHide;

    // A raw pointer can be null, so test it before reading the ad's details.
    virtual const IAdInfo* LastShown() const = 0;
    virtual std::string ShownVariant() const = 0;
    virtual bool IsShown() const = 0;
    virtual void Show(const std::string& variant) = 0;
    virtual void ShowCached(const std::string& variant) = 0;
    virtual void ShowMoreGames() = 0;
    virtual bool IsMoreGamesAvailable() const = 0;
    virtual void Cache(const std::string& variant) = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

/// Rewarded videos.
class IVideo {
public:
    virtual ~IVideo() = default;

    base::Event<> ShowingStart;
    base::Event<> ShowingSuccess;
    base::Event<> ShowingFail;
    base::Event<> ShowingCancel;
    // Has a bool but no variant, whereas `IsAvailable` answers for one variant. A handler that
    // cares about a certain variant should query it again.
    base::Event<bool> AvailabilityChange;

    virtual const IAdInfo* LastShown() const = 0;
    virtual std::string ShownVariant() const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Show(const std::string& variant) = 0;
    virtual void Cache(const std::string& variant) = 0;
    virtual bool IsAvailable(const std::string& variant) const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

/// Small ads placed inside the game's own screens.
class IInteractiveIcons {
public:
    virtual ~IInteractiveIcons() = default;

    base::Event<> IconsShown;
    base::Event<> IconsHidden;

    // Several variants can be listed at once, which is why `IsShown` and `Hide` take a variant
    // here, while those of `IBanner` take none.
    virtual std::vector<std::string> ShownVariants() const = 0;
    virtual bool IsShown(const std::string& variant) const = 0;
    virtual bool IsAvailable(const std::string& variant) const = 0;
    // The plain reference passes no ownership of the node. `UnegisterSceneInteractiveIcon` is the
    // counterpart and takes the same node.
    virtual void RegisterSceneInteractiveIcon(engine::Node& icon) = 0;
    virtual void UnegisterSceneInteractiveIcon(engine::Node& icon) = 0;
    // Placements are registered by name, separately from the nodes above.
    virtual void RegisterInteractiveIconPlacement(const std::string& placement) = 0;
    virtual void UnregisterInteractiveIconPlacement(const std::string& placement) = 0;
    virtual void InitializeCoreUIInteractiveIcon(engine::Node& icon) = 0;
    virtual void Show(const std::string& variant) = 0;
    virtual void Hide(const std::string& variant) = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

/// All kinds of ad.
class IAds {
public:
    virtual ~IAds() = default;

    virtual IBanner& Banner() = 0;
    virtual IInterstitial& Interstitial() = 0;
    virtual IVideo& Video() = 0;
    virtual IInteractiveIcons& InteractiveIcons() = 0;
    virtual bool IsBackgroundAdActive() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

}  // namespace Quorvel::Plugins::Adverts
