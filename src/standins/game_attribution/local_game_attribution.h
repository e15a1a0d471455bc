#pragma once

#include "sdk/game_attribution.h"
#include "standins/call_record.h"

namespace standins {

/// Notes what the game's attribution SDK is asked to do, and connects to nothing. The key is not noted.
class LocalGameAttribution final : public sdk::IGameAttribution, private sdk::IGameAttribution::IInstance {
public:
    CallRecord record;

    IInstance& GetInstance(const std::string& key) override {
        currentKey = key;
        return *this;
    }

    bool HasKey(const std::string& key) const { return currentKey == key; }

private:
    void OptIn() override { record.Add("OptIn"); }
    void OptOut() override { record.Add("OptOut"); }
    void SetAppStore(AppStore store) override {
        record.Add("AppStore " + std::to_string(static_cast<int>(store)));
    }
    void OptOutOfParameter(const std::string& name) override { record.Add("OptOutOf " + name); }
    void Connect() override { record.Add("Connect"); }

    std::string currentKey;
};

}  // namespace standins
