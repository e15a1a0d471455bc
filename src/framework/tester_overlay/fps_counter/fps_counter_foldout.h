#pragma once

#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID::FpsCounter {

/// Shows, fades and places the frame-rate graph, sets the target frame rate and marks the graph.
class FpsCounterFoldout final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "FPS Counter"; }
    void FillContent(IElementFactory& factory) override;

private:
    static void BuildPositioning(IElementFactory& factory);
};

}  // namespace Quorvel::VazezaDID::FpsCounter
