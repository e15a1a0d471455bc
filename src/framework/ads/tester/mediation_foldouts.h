#pragma once

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::Advertisements {
namespace LevelPlay {

/// The mediation network's settings, its test suite and the adapters of this build.
class LevelPlayFoldout final : public Quorvel::VazezaDID::IVazezaDIDFoldout {
public:
    std::string Name() const override { return "LevelPlay"; }
    void FillContent(Quorvel::VazezaDID::IElementFactory& factory) override;
};

}  // namespace LevelPlay

namespace UserJourney {

class UserJourneyFoldout final : public Quorvel::VazezaDID::IVazezaDIDFoldout {
public:
    std::string Name() const override { return "User Journey"; }
    void FillContent(Quorvel::VazezaDID::IElementFactory& factory) override;
};

}  // namespace UserJourney
}  // namespace Quorvel::Advertisements
