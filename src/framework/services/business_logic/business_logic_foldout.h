#pragma once

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::BusinessLogic::VazezaDIDFoldouts {

/// The tester page with both trackers' histories, and buttons that feed them.
class BusinessLogicFoldout final : public VazezaDID::IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Business Logic"; }
    void FillContent(VazezaDID::IElementFactory& factory) override;
};

}  // namespace Quorvel::BusinessLogic::VazezaDIDFoldouts
