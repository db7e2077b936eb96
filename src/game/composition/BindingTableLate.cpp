/*
 * Supplies the closing stretch of the manager table. `ManagerBindings` appends it last, so these
 * managers are initialised, loaded from the save and asked for their events after those of the
 * other three parts. The function builds a fresh list on each call and holds no state; the objects
 * come into being through the context, which takes the rows one at a time. A row appended at the
 * end here becomes the last of the whole table, while one inserted higher up moves everything
 * below it back by a place.
 */
#include "game/composition/BindingRows.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "devtools/filepicker/FileSelector.hpp"
#include "devtools/logs/DropBoxManager.hpp"
#include "economy/ads/AdsFreeManager.hpp"
#include "economy/ads/AdsManager.hpp"
#include "economy/offers/MultiOfferManager.hpp"
#include "economy/offers/OneTimeOfferManager.hpp"
#include "economy/offers/PromoPackManager.hpp"
#include "economy/windows/RateUsManager.hpp"
#include "events/ServerDictionaryManager.hpp"
#include "events/dailytask/DailyTaskManager.hpp"
#include "events/firstattempt/FirstAttemptManager.hpp"
#include "events/royalrush/RoyalRushDAO.hpp"
#include "events/royalrush/RoyalRushManager.hpp"
#include "events/topteam/TopTeamDao.hpp"
#include "events/topteam/TopTeamManager.hpp"
#include "game/flows/LevelConfigHandler.hpp"
#include "game/flows/LevelEditorFlow.hpp"
#include "game/startup/AssetBundles.hpp"
#include "game/startup/ResetProgressCheats.hpp"
#include "map/progress/MapCheatsManager.hpp"
#include "map/progress/MigrationManager.hpp"
#include "persistence/sync/ConflictManager.hpp"
#include "rewards/bonus/DailyBonusManager.hpp"
#include "rewards/bonus/SystemRewardManager.hpp"
#include "rewards/bonus/WelcomeBackManager.hpp"
#include "rewards/crosspromo/CrossPromoManager.hpp"
#include "services/account/CorvellaIDManager.hpp"
#include "services/social/FacebookManager.hpp"
#include "system/fade/FadeManager.hpp"
#include "system/icons/IconService.hpp"
#include "system/language/FontManager.hpp"
#include "system/loading/LoadingManager.hpp"
#include "system/services/ClaimWatch.hpp"
#include "system/services/SaveWatch.hpp"
#include "system/skins/SkinManager.hpp"
#include "tutorials/hints/HintManager.hpp"
#include "tutorials/level/TutorialCleanupManager.hpp"

namespace hv::game {

/// The last rows of the table: loading, social, hints, fades, offers and adverts, rewards, the server dictionary,
/// skins, fonts and the editor.
std::vector<BindingRow> LateBindings() {
    // `LoadingManager`, `PromoPackManager` and `AdsFreeManager` repeat the class among their
    // contracts, so that one object is found both by class and by interface. `SaveWatch`,
    // `ClaimWatch`, `TopTeamDao` and `RoyalRushDAO` have no interface and are asked for by class.
    // Both of these DAO rows stand directly before the manager of the same event, which puts them
    // ahead of it in every ordered walk. `FacebookManager` is linked only as
    // `ISocialServiceConnection`, so asking for it by class does not go through this row. The
    // cheats, the file picker and the level editor close the table.
    return {
        Bind<system::LoadingManager, system::LoadingManager, ILoadingManager>(),
        Bind<services::FacebookManager, services::ISocialServiceConnection>(),
        Bind<persistence::ConflictManager, persistence::IConflictManager>(),
        Bind<tutorials::HintManager, tutorials::IHintManager>(),
        Bind<system::FadeManager, system::IFadeManager>(),
        Bind<system::SaveWatch>(),
        Bind<system::ClaimWatch>(),
        Bind<tutorials::TutorialCleanupManager, tutorials::ITutorialCleanupManager>(),
        Bind<system::SpriteDataBaseManager, ISpriteDataBaseManager>(),
        Bind<economy::PromoPackManager, economy::PromoPackManager, economy::IPromoPackManager>(),
        Bind<economy::KestruneMultiOfferManager, economy::IKestruneMultiOfferManager>(),
        Bind<economy::AdsManager, economy::IAdsManager>(),
        Bind<economy::AdsFreeManager, economy::AdsFreeManager, economy::IAdsFreeManager>(),
        Bind<economy::AdsMapScreenBoosterManager, economy::IAdsMapScreenBoosterManager>(),
        Bind<rewards::SystemRewardManager, rewards::ISystemRewardManager>(),
        Bind<clans::CSClanManager, clans::IClanManager>(),
        Bind<events::DailyTaskManager, events::IDailyTaskManager>(),
        Bind<events::FirstAttemptManager, events::IFirstAttemptManager>(),
        Bind<rewards::CrossPromoManager, rewards::ICrossPromoManager>(),
        Bind<events::ServerDictionaryManager, events::IServerDictionaryManager>(),
        Bind<LevelConfigHandler, ILevelConfigHandler>(),
        Bind<events::TopTeamDao>(),
        Bind<events::TopTeamManager, events::ITopTeamManager>(),
        Bind<events::RoyalRushDAO>(),
        Bind<events::RoyalRushManager, events::IRoyalRushManager>(),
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
        Bind<ResetProgressCheats, devtools::IResetProgressCheats>(),
        Bind<devtools::DropBoxManager, devtools::IDropBoxManager>(),
        Bind<devtools::FilePicker, devtools::IFilePicker>(),
        Bind<LevelEditorStateFlowManager, ILevelEditorStateFlowManager>(),
        Bind<LevelEditorManager, editor::ILevelEditorManager>(),
    };
}

}  // namespace hv::game
