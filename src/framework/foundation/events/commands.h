#pragma once

#include <string>

#include "engine/scene/component.h"

// Commands that interface events can call, each with a component that carries its parameters. A command does
// nothing while its service is not installed.
namespace Quorvel {

namespace Events {

/// Carries the parameters of an event's call.
class EventParameterComponent : public engine::Component {
public:
    engine::Ref<engine::Object> eventHost;
};

}  // namespace Events

namespace Data {

/// Names a saved value and what to set it to.
template <class T>
class SetPropertyParam final : public Events::EventParameterComponent {
public:
    std::string propertyKey;
    T propertyValue{};
};

using SetBoolPropertyParam = SetPropertyParam<bool>;
using SetStringPropertyParam = SetPropertyParam<std::string>;

namespace DataCommands {
void SetBoolProperty(const SetBoolPropertyParam& param);
void SetStringProperty(const SetStringPropertyParam& param);
}  // namespace DataCommands

}  // namespace Data

namespace Localization {

/// Names a language.
class LanguageParam final : public Events::EventParameterComponent {
public:
    std::string language;
};

namespace LocalizationCommands {
void SetActiveLanguage(const LanguageParam& param);
}

namespace LocaleCommands {
/// The older name, which warns.
void SetActiveLanguage(const LanguageParam& param);
}  // namespace LocaleCommands

}  // namespace Localization

}  // namespace Quorvel
