#include "game/composition/BindingRows.hpp"

#include "economy/CoinsShopManager.hpp"
#include "economy/ExtraMovesManager.hpp"
#include "economy/InventoryManager.hpp"
#include "economy/QuickTipManager.hpp"
#include "economy/bank/BankCacheManager.hpp"
#include "economy/bank/KestruneBankManager.hpp"
#include "economy/store/NativeStoreService.hpp"
#include "events/crownrush/KestruneCrownRushManager.hpp"
#include "events/goldenticket/TopScoresDAO.hpp"
#include "events/goldenticket/TopScoresManager.hpp"
#include "events/hillclimb/HillClimbManager.hpp"
#include "events/hillclimb/HillClimbSkinManager.hpp"
#include "events/hillclimb/HillClimbStateFlow.hpp"
#include "events/treasurechest/KestruneTreasureChestManager.hpp"
#include "game/flows/FlowManagers.hpp"
#include "game/flows/InitialFlowManager.hpp"
#include "game/startup/ForceUpdate.hpp"
#include "level/board/AnimationSettingsManager.hpp"
#include "level/host/LastLevelResultManager.hpp"
#include "level/host/SelectedPointManager.hpp"
#include "map/graph/InfoPointsManager.hpp"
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
#include "persistence/abtest/ABTestManager.hpp"
#include "persistence/localdata/CDNManager.hpp"
#include "persistence/save/RuntimeSaveManager.hpp"
#include "persistence/sync/IdentityManager.hpp"
#include "rewards/chests/StarChestManager.hpp"
#include "rewards/postcards/PostcardManager.hpp"
#include "rewards/wheel/WheelOfFortuneManager.hpp"
#include "services/PlayerManager.hpp"
#include "services/analytics/BankAnalyticsManager.hpp"
#include "services/social/SocialManager.hpp"
#include "system/CamerasManager.hpp"
#include "system/GameManager.hpp"
#include "system/settings/SettingsManager.hpp"
#include "tutorials/level/GameTutorialManager.hpp"
#include "tutorials/map/MapTutorialManager.hpp"
#include "ui/input/InputService.hpp"

namespace hv::game {

/// The rows after the first: the map, the bank, the live events, lives, settings, the lessons, the inventory and the
/// flows of the states.
std::vector<BindingRow> MiddleBindings() {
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
        Bind<system::SettingsManager, ISettings>(),
        Bind<rewards::WheelOfFortuneManager, rewards::IWheelOfFortuneManager>(),
        Bind<tutorials::MapTutorialManager, tutorials::IMapTutorialManager>(),
        Bind<tutorials::GameTutorialManager, tutorials::IGameTutorialManager>(),
        Bind<level::LastLevelResultManager, level::ILastLevelResultManager>(),
        Bind<persistence::ABTestManager, persistence::IABTestManager>(),
        Bind<rewards::StarChestManager, rewards::IStarChestManager>(),
        Bind<events::TopScoresDAO, events::ITopScoresDAO>(),
        Bind<events::KestruneTopScoresManager, events::KestruneTopScoresManager, events::IKestruneTopScoresManager,
             events::ITopScoresManager>(),
        Bind<services::SocialManager, services::ISocialManager>(),
        Bind<system::GameManager, IGameManager>(),
        Bind<economy::InventoryManager, economy::IInventoryManager>(),
        Bind<persistence::IdentityManager, persistence::IIdentityManager>(),
        Bind<economy::ExtraMovesManager, economy::IExtraMovesManager>(),
        Bind<MainStateFlowManager, IMainStateFlowManager>(),
        Bind<GameStateFlowManager, IGameStateFlowManager>(),
        Bind<events::HillClimbStateFlowManager, events::IHillClimbStateFlowManager>(),
        Bind<economy::CoinsShopManager, economy::ICoinsShopManager>(),
        Bind<persistence::RuntimeSaveManager, persistence::IRuntimeSaveManager>(),
        Bind<system::CamerasManager, ICamerasManager>(),
        Bind<services::PlayerManager, services::IPlayerManager>(),
        Bind<InitialFlowManager, IInitialFlowManager>(),
        Bind<level::AnimationSettingsManager, level::IAnimationSettingsManager>(),
        Bind<map::InfoPointsManager, map::IInfoPointsManager>(),
        Bind<level::SelectedPointManager, level::ISelectedPointManager>(),
        Bind<rewards::PostcardManager, rewards::IPostcardManager>(),
        Bind<ui::InputService>(),
    };
}

}  // namespace hv::game
