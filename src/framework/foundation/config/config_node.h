#pragma once

#include <string_view>

#include "base/event.h"

namespace Quorvel::Config {

/// The base of a section of the configuration file. A section names its `static constexpr std::string_view
/// Key`, gives its code defaults as member initialisers and lists its `Fields`.
class ConfigNode {
public:
    virtual ~ConfigNode() = default;

    /// Raised after a patch was written into this object.
    base::Event<> UpdatedExternally;

    /// Called once the fields have been read from the file.
    virtual void OnDeserialization() {}
    /// A section that answers false keeps the values it was read with.
    virtual bool WantsExternalUpdates() const { return true; }
    virtual bool IsValid() const { return true; }
    /// Corrects values that are out of range, and answers whether there were any.
    virtual bool Validate() { return false; }

    void NotifyUpdatedExternally() {
        OnContentExternallyUpdated();
        UpdatedExternally.Raise();
    }

protected:
    virtual void OnContentExternallyUpdated() {}
};

/// The base of a section that names no key, and is filed under its class's full name.
class JsonConfigNode : public ConfigNode {};

/// For an object read from the whole configuration that wants to hear of every change to it.
class IPropertyTreeUpdateWatcher {
public:
    virtual ~IPropertyTreeUpdateWatcher() = default;
    virtual void OwnerPropertyTreeUpdated() = 0;
};

}  // namespace Quorvel::Config
