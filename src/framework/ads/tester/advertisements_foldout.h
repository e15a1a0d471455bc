#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/tester/foldout.h"

namespace Quorvel::Advertisements::VazezaDID {

class VazezaDIDAdUnitTester;

/// A section for each ad unit, with buttons that call its controller.
class AdvertisementsFoldout final : public Quorvel::VazezaDID::IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Advertisements Tester"; }
    void FillContent(Quorvel::VazezaDID::IElementFactory& factory) override;

private:
    std::vector<std::shared_ptr<VazezaDIDAdUnitTester>> subElements;
};

}  // namespace Quorvel::Advertisements::VazezaDID
