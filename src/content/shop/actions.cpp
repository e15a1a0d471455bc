/*
 * Keeps one ActionData for each action type and hands out pointers to them by type.
 */
#include "content/shop/actions.h"

#include <deque>

#include "base/runtime.h"

namespace content {
namespace {

struct Actions {
    // A deque leaves its elements in place as it grows, so the pointers in `list` stay valid.
    std::deque<game::ActionData> definitions;
    game::ActionList list;

    Actions() {
        for (const auto& [type, name] : base::Enumerators<game::ActionType>()) {
            list.push_back(&definitions.emplace_back(type, "ACTION_" + std::string(name)));
        }
    }
};

}  // namespace

const game::ActionList& AllActions() {
    return base::Static<Actions>().list;
}

const game::ActionData* Action(game::ActionType type) {
    // Works only while the enumerators count up from 0 without gaps.
    return AllActions().at(static_cast<std::size_t>(type));
}

}  // namespace content
