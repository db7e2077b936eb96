/*
 * Stores and restores the Hill Climb's lives, passes the base timer's changes on and queues
 * progress for the server.
 */
#include "map/hillclimb/HillClimbLivesManager.hpp"

#include <fmt/format.h>

#include "contracts/requests/HillClimbRequestTasks.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::map {

// IsNeedToReset is left out of this text.
std::string HillClimbLivesSaveDTO::ToString() const {
    return fmt::format(" - Hill Climb Lives Save - \nlives count : {}\nnew life receive time : {}", LivesCount,
                       NewLifeReceiveTime.Ticks);
}

void HillClimbLivesManager::Init() {
    BaseLivesManager::Init();
    ILivesManager::OnTimerChange.Add(this, &HillClimbLivesManager::OnBaseTimerChange);
}

// Reset only raises a flag, so listeners still read the old number of lives here.
void HillClimbLivesManager::ResetEvent() {
    Reset();
    OnChange.Invoke();
}

void HillClimbLivesManager::SaveProgress(int changedValueAmount) {
    // Without a scheduler or an injector the change is dropped silently, with no later retry from
    // here.
    if (changedValueAmount == 0 || !_manageableTaskScheduler || !_injector) return;
    _manageableTaskScheduler->QueueTask(std::make_shared<persistence::HillClimbSetProgressTask>(*_injector));
}

persistence::SaveRecord HillClimbLivesManager::GetSaveDTO() {
    // The refill promised for the next start is kept, or a restart before it would lose it.
    return HillClimbLivesSaveDTO{
        .LivesCount = _livesCount, .NewLifeReceiveTime = _newLifeReceiveTime, .IsNeedToReset = _isNeedToReset};
}

void HillClimbLivesManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<HillClimbLivesSaveDTO>();
    // A save of another type leaves the count as it is and asks for a refill.
    if (!record) return Reset();
    _livesCount = record->LivesCount;
    _newLifeReceiveTime = record->NewLifeReceiveTime;
    // Time spent away counts: a life due at 12:30 and loaded at 12:10 has 20 minutes left, and
    // loaded at 12:40 has minus 10.
    _receiveNewLifeTimeLeft = _newLifeReceiveTime - TimeHelper::UtcNow();
    _isNeedToReset = record->IsNeedToReset;
}

}  // namespace hv::map
