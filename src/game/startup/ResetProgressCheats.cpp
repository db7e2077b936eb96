/*
 * Clears a player's progress in the local save, on the game server, or both. A server reset first
 * settles the device id, from the save or else from the server, then posts an empty progress, and
 * on that answer posts three smaller resets that share one countdown; the last of them to answer
 * calls the caller's completion. The requests go through Post, which keeps them alive while they
 * run and lets finished ones go later. The combined reset clears the client after the server,
 * because the server reset reads the device id from the save.
 */
#include "game/startup/ResetProgressCheats.hpp"

#include <filesystem>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/save/ISaveManager.hpp"
#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "framework/log/DebugLogger.hpp"
#include "game/startup/EditorWebRequest.hpp"
#include "persistence/sync/IdentityManager.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "services/native/DeviceUtilities.hpp"

namespace hv::game {

namespace {

namespace wire = persistence;

void LogSuccess(std::string_view text) { DebugLogger::Log(text, LogTags::Default, LogColor::ForestGreen); }
void LogFailure(std::string_view text) { DebugLogger::Log(text, LogTags::Default, LogColor::Crimson); }

/// The game server answers a refusal with HTTP 200 and a status of its own.
bool IsRefusal(const std::string& body) {
    try {
        return FromJson<wire::ResponseDTOBase>(body).IsFailure();
    } catch (const std::exception&) {
        // A body that does not parse is not taken for a refusal, so the HTTP outcome alone decides
        // then.
        return false;
    }
}

// Fits a request type that has PlayerId and DeviceId; its other fields keep their defaults.
template <class Request>
Request WithIds(const std::string& id, int64_t did) {
    Request request;
    request.PlayerId = id;
    request.DeviceId = did;
    return request;
}

// Sets the groups to empty values instead of leaving them at the request's defaults, so that the
// request describes a progress with nothing in it.
wire::SendAllProgressRequestDTO EmptyProgress(const std::string& id, int64_t did) {
    auto progress = WithIds<wire::SendAllProgressRequestDTO>(id, did);
    progress.Inventory = wire::InventoryDTO{};
    progress.ServerGeneralGroup = wire::GeneralGroupDTO{};
    progress.ServerTimeGroup = wire::TimeGroupDTO{};
    progress.CompletedLevels.emplace();
    progress.CrownRushData = wire::CrownRushDTO{};
    progress.TreasureChestData = wire::TreasureChestDTO{};
    progress.HcProgress.emplace();
    progress.ChosenAccount = wire::ChosenAccountDTO{};
    // This part is kept as JSON text, so an empty one is written as an empty object and not as an
    // empty string.
    progress.PostCardStorage = "{}";
    progress.PromoPackData.emplace();
    progress.AdsPlacement.emplace();
    progress.DailyBonus = wire::DailyBonusDTO{};
    progress.MultiOffers = wire::MultiOffersDTO{};
    progress.FirstAttempt = wire::FirstAttemptDTO{};
    return progress;
}

}  // namespace

/// One server reset's count of the sub-resets still to answer.
struct ResetProgressCheats::Countdown {
    // Must match the number of sub-resets that ResetServerProgressRequest starts: with a larger
    // number the callback would never run, with a smaller one it would run before the last answer.
    int subRequests = 3;
    Completion callback;

    void SubRequestAnswered(bool success) {
        // The count goes 3, 2, 1, 0, and the third answer calls the callback with its own result.
        // The exchange empties the callback before the call, so it cannot run twice. A caller may
        // pass no callback, hence the test.
        if (--subRequests <= 0 && callback) std::exchange(callback, nullptr)(success);
    }
};

ResetProgressCheats::~ResetProgressCheats() {
    // The answers capture this object, so their requests are disposed while it still exists.
    for (const std::shared_ptr<EditorWebRequest>& request : _requests) request->Dispose();
}

ResetProgressCheats::ClientReset ResetProgressCheats::ClearClientProgress() {
    namespace fs = std::filesystem;
    files::WaitForWrites();  // A save that waits to be written would make the folder or bring the progress back.
    std::error_code error;
    // std::filesystem::remove does not tell a missing file from a missing folder, so the folder is tested first.
    if (!fs::is_directory(persistence::LocalPathConstants::ModelsStoreFolder(), error)) {
        DebugLogger::Log("Client Progress Already Cleared!");
        return ClientReset::AlreadyCleared;
    }
    // A file that is not there is no error for remove, so a folder without a save still goes on to
    // clear the settings and counts as cleared.
    fs::remove(persistence::LocalPathConstants::ModelsStorePath(), error);
    if (error) {
        DebugLogger::LogError(error.message());
        return ClientReset::Failed;
    }
    StoredSettings::DeleteAll();
    LogSuccess("Client Progress Cleared Successful!");
    return ClientReset::Cleared;
}

void ResetProgressCheats::ResetProgressClient() {
    // The event is raised for a progress that was already cleared too; only a failed delete holds
    // it back.
    if (ClearClientProgress() != ClientReset::Failed) OnClientProgressResetEvent.Invoke();
}

void ResetProgressCheats::ResetProgressServer(Completion onDone, std::string id) {
    // Copied before the move below, so the caller is told on either path: after the sub-resets, or
    // with false when no device id could be had.
    Completion onNoDeviceId = onDone;
    ServerReset(std::move(onDone), std::move(onNoDeviceId), std::move(id));
}

// The client's part hangs on the server's completion and ignores its result, so the save is
// cleared even after a refused reset. Clearing it earlier would delete the device id that
// ServerReset looks for first.
void ResetProgressCheats::ResetProgressAll() {
    // Without a device id nothing was reset on the server, and the save is kept.
    ServerReset([this](bool) { ResetProgressClient(); }, nullptr, {});
}

// An empty id stands for this device's own. onNoDeviceId may be empty and is called only when the
// lookup on the server gives no usable device id.
void ResetProgressCheats::ServerReset(Completion onDone, Completion onNoDeviceId, std::string id) {
    if (id.empty()) id = services::DeviceUtilities::GetDeviceId();
    const int64_t did = GetDidFromSave();
    // The value -1 means that the save has no device id. With 42 in the save the reset is posted
    // at once; with -1 the server is asked first and the reset follows from its answer.
    if (did != -1) return ResetServerProgressRequest(id, did, std::move(onDone));
    GetDidFromServerRequest([this, id, onDone](int64_t did) { ResetServerProgressRequest(id, did, onDone); },
                            std::move(onNoDeviceId), id);
}

bool ResetProgressCheats::IsSaveExists() {
    return std::filesystem::exists(persistence::LocalPathConstants::ModelsStorePath());
}

// Gives -1 in each case without an id: no save file, no identity record in it, or a record that is
// not of the expected type.
int64_t ResetProgressCheats::GetDidFromSave() {
    if (!IsSaveExists()) return -1;
    const persistence::ManagerSavesDTO saves = _saveManager->Load();
    const persistence::SaveRecord record = saves.Find("IdentityManager");
    if (!record) return -1;
    const persistence::IdentitySaveDTO* identity = record.As<persistence::IdentitySaveDTO>();
    return identity ? identity->DeviceId : -1;
}

// Gets the device id through the request that creates a user. Calls onDid with a positive id, or
// else onFailure if there is one, and never both.
void ResetProgressCheats::GetDidFromServerRequest(std::function<void(int64_t)> onDid, Completion onFailure,
                                                  const std::string& id) {
    // No device id is known yet, so -1 is sent, the same value that GetDidFromSave gives for none.
    const auto request = WithIds<wire::CreateUserRequestDTO>(id, -1);
    Post(persistence::ServerConstants::USER_CREATE_V2.Url(), ToJson(request),
         [onDid = std::move(onDid), onFailure = std::move(onFailure)](bool ok, const std::string& text) {
             if (!ok) {
                 LogFailure("Error Getting player progress from server : " + text);
                 if (onFailure) onFailure(false);
                 return;
             }
             // A refusal still carries the existing account's id, so the status is not looked at.
             int64_t did = 0;
             try {
                 did = FromJson<wire::CreateUserResponseDTO>(text).DeviceId;
             } catch (const std::exception& error) {
                 // The id stays 0 here, so the test below takes the failure path.
                 LogFailure(std::string("Error Getting player progress from server : ") + error.what());
             }
             if (did > 0) {
                 onDid(did);
             } else if (onFailure) {
                 onFailure(false);  // The server refuses every request without a device id.
             }
         });
    // The analyzer loses the answer's heap block inside the standard library's function; the request frees it.
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void ResetProgressCheats::ResetServerProgressRequest(const std::string& id, int64_t did, Completion onDone) {
    // Shared by the copies of the callback below, so it lives until the last request that holds
    // one is gone.
    auto countdown = std::make_shared<Countdown>();
    countdown->callback = std::move(onDone);
    const Completion subRequestsCallback = [countdown](bool success) { countdown->SubRequestAnswered(success); };
    Post(persistence::ServerConstants::SEND_ALL_PROGRESS.Url(), ToJson(EmptyProgress(id, did)),
         [this, id, did, subRequestsCallback](bool ok, const std::string& text) {
             // Both tests are needed: ok tells of the transport, and the body may still hold a
             // refusal.
             if (ok && !IsRefusal(text)) {
                 LogSuccess("Server Progress Cleared Successful!");
                 OnServerProgressResetEvent.Invoke();
             } else {
                 LogFailure("Error! Cannot reset server progress " + text);
             }
             // The sub-resets are sent whatever the main answer was, since the completion is
             // reached only through their countdown. The main result shows in the log and the
             // event alone.
             ResetCrownRushProgress(id, did, subRequestsCallback);
             ResetTreasureChestProgress(id, did, subRequestsCallback);
             ResetTutorialsProgress(id, did, subRequestsCallback);
         });
}

void ResetProgressCheats::ResetCrownRushProgress(const std::string& id, int64_t did, Completion callback) {
    ResetSubProgress(persistence::ServerConstants::CROWNRUSH_LEVEL.Url(),
                     ToJson(WithIds<wire::CrownRushLevelRequestDTO>(id, did)),
                     "Crown Rush Server Progress Cleared Successful!",
                     "Error! Cannot reset Crown Rush server progress ", false, std::move(callback));
}

void ResetProgressCheats::ResetTreasureChestProgress(const std::string& id, int64_t did, Completion callback) {
    ResetSubProgress(persistence::ServerConstants::TR_CHEST_LEVEL.Url(),
                     ToJson(WithIds<wire::TreasureChestLevelRequest>(id, did)),
                     "Treasure Chest Server Progress Cleared Successful!",
                     "Error! Cannot reset Treasure Chest server progress ", true, std::move(callback));
}

void ResetProgressCheats::ResetTutorialsProgress(const std::string& id, int64_t did, Completion callback) {
    ResetSubProgress(persistence::ServerConstants::TOP_SCORES_SET_TUTORIAL_PROGRESS.Url(),
                     ToJson(WithIds<wire::ReportServerDictionaryRequestDTO>(id, did)),
                     "Tutorials Server Progress Cleared Successful!", "Error! Cannot reset Tutorials server progress ",
                     true, std::move(callback));
}

// Common course of the three sub-resets: post, judge the answer, log, and report. withError adds
// the server's text to the failure line. onDone is called without a test, so it must hold a
// function.
void ResetProgressCheats::ResetSubProgress(std::string url, std::string body, std::string success, std::string failure,
                                           bool withError, Completion onDone) {
    Post(std::move(url), std::move(body),
         [this, success = std::move(success), failure = std::move(failure), withError, onDone = std::move(onDone)](
             bool ok, const std::string& text) {
             const bool succeeded = ok && !IsRefusal(text);
             if (succeeded) {
                 LogSuccess(success);
                 // Raised once for each part that succeeds, so listeners may hear it up to four
                 // times in one server reset.
                 OnServerProgressResetEvent.Invoke();
             } else {
                 LogFailure(withError ? failure + text : failure);
             }
             onDone(succeeded);
         });
    // As above: the request owns the answer and frees it.
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

// Owns each request from before it is sent until a later post finds it finished, so the last ones
// stay until another post or the destructor.
void ResetProgressCheats::Post(std::string url, std::string body,
                               std::function<void(bool ok, const std::string& text)> onAnswer) {
    // An answer runs inside its request, so requests are let go only outside of answers.
    if (_answering == 0) std::erase_if(_requests, [](const auto& request) { return !request->IsPending(); });
    auto request = std::make_shared<EditorWebRequest>(
        std::move(url), std::move(body),
        EditorWebRequest::Response(this, [this, onAnswer = std::move(onAnswer)](bool ok, const std::string& text) {
            // A count and not a flag, so that answers may nest. The main reset's answer posts
            // three more requests while the count is 1, and the clean-up is skipped for them;
            // otherwise it could destroy the request whose answer is still running.
            ++_answering;
            onAnswer(ok, text);
            --_answering;
        }));
    // Stored before it is sent, so the request already has its owner when an answer comes.
    _requests.push_back(request);
    request->Send();
}

}  // namespace hv::game
