#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"
#include "engine/document/widgets.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/tester_overlay/pages/version_checker.h"

namespace Quorvel::ModuleInfo::VazezaDID {

/// The page that lists the installed framework modules, and asks the backend whether they are up to date.
class ModuleInfoFoldout final : public Quorvel::VazezaDID::IVazezaDIDFoldout {
public:
    using Rows = std::map<std::string, std::shared_ptr<engine::document::Element>>;

    std::string Name() const override { return "Core Module Versions"; }
    void FillContent(Quorvel::VazezaDID::IElementFactory& factory) override;

    /// Marks each listed row with what the backend said of its module, one after another.
    static base::Task<> ProcessResponse(std::vector<CoreModuleDataWithStatus> entries, Rows rows,
                                        std::shared_ptr<engine::document::Button> updateButton);

private:
    /// Keeps the rows and the button of the fill it was started from, however the page changes meanwhile.
    static base::Task<> CheckForUpdates(std::vector<CoreModuleData> modules, Rows rows,
                                        std::shared_ptr<engine::document::Button> updateButton);

    Rows moduleElementDict;
    std::shared_ptr<engine::document::Button> updateButton;
};

}  // namespace Quorvel::ModuleInfo::VazezaDID
