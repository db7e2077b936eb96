#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/OrderedMap.hpp"
#include "shell/assets/PrefabResult.hpp"

namespace hv {
class SceneObject;
}
namespace hv::shell {
class IPrefabManager;
class ISpriteManager;
}  // namespace hv::shell

namespace hv::rewards {

/// The icon of each reward item: its shop picture.
class RewardsConfigurator final : public Injectable {
public:
    static std::optional<std::string> GetName(economy::GeneralItemId id);
    shell::AsyncSpritePtr GetSprite(economy::GeneralItemId id) const;

private:
    Inject<shell::ISpriteManager> _spriteManager{this};
};

/// Loads the chest templates by type, one handle a type for as long as it lives.
class ChestsConfigurator final : public Injectable {
public:
    ChestsConfigurator();

    /// Null for a type without a template. A second request gets the first one's handle and priority.
    shell::PrefabResultPtr GetInstance(ChestType type, shell::PrefabPriority priority);
    void Preload(ChestType type) { GetInstance(type, shell::PrefabPriority::Normal); }
    /// Leaves a template loaded while an instance of it is live.
    void Unload(ChestType type, bool destroyInstances);
    void PreloadChests();
    void UnloadChests(bool destroyInstances);
    void Release(SceneObject& object);
    void Release(const std::vector<SceneObject*>& objects);

    std::optional<std::string> TemplateName(ChestType type) const;
    void Map(ChestType type, std::string name);

private:
    Inject<shell::IPrefabManager> _prefabManager{this};
    OrderedMap<ChestType, std::string> _types;
    OrderedMap<ChestType, shell::PrefabResultPtr> _results;
    std::vector<ChestType> _chestTypes{ChestType::TreasureWood, ChestType::TreasureSilver, ChestType::TreasureGold};
};

}  // namespace hv::rewards
