/*
 * Spreads one downloaded progress over the managers of the game. The public methods are separate
 * steps that ConflictManager runs in order, between its updates of the loading bar, with a fresh
 * restorer for each. Most parts go through Restore as a save record, while the level, lives,
 * inventory, star chests, tutorials and promo packs are set by direct calls. The restorer only
 * refers to the progress, so the caller must keep that alive during the call.
 */
#include "persistence/sync/ProgressRestorer.hpp"

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/rewards/IWelcomeBackManager.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "platform/core/Console.hpp"

namespace hv::persistence {

namespace {

/// Uploads write a null in the list when there is no event.
SaveRecord HillClimbPart(const GetAllProgressResponseDTO& progress) {
    // A missing list gives an empty record, whereas a list that holds only a null gives a record
    // with no events in it. A null beside one event gives just that event.
    if (!progress.HcProgress) return {};
    std::vector<HillClimbProgressDTO> events;
    for (const auto& event : *progress.HcProgress) {
        if (event) events.push_back(*event);
    }
    return events;
}

}  // namespace

template <class Manager>
void ProgressRestorer::Restore(const SaveRecord& part) const {
    // Marked as a restore, unlike the dictionary that ConflictManager puts back after a failed
    // download.
    ServerSavableHelper::ApplySaveDTO(_injector.Get<Manager>(), part, /*isRestore=*/true);
}

void ProgressRestorer::RestorePlayerAndLives() const {
    Restore<services::IBankAnalyticsManager>(_progress);
    RestoreLevel();
    // The names sit inside an optional group, so a missing group is passed on just like missing
    // names.
    Restore<services::IPlayerManager>(_progress.ServerGeneralGroup ? _progress.ServerGeneralGroup->Names
                                                                   : std::nullopt);
    if (const auto& times = _progress.ServerTimeGroup) {
        _injector.Require<map::ILivesManager>().UpdateData(times->LastLifeRegenerationEndTime,
                                                           times->UnlimLivesEndTime);
    }
}

void ProgressRestorer::RestoreLevel() const {
    const auto& map = _injector.Require<map::IMapProgressManager>();
    auto& player = _injector.Require<services::IPlayerManager>();
    // The chests that the raise makes due are granted by the account's record, once it has been restored.
    if (auto* chests = _injector.Get<events::ITreasureChestManager>()) chests->HoldChestsForRestore();
    // The jump to the downloaded level is not a level the player has just gained. The flag must be
    // lowered again below, so no path between may return early.
    player.SetSilentAnalyticsLevelUp(true);
    // An opened point is the level to play next and counts as it is. Without one, the level after
    // the last passed point is taken: a passed index of 41 gives level 42. With neither, the
    // player's level stays as it was.
    if (const auto opened = map.MaxOpenedPoint()) {
        player.SetLevel(opened->LevelIndex);
    } else if (const auto passed = map.MaxPassedPoint()) {
        player.SetLevel(passed->LevelIndex + 1);
    }
    player.SetSilentAnalyticsLevelUp(false);
}

void ProgressRestorer::RestoreInventoryAndEvents() const {
    const auto& general = _progress.ServerGeneralGroup;
    if (_progress.Inventory) _injector.Require<economy::IInventoryManager>().ApplyServerSaveDTO(*_progress.Inventory);
    // Needs both a bound manager and the general group, since the count of opened chests comes
    // from the group.
    if (auto* chest = _injector.Get<rewards::IStarChestManager>(); chest && general)
        chest->SetStarChestsOpen(general->OpenStarChests);
    Restore<events::ICrownRushManager>(_progress.CrownRushData);
    Restore<events::IHillClimbManager>(HillClimbPart(_progress));
    Restore<events::ITreasureChestManager>(_progress.TreasureChestData);
    if (general) CompleteMapTutorials(*general);
}

// The download has no list of finished tutorials here, so they are inferred from how far the
// account has come. Otherwise a player far ahead would be shown them again.
void ProgressRestorer::CompleteMapTutorials(const GeneralGroupDTO& general) const {
    auto* manager = _injector.Get<tutorials::IMapTutorialManager>();
    if (!manager) return;
    using enum tutorials::TutorialIDS;
    const ConfigJson& config = _injector.Require<ILocalDataManager>().Config();
    // The star chest counts as seen on reaching its level, the last three only once their level is
    // behind the player. With both settings at 10, level 10 completes StarChest but not PowerUps,
    // which needs 11.
    const std::pair<tutorials::TutorialIDS, bool> seen[] = {
        {StarChest, general.CurrentLevel >= config.starChestOpen},
        {StarChestOpen, general.OpenStarChests > 0},
        {PowerUps, general.CurrentLevel > config.powerUpTutorial},
        {Postcard, general.CurrentLevel > config.postcardTutorial},
        {Team, general.CurrentLevel > config.teamTutorial},
    };
    for (const auto& [tutorial, isSeen] : seen) {
        // A tutorial that is not inferred as seen is left as it is, not reopened.
        if (isSeen) manager->CompleteTutorial(tutorial);
    }
}

void ProgressRestorer::RestoreOffersAndAds() const {
    RestorePromoPacks();
    Restore<rewards::IWheelOfFortuneManager>(_progress.DailyBonus);
    // Without a group of its own, the manager is given the whole progress to read from instead of
    // an empty record.
    Restore<economy::IKestruneMultiOfferManager>(_progress.MultiOffers ? SaveRecord(*_progress.MultiOffers)
                                                                       : SaveRecord(_progress));
    Console::Info(">>> CDN Load ADS Config ");
    Restore<economy::IAdsManager>(_progress.AdsPlacement);
}

// A missing or empty storage resets the packs rather than being skipped, so the packs held before
// do not carry over. Of a longer list only the first entry is used.
void ProgressRestorer::RestorePromoPacks() const {
    auto* packs = _injector.Get<economy::IPromoPackManager>();
    if (!packs) return;
    if (_progress.PromoStorage && !_progress.PromoStorage->empty()) {
        packs->ApplySaveDTO(_progress.PromoStorage->front());
    } else {
        packs->Reset();
    }
}

void ProgressRestorer::RestoreDailyRewards() const {
    Restore<events::IDailyTaskManager>(_progress.DailyTask);
    // Made once and handed to both managers, which each read their own fields from the whole
    // progress.
    const SaveRecord whole = _progress;
    Restore<rewards::IWelcomeBackManager>(whole);
    Restore<rewards::IDailyBonusManager>(whole);
}

}  // namespace hv::persistence
