#pragma once

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID::Orlix {

/// The tester page that shows ads through the game-kit facade.
class OrlixAdsVazezaDID final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Advertisements Orlix"; }
    void FillContent(IElementFactory& factory) override;
};

/// The tester page that shows, and makes, the calls for an analytics event and a fetch.
class FirebaseFoldout final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Firebase"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Quorvel::VazezaDID::Orlix
