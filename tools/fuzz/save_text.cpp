#include <cstdlib>

#include "base/error.h"
#include "game/save/save_database.h"
#include "game/save/save_format.h"

// Whatever the game accepts as a save, it must be able to write and to read again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    std::string written;
    try {
        written = game::WriteSave(game::ReadSave({data, size}));
    } catch (const base::FormatException&) {
        return 0;
    }
    if (game::WriteSave(game::ReadSave(written)) != written) std::abort();
    return 0;
}
