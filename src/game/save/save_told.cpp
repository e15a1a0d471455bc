#include "game/save/save_told.h"

#include <algorithm>
#include <string_view>

#include "base/format.h"
#include "base/text.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/save/save_slots.h"

namespace game::save_slots {
namespace {

/// Names the unreadable slots that the player was told of, a line each.
constexpr std::string_view ToldUnreadableKey = "DataSaver.ToldUnreadableKey";

std::vector<std::string> ToldBefore() {
    const std::string told = engine::Preferences().GetString(ToldUnreadableKey);
    return told.empty() ? std::vector<std::string>{} : base::Split(told, '\n');
}

/// How the record names the slot: the same line again only for the same file failing for the same reason.
std::string Seen(const UnreadableSlot& slot) {
    return base::Format("{0} {1} {2}", saveNames[slot.index], engine::FileIdentity(GetPath(slot.index)),
                        slot.code);
}

}  // namespace

std::vector<std::string> NotToldYet(const std::vector<UnreadableSlot>& unreadable,
                                    std::optional<std::string>& onceTold) {
    const std::vector<std::string> toldBefore = ToldBefore();
    std::vector<std::string> problems, record;
    for (const UnreadableSlot& slot : unreadable) {
        std::string seen = Seen(slot);
        if (!std::ranges::count(toldBefore, seen)) problems.push_back(slot.problem);
        record.push_back(std::move(seen));
    }
    if (record == toldBefore) return problems;
    // Only those told before are left, so nothing waits for the player.
    if (problems.empty()) {
        RecordTold(base::Join(record, "\n"));
    } else {
        onceTold = base::Join(record, "\n");
    }
    return problems;
}

void RecordTold(const std::string& record) {
    engine::Preferences().SetString(std::string(ToldUnreadableKey), record);
}

}  // namespace game::save_slots
