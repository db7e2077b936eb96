#include "game/composition/BindingTable.hpp"

#include "contracts/game/ILoadingManager.hpp"
#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/game/SerializableProcessorManager.hpp"
#include "contracts/persistence/requests/RequestParameterHelper.hpp"
#include "economy/CoinsShopManager.hpp"
#include "economy/ExtraMovesManager.hpp"
#include "economy/InventoryManager.hpp"
#include "economy/QuickTipManager.hpp"
#include "economy/ads/AdsFreeManager.hpp"
#include "economy/ads/AdsManager.hpp"
#include "economy/bank/BankCacheManager.hpp"
#include "economy/bank/KestruneBankManager.hpp"
#include "economy/offers/MultiOfferManager.hpp"
#include "economy/offers/OneTimeOfferManager.hpp"
#include "economy/offers/PromoPackManager.hpp"
#include "economy/routers/AdsOfferCommonRouter.hpp"
#include "economy/routers/BankBuyBoosterRouter.hpp"
#include "economy/routers/BankBuyLivesRouter.hpp"
#include "economy/routers/BankBuyMovesRouter.hpp"
#include "economy/routers/BankCommonBuyRouter.hpp"
#include "economy/routers/BankIconClickRouter.hpp"
#include "economy/routers/CommonAchieveRewardOverlayRouter.hpp"
#include "economy/routers/WheelOfFortuneCommonRouter.hpp"
#include "economy/store/NativeStoreService.hpp"
#include "economy/windows/RateUsManager.hpp"
#include "events/ServerDictionaryManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "game/flows/FlowManagers.hpp"
#include "game/flows/InitialFlowManager.hpp"
#include "game/pending/InactiveClans.hpp"
#include "game/pending/InactiveEvents.hpp"
#include "game/pending/InactiveManager.hpp"
#include "game/startup/AssetBundles.hpp"
#include "game/startup/ForceUpdate.hpp"
#include "game/states/GameStateManager.hpp"
#include "level/board/AnimationSettingsManager.hpp"
#include "level/host/LastLevelResultManager.hpp"
#include "level/host/SelectedPointManager.hpp"
#include "level/host/Zirur2Bridge.hpp"
#include "map/graph/InfoPointsManager.hpp"
#include "map/graph/MapAnimationManager.hpp"
#include "map/graph/MapManager.hpp"
#include "map/graph/MapNodeManager.hpp"
#include "map/graph/MapNodeRenderManager.hpp"
#include "map/graph/MapPoolManager.hpp"
#include "map/progress/DynamicDifficultyAdjustmentsManager.hpp"
#include "map/progress/LivesManager.hpp"
#include "map/progress/MapCheatsManager.hpp"
#include "map/progress/MapMetaManager.hpp"
#include "map/progress/MapProgressManager.hpp"
#include "map/progress/MigrationManager.hpp"
#include "persistence/abtest/ABTestManager.hpp"
#include "persistence/localdata/CDNManager.hpp"
#include "persistence/localdata/CryptoManager.hpp"
#include "persistence/localdata/LocalDataManager.hpp"
#include "persistence/localdata/PlayerPrefsManager.hpp"
#include "persistence/network/NetworkManager.hpp"
#include "persistence/network/RequestManager.hpp"
#include "persistence/save/RuntimeSaveManager.hpp"
#include "persistence/save/SaveManager.hpp"
#include "persistence/sync/ConflictManager.hpp"
#include "persistence/sync/IdentityManager.hpp"
#include "rewards/bonus/DailyBonusManager.hpp"
#include "rewards/bonus/SystemRewardManager.hpp"
#include "rewards/bonus/WelcomeBackManager.hpp"
#include "rewards/chests/StarChestManager.hpp"
#include "rewards/crosspromo/CrossPromoManager.hpp"
#include "rewards/postcards/PostcardManager.hpp"
#include "rewards/wheel/WheelOfFortuneManager.hpp"
#include "services/PlayerManager.hpp"
#include "services/account/CorvellaIDManager.hpp"
#include "services/analytics/AFAnalyticManager.hpp"
#include "services/analytics/AnalyticManager.hpp"
#include "services/analytics/AppEventSinks.hpp"
#include "services/analytics/BankAnalyticsManager.hpp"
#include "services/analytics/TutorialAnalyticsManager.hpp"
#include "services/analytics/Zirur2AnalyticsManager.hpp"
#include "services/backoffice/BOAnalyticManager.hpp"
#include "services/social/FacebookManager.hpp"
#include "services/social/SocialManager.hpp"
#include "shell/audio/AudioManager.hpp"
#include "shell/audio/IAudioManager.hpp"
#include "system/CamerasManager.hpp"
#include "system/GameManager.hpp"
#include "system/fade/FadeManager.hpp"
#include "system/icons/IconService.hpp"
#include "system/language/FontManager.hpp"
#include "system/language/HVLocalizationManager.hpp"
#include "system/loading/LoadPrefabHelpManager.hpp"
#include "system/loading/LoadingManager.hpp"
#include "system/loading/PreloaderManager.hpp"
#include "system/notifications/LocalNotificationsManager.hpp"
#include "system/settings/SettingsManager.hpp"
#include "system/skins/SkinManager.hpp"
#include "system/sound/SoundManager.hpp"
#include "tutorials/hints/HintManager.hpp"
#include "tutorials/level/GameTutorialManager.hpp"
#include "tutorials/level/TutorialCleanupManager.hpp"
#include "tutorials/map/MapTutorialManager.hpp"
#include "ui/input/InputService.hpp"
#include "ui/windows/ExitManager.hpp"

namespace hv::game {
namespace {

/// Keeps the place, in the order of initialisation, of a manager that is not in the program.
BindingRow Vacant(std::string name) { return {Link::Create<InactiveManager>(std::move(name))}; }

}  // namespace

std::vector<BindingRow> ManagerBindings() {
    return {
        Bind<ui::ExitManager>(),
        Bind<ManageableTaskScheduler, IManageableTaskScheduler>(),
        Bind<services::AnalyticManager, services::IAnalyticManager>(),
        Bind<services::FBAnalyticManager, services::IFBAnalyticsManager>(),
        Bind<services::AFAnalyticManager, services::IAFAnalyticManager>(),
        Bind<services::Zirur2AnalyticsManager, services::IZirur2AnalyticsManager>(),
        Bind<services::ZentrovaAnalyticManager, services::IZentrovaAnalyticManager>(),
        Bind<services::BOAnalyticManager, services::IBOAnalyticManager>(),
        Bind<services::FireBaseAnalyticManager, services::IFireBaseAnalyticManager>(),
        Bind<services::TutorialAnalyticsManager, services::ITutorialAnalyticsManager>(),
        Bind<persistence::CryptoManager, persistence::ICryptoManager>(),
        Bind<persistence::LocalDataManager, persistence::ILocalDataManager>(),
        Bind<persistence::SaveManager, persistence::ISaveManager>(),
        Bind<persistence::NetworkManager, persistence::INetworkManager>(),
        Bind<system::HVLocalizationManager, IHVLocalizationManager>(),
        Bind<persistence::PlayerPrefsManager, persistence::IPlayerPrefsManager>(),
        Bind<persistence::RequestManager, persistence::IRequestManager>(),
        Bind<shell::AudioManager, shell::IAudioManager>(),
        Bind<system::SoundManager, ISoundManager>(),
        Bind<GameStateManager, IGameStateManager>(),
        Bind<system::LoadPrefabHelpManager, shell::ILoadPrefabHelpManager>(),
        Bind<level::Zirur2Bridge, level::IZirur2Bridge>(),
        Bind<system::PreloaderManager>(),
        Bind<SerializableProcessorManager>(),
        Bind<PreLevelWarningManagersProcessor>(),
        Bind<LoseWarningManagersProcessor>(),
        Bind<EarlyInitializeManagersProcessor>(),
        Bind<InitializeManagersProcessor>(),
        Bind<EventManagersProcessor>(),
        Bind<HandleNickNameManagersProcessor>(),
        Bind<system::LocalNotificationsManager>(),
        Bind<persistence::RequestParameterHelper>(),
        Bind<clans::InactiveClanManager>(),
        Bind<economy::CommonAchieveRewardOverlayRouter, economy::CommonAchieveRewardOverlayRouter,
             economy::ICommonAchieveRewardOverlayRouter>(),
        Bind<economy::WheelOfFortuneCommonRouter, economy::WheelOfFortuneCommonRouter,
             economy::IWheelOfFortuneCommonRouter>(),
        Bind<economy::BankCommonBuyRouter, economy::BankCommonBuyRouter, economy::IBankCommonBuyRouter>(),
        Bind<economy::BankIconClickRouter, economy::BankIconClickRouter, economy::IBankIconClickRouter>(),
        Bind<economy::BankBuyBoosterRouter, economy::BankBuyBoosterRouter, economy::IBuyBoosterRouter>(),
        Bind<economy::BankBuyMovesRouter, economy::BankBuyMovesRouter, economy::IBankBuyMovesRouter>(),
        Bind<economy::BankBuyLivesRouter, economy::BankBuyLivesRouter, economy::IBankBuyLivesRouter>(),
        Bind<economy::AdsOfferCommonRouter, economy::AdsOfferCommonRouter, economy::IAdsOfferCommonRouter>(),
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
        Bind<events::InactiveTreasureChestManager, events::ITreasureChestManager>(),
        Bind<events::InactiveCrownRushManager, events::ICrownRushManager>(),
        Bind<map::LivesManager, map::ILivesManager>(),
        Bind<events::InactiveHillClimbLivesManager, events::IHillClimbLivesManager>(),
        Bind<events::InactiveHillClimbManager, events::IHillClimbManager>(),
        Bind<events::InactiveHillClimbSkinManager, events::IHillClimbSkinManager>(),
        Bind<system::SettingsManager, ISettings>(),
        Bind<rewards::WheelOfFortuneManager, rewards::IWheelOfFortuneManager>(),
        Bind<tutorials::MapTutorialManager, tutorials::IMapTutorialManager>(),
        Bind<tutorials::GameTutorialManager, tutorials::IGameTutorialManager>(),
        Bind<level::LastLevelResultManager, level::ILastLevelResultManager>(),
        Bind<persistence::ABTestManager, persistence::IABTestManager>(),
        Bind<rewards::StarChestManager, rewards::IStarChestManager>(),
        Vacant("ITopScoresDAO"),
        Bind<events::InactiveTopScoresManager, events::IKestruneTopScoresManager>(),
        Bind<services::SocialManager, services::ISocialManager>(),
        Bind<system::GameManager, IGameManager>(),
        Bind<economy::InventoryManager, economy::IInventoryManager>(),
        Bind<persistence::IdentityManager, persistence::IIdentityManager>(),
        Bind<economy::ExtraMovesManager, economy::IExtraMovesManager>(),
        Bind<MainStateFlowManager, IMainStateFlowManager>(),
        Bind<GameStateFlowManager, IGameStateFlowManager>(),
        Bind<events::InactiveHillClimbStateFlowManager, events::IHillClimbStateFlowManager>(),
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
        Bind<system::LoadingManager, system::LoadingManager, ILoadingManager>(),
        Bind<services::FacebookManager, services::ISocialServiceConnection>(),
        Bind<persistence::ConflictManager, persistence::IConflictManager>(),
        Bind<tutorials::HintManager, tutorials::IHintManager>(),
        Bind<system::FadeManager, system::IFadeManager>(),
        Bind<tutorials::TutorialCleanupManager, tutorials::ITutorialCleanupManager>(),
        Bind<system::SpriteDataBaseManager, ISpriteDataBaseManager>(),
        Bind<economy::PromoPackManager, economy::PromoPackManager, economy::IPromoPackManager>(),
        Bind<economy::KestruneMultiOfferManager, economy::IKestruneMultiOfferManager>(),
        Bind<economy::AdsManager, economy::IAdsManager>(),
        Bind<economy::AdsFreeManager, economy::AdsFreeManager, economy::IAdsFreeManager>(),
        Bind<economy::AdsMapScreenBoosterManager, economy::IAdsMapScreenBoosterManager>(),
        Bind<rewards::SystemRewardManager, rewards::ISystemRewardManager>(),
        Bind<clans::InactiveClanManager, clans::IClanManager>(),
        Bind<events::InactiveDailyTaskManager, events::IDailyTaskManager>(),
        Bind<events::InactiveFirstAttemptManager, events::IFirstAttemptManager>(),
        Bind<rewards::CrossPromoManager, rewards::ICrossPromoManager>(),
        Bind<events::ServerDictionaryManager, events::IServerDictionaryManager>(),
        Bind<LevelConfigHandler, ILevelConfigHandler>(),
        Vacant("TopTeamDao"),
        Bind<events::InactiveTopTeamManager, events::ITopTeamManager>(),
        Vacant("RoyalRushDAO"),
        Bind<events::InactiveRoyalRushManager, events::IRoyalRushManager>(),
        Bind<map::MigrationManager, map::IMigrationManager>(),
        Bind<system::SkinManager, ISkinManager>(),
        Bind<system::FontManager, IFontManager>(),
        Bind<rewards::WelcomeBackManager, rewards::IWelcomeBackManager>(),
        Bind<services::CorvellaIDManager, services::ICorvellaIDManager>(),
        Bind<economy::OneTimeOfferManager, economy::IOneTimeOfferManager>(),
        Bind<AssetBundleManager, IAssetBundleManager>(),
        Bind<rewards::DailyBonusManager, rewards::IDailyBonusManager>(),
        Bind<economy::RateUsManager, economy::IRateUsManager>(),
        Bind<map::MapCheatsManager, map::IMapCheatsManager>(),
        Vacant("IDropBoxManager"),
        Bind<LevelEditorStateFlowManager, ILevelEditorStateFlowManager>(),
        Bind<LevelEditorManager, editor::ILevelEditorManager>(),
    };
}

}  // namespace hv::game
