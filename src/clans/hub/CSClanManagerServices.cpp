// The hub's gates, its stored settings, the player as the pages see it, and the social network.

#include <fmt/format.h>

#include <charconv>

#include "clans/hub/CSClanManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/system/ISocialService.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv::clans {

// ---------------------------------------------------------------------------------------------------------------
// Gates and stored settings

void CSClanManager::CheckTutorialComplete(std::function<void()> success) {
    // With no tutorial manager the check counts as passed, so a caller is never left waiting for
    // an event that nothing would raise.
    if (!_mapTutorials.Get() || _mapTutorials->GetCurrentTutorial() != tutorials::TutorialIDS::Team) {
        if (success) success();
        return;
    }
    // There is one slot for a waiting callback: a second call during the lesson replaces the first
    // one's callback, which then never runs.
    _tutorialCallback = std::move(success);
    // Dropping the earlier listener first keeps a single subscription under this watch, however
    // often the method is called during the lesson.
    _mapTutorials->OnTutorialComplete.RemoveAll(&_tutorialWatch);
    _mapTutorials->OnTutorialComplete.Add(&_tutorialWatch, [this](tutorials::TutorialIDS) {
        _mapTutorials->OnTutorialComplete.RemoveAll(&_tutorialWatch);
        // The slot is emptied before the call, so a callback that comes back here and stores a new
        // one does not have it wiped afterwards.
        auto callback = std::move(_tutorialCallback);
        _tutorialCallback = {};
        if (callback) callback();
    });
}

std::string CSClanManager::ClanSystemStartLevel() const {
    return std::to_string(_localData->Config().clanSystemStartLevel);
}

void CSClanManager::ShowMessageClansSystemIsDisable() {
    ShowMessage(ReplaceAll(Localize("TXT_TEAM_REACH_LEVEL", game::LocalesCategory::Teams), "{ClanSystemLevel}",
                           ClanSystemStartLevel()));
}

// With nothing stored the default 0 reads as not shown.
bool CSClanManager::TutorialWasShown() { return StoredSettings::GetInt(TUTORIAL_WAS_SHOWN, 0) == 1; }

void CSClanManager::SetTutorialWasShown() {
    StoredSettings::SetInt(TUTORIAL_WAS_SHOWN, 1);
    StoredSettings::Flush();
}

bool CSClanManager::MessageJoinToClosedClanWasShown() {
    // The default here is 1, unlike the tutorial flag: with nothing stored the message counts as
    // shown, and only a stored value other than 1, as the setter writes for false, makes this
    // return false.
    return StoredSettings::GetInt(JOIN_CLOSED_CLAN_WAS_SHOWN, 1) == 1;
}

void CSClanManager::SetMessageJoinToClosedClanWasShown(bool shown) {
    StoredSettings::SetInt(JOIN_CLOSED_CLAN_WAS_SHOWN, shown ? 1 : 0);
    StoredSettings::Flush();
}

bool CSClanManager::ShowWarningOnLeave() const {
    // The null test has to come first, as the manager is dereferenced after it; without a manager
    // there is no warning.
    return _topTeam.Get() && !events::ManagerHelper::IsExpired(*_topTeam);
}

// ---------------------------------------------------------------------------------------------------------------
// The player

std::string CSClanManager::UserId() const { return _playerManager->PlayerId(); }

int64_t CSClanManager::DeviceId() const { return _playerManager->DeviceId(); }

int CSClanManager::CurrentPlayerDay() const { return _playerManager->VisibleLevel(); }

int CSClanManager::CurrentPlayerDayIndex() const { return _playerManager->Level(); }

int CSClanManager::MaxLevelInGame() const { return _gameManager.Get() ? _gameManager->MaxLevelInGame() : 0; }

// Gives 0 for every case without a usable numeric id, so callers must read 0 as no id.
int64_t CSClanManager::FacebookCurrentPlayerId() const {
    if (!IsFacebookConnect() || !_socialManager.Get()) return 0;
    const std::string id = _socialManager->GetSocialId(services::FacebookServerName);
    // "-1" would parse as a valid number, so it has to be turned away before the conversion.
    if (id.empty() || id == "-1") return 0;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text must be a number: "123" gives 123, while "12a" stops at the "a" and gives 0,
    // as does a value too large for 64 bits.
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

bool CSClanManager::IsFacebookConnect() const { return _social->IsConnected(); }

services::ISocialServiceConnection& CSClanManager::SocialConnection() const { return *_social; }

void CSClanManager::ConnectToFacebook() {
    if (!_socialService.Get()) return;
    _socialService->ProcessFBButton(ui::WindowId::CLANS, [this] { OnFailConnect(); });
}

void CSClanManager::OnFailConnect() {
    // Taken out of the member before it runs, so one stored callback answers at most one failure
    // and may itself store the next.
    auto callback = std::move(_onFailCallback);
    _onFailCallback = {};
    if (callback) callback();
}

std::string CSClanManager::GameNickname() const { return _playerManager->Name(); }

void CSClanManager::SetGameNickname(const std::string& plainName) {
    _playerManager->SetName(plainName, persistence::NamesSource::Clan, true);
}

void CSClanManager::ChangePlayerName(const std::string& newName) {
    if (!ClanSystemStart()) return;
    auto player = std::make_shared<CSPlayerModel>(UserId(), 0);
    // The model's name changes only in the reply handler, so the old one stays until the server
    // answers. The handler holds its own copy of the name, since the caller's string may be gone
    // by then.
    RequestEditPlayer(
        [this, newName](const ModelPtr&) {
            // The player may have been unset while the request was on its way.
            if (_player) _player->SetName(newName);
        },
        {}, player, newName);
}

}  // namespace hv::clans
