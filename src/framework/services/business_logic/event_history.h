#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "base/date_time.h"
#include "base/lifetime.h"

namespace engine::document {
class Element;
class Foldout;
}  // namespace engine::document

namespace Quorvel::VazezaDID {
class IElementFactory;
}

namespace Quorvel::BusinessLogic {

/// The latest events of one tracker, for its tester page.
class EventHistory : public base::Lifetime {
public:
    static constexpr std::size_t HistoryLength = 20;

    explicit EventHistory(std::string name) : name(std::move(name)) {}

    /// Safe from any thread.
    void AddToHistory(std::string eventToLog);
    /// A foldout that follows the history for as long as it and `elementFactory` live.
    std::shared_ptr<engine::document::Element> GetVisualElement(VazezaDID::IElementFactory& elementFactory);
    void RebuildVisualElementContents();

private:
    struct Entry {
        base::DateTime time;
        std::string text;
    };

    std::string name;

    std::mutex mutex;
    std::deque<Entry> entries;
    std::size_t totalEvents = 0;

    std::weak_ptr<engine::document::Foldout> foldout;
    VazezaDID::IElementFactory* factory = nullptr;
    base::LifeToken factoryLife;
};

}  // namespace Quorvel::BusinessLogic
