/*
 * Runs the Facebook login and loads the player's profile, friends and avatars from the Graph API.
 * Connect and AutoConnect first check the network and the SDK, wait for initialization if needed,
 * and both end in LoginCallback, which reports through analytics, the token callback and the
 * connect events. A login may then start UpdateUserInfo, whose answers arrive in no fixed order
 * and fill _userData and _friendsData. Avatars share one cache between an event-based and a
 * callback-based loader. Friends' scores are set from outside and merged with the player's own
 * cached entry.
 */
#include "services/social/FacebookManager.hpp"

#include <fmt/format.h>

#include <charconv>

#include "contracts/backoffice/CorvellaId.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/SocialSdk.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::services {
namespace {

// Both the manual and the automatic login ask for this same list.
const std::vector<std::string> ReadPermissions = {"public_profile", "email", "user_friends"};

// Ids arrive as text in the JSON and are turned into numbers afterwards by ParseId, so a bad id
// can be handled apart from bad JSON.
struct SocialUserData {
    std::string name;
    std::string id;
};
HV_RECORD(SocialUserData, (), (name, id))

struct FacebookResponsePlayer {
    std::string id;
    std::string name;
};
HV_RECORD(FacebookResponsePlayer, (), (id, name))

struct FacebookResponse {
    std::vector<FacebookResponsePlayer> data;
};
HV_RECORD(FacebookResponse, (), (data))

std::optional<int64_t> ParseId(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only a text that is a number from start to end counts: "123" gives 123, while "", " 12",
    // "12a" and a value beyond 64 bits give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The pointer is borrowed from the device services and can be null, so callers test it before use.
ISocialSdk* FacebookManager::Sdk() const { return DeviceServices::Current().socialSdk.get(); }

std::string FacebookManager::Location() const {
    // A missing windows manager is treated like no open popup, and the location is then the
    // Welcome state's name in capitals.
    const ui::WindowId popup = _windowsManager ? _windowsManager->CurrentPopupId() : ui::WindowId::UNDEFINED;
    if (popup != ui::WindowId::UNDEFINED) return EnumName(popup);
    return ToUpperAscii(game::GameState::Welcome.Name());
}

void FacebookManager::Initialize() {
    // The manager's own listeners are added before the SDK starts and even when there is none,
    // because Connect raises the error event in that case too.
    OnConnect.Add(this, &FacebookManager::OnOwnConnect);
    OnConnectError.Add(this, &FacebookManager::OnOwnConnectError);
    ISocialSdk* sdk = Sdk();
    if (!sdk) return;
    sdk->SetGraphApiVersion(GraphApiVersion);
    // Raising OnInitialized here is what resumes a login that was requested too early.
    sdk->Init({this, [this] { OnInitialized.Invoke(); }});
}

bool FacebookManager::Initialized() const { return Sdk() && Sdk()->IsInitialized(); }
bool FacebookManager::IsLoggedIn() const { return Sdk() && Sdk()->IsLoggedIn(); }

void FacebookManager::Connect(std::shared_ptr<backoffice::IFacebookTokenCallback> callback, bool updateUserInfo) {
    // The callback and the update flag outlive this call: LoginCallback reads them when the login
    // ends, and a newer Connect replaces them.
    _facebookTokenCallback = std::move(callback);
    _state = ConnectState::Connecting;
    _updateUserInfo = updateUserInfo;
    // The caller hears of the failure twice, through its token callback and through the event.
    if (!_networkManager->IsInternetAvailable() || !Sdk()) {
        if (_facebookTokenCallback) _facebookTokenCallback->SendError();
        OnConnectError.Invoke();
        return;
    }
    TryConnect();
}

void FacebookManager::TryConnect() {
    if (!Initialized()) {
        // The attempt is parked, not failed; it goes on when the SDK reports that it is ready.
        OnInitialized.Add(this, &FacebookManager::ConnectOnceInitialized);
        return;
    }
    Sdk()->ActivateApp();
    _analyticManager->FacebookLoginStart(Location());
    Sdk()->LogInWithReadPermissions(ReadPermissions,
                                    {this, [this](const SocialLoginResult& result) { LoginCallback(&result); }});
}

void FacebookManager::ConnectOnceInitialized() {
    // The listener is removed before the retry. If the SDK were still not ready, TryConnect would
    // add it again, and a removal afterwards would undo that.
    OnInitialized.Remove(this, &FacebookManager::ConnectOnceInitialized);
    TryConnect();
}

void FacebookManager::AutoConnectOnceInitialized() {
    // Removed first for the same reason as in ConnectOnceInitialized.
    OnInitialized.Remove(this, &FacebookManager::AutoConnectOnceInitialized);
    TryAutoConnect();
}

// Handles the end of both login paths. A null result means that no login request was made because
// the account was already linked; the analytics and failure answers that need a result are then
// skipped.
void FacebookManager::LoginCallback(const SocialLoginResult* result) {
    // The SDK's own login state decides, not the result, which serves analytics and the choice
    // between cancelled and error.
    if (IsLoggedIn()) {
        // Analytics are sent only on the step into Connected, so a repeated callback is not
        // counted as another login.
        if (_state != ConnectState::Connected) {
            if (result) {
                if (_socialManager->IsSocialConnected(FacebookServerName))
                    _analyticManager->FacebookAutoConnect();
                else
                    _analyticManager->FacebookLoginComplete(Location());
            }
            _state = ConnectState::Connected;
        }
        if (_facebookTokenCallback) _facebookTokenCallback->SendToken(Sdk()->AccessToken());
        // The profile requests are started before the listeners hear of the connection.
        if (_updateUserInfo) UpdateUserInfo();
        OnConnect.Invoke();
        return;
    }
    if (result) {
        _analyticManager->FacebookLoginFail(result->error, result->cancelled, Location());
        if (_facebookTokenCallback) {
            if (result->cancelled)
                _facebookTokenCallback->SendCancelled();
            else
                _facebookTokenCallback->SendError();
        }
    }
    // Raised for a cancelled login as well as a failed one; only the token callback tells the two
    // apart.
    OnConnectError.Invoke();
}

void FacebookManager::AutoConnect() {
    _state = ConnectState::Connecting;
    if (!_networkManager->IsInternetAvailable() || !Sdk()) {
        // Offline, the attempt is repeated once the network returns. Without an SDK a retry could
        // achieve nothing, so no listener is added. The error event is raised in both cases, even
        // though a retry may follow.
        if (Sdk()) _networkManager->ON_CHANGE_CONNECTION_STATE.Add(this, &FacebookManager::OnNetworkChange);
        OnConnectError.Invoke();
        return;
    }
    TryAutoConnect();
}

void FacebookManager::OnNetworkChange(bool online) {
    // A change to offline keeps the listener waiting; the first change to online removes it and
    // makes the retry.
    if (!online) return;
    _networkManager->ON_CHANGE_CONNECTION_STATE.Remove(this, &FacebookManager::OnNetworkChange);
    TryAutoConnect();
}

void FacebookManager::TryAutoConnect() {
    if (!Initialized()) {
        OnInitialized.Add(this, &FacebookManager::AutoConnectOnceInitialized);
        return;
    }
    Sdk()->ActivateApp();
    // A linked account skips the login request and goes straight to the check of the SDK's state.
    if (_socialManager->IsSocialConnected(FacebookServerName))
        LoginCallback(nullptr);
    else
        Sdk()->LogInWithReadPermissions(ReadPermissions,
                                        {this, [this](const SocialLoginResult& result) { LoginCallback(&result); }});
    _analyticManager->FacebookAutoConnect();
}

void FacebookManager::Disconnect() {
    // Offline the disconnect is refused before anything is changed, so the friends and the
    // connection state stay as they were.
    if (!_networkManager->IsInternetAvailable()) {
        OnDisconnectError.Invoke();
        return;
    }
    _friendsData.clear();
    _state = ConnectState::Disconnected;
    if (ISocialSdk* sdk = Sdk()) sdk->LogOut();
    OnDisconnect.Invoke();
}

void FacebookManager::Invite() {
    if (ISocialSdk* sdk = Sdk()) sdk->AppRequest(InviteMessage);
}

// Tells whether an answer must be dropped. An answer without an error is dropped too if the player
// has logged out while it was on its way.
bool FacebookManager::IsNegative(const GraphResult& result) const {
    if (!result.error.empty()) {
        DebugLogger::LogError("Error Response:\n" + result.error, LogTags::Social, LogColor::Crimson);
        return true;
    }
    if (!IsLoggedIn()) {
        DebugLogger::LogWarning("Login cancelled by Player", LogTags::Social, LogColor::Gold);
        return true;
    }
    return false;
}

void FacebookManager::UpdateUserInfo() {
    ISocialSdk* sdk = Sdk();
    if (!sdk) return;
    _userData.emplace();
    // Each load gets a number that its profile and picture requests carry. If load 1 is still
    // running when load 2 starts, the late answers of load 1 compare 1 with 2 and are ignored, so
    // old and new data do not mix.
    const int load = ++_profileLoad;
    _profileArrived = _pictureArrived = false;
    sdk->GraphGet(MePath, {this, [this, load](const GraphResult& result) {
                               if (load == _profileLoad) OnProfile(result);
                           }});
    sdk->GraphGet(MePicturePath, {this, [this, load](const GraphResult& result) {
                                      if (load == _profileLoad) OnPicture(result);
                                  }});
    // Friends need no load number, because each readable answer replaces the whole list.
    sdk->GraphGet(FriendsPath, {this, [this](const GraphResult& result) { OnFriends(result); }});
}

void FacebookManager::OnProfile(const GraphResult& result) {
    // Each early return in this method leaves _profileArrived false, so OnUserLoad is not raised
    // on the strength of a failed profile.
    if (IsNegative(result)) return;
    UserServiceData profile;
    try {
        const auto decoded = FromJson<SocialUserData>(result.rawResult);
        const std::optional<int64_t> id = ParseId(decoded.id);
        // Thrown to reach the handler below, so a bad id is logged and dropped in the same way as
        // unreadable JSON.
        if (!id) throw std::invalid_argument("the id is not a number");
        profile.ID = *id;
        profile.userName = decoded.name;
    } catch (const std::exception& error) {
        DebugLogger::LogError(fmt::format("The profile cannot be read: {}", error.what()), LogTags::Social,
                              LogColor::Crimson);
        return;
    }
    // The picture may have come first: it stays with the new profile.
    profile.photo = _userData ? _userData->photo : std::string();
    // The stored data is replaced only after the whole profile has been decoded; an unreadable
    // answer leaves it alone.
    _userData = profile;
    if (!profile.userName.empty()) _playerManager->SetName(profile.userName, persistence::NamesSource::Facebook, true);
    _profileArrived = true;
    RaiseUserLoadOnceBothArrived();
}

void FacebookManager::OnPicture(const GraphResult& result) {
    if (IsNegative(result)) return;
    if (!_userData) _userData.emplace();
    _userData->photo = result.texture;
    _pictureArrived = true;
    RaiseUserLoadOnceBothArrived();
}

void FacebookManager::RaiseUserLoadOnceBothArrived() {
    // Called after each of the two answers: the first finds the other flag still false, and the
    // second raises the event, whichever order they come in.
    if (_profileArrived && _pictureArrived) OnUserLoad.Invoke();
}

void FacebookManager::OnFriends(const GraphResult& result) {
    if (IsNegative(result)) return;
    FacebookResponse response;
    try {
        // Decoding goes into a local value, so an unreadable answer keeps the previous friends
        // list.
        response = FromJson<FacebookResponse>(result.rawResult);
    } catch (const std::exception& error) {
        DebugLogger::LogError(fmt::format("The friends cannot be read: {}", error.what()), LogTags::Social,
                              LogColor::Crimson);
        return;
    }
    _friendsData.clear();
    for (const FacebookResponsePlayer& player : response.data) {
        const std::optional<int64_t> id = ParseId(player.id);
        // One bad entry does not spoil the rest: of three friends with the ids "1", "x" and "3",
        // the first and third are kept.
        if (!id) {
            DebugLogger::LogWarning("A friend without a numeric id is left out", LogTags::Social, LogColor::Gold);
            continue;
        }
        SocialFriendData friendData;
        friendData.ID = *id;
        friendData.userName = player.name;
        _friendsData.push_back(std::move(friendData));
    }
    // An empty list also raises the event, so listeners can tell that loading has ended.
    OnFriendsLoad.Invoke();
}

std::pair<std::string, int64_t> FacebookManager::GetSocialData() const {
    // The id is -1 while there is no user data. Once UpdateUserInfo has begun, it is the default
    // id of the fresh record until the profile is decoded.
    return {FacebookServerName, _userData ? _userData->ID : -1};
}

namespace {

/// The picture of a Graph answer, or none when it carries no texture.
std::string PictureOf(const GraphResult& result) {
    // Both sides must be above zero; a size of 0 by 50 counts as no picture.
    return result.textureWidth > 0 && result.textureHeight > 0 ? result.texture : std::string();
}

}  // namespace

void FacebookManager::LoadAvatar(const std::string& facebookId) {
    // A cached picture is announced before this call returns, so listeners must be in place
    // beforehand. The cached text may be empty, which means that an earlier answer had no picture.
    if (const auto cached = _avatarCache.find(facebookId); cached != _avatarCache.end()) {
        AvatarLoadComplete.Invoke(cached->second, facebookId);
        return;
    }
    ISocialSdk* sdk = Sdk();
    if (!sdk) {
        AvatarLoadComplete.Invoke({}, facebookId);
        return;
    }
    // The pattern is checked only at run time, so one that does not fit a single id throws here
    // instead of failing to compile.
    sdk->GraphGet(fmt::format(fmt::runtime(FriendPictureFormat), facebookId),
                  {this, [this, facebookId](const GraphResult& result) {
                       // An error is announced with an empty picture but not cached, so the next
                       // call asks again.
                       if (!result.error.empty()) {
                           AvatarLoadComplete.Invoke({}, facebookId);
                           return;
                       }
                       // A picture that failed stays missing for the rest of the run; one that another load cached
                       // meanwhile is the one shown.
                       const auto [entry, added] = _avatarCache.try_emplace(facebookId, PictureOf(result));
                       AvatarLoadComplete.Invoke(entry->second, facebookId);
                   }});
}

// Shares the cache with the event-based loader but answers only its own callback and does not
// raise AvatarLoadComplete.
void FacebookManager::LoadAvatar(const std::string& id, std::function<void(const std::string&)> callback) {
    if (const auto cached = _avatarCache.find(id); cached != _avatarCache.end()) {
        if (callback) callback(cached->second);
        return;
    }
    ISocialSdk* sdk = Sdk();
    if (!sdk) {
        if (callback) callback({});
        return;
    }
    sdk->GraphGet(fmt::format(fmt::runtime(FriendPictureFormat), id),
                  {this, [this, id, callback = std::move(callback)](const GraphResult& result) {
                       if (!result.error.empty()) {
                           if (callback) callback({});
                           return;
                       }
                       // Here the newest answer overwrites the cached picture, whereas the
                       // event-based loader keeps the one already there.
                       const std::string& picture = _avatarCache[id] = PictureOf(result);
                       if (callback) callback(picture);
                   }});
}

void FacebookManager::LoadName(const std::string& id, std::function<void(const std::optional<std::string>&)> callback) {
    ISocialSdk* sdk = Sdk();
    if (!sdk) {
        if (callback) callback(std::nullopt);
        return;
    }
    sdk->GraphGet("/" + id, {this, [callback = std::move(callback)](const GraphResult& result) {
                                 if (!callback) return;
                                 if (!result.error.empty()) return callback(std::nullopt);
                                 // The callback gets the raw answer text, not a decoded name, and
                                 // nothing is cached.
                                 callback(result.rawResult);
                             }});
}

void FacebookManager::SetFriendsScore(persistence::FriendsScoreDTO scores) {
    _friendsScore = std::move(scores);
    OnFriendsScoresLoad.Invoke();
}

void FacebookManager::TryAddUserToScore() {
    // All three parts arrive separately. If one is missing, nothing changes and the cached entry
    // waits for a later call.
    if (!_cachedPlayerData || !_userData || !_friendsScore) return;
    const std::string ownId = std::to_string(_userData->ID);
    auto& scores = _friendsScore->Scores;
    // Score entries carry their id as text, so the numeric id is compared in its decimal form, 42
    // as "42".
    const auto own = std::ranges::find_if(scores, [&](const auto& item) { return item.Id == ownId; });
    // A missing player is appended at the end without sorting. An existing score is only ever
    // raised: 100 against a cached 80 stays 100, against 120 it becomes 120.
    if (own == scores.end())
        scores.push_back(*_cachedPlayerData);
    else if (own->Score < _cachedPlayerData->Score)
        own->Score = _cachedPlayerData->Score;
    // The entry is used up, so another call does nothing until a new one is cached.
    _cachedPlayerData.reset();
}

}  // namespace hv::services
