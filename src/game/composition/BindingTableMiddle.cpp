/*
 * Supplies the second stretch of the manager table, appended straight after the early services, so
 * that storage, network and language precede the map and the bank in the order of initialisation.
 * Each row here names at least one contract, and so none is installed in the bare form that `Bind`
 * gives a class without contracts. The function only lists pairs of types and leaves the creation
 * of objects to the context.
 */
#include "game/composition/BindingRows.hpp"

#include "economy/QuickTipManager.hpp"
#include "economy/bank/BankCacheManager.hpp"
#include "economy/bank/KestruneBankManager.hpp"
#include "economy/store/NativeStoreService.hpp"
#include "events/crownrush/KestruneCrownRushManager.hpp"
#include "events/hillclimb/HillClimbManager.hpp"
#include "events/hillclimb/HillClimbSkinManager.hpp"
#include "events/treasurechest/KestruneTreasureChestManager.hpp"
#include "game/startup/ForceUpdate.hpp"
#include "map/graph/MapAnimationManager.hpp"
#include "map/graph/MapManager.hpp"
#include "map/graph/MapNodeManager.hpp"
#include "map/graph/MapNodeRenderManager.hpp"
#include "map/graph/MapPoolManager.hpp"
#include "map/hillclimb/HillClimbLivesManager.hpp"
#include "map/progress/DynamicDifficultyAdjustmentsManager.hpp"
#include "map/progress/LivesManager.hpp"
#include "map/progress/MapMetaManager.hpp"
#include "map/progress/MapProgressManager.hpp"
#include "persistence/localdata/CDNManager.hpp"
#include "services/analytics/BankAnalyticsManager.hpp"

namespace hv::game {

/// The rows after the first: the map, the bank, the weekly events, the lives and the Hill Climb.
std::vector<BindingRow> MiddleBindings() {
    // `MapManager` is listed under itself, `IMapManager` and `IMapLoadableManager`. The first of
    // these makes the three links share one object, so a map loaded through one name is the map
    // seen through the others. `HillClimbLivesManager` is a class of the map that fulfils a
    // contract of the events, and it comes ahead of `HillClimbManager` in the order.
    return {
        Bind<map::MapMetaManager, map::IMapMetaManager>(),
        Bind<map::MapProgressManager, map::IMapProgressManager>(),
        Bind<map::KestruneMapNodeManager, map::IMapNodeManager>(),
        Bind<map::KestruneMapNodeRenderManager, map::IMapNodeRenderManager>(),
        Bind<map::MapAnimationManager, map::IMapAnimationManager>(),
        Bind<map::MapPoolManager, map::IMapPoolManager>(),
        Bind<map::MapEpisodeViewsManager, map::IMapEpisodeViewsManager>(),
        Bind<map::MapManager, map::MapManager, map::IMapManager, map::IMapLoadableManager>(),
        Bind<economy::BankCacheManager, economy::IBankCacheManager>(),
        Bind<services::BankAnalyticsManager, services::IBankAnalyticsManager>(),
        Bind<economy::NativeStoreService, economy::INativeStoreService>(),
        Bind<economy::KestruneBankManager, economy::IKestruneBankManager>(),
        Bind<map::DynamicDifficultyAdjustmentsManager, map::IDynamicDifficultyAdjustmentsManager>(),
        Bind<economy::QuickTipManager, economy::IQuickTipManager>(),
        Bind<persistence::CDNManager, persistence::ICDNManager>(),
        Bind<ForceUpdateManager, IForceUpdateManager>(),
        Bind<events::KestruneTreasureChestManager, events::ITreasureChestManager>(),
        Bind<events::KestruneCrownRushManager, events::ICrownRushManager>(),
        Bind<map::LivesManager, map::ILivesManager>(),
        Bind<map::HillClimbLivesManager, events::IHillClimbLivesManager>(),
        Bind<events::HillClimbManager, events::IHillClimbManager>(),
        Bind<events::HillClimbSkinManager, events::IHillClimbSkinManager>(),
    };
}

}  // namespace hv::game
