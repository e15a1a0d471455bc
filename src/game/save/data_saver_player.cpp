// The single values of the player's record.
#include <algorithm>
#include <cstdint>

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/runtime.h"
#include "base/utf8.h"
#include "game/save/data_saver.h"
#include "game/save/save_keys.h"
#include "game/save/save_ranges.h"
#include "game/supermarket/shop_name.h"

namespace game {
namespace {

// Stands in for a blank name when GetShopName reads one; it is never put into the record.
constexpr std::string_view DefaultShopName = "Ridov Iziv";
// The one id a newly made list of fuel supply licences starts with.
constexpr int FirstFuelSupplyLicense = 0;

// A close time is stored as UTC ticks in the low 62 bits of a number whose top bit marks it as local.
constexpr std::uint64_t LocalTimeMark = 1ULL << 63;
// Reading and writing both apply this mask, so bits 62 and 63 never reach the date itself.
constexpr std::uint64_t TicksMask = (1ULL << 62) - 1;

// Opens the value rather than looking it up: one that is absent, or of another type than T, is
// logged and added as T's default, so even a getter built on this may change the record. The
// reference holds only until the next change of the database.
template <class T>
T& PlayerValue(SaveDatabase& data, std::string_view key) {
    return data.Open<T>(keys::Player, key);
}

/// Stays within the range of a count.
int CountSum(int count, double change) {
    // The old count is brought into range before the change and the result after it. The sum is
    // taken in double, where two counts of 2,000,000,000 make 4,000,000,000 instead of overflowing
    // an int.
    return save_ranges::Count(base::TruncateToInt(save_ranges::Count(count) + change));
}

// Ids and prices are both kept as text. An id without a price, or a price that does not parse,
// gives 0, and the lookup adds nothing for that id.
float Price(SaveDatabase& data, std::string_view key, int id) {
    const std::string* text = PlayerValue<TextMap>(data, key).Find(std::to_string(id));
    return text ? save_ranges::Dollars(base::ParseFloat(*text).value_or(0)) : 0;
}

base::OrderedMap<int, float> Amounts(SaveDatabase& data, std::string_view key) {
    base::OrderedMap<int, float> amounts;
    for (const auto& [idText, amountText] : PlayerValue<TextMap>(data, key)) {
        const auto id = base::ParseInt(idText);
        // A pair is left out when either its id or its amount does not parse, so one bad pair does
        // not spoil the others.
        const auto amount = base::ParseFloat(amountText);
        // A stock is never below empty.
        if (id && amount) amounts.TryAdd(*id, std::max(*amount, 0.f));
    }
    return amounts;
}

// Rebuilds the whole map from what Amounts can read. Pairs it skips are dropped from the record
// and negative amounts become 0, while newAmount is stored as given and only raised to 0 on the
// next read. With "1" at 5 and an unreadable id "x", setting id 1 to 3 leaves just id 1 at 3.
void SetAmount(SaveDatabase& data, std::string_view key, int changedId, float newAmount) {
    auto amounts = Amounts(data, key);
    amounts.Set(changedId, newAmount);
    TextMap texts;
    for (const auto& [id, amount] : amounts) texts.Set(std::to_string(id), base::ExactText(amount));
    data.Set(keys::Player, key, std::move(texts));
}

std::vector<int>& FuelSupplyLicenses(SaveDatabase& data) {
    // Looks before opening, because opening a missing list would add an empty one without the
    // first licence. A list that is there but empty stays empty.
    if (!data.Find<std::vector<int>>(keys::Player, keys::FuelSupplyLicenses)) {
        data.Set(keys::Player, keys::FuelSupplyLicenses, std::vector{FirstFuelSupplyLicense});
    }
    return PlayerValue<std::vector<int>>(data, keys::FuelSupplyLicenses);
}

bool Lists(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::string SkinKey(StoreSkinType surface) {
    return base::Format("{0}_id", surface);
}

}  // namespace

// Brings only the returned value into range; the stored one stays as it is until IncreaseDollars
// writes it.
float DataSaver::GetDollars() {
    return save_ranges::Dollars(PlayerValue<float>(*data, keys::Dollars));
}

void DataSaver::IncreaseDollars(float amount) {
    float& dollars = PlayerValue<float>(*data, keys::Dollars);
    // The stored sum is brought into range before the amount is added, so an odd value in the save
    // does not carry into the result. A negative amount takes money away.
    dollars = save_ranges::Dollars(save_ranges::Dollars(dollars) + amount);
    SaveData();
}

void DataSaver::DecreasePremium(int amount) {
    int& premium = PlayerValue<int>(*data, keys::Premium);
    // The amount is negated as a double, because the lowest int has no positive counterpart:
    // -2147483648 becomes 2147483648 here, but would overflow as an int.
    premium = CountSum(premium, -static_cast<double>(amount));
    SaveData();
}

// The common way of the counters below: the new value is put into the record first and SaveData is
// called after it, so that the save includes it.
void DataSaver::IncreaseCounter(std::string_view key, int amount) {
    int& counter = PlayerValue<int>(*data, key);
    counter = CountSum(counter, amount);
    SaveData();
}

int DataSaver::GetPremium() {
    return Counter(keys::Premium);
}

void DataSaver::IncreasePremium(int amount) {
    IncreaseCounter(keys::Premium, amount);
}

int DataSaver::GetCheckouts() {
    return Counter(keys::Checkouts);
}

void DataSaver::IncreaseCheckouts(int amount) {
    IncreaseCounter(keys::Checkouts, amount);
}

int DataSaver::GetGameRuns() {
    return Counter(keys::GameRuns);
}

void DataSaver::IncreaseGameRuns() {
    IncreaseCounter(keys::GameRuns, 1);
}

int DataSaver::GetStoreLevel() {
    return Counter(keys::StoreLevel);
}

void DataSaver::IncreaseStoreLevel() {
    IncreaseCounter(keys::StoreLevel, 1);
}

int DataSaver::GetTutorialStep() {
    return Counter(keys::TutorialStep);
}

void DataSaver::IncreaseTutorialStep() {
    IncreaseCounter(keys::TutorialStep, 1);
}

int DataSaver::GetStoreEnlargements() {
    return Counter(keys::StoreEnlargements);
}

void DataSaver::IncreaseStoreEnlargements() {
    IncreaseCounter(keys::StoreEnlargements, 1);
}

int DataSaver::GetFuelOrders() {
    return Counter(keys::FuelOrders);
}

void DataSaver::IncreaseFuelOrders() {
    IncreaseCounter(keys::FuelOrders, 1);
}

int DataSaver::GetFuelingHelp() {
    return Counter(keys::FuelingHelp);
}

void DataSaver::IncreaseFuelingHelp() {
    IncreaseCounter(keys::FuelingHelp, 1);
}

int DataSaver::GetFuelingWithoutHelp() {
    return Counter(keys::FuelingWithoutHelp);
}

void DataSaver::IncreaseFuelingWithoutHelp() {
    IncreaseCounter(keys::FuelingWithoutHelp, 1);
}

int DataSaver::GetWashingHelp() {
    return Counter(keys::WashingHelp);
}

void DataSaver::IncreaseWashingHelp() {
    IncreaseCounter(keys::WashingHelp, 1);
}

int DataSaver::GetWashingWithoutHelp() {
    return Counter(keys::WashingWithoutHelp);
}

void DataSaver::IncreaseWashingWithoutHelp() {
    IncreaseCounter(keys::WashingWithoutHelp, 1);
}

// The price is stored as it comes; the range is applied when Price reads it back.
void DataSaver::SetPrice(std::string_view key, int id, float price) {
    PlayerValue<TextMap>(*data, key).Set(std::to_string(id), base::ExactText(price));
    SaveData();
}

float DataSaver::GetProductPrice(int id) {
    return Price(*data, keys::ProductPrices, id);
}

void DataSaver::SetProductPrice(int id, float price) {
    SetPrice(keys::ProductPrices, id, price);
}

float DataSaver::GetGymMachineUsePrice(int id) {
    return Price(*data, keys::GymMachinesUsePrices, id);
}

void DataSaver::SetGymMachineUsePrice(int id, float price) {
    SetPrice(keys::GymMachinesUsePrices, id, price);
}

float DataSaver::GetFuelTypePrice(int id) {
    return Price(*data, keys::FuelTypesPrices, id);
}

void DataSaver::SetFuelTypePrice(int id, float price) {
    SetPrice(keys::FuelTypesPrices, id, price);
}

float DataSaver::GetCleaningFluidPrice(int id) {
    return Price(*data, keys::CleaningFluidsPrices, id);
}

void DataSaver::SetCleaningFluidPrice(int id, float price) {
    SetPrice(keys::CleaningFluidsPrices, id, price);
}

base::OrderedMap<int, float> DataSaver::GetCisternsStates() {
    return Amounts(*data, keys::Cisterns);
}

// The record changes in either case; `force` only goes on to SaveOrMarkPending, which decides
// about the saving.
void DataSaver::SaveCistern(int fuelId, float fill, bool force) {
    SetAmount(*data, keys::Cisterns, fuelId, fill);
    SaveOrMarkPending(force);
}

base::OrderedMap<int, float> DataSaver::GetCleaningFluidsStates() {
    return Amounts(*data, keys::CleaningFluidsStates);
}

void DataSaver::SaveCleaningFluid(int fluidId, float amount, bool force) {
    SetAmount(*data, keys::CleaningFluidsStates, fluidId, amount);
    SaveOrMarkPending(force);
}

FuelDeliverySaveTable DataSaver::GetFuelDeliveryData() {
    // Works on a copy, so the waiting time is brought into range for the caller while the record
    // keeps the stored number.
    FuelDeliverySaveTable delivery = PlayerValue<FuelDeliverySaveTable>(*data, keys::FuelDelivery);
    delivery.RemainTime = save_ranges::WaitSeconds(delivery.RemainTime);
    return delivery;
}

void DataSaver::SaveFuelDeliveryData(int orderId, float remainingTime, bool tankerOnRoad) {
    // Replaces the whole record, including the order id. The inner braces fill the
    // DeliverySaveTable part, which holds all the fields of both delivery records.
    data->Set(keys::Player, keys::FuelDelivery,
              FuelDeliverySaveTable{{orderId, remainingTime, tankerOnRoad}});
    SaveData();
}

CleaningFluidDeliverySaveTable DataSaver::GetCleaningFluidDeliveryData() {
    CleaningFluidDeliverySaveTable delivery =
        PlayerValue<CleaningFluidDeliverySaveTable>(*data, keys::CleaningFluidDelivery);
    delivery.RemainTime = save_ranges::WaitSeconds(delivery.RemainTime);
    return delivery;
}

void DataSaver::SaveCleaningFluidDeliveryData(int orderId, float remainingTime, bool tankerOnRoad) {
    data->Set(keys::Player, keys::CleaningFluidDelivery,
              CleaningFluidDeliverySaveTable{{orderId, remainingTime, tankerOnRoad}});
    SaveData();
}

float DataSaver::GetDayTime() {
    return save_ranges::DaySeconds(PlayerValue<float>(*data, keys::DayTime));
}

// Changes the record in memory and asks for no save itself, unlike the counters. The setters of
// the day number, the rating and its cooldown do the same.
void DataSaver::SetDayTime(float seconds) {
    data->Set(keys::Player, keys::DayTime, seconds);
}

int DataSaver::GetDayNumber() {
    return Counter(keys::DayNumber);
}

void DataSaver::SetDayNumber(int day) {
    data->Set(keys::Player, keys::DayNumber, day);
}

bool DataSaver::GetAppRated() {
    return PlayerValue<bool>(*data, keys::AppRated);
}

void DataSaver::SetAppRated(bool rated) {
    data->Set(keys::Player, keys::AppRated, rated);
}

int DataSaver::GetAppRateCooldownDays() {
    return Counter(keys::AppRateCooldown);
}

void DataSaver::SetAppRateCooldownDays(int days) {
    data->Set(keys::Player, keys::AppRateCooldown, days);
}

// `unlocked` must be the list inside the record, not a copy, since the new id is appended in
// place. Nothing may change the database between opening the list and this call, or the reference
// would no longer hold.
void DataSaver::Unlock(std::vector<int>& unlocked, int id) {
    // The first fuel licence is unlocked at every load, which must not write over a slot.
    if (Lists(unlocked, id)) return;
    unlocked.push_back(id);
    SaveData();
}

std::vector<int> DataSaver::GetUnlockedLicenses() {
    return PlayerValue<std::vector<int>>(*data, keys::Licenses);
}

bool DataSaver::IsLicenseUnlocked(int id) {
    return Lists(GetUnlockedLicenses(), id);
}

void DataSaver::SetLicenseUnlocked(int id) {
    Unlock(PlayerValue<std::vector<int>>(*data, keys::Licenses), id);
}

std::vector<int> DataSaver::GetUnlockedGasPumpsUpgrades() {
    return PlayerValue<std::vector<int>>(*data, keys::GasPumpsUpgrades);
}

void DataSaver::SetGasPumpUpgradeUnlocked(int id) {
    Unlock(PlayerValue<std::vector<int>>(*data, keys::GasPumpsUpgrades), id);
}

// Returns a copy, but on a record without the list it first adds one holding licence 0.
std::vector<int> DataSaver::GetUnlockedFuelSupplyLicenses() {
    return FuelSupplyLicenses(*data);
}

bool DataSaver::IsFuelSupplyLicenseUnlocked(int id) {
    return Lists(FuelSupplyLicenses(*data), id);
}

// On a record without the list, id 0 is already in the one made on the way, so Unlock returns
// without saving. Id 3 would give 0, 3 and a save.
void DataSaver::SetFuelSupplyLicenseUnlocked(int id) {
    Unlock(FuelSupplyLicenses(*data), id);
}

std::string DataSaver::GetShopName() {
    // Find is used instead of PlayerValue so that asking for the name neither adds an empty one
    // nor logs a warning.
    const auto* name = data->Find<std::string>(keys::Player, keys::ShopName);
    // Older builds took any name, and a save may have been edited: cut it as a typed one is.
    const std::string_view cut = name ? base::FirstCharacters(*name, MaxShopNameLength) : "";
    return std::string(IsBlankShopName(cut) ? DefaultShopName : cut);
}

// Stores the name uncut; GetShopName applies the length limit and the blank check on every read.
void DataSaver::SetShopName(std::string name) {
    data->Set(keys::Player, keys::ShopName, std::move(name));
}

bool DataSaver::GetShopOpen() {
    return PlayerValue<bool>(*data, keys::ShopOpened);
}

void DataSaver::SetShopOpen(bool open) {
    // Replaces a stored value but never adds one: until the record holds this bool the call does
    // nothing. GetShopOpen adds it, as false.
    if (data->Find<bool>(keys::Player, keys::ShopOpened)) data->Set(keys::Player, keys::ShopOpened, open);
}

base::DateTime DataSaver::GetLastCloseTime() {
    const base::Clock& clock = base::RealClock();
    const auto stored = base::ParseInt64(PlayerValue<std::string>(*data, keys::LastCloseTime));
    // Without a readable number the shop counts as closed just now, so no time seems to have
    // passed.
    if (!stored) return clock.LocalNow();
    const base::DateTime utc{static_cast<std::int64_t>(*stored & TicksMask)};
    // Masked bits can form a number past the calendar's last years. Keeping utc before 31 December
    // 9999 also leaves room for the offset of some hours added below.
    const bool isDate = utc < base::DateTime::FromCivil(9999, 12, 31);
    return isDate ? utc + clock.UtcOffset(utc) : clock.LocalNow();
}

void DataSaver::SaveExitTime() {
    // Setting the top bit makes the signed text negative: 5 ticks are stored as
    // -9223372036854775803, and the mask in GetLastCloseTime turns that back into 5.
    const std::uint64_t stored = (base::RealClock().UtcNow().ticks & TicksMask) | LocalTimeMark;
    data->Set(keys::Player, keys::LastCloseTime, std::to_string(static_cast<std::int64_t>(stored)));
}

int DataSaver::GetStoreSkinIdByType(StoreSkinType surface) {
    // Without a store look entry the answer is 0 and none is created. Once the entry exists, a
    // surface missing from it is added with skin 0.
    return data->FindEntry(keys::StoreLook) ? data->Open<int>(keys::StoreLook, SkinKey(surface)) : 0;
}

void DataSaver::SetStoreSkinIdByType(StoreSkinType surface, int skinId) {
    data->Set(keys::StoreLook, SkinKey(surface), skinId);
}

// Reads through the range of a count without correcting the stored number.
int DataSaver::Counter(std::string_view key) {
    return save_ranges::Count(PlayerValue<int>(*data, key));
}

// Hands out the stored settings themselves, so callers change the record in place. They must not
// keep the reference across another change of the database, and nothing here saves.
SettingsSaveTable& DataSaver::Settings() {
    return PlayerValue<SettingsSaveTable>(*data, keys::Settings);
}

base::DateTime DataSaver::GetLastAppRateAttempt() {
    std::string& text = PlayerValue<std::string>(*data, keys::LastRateAttempt);
    // An empty text is replaced in the record by the default date, so a first call does not end in
    // the warning below.
    if (text.empty()) text = base::DateTime().ToString();
    if (const auto date = base::DateTime::Parse(text)) return *date;
    base::LogWarning("Error reading LastAppRateAttempt: '{0}' is not a date", text);
    // The unreadable text stays in the record, so each call warns again and returns the current
    // time until SetLastAppRateAttempt replaces it.
    return base::RealClock().LocalNow();
}

void DataSaver::SetLastAppRateAttempt(base::DateTime date) {
    data->Set(keys::Player, keys::LastRateAttempt, date.ToString());
}

int DataSaver::GetOrdersDone() {
    // This count lives in an entry of its own, not in the player's, so Counter cannot read it.
    return save_ranges::Count(data->Open<int>(keys::OrderCounters, keys::DoneOrders));
}

void DataSaver::IncreaseOrders(int count) {
    data->Set(keys::OrderCounters, keys::DoneOrders, CountSum(GetOrdersDone(), count));
    SaveData();
}

}  // namespace game
