#pragma once

#include "framework/tester_overlay/factory_maker.h"

namespace Quorvel::VazezaDID {

/// Gives each page of the overlay the overlay's own factory.
class PageFactoryMaker final : public IFactoryMaker {
public:
    std::shared_ptr<IElementFactory> ForPage(IVazezaDIDFoldout& page) override;
};

}  // namespace Quorvel::VazezaDID
