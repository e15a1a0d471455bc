#pragma once

#include <string>

namespace sdk {

/// The attribution SDK that the game connects by itself, beside the framework's.
class IGameAttribution {
public:
    enum class AppStore { GooglePlay = 1, Other = 3 };

    /// The SDK as set up for one key.
    class IInstance {
    public:
        virtual ~IInstance() = default;

        virtual void OptIn() = 0;
        virtual void OptOut() = 0;
        virtual void SetAppStore(AppStore store) = 0;
        virtual void OptOutOfParameter(const std::string& name) = 0;
        virtual void Connect() = 0;
    };

    virtual ~IGameAttribution() = default;

    virtual IInstance& GetInstance(const std::string& key) = 0;
};

}  // namespace sdk
