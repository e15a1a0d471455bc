#pragma once

#include <functional>

// What an ad network's adapter implements. It is added to the type registry under `IAdsNetwork`. A show
// answers true when the adapter has taken the request and will call one of the two actions itself.
namespace wrenly {

using Action = std::function<void()>;

class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;
    virtual void Initialize() = 0;
};

class IHasInterstitial {
public:
    virtual ~IHasInterstitial() = default;
    virtual bool ShowInterstitial(Action onCompleted, Action onFailed) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual bool HasInterstitial() = 0;
};

class IHasRewardedVideo {
public:
    virtual ~IHasRewardedVideo() = default;
    virtual bool ShowRewardedVideo(Action onComplete, Action onFailed) = 0;
    virtual void PreloadRewardedVideos() = 0;
    virtual bool HasRewardedVideo() = 0;
};

class IHasBanner {
public:
    virtual ~IHasBanner() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

/// The managers' answer to a request that nobody took: calls `onFailed`, if given, and is false.
inline bool Decline(const Action& onFailed) {
    if (onFailed) onFailed();
    return false;
}

}  // namespace wrenly
