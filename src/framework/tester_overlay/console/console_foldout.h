/*
 * Declares the console page, which owns its filter groups so that handlers made while filling it
 * can rebuild the panel's filters later.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/tester/foldout.h"

namespace Quorvel::VazezaDID::Foldouts {

class ColorSubFilter;
class FilterSubFoldout;
class StringFilter;

/// The console's controls: showing, clearing and copying it, and its line numbers, filters, colours and zoom.
class ConsoleFoldout final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Console"; }
    void FillContent(IElementFactory& factory) override;

    // Null until FillContent has run with a panel present; filling the page again replaces both
    // groups.
    const std::shared_ptr<StringFilter>& TextMatch() const { return stringFilter; }
    const std::shared_ptr<ColorSubFilter>& CustomColors() const { return colorFilter; }

private:
    void UpdateFilters() const;
    void BuildZoom(IElementFactory& factory);
    void Status(const std::string& text) const;

    std::shared_ptr<StringFilter> stringFilter;
    std::shared_ptr<ColorSubFilter> colorFilter;
    // The groups whose texts UpdateFilters gathers, skipping disabled ones. It shares
    // `stringFilter` but not `colorFilter`.
    std::vector<std::shared_ptr<FilterSubFoldout>> filterTypes;
};

}  // namespace Quorvel::VazezaDID::Foldouts
