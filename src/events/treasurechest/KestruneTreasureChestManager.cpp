/*
 * Grants the chests of a weekly event in turn as the player's level passes thresholds counted from
 * a start level. Progress is one number, the id of the last chest granted. The maps of levels and
 * rewards are derived from the configuration and the start level, so code that changes either has
 * to see that RebuildChestsLevels runs afterwards. Level-ups, wins and a finished restore lead to
 * DispatchChests, which fills the inventory and queues the same items in PendingRewards.
 */
#include "events/treasurechest/KestruneTreasureChestManager.hpp"

#include <algorithm>
#include <utility>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/requests/EventRequestTasks.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::events {

using persistence::RewardItem;
using rewards::ChestType;

// Loads the configuration without building the chest levels; Init does that, so a listener of the
// event raised here must not rely on them.
void KestruneTreasureChestManager::EarlyInit() {
    _config = _localData->GetConfigOverridenByCDN<persistence::TreasureChestJson>(
        persistence::LocalPathConstants::TREASURE_CHEST);
    OnEarlyInitEvent.Invoke(*this);
}

void KestruneTreasureChestManager::SetConfig(persistence::TreasureChestJson config) {
    _config = std::move(config);
    RebuildChestsLevels();
}

bool KestruneTreasureChestManager::IsAvailable() const {
    // Without chests there is nothing to play for.
    return _config && _config->Enabled && !_config->ChestsVO.empty() &&
           _playerManager->Level() >= _config->StartLevel && AreChestsOnTheMap();
}

bool KestruneTreasureChestManager::AreChestsOnTheMap() const {
    const int last = _mapMeta ? _mapMeta->MaxLevelIndexInGame() : -1;
    // With no configuration or no known last level there is nothing to compare with, so this check
    // does not hold the event back.
    if (!_config || last < 0) return true;
    // An event not yet entered would start at the player's level.
    const int start = IsIntroduced() ? _startPlayerLevel : std::max(_playerManager->Level(), _config->StartLevel);
    return std::ranges::all_of(_config->ChestsVO, [&](const persistence::TreasureChestVO& chest) {
        // Chests already received need no level any more and are skipped. With a last level of
        // 100, a start of 90 and deltas of 5 and 12, the first fits on 95 but the second would
        // need 102, so the result is false until the second is received.
        return chest.Id <= _receivedChests || start + chest.LevelsDelta <= last;
    });
}

// A chest counts as passed only when the reached level is above its own, and on the last level the
// player's level cannot rise. Once level 100 is won as the last one this gives 101, which passes a
// chest on 100.
int KestruneTreasureChestManager::ReachedLevel() const {
    const int level = _playerManager->Level();
    return _mapProgress && _mapProgress->IsMaxLevelInGame() ? level + 1 : level;
}

bool KestruneTreasureChestManager::IsActive() const {
    // Empty maps with nothing received compare as 0 and 0, so the event is also inactive until the
    // levels have been built.
    return SemiOnlineEventManager::IsActive() && _receivedChests != static_cast<int>(_chestsLevels.size());
}

bool KestruneTreasureChestManager::IsHillClimbGame() const { return _hillClimb && _hillClimb->IsHillClimbGame(); }

void KestruneTreasureChestManager::Init() {
    SemiOnlineEventManager::Init();
    if (_mapManager) _mapManager->OnChestClickedEvent.Add(this, &KestruneTreasureChestManager::OnChestClicked);
    RebuildChestsLevels();
}

void KestruneTreasureChestManager::OnChestClicked(const std::shared_ptr<map::MapChest>& chest) {
    // A click during a busy state is dropped, not kept for later.
    if (!chest || _gameManager->StateIsBusy() || !_windows) return;
    _windows->Open(ui::WindowId::TREASURE_CHEST,
                   std::make_shared<rewards::TreasureChestWindowData>(ConvertChestTypeToChestId(chest->Type)));
}

// Clears both maps before looking at the configuration, so without one they end up empty. A start
// level of 20 and a delta of 5 put a chest on level 25. If two entries give the same type, the
// later one wins.
void KestruneTreasureChestManager::RebuildChestsLevels() {
    _chestsLevels.clear();
    _chestsRewards.clear();
    if (!_config) return;
    for (const persistence::TreasureChestVO& chest : _config->ChestsVO) {
        const ChestType type = ConvertChestIdToChestType(chest.Id);
        _chestsLevels[type] = _startPlayerLevel + chest.LevelsDelta;
        _chestsRewards[type] = chest.Reward;
    }
}

bool KestruneTreasureChestManager::IsChestOpen(int chestId) const {
    const int* level = _chestsLevels.Find(ConvertChestIdToChestType(chestId));
    if (!level) return false;
    // Uses the same threshold as DispatchChests: a chest on 25 opens at 26. A received chest stays
    // open even if a changed start level has moved it ahead of the player.
    return *level < ReachedLevel() || _receivedChests >= chestId;
}

void KestruneTreasureChestManager::DispatchChests(bool isWin, int reachedLevel) {
    if (!IsActive() || IsHillClimbGame() || _receivedChests == static_cast<int>(_chestsLevels.size())) return;
    const int level = reachedLevel;
    bool isChanged = false;
    for (const auto& [type, chestLevel] : _chestsLevels) {
        // A chest on level 25 needs a reached level of 26, and only the chest right after the last
        // received one is taken. The count rises inside the loop, so a jump to 31 with chests on
        // 25 and 30 grants both in one call when they are visited in id order.
        if (level - 1 < chestLevel || static_cast<int>(type) != _receivedChests + 1) continue;
        const std::string trigger = _receivedChests == 0 ? "Wooden" : _receivedChests == 1 ? "Silver" : "Golden";
        // The type's numeric value serves as the chest id here, so the enum and the configured ids
        // have to agree.
        _receivedChests = static_cast<int>(type);
        const std::vector<RewardItem> rewards = _chestsRewards[type];
        const auto movement =
            economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::TreasureChest, trigger);
        for (const RewardItem& item : rewards)
            _inventory->Add(item.Id, item.Quantity, false, movement.Of(item.Id, item.Quantity));
        _analytics->RewardCollect(rewards, services::Locations::TreasureChest, "", {}, 0);
        // Appended, not assigned, so that items of this type still waiting for their window are
        // kept.
        std::vector<RewardItem>& pending = PendingRewards[type];
        pending.insert(pending.end(), rewards.begin(), rewards.end());
        isChanged = true;
    }
    // On a win, ReportWin hands over to the base class right after this call, so only the other
    // callers announce and report the change here.
    if (isChanged && !isWin) {
        RaiseOnChange();
        ReportProgressToServer(true);
    }
}

void KestruneTreasureChestManager::OnPlayerLevelUpCallback() {
    SemiOnlineEventManager::OnPlayerLevelUpCallback();
    // Granted now, the chests would go into an inventory and a count that the account's are about to replace.
    if (std::exchange(_isHeldForRestore, false)) {
        // The hold is used up by this one level-up. The flag set here makes ApplyServerSaveDTO
        // carry out the skipped dispatch, while a further level-up before that would dispatch as
        // usual.
        _isDispatchHeld = true;
        return;
    }
    DispatchChests(false, ReachedLevel());
}

void KestruneTreasureChestManager::ReportWin(int levelIndex) {
    // The player's level stays on the map's last level when it is won, so that win has no level-up to wait for.
    const bool isMapsEnd = _mapMeta && levelIndex == _mapMeta->MaxLevelIndexInGame();
    // For a win on last level 100, ReachedLevel may still say 100, so 101 is used at least and a
    // chest on 100 is granted. Dispatching comes first, so the base class handles the win with the
    // new count in place.
    DispatchChests(true, isMapsEnd ? std::max(ReachedLevel(), levelIndex + 1) : ReachedLevel());
    SemiOnlineEventManager::ReportWin(levelIndex);
}

void KestruneTreasureChestManager::ReportLose(int levelIndex) { SemiOnlineEventManager::ReportLose(levelIndex); }

// Records only that the event has been shown; whether it has been entered is decided by the event
// ids in IsIntroduced.
void KestruneTreasureChestManager::ReportIntroduce() {
    _isPresented = true;
    RaiseOnChange();
}

void KestruneTreasureChestManager::Restore() {
    // GetServerSaveDTO does not send the presented flag, so a received chest serves as proof that
    // the event has been shown.
    if (_receivedChests > 0) _isPresented = true;
    // ApplySaveDTO leaves the maps empty, so they are rebuilt before the base class continues.
    RebuildChestsLevels();
    SemiOnlineEventManager::Restore();
}

void KestruneTreasureChestManager::Restart() {
    const int level = _playerManager->Level();
    // With a configured start of 15, a player on level 12 counts from 15 and one on level 20
    // counts from 20.
    _startPlayerLevel = _config && level < _config->StartLevel ? _config->StartLevel : level;
    _receivedChests = 0;
    _serverDictionary->Set(StartLevelKey, _startPlayerLevel);
    AssignNewEventId();
    RebuildChestsLevels();
    SemiOnlineEventManager::Restart();
}

void KestruneTreasureChestManager::RaiseOnChange() {
    SemiOnlineEventManager::RaiseOnChange();
    // The icon depends on IsActive, which the last chest turns false, so its listeners are told of
    // each change too.
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<ITreasureChestManager>());
}

// The configuration is kept, so the maps can be rebuilt later without loading it again.
void KestruneTreasureChestManager::Reset() {
    _startPlayerLevel = 0;
    _receivedChests = 0;
    _chestsLevels.clear();
    _chestsRewards.clear();
    PendingRewards.clear();
    _weekNumber = 0;
    _weekDaysRange.clear();
    SemiOnlineEventManager::Reset();
}

persistence::SaveRecord KestruneTreasureChestManager::GetSaveDTO() {
    TreasureChestSaveDTO save;
    static_cast<SemiOnlineEventSaveDTO&>(save) = EventSave();
    save.ExpirationTime = static_cast<int>(EventExpireTS());
    save.StartLevel = _startPlayerLevel;
    save.ReceivedChests = _receivedChests;
    save.PendingRewards = PendingRewards;
    save.WeekNumber = _weekNumber;
    save.WeekDaysRange = _weekDaysRange;
    save.IsPresented = _isPresented;
    return save;
}

void KestruneTreasureChestManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<TreasureChestSaveDTO>();
    // A record of another type counts as no save and clears the progress.
    if (!record) return Reset();
    ApplyEventSave(record);
    _startPlayerLevel = record->StartLevel;
    // Keeps the count within the three chests: 7 becomes 3 and -1 becomes 0.
    _receivedChests = std::clamp(record->ReceivedChests, 0, 3);
    PendingRewards = record->PendingRewards;
    _weekNumber = record->WeekNumber;
    _weekDaysRange = record->WeekDaysRange;
    _isPresented = record->IsPresented;
    SetEventExpireTS(record->ExpirationTime);
    // The old levels belong to the previous start level. Until they are rebuilt, IsChestOpen
    // answers false for every chest.
    _chestsLevels.clear();
    _chestsRewards.clear();
}

persistence::SaveRecord KestruneTreasureChestManager::GetServerSaveDTO() {
    SemiOnlineEventManager::GetServerSaveDTO();
    _serverDictionary->Set(StartLevelKey, _startPlayerLevel);
    // The end is sent as seconds left: an end at 5000 with the time at 4400 gives 600, which
    // ApplyServerRecord turns back into an end.
    return persistence::TreasureChestDTO{
        .ReceivedChests = _receivedChests,
        .ExpirationTime = static_cast<int32_t>(EventExpireTS()) - static_cast<int32_t>(Now()),
        .WeekNumber = _weekNumber,
        .WeekDaysRange = _weekDaysRange,
    };
}

// The record goes in first, so that a held dispatch works with the restored count and levels. The
// hold ends with a restore even if the record was of another type and was ignored.
void KestruneTreasureChestManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) {
    ApplyServerRecord(save, isRestore);
    if (!isRestore) return;
    _isHeldForRestore = false;
    if (std::exchange(_isDispatchHeld, false)) DispatchChests(false, ReachedLevel());
}

void KestruneTreasureChestManager::ApplyServerRecord(const persistence::SaveRecord& save, bool isRestore) {
    const auto* record = save.As<persistence::TreasureChestDTO>();
    if (!record) return;
    // The same week again keeps the chests granted here meanwhile, so that none is granted twice.
    const bool isSameEvent = !isRestore && record->WeekNumber == _localEventId && IsIntroduced() && _localEventId != 0;
    const int received = std::clamp(record->ReceivedChests, 0, 3);
    // With two chests granted here and one in the record, the same week keeps 2, while a restore
    // or another week takes 1.
    _receivedChests = isSameEvent ? std::max(_receivedChests, received) : received;
    _weekDaysRange = record->WeekDaysRange;
    _weekNumber = record->WeekNumber;
    SetExpireFromSecondsLeft(record->ExpirationTime);
    // A missing key reads as -1 and leaves the current start level alone.
    if (const int startLevel = _serverDictionary->Get(StartLevelKey, -1); startLevel >= 0)
        _startPlayerLevel = startLevel;
    // GenerateNewEventId returns the week number, so this must follow its assignment, and the
    // comparison for the same event must come before it.
    if (!isRestore) _localEventId = GenerateNewEventId();
    SemiOnlineEventManager::ApplyServerSaveDTO(save, isRestore);
    // The start level may have come from the dictionary: the chests stand where it says.
    RebuildChestsLevels();
}

TaskPtr KestruneTreasureChestManager::CreateReportProgressToServerTask(IInjector& injector) {
    return std::make_shared<persistence::ReportTreasureChestLevelRequestTask>(injector);
}

TaskPtr KestruneTreasureChestManager::CreateRequestProgressFromServerTask(IInjector& injector) {
    return std::make_shared<persistence::GetTreasureChestActivityTask>(injector);
}

}  // namespace hv::events
