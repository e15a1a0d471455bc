#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Quorvel::Advertisements {

/// The class of a provider, with the one thing that is ever asked of it.
struct ProviderClass {
    std::type_index type;
    bool isCrossPromo = false;

    /// The class's simple name.
    std::string ToString() const;
};

/// How one show went. Each class derived directly from this one stands for an ad unit, and names it.
class IAdResult {
public:
    virtual ~IAdResult() = default;

    bool WasSuccess = false;  ///< The ad was shown to its end.
    std::string ErrorDescription;
    std::string Placement;
    bool WasClicked = false;
    std::optional<ProviderClass> ProviderType;  ///< Filled in by the controller at the finish.

    virtual std::string ToString() const;
};

class IInterstitialAdResult : public IAdResult {
public:
    static constexpr std::string_view AdUnitName = "Interstitial";
};

class IBannerAdResult : public IAdResult {
public:
    static constexpr std::string_view AdUnitName = "Banner";
};

class IRewardedAdResult : public IAdResult {
public:
    static constexpr std::string_view AdUnitName = "Rewarded";

    bool WasRewarded = false;

    std::string ToString() const override;
};

template <class Unit>
class AdResultBase : public Unit {
public:
    explicit AdResultBase(std::string placement) { this->Placement = std::move(placement); }
};

class InterstitialAdResult : public AdResultBase<IInterstitialAdResult> {
    using AdResultBase::AdResultBase;
};

class BannerAdResult : public AdResultBase<IBannerAdResult> {
    using AdResultBase::AdResultBase;
};

class RewardedAdResult : public AdResultBase<IRewardedAdResult> {
    using AdResultBase::AdResultBase;
};

/// An ad unit as a value.
struct AdUnitType {
    std::type_index resultType;
    std::string unitName;  ///< The result type's `AdUnitName`, or else its simple name.

    template <class T>
    static AdUnitType Of() {
        if constexpr (requires { T::AdUnitName; }) return {typeid(T), T::AdUnitName};
        return {typeid(T), {}};
    }

    /// "IRewardedAdResult".
    std::string ResultName() const;

private:
    AdUnitType(std::type_index resultType, std::string_view name);
};

}  // namespace Quorvel::Advertisements
