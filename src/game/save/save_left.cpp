#include "game/save/save_left.h"

#include <array>
#include <functional>
#include <mutex>
#include <string>

#include "base/format.h"
#include "base/runtime.h"
#include "engine/storage/files.h"
#include "game/save/save_slots.h"

namespace game::save_slots {
namespace {

struct LeftAs {
    std::mutex mutex;  ///< The lock of the folder asks from whichever thread writes.
    bool tracking = false;
    /// Nothing for a slot that is missing; otherwise the size and a hash of its bytes, or the error that
    /// reading it met.
    std::array<std::optional<std::string>, saveNames.size()> prints;
};

LeftAs& Left() {
    return base::Static<LeftAs>();
}

std::optional<std::string> PrintOf(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    return base::Format("{0} {1}", text->size(), std::hash<std::string_view>()(*text));
}

std::string PrintOfFailure(int code) {
    return base::Format("error {0}", code);
}

void Keep(int index, std::optional<std::string> print) {
    LeftAs& left = Left();
    const std::lock_guard lock(left.mutex);
    left.prints[index] = std::move(print);
}

/// What the slot holds now, as `LeftAs` keeps it.
std::optional<std::string> PrintNow(int index) {
    try {
        const std::optional<std::string> text = engine::ReadFile(GetPath(index));
        return PrintOf(text ? std::optional<std::string_view>(*text) : std::nullopt);
    } catch (const engine::IoError& error) {
        return PrintOfFailure(error.Code());
    }
}

}  // namespace

void KeepTrack() {
    LeftAs& left = Left();
    const std::lock_guard lock(left.mutex);
    left.tracking = true;
}

void Remember(int index, std::optional<std::string_view> text) {
    Keep(index, PrintOf(text));
}

void RememberFailure(int index, int code) {
    Keep(index, PrintOfFailure(code));
}

bool AsLeft() {
    LeftAs& left = Left();
    const std::lock_guard lock(left.mutex);
    if (!left.tracking) return true;
    for (int index = 0; index < std::ssize(left.prints); ++index) {
        if (PrintNow(index) != left.prints[index]) return false;
    }
    return true;
}

}  // namespace game::save_slots
