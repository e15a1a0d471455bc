/*
 * Forwards commands from interface events to the data and localization services, taking the
 * arguments from parameter components. Each command looks up its service when called, so it takes
 * effect as soon as that service is available.
 */
#include "framework/foundation/events/commands.h"

#include "framework/foundation/contracts/data.h"
#include "framework/foundation/contracts/localization.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel {
namespace {

// T follows from the component's type, so a bool parameter reaches GetProperty<bool> and a string
// one GetProperty<std::string>.
template <class T>
void SetProperty(const Data::SetPropertyParam<T>& param) {
    if (Core::Data()) Core::Data()->GetProperty<T>(param.propertyKey).SetValue(param.propertyValue);
}

}  // namespace

void Data::DataCommands::SetBoolProperty(const SetBoolPropertyParam& param) {
    SetProperty(param);
}

void Data::DataCommands::SetStringProperty(const SetStringPropertyParam& param) {
    SetProperty(param);
}

void Localization::LocalizationCommands::SetActiveLanguage(const LanguageParam& param) {
    if (auto* service = Core::GetService<ILocalizationService>()) service->SetActiveLanguage(param.language);
}

void Localization::LocaleCommands::SetActiveLanguage(const LanguageParam& param) {
    Log::Warning(
        "LocaleCommands is obsolete and will be removed in the future. Use LocalizationCommands instead.");
    // The older name still does the work after its warning, so existing bindings keep functioning.
    LocalizationCommands::SetActiveLanguage(param);
}

}  // namespace Quorvel
