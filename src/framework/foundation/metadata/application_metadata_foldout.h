#pragma once

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID {

/// The tester page that shows the application's identifiers.
class ApplicationMetadataFoldout final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Application Metadata"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Quorvel::VazezaDID
