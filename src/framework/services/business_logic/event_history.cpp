/*
 * Keeps the latest events of a tracker and mirrors them on a tester page. `AddToHistory` stores an
 * entry under the mutex, then posts a rebuild to the main thread, which redraws the whole page.
 * The mutex covers the entries and the total; the page and factory fields are outside it and
 * belong to the main thread.
 */
#include "framework/services/business_logic/event_history.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/runtime.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/utility/thread_utility.h"

namespace Quorvel::BusinessLogic {
namespace {

std::string WithSpacesBetweenWords(std::string_view name) {
    std::string spaced;
    for (const char letter : name) {
        // "BasicAnalyticsTracking" becomes "Basic Analytics Tracking"; each capital gets its own
        // space, so "ABTest" becomes "A B Test".
        if (!spaced.empty() && letter >= 'A' && letter <= 'Z') spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

}  // namespace

void EventHistory::AddToHistory(std::string eventToLog) {
    {
        const std::lock_guard lock(mutex);
        entries.push_back({base::RealClock().LocalNow(), std::move(eventToLog)});
        ++totalEvents;
        if (entries.size() > HistoryLength) entries.pop_front();
    }
    // Posted after the lock is released, because the rebuild takes the same mutex. The life token
    // covers a history destroyed before the task runs.
    Utility::ThreadUtility::ExecuteOnMainThread([this, life = Life()] {
        if (life.IsAlive()) RebuildVisualElementContents();
    });
}

std::shared_ptr<engine::document::Element> EventHistory::GetVisualElement(
    VazezaDID::IElementFactory& elementFactory) {
    factory = &elementFactory;
    factoryLife = elementFactory.Life();
    const auto element = elementFactory.GetSubFoldout(name);
    // Held weakly, so the page's owner decides how long it lives; a later call replaces it as the
    // one kept up to date.
    foldout = element;
    RebuildVisualElementContents();
    return element;
}

void EventHistory::RebuildVisualElementContents() {
    const auto page = foldout.lock();
    if (!page || !factoryLife.IsAlive()) return;

    const std::lock_guard lock(mutex);
    const std::string count = totalEvents > 0 ? base::Format(" ({0})", totalEvents) : "";
    page->SetText(WithSpacesBetweenWords(name) + " Event Log" + count);
    page->Clear();
    // The total never falls, so after 23 events 20 entries remain and the label says 3.
    if (const std::size_t entriesRemoved = totalEvents - entries.size(); entriesRemoved > 0) {
        factory->AddLabelTo(base::Format("({0} earlier entries removed)", entriesRemoved), *page);
    }
    if (entries.empty()) factory->AddLabelTo("Nothing logged yet.", *page);
    for (const auto& [time, text] : entries) {
        page->Add(factory->GetValueLabel(time.ToString("yyyy-MM-dd  : HH:mm:ss"), text, false));
    }
}

}  // namespace Quorvel::BusinessLogic
