/*
 * Fills in the requests of two events, the crown rush and the treasure chest, and applies what
 * comes back. The fetch tasks ask to be repeated on failure and hand the received data to the
 * event's manager, while the report tasks take their number from that manager and are marked as
 * progress.
 */
#include "contracts/requests/EventRequestTasks.hpp"

#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"

namespace hv::persistence {

auto GetCrownRushRequestTask::Content() -> RequestContent {
    return {.URI = ServerConstants::GET_CROWNRUSH, .requestDTO = {Ids()}, .repeatOnFail = true};
}

void GetCrownRushRequestTask::OnSuccessCallback(const GetCrownRushResponseDTO& response) {
    ServerSavableHelper::ApplySaveDTO(_injector.Get<events::ICrownRushManager>(), response.CrownRushData,
                                      /*isRestore=*/false);
}

auto ReportCrownRushLevelRequestTask::Content() -> RequestContent {
    // The level is read when the task starts, not when it is created, so a late start reports the
    // newer value.
    return {.URI = ServerConstants::CROWNRUSH_LEVEL,
            .requestDTO = {Ids(), Require<events::ICrownRushManager>().CurrentLevel()},
            .isProgressRequest = true};
}

auto GetTreasureChestActivityTask::Content() -> RequestContent {
    return {.URI = ServerConstants::GET_TREASURE_CHEST, .requestDTO = {Ids()}, .repeatOnFail = true};
}

void GetTreasureChestActivityTask::OnSuccessCallback(const GetTreasureChestResponse& response) {
    ServerSavableHelper::ApplySaveDTO(_injector.Get<events::ITreasureChestManager>(), response.TreasureChestData,
                                      /*isRestore=*/false);
}

auto ReportTreasureChestLevelRequestTask::Content() -> RequestContent {
    // The number sent is the count from ReceivedChests.
    return {.URI = ServerConstants::TR_CHEST_LEVEL,
            .requestDTO = {Ids(), Require<events::ITreasureChestManager>().ReceivedChests()},
            .isProgressRequest = true};
}

}  // namespace hv::persistence
