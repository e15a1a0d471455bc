#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "game/orders/cart_entry.h"
#include "game/save/save_ranges.h"
#include "game/save/save_records.h"
#include "game/singleton/singleton.h"
#include "game/skins/store_skin_type.h"

namespace game {

class CardboxGeneral;
class Cupboard;
class Furniture;
class GymMachine;
class SaveDatabase;

/// String keys of what the player reads when the game will not start: the heading, and the remedy, which is
/// given the data folder.
struct RefusalKeys {
    std::string title = "SAVE_UNREADABLE_TITLE";
    std::string remedy = "SAVE_UNREADABLE_TEXT";
};

/// For a data folder that cannot be made or written, or that another copy of the game holds.
inline const RefusalKeys DataFolderUnusable{"DATA_FOLDER_UNUSABLE_TITLE", "DATA_FOLDER_UNUSABLE_TEXT"};
/// For a data folder, or its lock file, whose place holds something that the game does not make there.
inline const RefusalKeys DataFolderBlocked{"DATA_FOLDER_UNUSABLE_TITLE", "DATA_FOLDER_BLOCKED_TEXT"};
/// For a data folder whose file system refuses the lock that keeps other copies of the game out.
inline const RefusalKeys DataFolderUnlockable{"DATA_FOLDER_UNLOCKABLE_TITLE", "DATA_FOLDER_UNLOCKABLE_TEXT"};
/// For preferences that exist but cannot be read: they hold the index of the newest save and the player's
/// choices, which a start over them would lose.
inline const RefusalKeys PreferencesUnreadable{"PREFERENCES_UNREADABLE_TITLE", "PREFERENCES_UNREADABLE_TEXT"};
/// For preferences larger than the game ever writes them.
inline const RefusalKeys PreferencesTooLarge{"PREFERENCES_UNREADABLE_TITLE", "PREFERENCES_TOO_LARGE_TEXT"};
/// For saves that are all larger than the game ever writes one.
inline const RefusalKeys SavesTooLarge{"SAVE_UNREADABLE_TITLE", "SAVE_TOO_LARGE_TEXT"};
/// For a load that ran out of memory.
inline const RefusalKeys SaveWithoutMemory{"SAVE_UNLOADABLE_TITLE", "SAVE_NO_MEMORY_TEXT"};
/// For a load that failed in some other way, which says nothing of the saves.
inline const RefusalKeys SaveLoadFailed{"SAVE_UNLOADABLE_TITLE", "SAVE_LOAD_FAILED_TEXT"};

/// The only door to the saved game.
///
/// Each write is of one of three kinds. Immediate ones write the file. Pending ones take `force`: with it
/// they write the file, without it they leave that to the timed save. The rest change only the record in
/// memory, which reaches the file with the next save of any kind.
class DataSaver final : public Singleton<DataSaver> {
public:
    float saveTimeout = 30;  ///< Game seconds between timed saves.
    /// Where a saved piece of furniture or box may stand. A piece saved beyond is left out when loaded, and
    /// the floor brings such a box back to the delivery area.
    engine::Bounds Grounds = save_ranges::ReachOfPhysics;

    /// Raised once, inside `LoadData`.
    static base::Event<>& OnDataLoaded();
    /// Raised inside `LoadData` instead of `OnDataLoaded` when saves or the preferences exist but cannot be
    /// read, with the files and the reasons, a line each. The game must not go on then, as nothing is loaded
    /// or ever saved.
    static base::Event<const std::string&>& OnLoadRefused();
    /// The files that could not be read, or what else failed, and why, when the load was refused; nothing
    /// when it was not.
    static const std::optional<std::string>& RefusedLoad();
    /// Makes the coming load refuse, reading nothing, for a reason found before it, such as a data folder
    /// that cannot be used: `problems` says what failed, `keys` why and what to do.
    static void RefuseLoad(std::string problems, RefusalKeys keys);
    static const RefusalKeys& RefusedLoadKeys();
    /// Before any service starts: reads every slot for the load to take in, and mends what it finds, so that
    /// it may write the initial save to slot 0, set the index and keep damaged slots aside. Answers whether
    /// the game may start: false for a data folder that cannot be used, for preferences that are there but
    /// cannot be read, and for saves that exist but cannot be loaded, which this then refuses. The game
    /// starts no service then; it only says why. False too when a quit comes while the saves are read: the
    /// game then ends having changed nothing.
    static bool ReadAndMendSaves();
    /// Another copy of the game has taken the data folder: from now on nothing is saved in this run, and each
    /// save fails. Safe from any thread.
    static void SetFolderTaken();
    static bool IsFolderTaken();
    /// Raised with true when a save fails after the last one succeeded, and with false when one succeeds
    /// again.
    static base::Event<bool>& OnSaveFailingChanged();

    /// Deletes every slot. Nothing is saved for the rest of the run.
    static void ClearLocalSave();
    /// There is no cloud save to clear.
    static void ClearCloudSave() {}

    DataSaver();
    ~DataSaver() override;

    /// Loads the newest usable slot, as `ReadAndMendSaves` read it; the initial save when there is none, or
    /// with `forceNew`.
    void LoadData(bool forceNew);
    /// Ends a load that `failure` stopped, while the save was read or while the game took it in, with the
    /// refusal that `OnLoadRefused` announces: nothing is played and nothing is ever saved.
    void AbandonLoad(const std::exception_ptr& failure);
    bool IsDataLoaded() const { return dataLoaded; }
    /// Where the damaged saves were kept that made this load start a new game; empty otherwise.
    const std::vector<std::string>& DamagedCopies() const;
    /// The damaged saves that could not be kept aside for that new game, and are never written.
    const std::vector<std::string>& DamagedLeftInPlace() const;
    /// Saves that could not be read though they may be newer than the one loaded, a file and its reason each.
    const std::vector<std::string>& PassedOverSaves() const;
    /// The player has been told of them: the next start names only those that fail anew.
    void PassedOverSavesTold();
    /// Writes everything to the next slot. A failure is logged and leaves the save pending.
    void SaveData();
    bool IsSavePending() const { return needSave; }
    /// Whether the last save failed, so that the latest progress is not on disk.
    bool IsSaveFailing() const { return saveFailing; }

    // Money and counters, all immediate. No balance goes below zero.
    float GetDollars();
    bool HasEnoughMoney(float amount) { return amount <= GetDollars(); }
    void IncreaseDollars(float amount);
    void DecreaseDollars(float amount) { IncreaseDollars(-amount); }
    int GetPremium();
    void IncreasePremium(int amount);
    void DecreasePremium(int amount);
    int GetCheckouts();
    void IncreaseCheckouts(int amount);
    int GetGameRuns();
    void IncreaseGameRuns();
    int GetStoreLevel();
    void IncreaseStoreLevel();
    int GetTutorialStep();
    void IncreaseTutorialStep();
    int GetStoreEnlargements();
    void IncreaseStoreEnlargements();
    int GetFuelOrders();
    void IncreaseFuelOrders();
    int GetFuelingHelp();
    void IncreaseFuelingHelp();
    int GetFuelingWithoutHelp();
    void IncreaseFuelingWithoutHelp();
    int GetWashingHelp();
    void IncreaseWashingHelp();
    int GetWashingWithoutHelp();
    void IncreaseWashingWithoutHelp();

    // Prices, all immediate. One that was never set reads 0.
    float GetProductPrice(int id);
    void SetProductPrice(int id, float price);
    float GetGymMachineUsePrice(int id);
    void SetGymMachineUsePrice(int id, float price);
    float GetFuelTypePrice(int id);
    void SetFuelTypePrice(int id, float price);
    float GetCleaningFluidPrice(int id);
    void SetCleaningFluidPrice(int id, float price);

    // Licences and upgrades, all immediate.
    std::vector<int> GetUnlockedLicenses();
    bool IsLicenseUnlocked(int id);
    void SetLicenseUnlocked(int id);
    std::vector<int> GetUnlockedGasPumpsUpgrades();
    void SetGasPumpUpgradeUnlocked(int id);
    /// A save that lists none owns the first.
    std::vector<int> GetUnlockedFuelSupplyLicenses();
    bool IsFuelSupplyLicenseUnlocked(int id);
    void SetFuelSupplyLicenseUnlocked(int id);

    // Stocks are pending, deliveries immediate.
    base::OrderedMap<int, float> GetCisternsStates();
    void SaveCistern(int fuelId, float fill, bool force);
    base::OrderedMap<int, float> GetCleaningFluidsStates();
    void SaveCleaningFluid(int fluidId, float amount, bool force);
    FuelDeliverySaveTable GetFuelDeliveryData();
    void SaveFuelDeliveryData(int orderId, float remainingTime, bool tankerOnRoad);
    CleaningFluidDeliverySaveTable GetCleaningFluidDeliveryData();
    void SaveCleaningFluidDeliveryData(int orderId, float remainingTime, bool tankerOnRoad);

    // Shop and day, in the record only.
    std::string GetShopName();
    void SetShopName(std::string name);
    bool GetShopOpen();
    /// Does nothing until the flag has been read or loaded.
    void SetShopOpen(bool open);
    float GetDayTime();
    void SetDayTime(float seconds);
    int GetDayNumber();
    void SetDayNumber(int day);
    /// Local time; now, when none is saved.
    base::DateTime GetLastCloseTime();
    void SaveExitTime();
    int GetStoreSkinIdByType(StoreSkinType surface);
    void SetStoreSkinIdByType(StoreSkinType surface, int skinId);

    // Settings and the rating prompt, in the record only.
    bool HasMusicOff() { return Settings().MusicOff; }
    void SetMusicOff(bool off) { Settings().MusicOff = off; }
    bool HasSoundOff() { return Settings().SfxOff; }
    void SetSfxOff(bool off) { Settings().SfxOff = off; }
    bool HasDoubleJoystick() { return Settings().DoubleJoystick; }
    void SetDoubleJoystick(bool on) { Settings().DoubleJoystick = on; }
    bool HasLowerResolution() { return Settings().LowerResolution; }
    void SetLowerResolution(bool on) { Settings().LowerResolution = on; }
    float GetRotationSensitivity() { return Settings().RotationSensitivity; }
    void SetRotationSensitivity(float sensitivity) { Settings().RotationSensitivity = sensitivity; }
    bool GetAppRated();
    void SetAppRated(bool rated);
    int GetAppRateCooldownDays();
    void SetAppRateCooldownDays(int days);
    /// The earliest date when there was no attempt; now, when the saved one cannot be read.
    base::DateTime GetLastAppRateAttempt();
    void SetLastAppRateAttempt(base::DateTime date);

    // What stands on the floor, pending. A piece gets its id when it is first saved.
    /// False also for a position that is no number.
    bool IsOnGrounds(engine::Vec3 position) const { return Grounds.Contains(position); }
    std::vector<ShelfSaveTable> LoadShelves();
    void SaveShelf(Cupboard& cupboard, bool force);
    /// Immediate. The remaining cupboards are renumbered from 0.
    void RemoveShelf(const Furniture& furniture);
    std::vector<GymMachineSaveTable> LoadGymMachines();
    void SaveGymMachine(GymMachine& machine, bool force);
    std::vector<CardboxSaveTable> LoadCardboxes();
    void SaveCardboxes(const std::vector<engine::Ref<CardboxGeneral>>& boxes, bool force);

    // Orders and running services. The count of bought carts is immediate, the lists are pending.
    int GetOrdersDone();
    void IncreaseOrders(int count);
    std::vector<CartEntry> LoadOrders();
    void SaveOrders(const std::vector<CartEntry>& orders, bool force);
    std::vector<ActiveStoreServiceSaveTable> LoadActiveStoreServices();
    void SaveActiveStoreServices(const std::vector<ActiveStoreServiceSaveTable>& services, bool force);

    // The warehouse, in the record only.
    std::vector<WarehouseProductSaveTable> GetWarehouseProducts();
    void AddWarehouseProduct(int id, int count);
    void RemoveWarehouseProduct(int id, int count);
    std::vector<WarehouseProductSaveTable> GetWarehouseFurniture();
    void AddWarehouseFurniture(int id, int count);
    void RemoveWarehouseFurniture(int id, int count);

private:
    friend class SavesHeld;

    /// Once.
    void ReadSaves();
    /// Until `ReleaseSaves`, no save is written, timed or not. Holds nest: each `HoldSaves` takes a release.
    void HoldSaves() { ++holds; }
    /// Writes at once, with the last release, a save that was asked for while they were held.
    void ReleaseSaves();
    void OnFrame() override;
    void PerformTimedSave();
    void SaveOrMarkPending(bool force);

    /// Within the range of a count, whatever the save holds.
    int Counter(std::string_view key);
    void IncreaseCounter(std::string_view key, int amount);
    void SetPrice(std::string_view key, int id, float price);
    void Unlock(std::vector<int>& unlocked, int id);
    SettingsSaveTable& Settings();

    std::unique_ptr<SaveDatabase> data;
    bool savesRead = false;
    bool readStopped = false;  ///< A quit came while the saves were read, and nothing is loaded or saved.
    bool dataLoaded = false;
    bool needSave = false;
    bool saveFailing = false;
    int holds = 0;
    bool heldSave = false;       ///< A save was asked for while they were held.
    bool timedWriteDue = false;  ///< The timed save has gathered the world, and writes in the next frame.
    double lastSaveTime = 0;     ///< Game time of the last timed save; other saves do not move it.
};

/// Holds the saves while it lives: no save is written, timed or not, and one that was asked for meanwhile is
/// written when the last hold ends. So all that one event changes, a sale's money and its count say, goes out
/// in one write: each would write the whole save, some hundreds of kilobytes with many boxes on the lot. And
/// while the world is brought up from the record, a save of what stands so far would lose the rest. Holds
/// nest. Without a saver, it holds nothing.
class [[nodiscard]] SavesHeld {
public:
    SavesHeld();
    ~SavesHeld();
    SavesHeld(const SavesHeld&) = delete;
    SavesHeld& operator=(const SavesHeld&) = delete;

private:
    engine::Ref<DataSaver> saver;  ///< The one held, which a restart may have replaced.
};

}  // namespace game
