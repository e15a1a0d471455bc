#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/event.h"
#include "base/task.h"

namespace Quorvel::Privacy {

/// Flags. `Legal` and `AdvertisingIdentifier` are the single types.
BOOST_DEFINE_ENUM_CLASS(ConsentType, None, Legal, AdvertisingIdentifier, All)

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
    return ConsentType{static_cast<int>(a) | static_cast<int>(b)};
}

constexpr ConsentType Without(ConsentType types, ConsentType removed) {
    return ConsentType{static_cast<int>(types) & ~static_cast<int>(removed)};
}

constexpr bool Overlaps(ConsentType a, ConsentType b) {
    return Without(a, b) != a;
}

/// `Unavailable` means that the question cannot be asked on this device or in this configuration.
BOOST_DEFINE_ENUM_CLASS(ConsentStatus, Unknown, Granted, Denied, Unavailable)

/// One decision of the user.
struct Consent {
    ConsentType Type = ConsentType::None;
    std::string ServiceIdentifier;  ///< The vendor's template id; empty for the advertising identifier.
    ConsentStatus Status = ConsentStatus::Unknown;

    bool operator==(const Consent&) const = default;
};

/// The outcome of a consent request or screen.
struct ConsentViewResult {
    std::vector<Consent> Consents;
    std::string Error;                                 ///< Empty on success.
    std::map<ConsentType, std::string> ConsentErrors;  ///< The text of each view that failed.

    bool Succeeded() const { return Error.empty(); }
};

/// One consent screen. A new object is made for each show, and held until that has ended.
class IConsentView : public virtual base::Lifetime {
public:
    virtual ~IConsentView() = default;

    virtual ConsentType SupportedConsentTypes() const = 0;
    /// Shows a dialog only if one is needed.
    virtual base::Task<ConsentViewResult> Show() = 0;
    virtual base::Task<ConsentViewResult> ShowLegalConsentManagement() = 0;
};

/// A component that may run only with consent.
class IConsentConsumer {
public:
    virtual ~IConsentConsumer() = default;

    virtual bool HasConsent() const = 0;
    virtual base::Event<bool>& HasConsentChanged() = 0;
};

/// The consent platform's template ids of the vendors.
namespace Vendor {
inline constexpr const char* FirebaseServices = "42vRvlulK96R-F";
inline constexpr const char* PersonalisedAnalytics = "GqhZxB-iiydzEk";
inline constexpr const char* InGameAds = "b5UwVqnTvXtU4Q";
inline constexpr const char* SocialSdk = "tyf2XWF_k";
}  // namespace Vendor

}  // namespace Quorvel::Privacy
