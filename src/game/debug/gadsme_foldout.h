#pragma once

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID::Orlix {

/// The tester page that drives the in-world ad placements and the log level of their SDK.
class GadsmeFoldout final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Gadsme"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Quorvel::VazezaDID::Orlix
