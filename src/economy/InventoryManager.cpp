/*
 * Keeps the player's stars, coins and items, and for coins and boosters also the amount that is
 * shown. Grants enter through Add, which routes an item id to the inventory, the lives, the map or
 * the level; spends go through the TrySpend methods, which check the amount before they subtract.
 * A change made without sync leaves the owned and shown amounts apart until a ForceSync call makes
 * them equal. The player's level decides which boosters are open, and a one-second tick watches
 * for the end of unlimited periods.
 */
#include "economy/InventoryManager.hpp"

#include <algorithm>
#include <limits>

#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IExtraMovesManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "framework/tasks/ITimer.hpp"

namespace hv::economy {
namespace {

using enum GeneralItemId;
using Source = ProductMovementDTO::TriggerSourceId;

struct InventorySaveDTO {
    int Stars = 0;
    int Coins = 0;
    int VisibleCoins = 0;
    std::vector<persistence::BoosterDTO> Boosters;
    std::vector<GeneralItemId> OpenBoosters;
};
HV_RECORD(InventorySaveDTO, (), (Stars, Coins, VisibleCoins, Boosters, OpenBoosters))

/// What a pack of three is worth, for the player's wealth in analytics.
constexpr std::pair<GeneralItemId, int> PackValues[] = {{Eraser, 200},     {ColorMagnet, 250},      {LineBooster, 100},
                                                        {BombBooster, 50}, {ColorBombBooster, 150}, {RollingPin, 250},
                                                        {BoxOfSoda, 300}};
// Used both as the divisor in UserCost and as the size of a tutorial gift, so a change affects
// both.
constexpr int PackSize = 3;

/// Level index and the booster that its first win grants a pack of.
constexpr std::pair<int, GeneralItemId> TutorialGifts[] = {
    {6, Eraser}, {17, BoxOfSoda}, {22, ColorMagnet}, {32, RollingPin}};

/// Items that only mark something, or that the HUD has no counter for.
constexpr GeneralItemId InvisibleItems[] = {Spin, PaidSpin, SocialConnect, DefaultCoins, CorvellaID, TeamJoinReward};

// Callers widen one operand to 64 bits before they add, so the sum cannot overflow on its way
// here. The result stays within 0 and the int maximum: 3 - 5 gives 0, and 2147483647 + 5 gives
// 2147483647.
int ClampedAmount(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// Looks up with Find, so a question about an unknown item does not create an entry that would then
// be saved.
int InventoryManager::Owned(GeneralItemId item) const {
    const BoosterModel* entry = _inventory.Find(item);
    return entry ? entry->Count : 0;
}

bool InventoryManager::IsUnlimited(GeneralItemId item) const {
    const BoosterModel* entry = _inventory.Find(item);
    return entry && entry->IsUnlimited();
}

BoosterModel& InventoryManager::Entry(GeneralItemId item) {
    BoosterModel& entry = _inventory[item];
    // Loading files each entry under its Type, so an entry that the lookup has just created must
    // be given one.
    entry.Type = item;
    return entry;
}

int InventoryManager::UserCost() const {
    int64_t cost = _coins;
    // Multiplies before dividing, so loose units count too: 4 LineBoosters are worth 100 * 4 / 3 =
    // 133, rounded down.
    for (const auto& [booster, value] : PackValues) cost += int64_t{value} * Owned(booster) / PackSize;
    return ClampedAmount(cost);
}

GeneralItemId InventoryManager::LowestCountBooster() const {
    GeneralItemId lowest = LineBooster;
    for (const GeneralItemId booster : PreLevelBoosters) {
        // The strict comparison keeps the earlier booster on a tie. If all of them are unlimited,
        // the answer stays LineBooster.
        if (!IsUnlimited(booster) && Owned(booster) < Owned(lowest)) lowest = booster;
    }
    return lowest;
}

// The meaning of count depends on the item: units for a booster, seconds for a timed one. isSync
// matters to boosters, timed boosters and coins, and a movement is reported for boosters, coins
// and the two kinds of lives; the other branches ignore these arguments.
void InventoryManager::Add(GeneralItemId itemId, int count, bool isSync, const OptionalMovement& pmDTO) {
    if (IsBooster(itemId)) return AddBooster(itemId, count, isSync, pmDTO);
    if (IsTimedBooster(itemId)) return AddTimedBooster(itemId, count, isSync);
    if (std::ranges::count(InvisibleItems, itemId) > 0) {
        // Overwrites the entry, so it holds the last grant and not a total. The fixed visible
        // value opens no gap, because UnshownUnits looks at boosters alone.
        _inventory[itemId] = BoosterModel(itemId, count);
        _visibleBoosters[itemId] = 1;
        return;
    }
    switch (itemId) {
        case Coin: AddCoins(count, isSync); return Report(pmDTO, Coin, count);
        case Star: return AddStars(count);
        case SingleLife: _lives->AddLives(count); return Report(pmDTO, SingleLife, count);
        case InfinityLives: _lives->AddUnlimLives(count); return Report(pmDTO, InfinityLives, count);
        // The count is dropped here, because Apply takes no argument.
        case ExtraMoves: return _extraMoves->Apply();
        case Move: return _bridge->AddMove(count);
        case OpenLevel: _mapCheats->OpenLevel(count); return _mapCheats->ForceUpdate();
        default: return AddItem(itemId, count);
    }
}

void InventoryManager::Add(const std::vector<persistence::RewardItem>& items, bool isSync,
                           const OptionalMovement& pmDTO) {
    for (const persistence::RewardItem& item : items) Add(item.Id, item.Quantity, isSync, pmDTO);
}

void InventoryManager::AddCoins(int value, bool isSyncVisible) {
    _coins = ClampedAmount(int64_t{_coins} + value);
    _analytics->GoldBalance();
    // This already raises OnChange, so listeners hear a synced change twice and must cope with a
    // repeat.
    if (isSyncVisible) ForceSyncCoins();
    OnChange.Invoke();
}

void InventoryManager::AddBooster(GeneralItemId id, int count, bool isSyncVisible, const OptionalMovement& pmDTO) {
    AddItem(id, count);
    _analytics->PowerUpUpdate(id);
    // Copies the counts of all items, so an earlier unshown gain of another booster is settled as
    // well.
    if (isSyncVisible) ForceSyncVisibleItems();
    OnChange.Invoke();
    Report(pmDTO, id, count);
}

// Serves grants and spends alike, since a negative count subtracts. It creates a missing entry and
// raises no event itself.
void InventoryManager::AddItem(GeneralItemId item, int count) {
    BoosterModel& entry = Entry(item);
    entry.Count = ClampedAmount(int64_t{entry.Count} + count);
}

void InventoryManager::AddTimedBooster(GeneralItemId item, int seconds, bool isSync) {
    // The time goes on the entry of the plain booster, so its units and its unlimited period sit
    // side by side.
    const GeneralItemId booster = ItemIdConverter::ToSingleItemId(item);
    Entry(booster).SetTime(seconds);
    if (isSync || seconds <= 0) return;
    int& unshown = _infinityBoostersToDispatch[booster];
    // Seconds add up until GenerateDeSyncBoosters takes them: two unsynced grants of 900 leave
    // 1800 to show.
    unshown = ClampedAmount(int64_t{unshown} + seconds);
}

void InventoryManager::AddStars(int value) {
    _stars += value;
    // The chest stops at its limit while _stars takes the full value. With 20 needed and 5
    // overfull, a chest at 23 that gets 4 stars ends at 25.
    const int chestLimit = _starChest->NeedStars() + _starChest->OverfullStars();
    _starChest->SetTotalStars(std::max(0, std::min(_starChest->TotalStars() + value, chestLimit)));
    if (value > 0) OnAchieveStar.Invoke();
    OnChange.Invoke();
}

void InventoryManager::Report(const OptionalMovement& movement, GeneralItemId item, int count) {
    // Without a movement nothing is sent, so callers can pass theirs on unchecked.
    if (movement) _analytics->ProductMovement(movement->Of(item, count));
}

bool InventoryManager::TrySpendItem(GeneralItemId id, int count) {
    // The contains test matters when count is 0: an item without an entry would pass the second
    // test, and AddItem would then create it.
    if (!_inventory.contains(id) || Owned(id) < count) return false;
    AddItem(id, -count);
    ForceSyncVisibleItems();
    OnChange.Invoke();
    return true;
}

bool InventoryManager::TrySpendCoins(int value, bool isSyncVisible, const OptionalMovement& pmDTO) {
    if (_coins < value) return false;
    _coins = ClampedAmount(int64_t{_coins} - value);
    _analytics->GoldBalance();
    // Takes just the trigger from the movement; the action, item and amount are set here, whatever
    // the caller filled in.
    if (pmDTO)
        _analytics->ProductMovement(
            {value, ProductMovementDTO::Action::Spend, Coin, pmDTO->triggerSourceId, pmDTO->triggerId});
    // Coins spent outside a running level do not belong to an attempt.
    if (_gameState->IsCurrent(game::GameState::Game)) _levelAnalytics->LevelAttemptInfoMediator().CoinsSpent += value;
    if (isSyncVisible) ForceSyncCoins();
    OnChange.Invoke();
    return true;
}

bool InventoryManager::TrySpendBooster(GeneralItemId item, int count) {
    // Looks at units alone, so an unlimited period does not let this pass.
    if (Owned(item) < count) return false;
    AddItem(item, -count);
    // The hill climb is tested first, so it wins if both events claim the level.
    const Source source = _gameMode.Choose(Source::HillClimb, Source::RoyalRush, Source::MainLevels);
    _analytics->ProductMovement({count, ProductMovementDTO::Action::Spend, item, source, _gameMode.LevelNumberText()});
    ForceSyncVisibleItems();
    if (_gameState->IsCurrent(game::GameState::Game)) AddBoosterCostToLevelAttempt(item);
    _analytics->BoosterSpend(item, count);
    OnChange.Invoke();
    return true;
}

void InventoryManager::AddBoosterCostToLevelAttempt(GeneralItemId item) {
    const auto offer = _coinsShop->GetShopItem(item);
    // Adds the price of one unit. The cast keeps the fraction, so 3 units for 100 coins add 33.33
    // and not 33, and the quantity test prevents a division by zero.
    if (offer && offer->quantity > 0) _levelAnalytics->AddSpentGold(static_cast<double>(offer->cost) / offer->quantity);
}

// Spends nothing. For an in-level booster it just tells whether enough units are owned and marks
// nothing; a pre-level booster is marked, and an unlimited one needs no units.
bool InventoryManager::TrySelectBooster(GeneralItemId item, int count) {
    if (IsInLevelBooster(item)) return Owned(item) >= count;
    if (!IsPreLevelBooster(item) || (Owned(item) < count && !IsUnlimited(item))) return false;
    _selectedBooster[item] = true;
    OnChange.Invoke();
    return true;
}

void InventoryManager::DeselectBooster(GeneralItemId item) {
    // Find keeps an item outside the map from being added as an unselected one. No OnChange is
    // raised here.
    if (bool* isSelected = _selectedBooster.Find(item)) *isSelected = false;
}

void InventoryManager::DeselectAllBoosters() {
    // Replaces the whole map, so afterwards it holds exactly these three keys.
    _selectedBooster = {{LineBooster, false}, {ColorBombBooster, false}, {BombBooster, false}};
}

int InventoryManager::TutorialLevel(GeneralItemId booster) const {
    const persistence::ConfigJson& config = _localData->Config();
    switch (booster) {
        case Eraser: return config.eraserTutorial;
        case ColorMagnet: return config.colorMagnetTutorial;
        case RollingPin: return config.rollingPinTutorial;
        case BoxOfSoda: return config.boxOfSodaTutorial;
        // LineBooster, BombBooster and ColorBombBooster share this level, so they open together.
        default: return config.powerUpTutorial;
    }
}

bool InventoryManager::IsBoosterOpen(GeneralItemId item) const { return std::ranges::count(_openBoosters, item) > 0; }

std::vector<GeneralItemId> InventoryManager::OpenReachedBoosters() {
    std::vector<GeneralItemId> opened;
    for (const GeneralItemId booster :
         {LineBooster, BombBooster, ColorBombBooster, Eraser, ColorMagnet, RollingPin, BoxOfSoda}) {
        // Skipping open boosters makes the result a list of the new ones: a second call at the
        // same level returns nothing.
        if (_player->Level() < TutorialLevel(booster) || IsBoosterOpen(booster)) continue;
        _openBoosters.push_back(booster);
        opened.push_back(booster);
    }
    return opened;
}

void InventoryManager::CheckTutorialBoosters() {
    // Clearing first rebuilds the list from the current level, so boosters above that level drop
    // out. The returned list is ignored, so no booster is announced as new.
    _openBoosters.clear();
    OpenReachedBoosters();
}

bool InventoryManager::InfinityByTutorial(GeneralItemId item) const {
    const int level = _player->Level();
    // Both the player's progress and the selected level must be at the tutorial, so replaying that
    // level later gives no free use.
    return IsInLevelBooster(item) && TutorialLevel(item) == level && _bridge->Zirur2SelectedIndex() == level;
}

bool InventoryManager::AvailableAfterTutorial(GeneralItemId item) const {
    // Strictly below: on the tutorial level itself this is false.
    return IsInLevelBooster(item) && TutorialLevel(item) < _player->Level();
}

void InventoryManager::AchieveTutorialBoosters() {
    for (const auto& [level, booster] : TutorialGifts) {
        // With progress and selection both at 6 the player gets 3 Erasers; replaying 6 with
        // progress at 7 gives none. The call must therefore come while Level() still names the
        // level won, and once per win, as nothing here records the gift.
        if (level != _player->Level() || level != _bridge->Zirur2SelectedIndex()) continue;
        Add(booster, PackSize, true,
            ProductMovementDTO::Rewarded(Source::Tutorial, std::to_string(_player->VisibleLevel())));
        _analytics->PlainRewardCollect({{booster, PackSize}}, services::Locations::Tutorial);
    }
}

// Only boosters have a picture that could fly to the HUD.
OrderedMap<GeneralItemId, int> InventoryManager::UnshownUnits() const {
    OrderedMap<GeneralItemId, int> differences;
    for (const auto& [item, entry] : _inventory) {
        const int* visible = _visibleBoosters.Find(item);
        // An item without a visible entry is skipped. The gap has no direction: 5 owned with 3
        // shown gives 2, and so does 3 owned with 5 shown.
        if (IsBooster(item) && visible && *visible != entry.Count) differences[item] = std::abs(entry.Count - *visible);
    }
    return differences;
}

OrderedMap<GeneralItemId, int> InventoryManager::GenerateDeSyncBoosters() {
    OrderedMap<GeneralItemId, int> unshown = UnshownUnits();
    // The sign tells the two kinds apart: 900 seconds of unlimited use become -900, while units
    // stay positive. The exchange empties the pending map, so the seconds are handed out once;
    // unit gaps remain until the visible counts are synced.
    for (const auto& [booster, seconds] : std::exchange(_infinityBoostersToDispatch, {})) unshown[booster] = -seconds;
    return unshown;
}

void InventoryManager::ForceSetVisualCoins(int coinsOverride) {
    // Leaves _coins alone, so a lower value lets the shown amount catch up in steps.
    _visibleCoins = coinsOverride;
    OnChange.Invoke();
}

void InventoryManager::ForceSyncVisibleItems() {
    // Pending unlimited seconds are not touched, so the boosters can still be out of sync after
    // this.
    for (const auto& [item, entry] : _inventory) _visibleBoosters[item] = entry.Count;
    OnChange.Invoke();
}

// Without this subscription the end of an unlimited period raises no OnChange.
void InventoryManager::Init() { _timer->ONE_SECOND_TICK.Add(this, &InventoryManager::OnSecondTick); }

void InventoryManager::OnSecondTick() {
    bool hasPeriodEnded = false;
    // The |= calls TakeUnlimitedEnd on each entry even after one has ended; a short-circuiting ||
    // would leave the others for a later tick.
    for (auto& [item, entry] : _inventory) hasPeriodEnded |= entry.TakeUnlimitedEnd();
    if (hasPeriodEnded) OnChange.Invoke();
}

void InventoryManager::Reset() {
    _stars = _coins = _visibleCoins = 0;
    _inventory.clear();
    _visibleBoosters.clear();
    // Entry creates the missing entries, so the embedded boosters are present from the start with
    // equal owned and visible counts.
    for (const GeneralItemId booster : embeddedBoosters) _visibleBoosters[booster] = Entry(booster).Count;
    _openBoosters.clear();
    DeselectAllBoosters();
}

persistence::SaveRecord InventoryManager::GetSaveDTO() {
    // The owned coins also fill the visible field, so a gain not yet shown when saving counts as
    // shown after loading.
    InventorySaveDTO save{_stars, _coins, _coins, {}, _openBoosters};
    for (const auto& [item, entry] : _inventory) save.Boosters.push_back(entry.GetDTO());
    return save;
}

void InventoryManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    // Comes before the record is checked, so a save without this record leaves a fresh inventory
    // and not the former one.
    Reset();
    const auto* record = save.As<InventorySaveDTO>();
    if (!record) return;
    _stars = record->Stars;
    _coins = record->Coins;
    _openBoosters = record->OpenBoosters;
    // Goes over the entries made by Reset, so an embedded booster that the save lacks keeps its
    // fresh entry.
    for (const persistence::BoosterDTO& booster : record->Boosters) _inventory[booster.Type] = BoosterModel(booster);
    ForceSyncCoins();
    ForceSyncVisibleItems();
}

void InventoryManager::ApplyServerSaveDTO(const persistence::InventoryDTO& inventory) {
    _coins = _visibleCoins = inventory.Coins;
    _stars = inventory.Stars;
    _starChest->SetTotalStars(inventory.StarChestStars);
    for (const persistence::BoosterDTO& booster : inventory.Boosters) _inventory[booster.Type] = BoosterModel(booster);
    // Rebuilds the open boosters from the player's level and the config, so both must be up to
    // date before this method runs.
    CheckTutorialBoosters();
    ForceSyncVisibleItems();
}

}  // namespace hv::economy
