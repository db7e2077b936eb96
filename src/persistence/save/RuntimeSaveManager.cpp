/*
 * Decides when the game's state is written to the disk and uploaded, by counting changes.
 * MarkDirty raises the count; a write or an upload notes the count when it starts and records it
 * when it ends, and the save is clean up to the lower of the two records. Init has to run first,
 * since it turns tracking on and subscribes to the managers and the application. Pause, lost focus
 * and quit write locally and wait for the disk, while the hill climb's return to idle also
 * uploads.
 */
#include "persistence/save/RuntimeSaveManager.hpp"

#include <algorithm>
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IBankCacheManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/economy/IQuickTipManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/ICDNManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/save/SaveModelsPerformer.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/rewards/ICrossPromoManager.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/rewards/IWelcomeBackManager.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/storage/FileWriter.hpp"

namespace hv::persistence {

// Subscribes MarkDirty to the OnChange of each manager listed; one for which the injector gives
// null is passed over.
template <class... Managers>
void RuntimeSaveManager::Track() {
    const auto track = [this](auto* manager) {
        if (manager) manager->OnChange.Add(this, &RuntimeSaveManager::MarkDirty);
    };
    (track(_injector->Get<Managers>()), ...);
}

void RuntimeSaveManager::Init() {
    // While this is false, ForceSaveProgress and SaveAtOnce return without writing.
    TrackingChangesEnabled = true;
    // Other savable managers (the conflicts among them) are written with every save, but their changes alone do not
    // cause one.
    Track<game::ISettings>();
    // Here the event is OnLevelStart and not OnChange, so the start of a level counts as a change.
    if (_zirur2Manager) _zirur2Manager->OnLevelStart.Add(this, &RuntimeSaveManager::MarkDirty);
    Track<economy::IInventoryManager, IIdentityManager, map::IMapProgressManager, map::ILivesManager, ICDNManager,
          services::IBankAnalyticsManager, economy::IBankCacheManager, rewards::IPostcardManager,
          rewards::IStarChestManager, events::IHillClimbManager, events::IHillClimbLivesManager,
          tutorials::IMapTutorialManager, economy::IPromoPackManager, rewards::IWheelOfFortuneManager,
          game::IHVLocalizationManager, events::IServerDictionaryManager, economy::IKestruneMultiOfferManager,
          level::ILastLevelResultManager, map::IDynamicDifficultyAdjustmentsManager, events::IDailyTaskManager,
          services::IZirur2AnalyticsManager, services::ICorvellaIDManager, services::ISocialManager,
          events::IRoyalRushManager, rewards::ICrossPromoManager>();
    // A pause in the background may be the game's last moment: an advert watched, a tip seen, a daily bonus or a
    // welcome-back gift taken would be lost with it unless they too make the save changed.
    Track<economy::IAdsManager, economy::IQuickTipManager, rewards::IDailyBonusManager, rewards::IWelcomeBackManager>();

    // A purchase is the store's and the player's at once.
    if (_bankManager) _bankManager->OnCriticalChangedEvent.Add(this, [this] { SaveAtOnce(); });

    _application->QUIT.Add(this, &RuntimeSaveManager::OnQuit);
    _application->FOCUS.Add(this, &RuntimeSaveManager::OnFocus);
    _application->PAUSE.Add(this, &RuntimeSaveManager::OnPause);
    if (_hillClimbStateFlowManager) {
        _hillClimbStateFlowManager->OnStateChangedEvent.Add(this, &RuntimeSaveManager::OnHillClimbStateChanged);
    }
}

void RuntimeSaveManager::ForceSaveProgress(bool withServerProgress) {
    // A local write alone does not make the save clean, so a second call with no upload in between
    // writes again.
    if (!TrackingChangesEnabled || !IsDirty()) return;
    // The count is noted before the write starts: with 7 changes then and an eighth during the
    // write, 7 is recorded and the save stays dirty.
    SaveModelsPerformer(*_injector).Execute({this, [this, saved = _changeCount](bool isWritten) {
                                                 if (isWritten)
                                                     _writtenChangeCount = std::max(_writtenChangeCount, saved);
                                                 MarkCleanThroughBoth();
                                             }});
    if (withServerProgress) Upload();
}

bool RuntimeSaveManager::SaveAtOnce(SaveDone onWritten) {
    // The callback is dropped uncalled here, so a caller that has to go on must look at the
    // returned false. Unlike ForceSaveProgress, this method does not ask whether anything has
    // changed.
    if (!TrackingChangesEnabled) return false;
    return SaveModelsPerformer(*_injector)
        .Execute({this, [this, saved = _changeCount, onWritten = std::move(onWritten)](bool isWritten) {
                      // The maximum keeps the result of an older write, should it come late, from
                      // lowering the record of a newer one.
                      if (isWritten) _writtenChangeCount = std::max(_writtenChangeCount, saved);
                      MarkCleanThroughBoth();
                      // Comes last, so that IsDirty already takes this write into account when the
                      // caller asks within its callback.
                      if (onWritten) onWritten(isWritten);
                  }});
}

void RuntimeSaveManager::Upload() {
    const auto upload = std::make_shared<ProgressSendAllRequestTask>(*_injector);
    // An upload held back has not carried the changes; one that failed has been dealt with by the network.
    upload->Complete.Add(this, [this, uploaded = _changeCount](Task& task) {
        // Raised for an upload that was held back as well. A change counted from here on lies
        // beyond the noted number, so this upload does not pass for having carried it.
        OnSaveCompletedEvent.Invoke();
        if (!static_cast<ProgressSendAllRequestTask&>(task).IsHeldBack())
            _uploadedChangeCount = std::max(_uploadedChangeCount, uploaded);
        MarkCleanThroughBoth();
    });
    // Handles that have become null are dropped here, so the list does not grow with every upload.
    std::erase(_uploads, nullptr);
    // Has to come before the start: the task may begin to gather within ExecuteImmediately, and
    // MarkDirty finds it through this list.
    _uploads.emplace_back(upload.get());
    _manageableTaskScheduler->ExecuteImmediately(upload);
}

void RuntimeSaveManager::MarkCleanThroughBoth() {
    // With 9 changes written and 6 uploaded, the saved count is 6 and the save is dirty; once an
    // upload of all 9 has ended, it becomes 9 and the save is clean.
    _savedChangeCount = std::max(_savedChangeCount, std::min(_uploadedChangeCount, _writtenChangeCount));
}

void RuntimeSaveManager::MarkDirty() {
    const bool isCausedByUpload =
        std::ranges::any_of(_uploads, [](const auto& upload) { return upload && upload->IsGathering(); });
    // Gathering the upload can itself make managers report changes. Counted, they would lie beyond
    // the number noted for that upload and leave the save dirty when it ends.
    if (!isCausedByUpload) ++_changeCount;
}

void RuntimeSaveManager::OnPause() {
    // In these two states no save is started, but the wait below still covers writes begun
    // earlier.
    if (!_gameStateManager->IsCurrent(game::GameState::Privacy) &&
        !_gameStateManager->IsCurrent(game::GameState::Initialization))
        ForceSaveProgress(false);
    // In the background the game may be ended without a word.
    files::WaitForWrites();
}

void RuntimeSaveManager::OnFocus(bool hasFocus) {
    // Gaining focus needs no action. If a pause follows the loss of focus, a save that is still
    // dirty is written once more.
    if (!hasFocus) OnPause();
}

void RuntimeSaveManager::OnQuit() {
    // The write runs in the background, so without the wait after it the process could end before
    // the file is on the disk.
    ForceSaveProgress(false);
    files::WaitForWrites();
}

void RuntimeSaveManager::OnHillClimbStateChanged(events::HillClimbFlowStates state) {
    // The server is included here, unlike on pause and quit, so this is the path in this class
    // that can make the save clean again.
    if (state == events::HillClimbFlowStates::Idle) ForceSaveProgress(true);
}

}  // namespace hv::persistence
