#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace Quorvel::VazezaDID {

/// Hears what a component shows of itself. A range is the lowest and the highest value.
class IInspectorVisitor {
public:
    virtual ~IInspectorVisitor() = default;

    virtual void Field(std::string_view name, float& value, std::optional<engine::Vec2> range = {}) = 0;
    virtual void Field(std::string_view name, int& value, std::optional<engine::Vec2> range = {}) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    /// A value that the inspector only shows.
    virtual void Field(std::string_view name, const std::string& text) = 0;
    /// An action without arguments that a tester may run.
    virtual void Method(std::string_view name, const std::function<void()>& call) = 0;
};

/// For a scene component whose public fields and actions the scene inspector may show and change. It lists
/// them in the same order at every call.
class IInspectable {
public:
    virtual ~IInspectable() = default;
    virtual void Inspect(IInspectorVisitor& visitor) = 0;
};

}  // namespace Quorvel::VazezaDID
