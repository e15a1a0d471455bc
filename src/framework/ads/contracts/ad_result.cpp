/*
 * Turns ad results, provider classes and ad units into readable text, and builds the value that
 * identifies an ad unit.
 */
#include "framework/ads/contracts/ad_result.h"

#include "base/format.h"
#include "base/type_name.h"

namespace Quorvel::Advertisements {
namespace {

std::string ProviderName(const IAdResult& result) {
    return result.ProviderType ? result.ProviderType->ToString() : "null";
}

}  // namespace

std::string ProviderClass::ToString() const {
    return base::ShortTypeName(type);
}

std::string IAdResult::ToString() const {
    return base::Format("Result: WasSuccess: {1} Type: {0} Provider: {2} {3} ",
                        base::ShortTypeName(typeid(*this)), WasSuccess, ProviderName(*this),
                        ErrorDescription.empty() ? "" : "Error: " + ErrorDescription);
}

std::string IRewardedAdResult::ToString() const {
    // typeid(*this) yields the class of the object itself, so a RewardedAdResult is printed under
    // that name and not as IRewardedAdResult.
    return base::Format("Result: WasSuccess: {1} WasRewarded: {2} Type: {0} Provider: {3}  ",
                        base::ShortTypeName(typeid(*this)), WasSuccess, WasRewarded, ProviderName(*this));
}

// resultType must stay declared before unitName: an empty name is replaced through ResultName(),
// which reads that member during construction.
AdUnitType::AdUnitType(std::type_index resultType, std::string_view name)
    : resultType(resultType), unitName(name.empty() ? ResultName() : name) {}

std::string AdUnitType::ResultName() const {
    return base::ShortTypeName(resultType);
}

}  // namespace Quorvel::Advertisements
