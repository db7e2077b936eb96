/*
 * Offers the inventory to other classes as getters and checked changes over private maps. Amounts
 * owned and amounts shown are separate members; the OutOfSync queries compare them, and the
 * ForceSync methods copy the first to the second. Among the private helpers, Owned and IsUnlimited
 * read without creating an entry, while Entry and AddItem create one on demand. Selected boosters
 * and pending unlimited seconds live in memory and are not part of GetSaveDTO.
 */
#pragma once

#include "contracts/economy/IInventoryManager.hpp"
#include "economy/GameMode.hpp"

namespace hv {
class ITimer;
}
namespace hv::economy {
class ICoinsShopManager;
class IExtraMovesManager;
}  // namespace hv::economy
namespace hv::game {
class IGameStateManager;
}
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::map {
class ILivesManager;
class IMapCheatsManager;
}  // namespace hv::map
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::rewards {
class IStarChestManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
class IZirur2AnalyticsManager;
}  // namespace hv::services

namespace hv::economy {

class InventoryManager final : public IInventoryManager, public Tracked {
public:
    // Gives a usable state before a save is applied. Reset must keep to the class's own members,
    // because it runs here during construction.
    InventoryManager() { Reset(); }

    int Stars() const override { return _stars; }
    int Coins() const override { return _coins; }
    int VisibleCoins() const override { return _visibleCoins; }
    // A live view: later grants and spends show through the reference.
    const OrderedMap<GeneralItemId, BoosterModel>& Inventory() const override { return _inventory; }
    // Add passes ExtraMoves on to its manager and keeps no units of it, so the answer is a fixed
    // 1.
    int Count(GeneralItemId itemId) const override { return itemId == GeneralItemId::ExtraMoves ? 1 : Owned(itemId); }
    // Asks for units, so a booster with unlimited time but no units gives false.
    bool IsContains(GeneralItemId itemId) const override { return Owned(itemId) > 0; }
    int UserCost() const override;
    GeneralItemId LowestCountBooster() const override;

    void Add(GeneralItemId itemId, int count, bool isSync, const OptionalMovement& pmDTO = {}) override;
    void Add(const std::vector<persistence::RewardItem>& items, bool isSync,
             const OptionalMovement& pmDTO = {}) override;
    void AddCoins(int value, bool isSyncVisible) override;
    void AddBooster(GeneralItemId id, int count, bool isSyncVisible, const OptionalMovement& pmDTO = {}) override;

    bool TrySpendItem(GeneralItemId id, int count) override;
    bool TrySpendCoins(int value, bool isSyncVisible, const OptionalMovement& pmDTO = {}) override;
    bool TrySpendBooster(GeneralItemId item, int count) override;
    bool TrySelectBooster(GeneralItemId item, int count) override;

    const OrderedMap<GeneralItemId, bool>& SelectedBooster() const override { return _selectedBooster; }
    void DeselectBooster(GeneralItemId item) override;
    void DeselectAllBoosters() override;

    const std::vector<GeneralItemId>& OpenBoosters() const override { return _openBoosters; }
    bool IsBoosterOpen(GeneralItemId item) const override;
    std::vector<GeneralItemId> OpenReachedBoosters() override;
    bool InfinityByTutorial(GeneralItemId item) const override;
    bool AvailableAfterTutorial(GeneralItemId item) const override;
    void AchieveTutorialBoosters() override;

    bool IsCoinsOutOfSync() const override { return _coins != _visibleCoins; }
    bool IsBoostersOutOfSync() const override {
        // Pending seconds are tested separately because they do not change a unit count.
        return !_infinityBoostersToDispatch.empty() || !UnshownUnits().empty();
    }
    // Not a plain getter: it empties the pending seconds, so a caller that drops the result loses
    // them.
    OrderedMap<GeneralItemId, int> GenerateDeSyncBoosters() override;
    void ForceSyncCoins() override { ForceSetVisualCoins(_coins); }
    void ForceSetVisualCoins(int coinsOverride) override;
    void ForceSyncVisibleItems() override;

    void Init() override;
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    // Takes over coins, stars and boosters, and sets the star chest too, which ApplySaveDTO does
    // not touch.
    void ApplyServerSaveDTO(const persistence::InventoryDTO& inventory) override;

private:
    int Owned(GeneralItemId item) const;
    bool IsUnlimited(GeneralItemId item) const;
    BoosterModel& Entry(GeneralItemId item);
    /// The index of the level at which a booster is taught.
    int TutorialLevel(GeneralItemId booster) const;
    // Compares boosters alone and changes nothing, so it can back the const query above.
    OrderedMap<GeneralItemId, int> UnshownUnits() const;

    void AddItem(GeneralItemId item, int count);
    void AddTimedBooster(GeneralItemId item, int seconds, bool isSync);
    void AddStars(int value);
    void AddBoosterCostToLevelAttempt(GeneralItemId item);
    void CheckTutorialBoosters();
    void Report(const OptionalMovement& movement, GeneralItemId item, int count);
    void OnSecondTick();

    Inject<ITimer> _timer{this};
    Inject<ICoinsShopManager> _coinsShop{this};
    Inject<IExtraMovesManager> _extraMoves{this};
    Inject<game::IGameStateManager> _gameState{this};
    Inject<level::IZirur2Bridge> _bridge{this};
    Inject<map::ILivesManager> _lives{this};
    Inject<map::IMapCheatsManager> _mapCheats{this};
    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<rewards::IStarChestManager> _starChest{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<services::IPlayerManager> _player{this};
    Inject<services::IZirur2AnalyticsManager> _levelAnalytics{this};
    // Passes this class on as the owner of its own injected members.
    GameMode _gameMode{this};

    // The full total, not cut at the star chest's limit.
    int _stars = 0;
    int _coins = 0;
    // Differs from _coins after a change without sync.
    int _visibleCoins = 0;
    OrderedMap<GeneralItemId, BoosterModel> _inventory;
    // The count last shown for an item; UnshownUnits ignores items that are absent here.
    OrderedMap<GeneralItemId, int> _visibleBoosters;
    /// Seconds of unlimited use that were granted but not yet shown.
    OrderedMap<GeneralItemId, int> _infinityBoostersToDispatch;
    // A key with false means not selected, so readers must test the value and not the presence of
    // the key.
    OrderedMap<GeneralItemId, bool> _selectedBooster;
    // Kept in the order of opening; OpenReachedBoosters checks for an item before adding it.
    std::vector<GeneralItemId> _openBoosters;
};

}  // namespace hv::economy
