#pragma once

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::Firebase {

/// The tester page that fetches and lists the remote values, and switches the overrides.
class FirebaseRemoteConfigFoldout final : public VazezaDID::IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Firebase Remote Config"; }
    void FillContent(VazezaDID::IElementFactory& factory) override;
};

}  // namespace Quorvel::Firebase
