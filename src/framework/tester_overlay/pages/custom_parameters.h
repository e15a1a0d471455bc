#pragma once

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID {

/// The page with a slider for each component of the scene that offers a tunable value. Without any, the page
/// hides itself. A slider whose component is gone does nothing.
class CustomParameters final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Custom Params"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Quorvel::VazezaDID
