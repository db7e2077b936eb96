/*
 * Turns reward items into icons and chest types into loaded templates. For a chest, the type is
 * looked up in a table of template names and the name goes to the prefab manager, whose handle is
 * then kept by type for later requests. Preloading, unloading and creating chests work on these
 * shared handles. Instances go back through Release, separately from the templates.
 */
#include "rewards/views/Configurators.hpp"

#include "contracts/economy/ItemSprites.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::rewards {

using economy::GeneralItemId;

// Gives no name for an item without a shop picture. The table must hold a string for each item,
// since the pointer is read without a null test.
std::optional<std::string> RewardsConfigurator::GetName(GeneralItemId id) {
    const char* name = economy::SpritesOf(id).shop;
    if (*name == '\0') return std::nullopt;
    return name;
}

shell::AsyncSpritePtr RewardsConfigurator::GetSprite(GeneralItemId id) const {
    return _spriteManager->GetSprite(GetName(id).value_or(""));
}

ChestsConfigurator::ChestsConfigurator() {
    using enum ChestType;
    Map(TreasureWood, "TREASURECHEST_WOOD");
    Map(TreasureSilver, "TREASURECHEST_SILVER");
    Map(TreasureGold, "TREASURECHEST_GOLD");
    Map(Postcard, "TREASURECHEST_POSTCARD");
    Map(Star, "TREASURECHEST_STAR");
    Map(TopScores_1, "TOPSCOREBOX1");
    Map(TopScores_2, "TOPSCOREBOX2");
    Map(TopScores_3, "TOPSCOREBOX3");
    Map(TopScores_4, "TOPSCOREBOX4");
    // Uses the same four templates as TopScores. Handles are kept by type and not by name, so
    // TopScores_1 and RoyalRush_1 each make their own request for TOPSCOREBOX1.
    Map(RoyalRush_1, "TOPSCOREBOX1");
    Map(RoyalRush_2, "TOPSCOREBOX2");
    Map(RoyalRush_3, "TOPSCOREBOX3");
    Map(RoyalRush_4, "TOPSCOREBOX4");
    Map(HillClimb, "TREASURECHEST_HILLCLIMB");
    Map(HillClimbChristmas, "TREASURECHEST_HILLCLIMBCHRISTMAS");
    Map(HillClimbAtlantis, "TREASURECHEST_HILLCLIMBATLANTIS");
    Map(FirstAttempt_0, "TREASURECHEST_FIRSTATTEMPTWOOD");
    Map(FirstAttempt_1, "TREASURECHEST_FIRSTATTEMPTBRONZE");
    Map(FirstAttempt_2, "TREASURECHEST_FIRSTATTEMPTSILVER");
    Map(FirstAttempt_3, "TREASURECHEST_FIRSTATTEMPTGOLD");
}

std::optional<std::string> ChestsConfigurator::TemplateName(ChestType type) const {
    if (const std::string* name = _types.Find(type)) return *name;
    return std::nullopt;
}

// Replaces an earlier name for the type, but a handle already kept is still returned while it is
// loading or completed. Map a type before its first request.
void ChestsConfigurator::Map(ChestType type, std::string name) { _types[type] = std::move(name); }

shell::PrefabResultPtr ChestsConfigurator::GetInstance(ChestType type, shell::PrefabPriority priority) {
    // An unloaded handle, by this configurator or with everything unused at a change of scene, is loaded anew.
    const shell::PrefabResultPtr* cached = _results.Find(type);
    // A handle in any other state is requested again, and the new one then replaces it in the map.
    if (cached && *cached && ((*cached)->IsLoading() || (*cached)->IsCompleted())) return *cached;
    const std::optional<std::string> name = TemplateName(type);
    if (!name) return nullptr;
    shell::PrefabResultPtr result = _prefabManager->Get(*name, false, priority);
    _results[type] = result;
    return result;
}

void ChestsConfigurator::Unload(ChestType type, bool destroyInstances) {
    const shell::PrefabResultPtr result = GetInstance(type, shell::PrefabPriority::High);
    if (result && !result->HasLink()) result->Unload(destroyInstances);
}

void ChestsConfigurator::PreloadChests() {
    // The returned handle can be ignored because the map keeps it. Only the types in _chestTypes
    // are loaded ahead, the others on first request.
    for (ChestType type : _chestTypes) GetInstance(type, shell::PrefabPriority::Normal);
}

void ChestsConfigurator::UnloadChests(bool destroyInstances) {
    for (ChestType type : _chestTypes) {
        // Looks in the map instead of calling GetInstance, so a chest that was never requested is
        // not loaded here just to be unloaded.
        const shell::PrefabResultPtr* result = _results.Find(type);
        if (result && *result && !(*result)->HasLink()) (*result)->Unload(destroyInstances);
    }
}

void ChestsConfigurator::Release(SceneObject& object) { _prefabManager->Release(object); }

void ChestsConfigurator::Release(const std::vector<SceneObject*>& objects) {
    for (SceneObject* object : objects) {
        if (object) _prefabManager->Release(*object);
    }
}

}  // namespace hv::rewards
