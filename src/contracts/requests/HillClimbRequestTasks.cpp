/*
 * Carries the Hill Climb event between server and game: an activity answer is passed to the
 * event's managers, and the progress request sends the climb as the manager reports it.
 */
#include "contracts/requests/HillClimbRequestTasks.hpp"

#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"

namespace hv::persistence {

auto HillClimbGetActivityServerTask::Content() -> RequestContent {
    return {.URI = ServerConstants::HILL_CLIMB_GET_ACTIVITY, .requestDTO = {Ids()}, .repeatOnFail = true};
}

void HillClimbGetActivityServerTask::OnSuccessCallback(const HillClimbGetActivityResponseDTO& response) {
    if (!response.Data.empty()) {
        Require<events::IHillClimbManager>().OnEventActivityReceived(response.Data);
        return;
    }
    // The lives manager is an optional lookup, so the event is reset even where none is bound.
    Require<events::IHillClimbManager>().ResetEvent();
    if (auto* lives = _injector.Get<events::IHillClimbLivesManager>()) lives->ResetEvent();
}

auto HillClimbSetProgressTask::Content() -> RequestContent {
    const SaveRecord progress = Require<events::IHillClimbManager>().GetServerSaveDTO();
    // A save record that holds no HillClimbProgressDTO goes out as a default one.
    const auto* record = progress.As<HillClimbProgressDTO>();
    return {.URI = ServerConstants::HILL_CLIMB_SET_PROGRESS,
            .requestDTO = {Ids(), record ? *record : HillClimbProgressDTO()},
            .isProgressRequest = true};
}

}  // namespace hv::persistence
