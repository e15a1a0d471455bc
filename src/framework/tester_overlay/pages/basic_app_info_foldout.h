#pragma once

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID {

/// The page of facts about the device and the application.
class BasicAppInfoFoldout final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Basic App Info"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Quorvel::VazezaDID
