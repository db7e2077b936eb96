/*
 * Supplies the opening stretch of the manager table. `ManagerBindings` starts from this list and
 * appends the other three parts to it, so what stands here precedes every row of theirs. Each row
 * is made by `Bind`, which turns a class and its contracts into the entries that the context
 * installs together. Nothing is constructed in this function; it only describes which class
 * answers to which name. A manager added here needs its header in the list of includes above, and
 * its position in the list decides when it is initialised, loaded and asked for events.
 */
#include "game/composition/BindingRows.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/persistence/save/SerializableProcessorManager.hpp"
#include "contracts/requests/RequestParameterHelper.hpp"
#include "economy/routers/AdsOfferCommonRouter.hpp"
#include "economy/routers/BankBuyBoosterRouter.hpp"
#include "economy/routers/BankBuyLivesRouter.hpp"
#include "economy/routers/BankBuyMovesRouter.hpp"
#include "economy/routers/BankCommonBuyRouter.hpp"
#include "economy/routers/BankIconClickRouter.hpp"
#include "economy/routers/CommonAchieveRewardOverlayRouter.hpp"
#include "economy/routers/WheelOfFortuneCommonRouter.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "game/states/GameStateManager.hpp"
#include "level/host/Zirur2Bridge.hpp"
#include "persistence/localdata/CryptoManager.hpp"
#include "persistence/localdata/LocalDataManager.hpp"
#include "persistence/localdata/PlayerPrefsManager.hpp"
#include "persistence/network/NetworkManager.hpp"
#include "persistence/network/RequestManager.hpp"
#include "persistence/save/SaveManager.hpp"
#include "services/analytics/AFAnalyticManager.hpp"
#include "services/analytics/AnalyticManager.hpp"
#include "services/analytics/AppEventSinks.hpp"
#include "services/analytics/TutorialAnalyticsManager.hpp"
#include "services/analytics/Zirur2AnalyticsManager.hpp"
#include "services/backoffice/BOAnalyticManager.hpp"
#include "shell/audio/AudioManager.hpp"
#include "shell/audio/IAudioManager.hpp"
#include "system/language/HVLocalizationManager.hpp"
#include "system/loading/LoadPrefabHelpManager.hpp"
#include "system/loading/PreloaderManager.hpp"
#include "system/notifications/LocalNotificationsManager.hpp"
#include "system/sound/SoundManager.hpp"
#include "ui/windows/ExitManager.hpp"

namespace hv::game {

/// The first rows of the table: the game's services: analytics, storage, the network, language, sound, the game's
/// states, the processors and the purchase routers.
std::vector<BindingRow> EarlyBindings() {
    // The first row is also the first of the whole table. Rows with one type, such as the
    // processors, are reached by the class itself; rows with a class and an interface are reached
    // by the interface. The routers at the end name the class again among the contracts:
    // `BankCommonBuyRouter` yields two links, one to itself and one to `IBankCommonBuyRouter`, and
    // a single object serves both. Dropping the repeated name would remove the link under the
    // class. `CSClanManager` stands here under its own type, and `LateBindings` has a further row
    // for it under `clans::IClanManager`.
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
        Bind<clans::CSClanManager>(),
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
    };
}

}  // namespace hv::game
