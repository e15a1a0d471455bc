#include "framework/tester_overlay/pages/module_info_foldout.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/platform/application.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/element_factory.h"

namespace Quorvel::ModuleInfo::VazezaDID {
namespace {

namespace doc = engine::document;

constexpr engine::Color WarningColor{1, 1, 0, 1};
constexpr engine::Color ErrorColor{1, 0.2f, 0.4f, 1};
constexpr float DimmedOpacity = 0.4f;
constexpr float DimmedFontSize = 8;
constexpr int WeeksWorthNaming = 5;
constexpr int ShortestPauseMs = 5;
constexpr int LongestPauseMs = 19;

engine::Color StatusColor(int status) {
    if (status == 1 || status == 2) return WarningColor;
    if (status == 3) return ErrorColor;
    return engine::colors::White;
}

std::string BehindText(const CoreModuleDataWithStatus& entry) {
    const auto days = static_cast<float>(
        (entry.latestNewerPublicVersionReleaseDate - entry.currentVersionReleaseDate).TotalDays());
    const int weeks = static_cast<int>(std::floor(days / 7));
    if (weeks < WeeksWorthNaming)
        return base::Format("Module is {0} versions behind", entry.newerPublicVersionsCount);
    return base::Format("Module is {0} versions behind ({1} weeks older than newest) ",
                        entry.newerPublicVersionsCount, weeks);
}

void Decorate(doc::Element& row, const CoreModuleDataWithStatus& entry) {
    const auto labels = row.FindAll<doc::Label>();
    if (labels.size() > 1) labels[1]->style.display = doc::Display::None;
    if (entry.status == 0) {
        if (const auto copy = row.Find<doc::Button>()) copy->style.display = doc::Display::None;
        if (!labels.empty())
            labels[0]->SetText(labels[0]->Text() + " [" + entry.currentVersion + "] (No known major issues)");
        row.style.opacity = DimmedOpacity;
        row.style.offset.left = 0;
        row.style.padding.top = 0;
        row.style.padding.bottom = 0;
        row.style.fontSize = DimmedFontSize;
    } else {
        row.AddNew<doc::Label>(entry.statusDetails)->style.color = StatusColor(entry.status);
        row.style.opacity = 1;
    }
    if (entry.newerPublicVersionsCount >= 1) row.AddNew<doc::Label>(BehindText(entry));
}

}  // namespace

void ModuleInfoFoldout::FillContent(Quorvel::VazezaDID::IElementFactory& factory) {
    const std::vector<CoreModuleData> modules = CoreModuleInfo::ModulesSorted();
    std::string clipboard = "Core Module Versions:\n";
    moduleElementDict.clear();
    for (const CoreModuleData& module : modules) {
        std::string value = base::Format("{0} {1}", module.id, module.Version());
        clipboard += base::Format("{0} : {1}", module.displayName, module.Version());
        if (module.IsPublicStream()) {
            clipboard += "\n";
        } else {
            value += " / " + module.subscriptionStream;
            clipboard += " / " + module.subscriptionStream + "\n";
        }
        moduleElementDict[module.id] = factory.GetCopiableValue(module.displayName, value);
    }
    factory.AddButton("Copy versions to clipboard", [clipboard] {
        engine::App().SetClipboard(clipboard);
        base::LogInfo("Module versions Copied to clipboard:\n" + clipboard);
    });
    updateButton = factory.AddButton("Check online for updates", {});
    updateButton->Clicked.Subscribe(
        nullptr, [modules, rows = moduleElementDict, button = updateButton.get()] {
            CheckForUpdates(modules, rows, std::static_pointer_cast<doc::Button>(button->shared_from_this()));
        });
    for (const CoreModuleData& module : modules) factory.Add(moduleElementDict[module.id]);
}

base::Task<> ModuleInfoFoldout::CheckForUpdates(std::vector<CoreModuleData> modules, Rows rows,
                                                std::shared_ptr<doc::Button> updateButton) {
    updateButton->SetText("Awaiting response....");
    Log::Info("Checking modules...");
    std::optional<std::vector<CoreModuleDataWithStatus>> entries;
    try {
        entries = co_await VersionChecker().CheckModules(std::move(modules));
    } catch (const std::exception& error) {
        Log::Warning("[VazezaDID:ModuleInfoFoldout] " + std::string(error.what()));
        updateButton->SetText("Exception while getting response.");
        co_return;
    }
    if (!entries) {
        updateButton->SetText("No response");
        Log::Error("No response from installer backend.");
        co_return;
    }
    co_await ProcessResponse(std::move(*entries), std::move(rows), std::move(updateButton));
}

base::Task<> ModuleInfoFoldout::ProcessResponse(std::vector<CoreModuleDataWithStatus> entries, Rows rows,
                                                std::shared_ptr<doc::Button> updateButton) {
    // The rows change one after another, which the tester can follow; it only decorates.
    base::RandomGenerator pauses(entries.size());
    for (const CoreModuleDataWithStatus& entry : entries) {
        const auto row = rows.find(entry.moduleId);
        if (row == rows.end()) continue;
        try {
            Decorate(*row->second, entry);
        } catch (const std::exception& error) {
            Log::ErrorFormat("[VazezaDID:ModuleInfoFoldout] Exception when processing module status {0}",
                             error.what());
        }
        co_await base::Delay(pauses.Range(ShortestPauseMs, LongestPauseMs + 1) / 1000.0);
    }
    updateButton->style.display = doc::Display::None;
}

}  // namespace Quorvel::ModuleInfo::VazezaDID
