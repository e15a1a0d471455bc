/*
 * Compares a save of the running game with the bare cost of writing a save's bytes durably. One
 * save up front yields the bytes for the floor; then saves and floors alternate, and the limit for
 * the save is worked out from the median floor.
 */
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "bench/measurements.h"
#include "bench/samples.h"
#include "bench/station.h"
#include "engine/storage/files.h"
#include "game/save/data_saver.h"
#include "game/save/save_slots.h"

namespace bench {
namespace {

constexpr double FloorsPerSave = 3;
constexpr double AllowanceMs = 1;

/// The least that replaces a file whole.
void WriteDurably(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The chain stops at the first step that fails, and a short write counts as a failure. The
    // sync comes before the rename, so that the final name does not come to stand for bytes that
    // have not reached the disk.
    const bool written = file >= 0 && write(file, bytes.data(), bytes.size()) == std::ssize(bytes) &&
                         fsync(file) == 0 && close(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) throw engine::IoError("write", path, errno);
}

}  // namespace

void MeasureSaving(const Settings& settings, Report& report) {
    Station station;
    game::DataSaver& saver = *game::DataSaver::Instance();
    saver.SaveData();
    const std::string bytes =
        engine::ReadFile(game::save_slots::GetPath(game::save_slots::GetLastSaveIndex())).value();
    const std::string floorPath = base::Folders().data + "/floor";

    Samples saves, floors;
    for (int round = settings.quick ? 5 : 200; round > 0; --round) {
        saves.Time([&] { saver.SaveData(); });
        floors.Time([&] { WriteDurably(floorPath, bytes); });
    }
    station.RequireNoErrors();
    // A median floor of 2 ms allows a save of 3 * 2 + 1 = 7 ms; the fixed part matters most where
    // the floor is very short.
    report.Add({"save_ms", saves.Median(), FloorsPerSave * floors.Median() + AllowanceMs,
                fmt::format("{} bytes", bytes.size())});
    report.Add({"write_floor_ms", floors.Median(), {}, "write, fsync and rename of the same bytes"});
}

}  // namespace bench
