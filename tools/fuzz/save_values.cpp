// Whatever numbers a save holds that the game loads, each is read within what it can mean, and the clocks and
// counters that show them never meet a number they cannot convert.

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "base/runtime.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "game/save/data_saver.h"
#include "game/save/save_ranges.h"
#include "game/save/save_slots.h"
#include "game/screens/screen_support.h"
#include "game/utility/utils.h"

namespace {

using namespace game;

void Require(bool held) {
    if (!held) std::abort();
}

bool Within(float value, float lowest, float highest) {
    return value >= lowest && value <= highest;
}

void ShowWait(float seconds) {
    Require(Within(seconds, 0, save_ranges::LongestWaitSeconds));
    Utils::FormatTime(seconds);
    SpeedUpPrice(seconds);
}

void ReadEveryNumber(DataSaver& saver) {
    Require(Within(saver.GetDollars(), 0, save_ranges::MostDollars));
    Require(Within(saver.GetDayTime(), 0, save_ranges::SecondsPerDay));
    Utils::GetHourTime(saver.GetDayTime());
    ShowWait(saver.GetFuelDeliveryData().RemainTime);
    ShowWait(saver.GetCleaningFluidDeliveryData().RemainTime);
    for (const auto& amounts : {saver.GetCisternsStates(), saver.GetCleaningFluidsStates()}) {
        for (const auto& [id, amount] : amounts) Require(amount >= 0);
    }
    constexpr int IdsTried = 10;
    for (int id = 0; id < IdsTried; ++id) {
        for (const auto price : {&DataSaver::GetProductPrice, &DataSaver::GetFuelTypePrice,
                                 &DataSaver::GetCleaningFluidPrice, &DataSaver::GetGymMachineUsePrice})
            Require(Within((saver.*price)(id), 0, save_ranges::MostDollars));
    }
    for (const auto& service : saver.LoadActiveStoreServices()) {
        for (const GameTimeSpan& moment : {service.Start, service.End})
            Require(Within(moment.DayTime, 0, save_ranges::SecondsPerDay));
    }
    saver.IncreaseDollars(save_ranges::MostDollars);
    Require(Within(saver.GetDollars(), 0, save_ranges::MostDollars));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("forecourt-fuzz-" + std::to_string(getpid()));
    {
        const base::Runtime runtime({.paths = {folder, folder, folder}});
        engine::WriteFileDurably(save_slots::GetPath(0), {reinterpret_cast<const char*>(data), size});
        auto& saver = engine::CreateNode("Save").Add<DataSaver>();
        saver.LoadData(false);
        ReadEveryNumber(saver);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
