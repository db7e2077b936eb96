/*
 * Moves the whole progress and the server dictionary between the game and the server. Gathering
 * the progress makes some managers write into the dictionary, so the upload queue puts the
 * dictionary task second, and that task reads the dictionary only when it builds its request. The
 * downloads run under ids given by the caller and hand their answers to the conflict manager or
 * the dictionary manager.
 */
#include "contracts/requests/ProgressRequestTasks.hpp"

#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/IConflictManager.hpp"
#include "contracts/requests/FullProgress.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/TaskCompositions.hpp"

namespace hv::persistence {

void ProgressSendAllRequestTask::Execute() {
    _isGathering = true;
    _progress = GatherFullProgress(Ids(), _injector);
    _isGathering = false;
    // Content unwraps _progress, so the base Execute may only run once there is one.
    if (_progress) return AbstractServerRequestTask::Execute();
    _isHeldBack = true;
    DebugLogger::LogWarning(
        "The whole progress is not sent, since it would leave out levels passed here; the next "
        "upload tries again",
        LogTags::Requests);
    // A held-back upload ends as completed, not aborted; IsHeldBack is what tells it from one that
    // was sent.
    SetCompleted();
}

// The progress is moved out here, so one gathering serves one call of Content.
auto ProgressSendAllRequestTask::Content() -> RequestContent {
    return {.URI = ServerConstants::SEND_ALL_PROGRESS,
            .requestDTO = std::move(_progress).value(),
            .isProgressRequest = true};
}

// Points are flagged as synced by a successful answer alone; a held-back upload never gets here.
void ProgressSendAllRequestTask::OnSuccessCallback(const SendAllProgressResponseDTO& response) {
    Require<map::IMapProgressManager>().ApplyAllPointsSyncFlag(true);
}

auto ProgressGetAllRequestTask::Content() -> RequestContent {
    return {.URI = ServerConstants::GET_ALL_PROGRESS, .requestDTO = {_ids}};
}

void ProgressGetAllRequestTask::OnSuccessCallback(const GetAllProgressResponseDTO& response) {
    Require<IConflictManager>().SetConflictingProgress(response);
}

auto GetServerDictionaryRequestTask::Content() -> RequestContent {
    return {.URI = ServerConstants::TOP_SCORES_GET_TUTORIAL_PROGRESS, .requestDTO = {_ids}};
}

void GetServerDictionaryRequestTask::OnSuccessCallback(const GetServerDictionaryResponseDTO& response) {
    ServerSavableHelper::ApplySaveDTO(_injector.Get<events::IServerDictionaryManager>(), response.Tutorials,
                                      /*isRestore=*/false);
}

auto ReportServerDictionaryRequestTask::Content() -> RequestContent {
    // A record that holds no dictionary is sent as an empty dictionary.
    const SaveRecord record = ServerSavableHelper::GetSaveDTO(_injector.Get<events::IServerDictionaryManager>());
    return {.URI = ServerConstants::TOP_SCORES_SET_TUTORIAL_PROGRESS,
            .requestDTO = {_ids, record.Get<ServerDictionary>().value_or(ServerDictionary())}};
}

TaskPtr ProgressAndDictionaryUpload(IInjector& injector) {
    return std::make_shared<TaskQueue>(
        std::vector<TaskPtr>{std::make_shared<ProgressSendAllRequestTask>(injector),
                             std::make_shared<ReportServerDictionaryRequestTask>(injector)});
}

}  // namespace hv::persistence
