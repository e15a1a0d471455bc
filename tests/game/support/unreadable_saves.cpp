/*
 * Takes read access to files away while an object lives and gives it back at its end. For an
 * ordinary user, who owns the files, clearing their mode is enough. Root is not held back by
 * modes, so the files go to a second user and the process reaches files under the player's ids.
 */
#include "game/support/unreadable_saves.h"

#include <filesystem>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/runtime.h"
#include "game/save/save_slots.h"

namespace tests {
namespace {

constexpr uid_t ThePlayer = 61'001;
constexpr uid_t SomeoneElse = 61'002;
constexpr mode_t OwnerOnly = 0600;
constexpr mode_t Readable = 0644;

// Changing the ids for file access leaves the effective user id alone, so this still answers true
// in the destructor.
bool IsRoot() {
    return geteuid() == 0;
}

void GiveToThePlayer(const std::string& path) {
    // A path that does not exist is passed over, such as preferences not yet written.
    if (chown(path.c_str(), ThePlayer, ThePlayer) != 0 && std::filesystem::exists(path))
        throw std::runtime_error("Cannot give " + path + " to the player.");
}

std::vector<std::string> PathsOf(const std::vector<int>& slots) {
    std::vector<std::string> paths;
    for (const int slot : slots) paths.push_back(game::save_slots::GetPath(slot));
    return paths;
}

}  // namespace

UnreadableSlots::UnreadableSlots(const std::string& folder, const std::vector<int>& slots)
    : UnreadableSlots(folder, PathsOf(slots)) {}

UnreadableSlots::UnreadableSlots(const std::string& folder, const std::vector<std::string>& files)
    : paths(files) {
    const std::string& data = base::Folders().data;
    if (IsRoot()) {
        for (const std::string& path : {folder, data, base::Folders().cache, data + "/preferences.json"})
            GiveToThePlayer(path);
    }
    for (const std::string& path : paths) {
        if (IsRoot() && chown(path.c_str(), SomeoneElse, SomeoneElse) != 0)
            throw std::runtime_error("Cannot give " + path + " away.");
        chmod(path.c_str(), IsRoot() ? OwnerOnly : 0);
    }
    // Comes last, because without root's file ids the process could no longer change owners and
    // modes above.
    if (IsRoot()) {
        setfsgid(ThePlayer);
        setfsuid(ThePlayer);
    }
}

UnreadableSlots::~UnreadableSlots() {
    // Root's file ids come back first, since the files belong to someone else and the player could
    // not change their mode. Their owner stays, but the mode set next lets anyone read them.
    if (IsRoot()) {
        setfsuid(0);
        setfsgid(0);
    }
    for (const std::string& path : paths) chmod(path.c_str(), Readable);
}

}  // namespace tests
