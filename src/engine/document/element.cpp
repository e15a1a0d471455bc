/*
 * Keeps the tree of elements consistent while handlers edit it, and runs clicks and repeated work.
 * Edits by index or child act on the content container, and every insertion ends in `Attach`,
 * which sets the parent's list and the child's back pointer together. Code that calls handlers
 * first takes shared pointers or copies, so that they may remove elements or schedule more.
 */
#include "engine/document/element.h"

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "base/error.h"
#include "base/log.h"
#include "base/runtime.h"
#include "engine/document/layout.h"

namespace engine::document {

Element::~Element() {
    // Children can outlive this element through other shared pointers, and their plain back
    // pointers would dangle.
    for (const ElementPtr& child : children) child->parent = nullptr;
}

void Element::AddClass(std::string className) {
    if (!HasClass(className)) classes.push_back(std::move(className));
}

void Element::RemoveClass(std::string_view className) {
    std::erase(classes, className);
}

void Element::EnableClass(std::string className, bool enable) {
    enable ? AddClass(std::move(className)) : RemoveClass(className);
}

bool Element::HasClass(std::string_view className) const {
    return std::ranges::find(classes, className) != classes.end();
}

bool Element::IsEnabledInHierarchy() const {
    return enabled && (!parent || parent->IsEnabledInHierarchy());
}

void Element::Insert(int index, ElementPtr child) {
    if (index < 0 || index > ChildCount())
        throw base::ArgumentOutOfRangeException("No such place for a child.");
    ContentContainer().Attach(index, std::move(child));
}

void Element::Attach(std::size_t index, ElementPtr child) {
    if (!child) throw base::ArgumentException("There is no child to add.");
    // The walk starts at this element, so adding it to itself is refused as well as adding one of
    // its ancestors.
    for (const Element* ancestor = this; ancestor; ancestor = ancestor->parent) {
        if (ancestor == child.get()) throw base::ArgumentException("An element cannot hold itself.");
    }
    child->RemoveFromHierarchy();
    child->parent = this;
    // The index was checked before the child left its old place. Moving the first of three
    // children to index 3 leaves two, so it is clamped to 2, the end.
    children.insert(children.begin() + std::min(index, children.size()), std::move(child));
}

void Element::RemoveAt(int index) {
    if (index < 0 || index >= ChildCount()) throw base::ArgumentOutOfRangeException("No such child.");
    Children()[index]->RemoveFromHierarchy();
}

void Element::Remove(const Element& child) {
    const auto found = std::ranges::find(Children(), &child, &ElementPtr::get);
    if (found != Children().end()) (*found)->RemoveFromHierarchy();
}

void Element::Clear() {
    while (ChildCount() > 0) RemoveAt(ChildCount() - 1);
}

void Element::RemoveFromHierarchy() {
    if (!parent) return;
    // The parent's list may hold the last reference, and erasing it would destroy this element in
    // the middle of the call.
    const ElementPtr self = shared_from_this();
    std::erase(std::exchange(parent, nullptr)->children, self);
}

std::vector<ElementPtr> Element::Matching(std::string_view withName, std::string_view withClass) {
    std::vector<ElementPtr> matches;
    const auto visit = [&](const auto& self, const ElementPtr& element) -> void {
        if ((withName.empty() || element->name == withName) &&
            (withClass.empty() || element->HasClass(withClass))) {
            matches.push_back(element);
        }
        // Goes through the direct children, not the content, so a widget's own parts are found
        // too.
        for (const ElementPtr& child : element->children) self(self, child);
    };
    visit(visit, shared_from_this());
    return matches;
}

void Element::Click() {
    if (!IsEnabledInHierarchy()) return;
    // Both steps share one guard: an error in `OnClick` also skips the subscribers of `Clicked`.
    Dispatch([this] {
        OnClick();
        Clicked.Raise();
    });
}

void Element::Dispatch(const std::function<void()>& raise) {
    // Empty while the element is still being constructed.
    const ElementPtr self = weak_from_this().lock();
    base::Guarded(raise);
}

std::shared_ptr<ScheduledItem> Element::ScheduleEvery(std::function<void()> action, double milliseconds) {
    return schedule.emplace_back(
        new ScheduledItem{.action = std::move(action), .interval = milliseconds / 1000});
}

std::shared_ptr<ScheduledItem> Element::ScheduleUntil(std::function<void()> action,
                                                      std::function<bool()> condition) {
    return schedule.emplace_back(
        new ScheduledItem{.action = std::move(action), .until = std::move(condition)});
}

void Element::RunSchedules() {
    const double now = base::RealClock().Seconds();
    // The list is taken before any action runs, so an element removed during the pass still gets
    // its turn.
    for (const ElementPtr& element : Matching({}, {})) element->RunOwnSchedule(now);
}

float Element::ArrangeChildren(float width, std::optional<float> height) {
    return ArrangeFlex(*this, width, height);
}

void Element::RunOwnSchedule(double now) {
    // A copy, because an action may schedule more work and so reallocate the list. What it adds
    // waits for the next update.
    for (const auto& item : std::vector(schedule)) {
        if (!item->isRunning || now < item->due) continue;
        // Set before the action, so that one that fails still waits its interval. It counts from
        // now, without catching up: with an interval of 0.25, an item due at 1.0 but run at 1.1 is
        // next due at 1.35.
        item->due = now + item->interval;
        base::Guarded([&] {
            item->action();
            // Not reached when the action throws, so the item stays and is tried again.
            if (item->until && item->until()) item->isRunning = false;
        });
    }
    std::erase_if(schedule, [](const auto& item) { return !item->isRunning; });
}

}  // namespace engine::document
