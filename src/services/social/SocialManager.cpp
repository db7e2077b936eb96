/*
 * Keeps the player's ids in _social and turns the service's events into its own. Connect,
 * Disconnect and UpdateUserInfo each register their handlers just before asking the service, and
 * the handlers mostly take themselves off again when the answer comes. A new id is recorded by
 * TryAddSocial or TryAddAccount, which may start Attach; that sets the unfinished mark, has the
 * game saved and then runs the server task. The mark stays until FinishAttach clears it, and it is
 * saved together with the ids.
 */
#include "services/social/SocialManager.hpp"

#include "contracts/backoffice/CorvellaId.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/services/ISocialTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::services {
namespace {

// The saved form of the state. The ids and the mark travel in one record, so a restart can't find
// a new id without learning that its attach was still under way.
struct SocialSaveDTO {
    std::map<std::string, int64_t> Social;
    bool IsAttachUnfinished = false;
};
HV_RECORD(SocialSaveDTO, (), (Social, IsAttachUnfinished))

}  // namespace

bool SocialManager::IsConnected() const { return _socialService->IsConnected(); }
bool SocialManager::Initialized() const { return _socialService->Initialized(); }

// An unknown network gives an empty string, a known one its id in decimal digits.
std::string SocialManager::GetSocialId(const std::string& social) const {
    const auto found = _social.find(social);
    return found == _social.end() ? std::string() : std::to_string(found->second);
}

// The location is only remembered here; Attach reads it later. The callback passed on is whatever
// the other overload stored, or null if there is none.
void SocialManager::Connect(ui::WindowId location, bool updateUserInfo) {
    _connectLocation = location;
    // Re-adding moves a handler instead of doubling it.
    _socialService->OnConnect.Add(this, &SocialManager::OnClientConnect);
    _socialService->OnConnectError.Add(this, &SocialManager::OnClientConnectError);
    // Asked only after both handlers are in place, so an answer given during this very call is not
    // missed.
    _socialService->Connect(_facebookTokenCallback, updateUserInfo);
}

void SocialManager::Connect(ui::WindowId location, std::shared_ptr<backoffice::IFacebookTokenCallback> callback,
                            bool updateUserInfo) {
    _facebookTokenCallback = std::move(callback);
    Connect(location, updateUserInfo);
}

void SocialManager::OnClientConnect() {
    // The callback serves one successful connection; a later Connect without one must not pass it
    // again.
    _facebookTokenCallback.reset();
    OnChange.Invoke();
}

void SocialManager::OnClientConnectError() {
    _socialService->OnConnect.Remove(this, &SocialManager::OnClientConnect);
    _socialService->OnConnectError.Remove(this, &SocialManager::OnClientConnectError);
    OnChange.Invoke();
}

// The flag waits in _reAttachFB until TryAddSocial uses it, because the id is known only after the
// profile has loaded.
void SocialManager::UpdateUserInfo(bool reAttachFB) {
    _reAttachFB = reAttachFB;
    _socialService->OnUserLoad.Add(this, &SocialManager::OnClientUserLoad);
    _socialService->UpdateUserInfo();
}

void SocialManager::OnClientUserLoad() {
    // Removed before the event is raised: a listener that calls UpdateUserInfo from inside it
    // registers the handler anew, and removing it afterwards would lose that registration.
    _socialService->OnUserLoad.Remove(this, &SocialManager::OnClientUserLoad);
    OnUserLoad.Invoke();
}

// Records the network's id and attaches it if it is new or if a repeat was asked for. With 42
// recorded, an incoming 42 attaches only when _reAttachFB is set, 43 replaces it and attaches, and
// 0 changes no id and attaches nothing, even with the flag set.
void SocialManager::TryAddSocial() {
    const auto [network, id] = _socialService->GetSocialData();
    bool attach = _reAttachFB;
    // A profile that has not arrived, or failed, has no id to register: 0 or -1 would claim another player's.
    if (id > 0) {
        const auto found = _social.find(network);
        if (found == _social.end() || found->second != id) {
            _social[network] = id;
            attach = true;
        }
    } else {
        attach = false;
    }
    if (attach && !_corvellaIdManager->OverlayIsOpen()) Attach();
    // The request for a repeat counts for one call; left set, it would attach the same id again at
    // the next one.
    _reAttachFB = false;
    OnChange.Invoke();
}

// Returns whether an attach is due, not whether one was started: with attach false or the overlay
// open, a new id still gives true. An account that is already recorded gives true only while the
// unfinished mark is set, and an id of 0 or below is refused without a change.
bool SocialManager::TryAddAccount(int64_t accountId, bool attach) {
    if (accountId <= 0) return false;
    const auto found = _social.find(CorvellaIdServerName);
    const bool isNew = found == _social.end() || found->second != accountId;
    _social[CorvellaIdServerName] = accountId;
    const bool attaches = isNew || _isAttachUnfinished;
    if (attaches && attach && !_corvellaIdManager->OverlayIsOpen()) Attach();
    if (isNew) OnChange.Invoke();
    return attaches;
}

void SocialManager::Attach() {
    // Copied before the field is reset, so this attach still carries LEVEL_COMPLETE while the next
    // one gets UNDEFINED.
    const ui::WindowId location = _connectLocation;
    // The chain reports the finished level itself; a later one must not report it again.
    if (_connectLocation == ui::WindowId::LEVEL_COMPLETE) _connectLocation = ui::WindowId::UNDEFINED;
    _isAttachUnfinished = true;
    OnChange.Invoke();
    // The server attaches the ids at once, and may name another account whose progress is then brought in: a game
    // closed in between finds the mark at its next start and finishes the attach, so the ids never stay recorded
    // here while the progress is not the account's.
    auto start = [this, location](bool) {
        _manageableTaskScheduler->ExecuteImmediately(_socialTasks->AttachSocial(location));
    };
    // Without a save manager, or when SaveAtOnce returns false, the attach starts directly. The
    // lambda ignores its argument, so it goes ahead whatever value the save hands it.
    if (!_runtimeSaveManager || !_runtimeSaveManager->SaveAtOnce({this, start})) start(false);
}

void SocialManager::FinishAttach() {
    // Reads and clears the mark in one step; a second call finds it clear and raises no change.
    if (!std::exchange(_isAttachUnfinished, false)) return;
    OnChange.Invoke();
}

void SocialManager::Disconnect() {
    _socialService->OnDisconnect.Add(this, &SocialManager::OnClientDisconnect);
    _socialService->OnDisconnectError.Add(this, &SocialManager::OnClientDisconnectError);
    _socialService->Disconnect();
}

void SocialManager::OnClientDisconnect() {
    _socialService->OnDisconnect.Remove(this, &SocialManager::OnClientDisconnect);
    _socialService->OnDisconnectError.Remove(this, &SocialManager::OnClientDisconnectError);
    // The account's id is no social network's: it goes only with the account.
    std::erase_if(_social, [](const auto& entry) { return entry.first != CorvellaIdServerName; });
    // Runs after the ids are erased, so the upload task is created when only the account's id is
    // left.
    _manageableTaskScheduler->ExecuteImmediately(_socialTasks->UploadProgress());
    OnChange.Invoke();
}

// A failed disconnect leaves the ids as they are, so there is no change to announce.
void SocialManager::OnClientDisconnectError() {
    _socialService->OnDisconnect.Remove(this, &SocialManager::OnClientDisconnect);
    _socialService->OnDisconnectError.Remove(this, &SocialManager::OnClientDisconnectError);
}

void SocialManager::AutoConnect() {
    if (IsSocialConnected(FacebookServerName)) _socialService->AutoConnect();
}

void SocialManager::Reset() {
    _social.clear();
    _isAttachUnfinished = false;
}

persistence::SaveRecord SocialManager::GetSaveDTO() { return SocialSaveDTO{_social, _isAttachUnfinished}; }

void SocialManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    if (const auto* record = save.As<SocialSaveDTO>()) {
        _social = record->Social;
        _isAttachUnfinished = record->IsAttachUnfinished;
    } else {
        // A save without this record clears the state; otherwise the ids held before the load
        // would pass into the loaded game.
        Reset();
    }
}

void SocialManager::Init() {
    _socialService->Initialize();
    _socialService->OnInitialized.Add(this, &SocialManager::OnClientInitialized);
}

void SocialManager::OnClientInitialized() { OnInitialize.Invoke(); }

}  // namespace hv::services
