/*
 * Plays the social network's SDK from a login file, an identity and a fixed list of friends. Init
 * recalls the login, LogInWithReadPermissions and LogOut change it through Remember, and graph
 * requests are answered from that state by Answer. Init, logins and graph requests that are not
 * held report back through a later callback. Tests steer the outcome with preset failures, raw
 * answers and holds.
 */
#include "standins/device/SocialSdkStandIn.hpp"

#include <fmt/format.h>

#include "platform/core/Console.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/records/Value.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/NetworkFriends.hpp"

namespace hv::standins {
namespace {

constexpr int PictureSide = 128;

using Friend = NetworkFriend;
constexpr auto& Friends = NetworkFriends;

/// A round face of the id's own colour, so that pictures tell apart.
std::string Picture(int64_t id) {
    // The remainders keep red in 80 to 229, green in 120 to 239 and blue in 160 to 249 for ids
    // from 0 up. Id 1000001 gives 183, 191, 167.
    const Pixel colour{static_cast<uint8_t>(80 + id * 53 % 150), static_cast<uint8_t>(120 + id * 31 % 120),
                       static_cast<uint8_t>(160 + id * 17 % 90), 255};
    Bitmap bitmap(PictureSide, PictureSide, {255, 244, 220, 255});
    for (int y = 0; y < PictureSide; ++y) {
        for (int x = 0; x < PictureSide; ++x) {
            const int dx = x - PictureSide / 2;
            const int dy = y - PictureSide / 2;
            // Squared distances spare a root; the radius of 52 around the centre at 64 leaves a
            // margin of the background on each side.
            if (dx * dx + dy * dy < 52 * 52) bitmap.At(x, y) = colour;
        }
    }
    return bitmap.EncodePng();
}

// Tells whose picture a path asks for, or nothing when it asks for none. The user's own path has
// no leading slash, the friends' paths do.
std::optional<int64_t> PictureOwner(const std::string& path, int64_t user) {
    if (path.starts_with("me/picture")) return user;
    for (const Friend& one : Friends) {
        if (path.starts_with(fmt::format("/{}/picture", one.id))) return one.id;
    }
    return std::nullopt;
}

/// The SDK remembers a login between runs, as the network's app on a phone does, and the identity with it.
std::filesystem::path RememberedLogin() { return Folders::Persistent() / "social-login"; }

constexpr char Network[] = "facebook";

}  // namespace

// Keeps the flag, the identity and the file in step. For a login the identity must be set
// beforehand, because it is what gets written; for a logout it is cleared here. The file work is
// put off, and a failure there only warns, leaving the state in memory as set.
void SocialSdkStandIn::Remember(bool loggedIn) {
    _loggedIn = loggedIn;
    // Forgetting a login only costs the player another tap.
    const auto warn = [](const files::Written& result) {
        if (!result.IsWritten()) Console::Warning("Cannot remember the social login: {}", result.error);
    };
    if (!loggedIn) _identity.reset();
    if (loggedIn) {
        // Without an identity an empty object is written, which still marks a login, as Recall
        // goes by the file being there.
        const Value remembered = _identity ? Value::Of({{"id", _identity->id},
                                                        {"name", _identity->name},
                                                        {"token", _identity->token},
                                                        {"expires", _identity->expires}})
                                           : Value::Object{};
        files::WriteLater(RememberedLogin(), remembered.ToJson() + "\n", warn);
    } else if (files::Exists(RememberedLogin())) {
        files::RemoveLater(RememberedLogin(), warn);
    }
}

SocialSdkStandIn* SocialSdkStandIn::Current() {
    // Null also when another implementation of the SDK is in place.
    return dynamic_cast<SocialSdkStandIn*>(DeviceServices::Current().socialSdk.get());
}

void SocialSdkStandIn::Init(Callback done) {
    CallLog::Record(CallKind::Device, "SocialSdk.Init");
    // Recall comes first, since its result decides whether the servers need to be asked at all.
    Recall();
    if (!_loggedIn || NetworkIdentity::IsFixed()) {
        return DeviceServices::Post([this, done] {
            _initialized = true;
            if (done) done();
        });
    }
    // A fresh token at each start, so that a remembered one never runs out; the remembered one serves meanwhile.
    NetworkIdentity::Ask(Network, TestUserName, [this, done](std::optional<NetworkIdentity> identity) {
        _initialized = true;
        // When the servers give nothing, the recalled identity stays in use and initialisation
        // still completes.
        if (identity) {
            _identity = std::move(identity);
            Remember(true);
        }
        if (done) done();
    });
}

// Rebuilds the login from the file, starting from a clean state. No file, or one that cannot be
// read, means logged out. A file whose content does not parse still means logged in, but without
// an identity: AccessToken is then empty and graph requests fail until one arrives.
void SocialSdkStandIn::Recall() {
    _loggedIn = false;
    _identity.reset();
    std::optional<std::string> remembered;
    try {
        remembered = files::ReadIfExists(RememberedLogin());
    } catch (const files::FileError& error) {
        Console::Warning("Cannot read the social login: {}", error.what());
    }
    if (!remembered) return;
    _loggedIn = true;
    // With the fixed identity on, the file's content is ignored and only its presence counts.
    if (NetworkIdentity::IsFixed()) {
        _identity = NetworkIdentity::Fixed(std::to_string(TestUserId), TestUserName);
        return;
    }
    try {
        // An earlier login file holds no identity: the servers give it one.
        const Value record = Value::ParseJson(*remembered);
        if (record.IsObject() && record["id"].IsString() && record["token"].IsString())
            _identity = NetworkIdentity{
                record["id"].AsString(), record["name"].IsString() ? record["name"].AsString() : TestUserName,
                record["token"].AsString(), record["expires"].IsInteger() ? record["expires"].AsInt64() : 0};
    } catch (const std::exception&) {
    }
}

int64_t SocialSdkStandIn::UserId() const {
    if (!_identity) return 0;
    // The id is text from the servers; one that does not start with a number, or is too large for
    // the type, throws and gives 0.
    try {
        return std::stoll(_identity->id);
    } catch (const std::exception&) {
        return 0;
    }
}

void SocialSdkStandIn::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                Delegate<void(const SocialLoginResult&)> done) {
    Value::Array names;
    for (const std::string& permission : permissions) names.emplace_back(permission);
    CallLog::Record(CallKind::Device, "SocialSdk.LogIn", std::move(names));
    LoginOutcome outcome = LoginOutcome::Success;
    // An outcome set by SetLoginOutcome wins over the setting, and it stays for later logins too.
    if (_loginOutcome) {
        outcome = *_loginOutcome;
    } else if (const std::string setting = Settings::Get("social.login"); setting == "cancel") {
        outcome = LoginOutcome::Cancel;
    } else if (setting == "error") {
        outcome = LoginOutcome::Error;
    }
    const auto answer = [this, done](LoginOutcome outcome) {
        // Done before the caller is told, so that IsLoggedIn and AccessToken are already right
        // inside its callback. A cancelled or failed login also ends an earlier one.
        Remember(outcome == LoginOutcome::Success);
        SocialLoginResult result;
        if (outcome == LoginOutcome::Cancel) result.cancelled = true;
        if (outcome == LoginOutcome::Error) result.error = "The social network could not be reached";
        if (done) done(result);
    };
    // These outcomes need no server, but are posted so that the caller is answered later, as it is
    // after Ask.
    if (outcome != LoginOutcome::Success || NetworkIdentity::IsFixed()) {
        if (outcome == LoginOutcome::Success)
            _identity = NetworkIdentity::Fixed(std::to_string(TestUserId), TestUserName);
        return DeviceServices::Post([answer, outcome] { answer(outcome); });
    }
    NetworkIdentity::Ask(Network, TestUserName, [this, answer](std::optional<NetworkIdentity> identity) {
        _identity = std::move(identity);
        // No identity from the servers turns an intended success into an error.
        answer(_identity ? LoginOutcome::Success : LoginOutcome::Error);
    });
}

std::string SocialSdkStandIn::AccessToken() const { return _loggedIn && _identity ? _identity->token : ""; }

// Tries the cases in order, and the first match wins. Preset failures come before the login check,
// so they apply to a logged-out user as well; raw answers come after it and need both a login and
// an identity.
GraphResult SocialSdkStandIn::Answer(const std::string& path) const {
    // The map is sorted, so a shorter prefix is met before a longer one that begins with it: with
    // both "/me" and "/me/friends" set, the path "/me/friends" gets the error of "/me".
    for (const auto& [prefix, error] : _failures) {
        if (path.starts_with(prefix)) return {.error = error};
    }
    if (!_loggedIn) return {.error = "No user is logged in"};
    if (!_identity) return {.error = "The social network could not be reached"};
    for (const auto& [prefix, raw] : _raw) {
        if (path.starts_with(prefix)) return {.rawResult = raw};
    }
    if (const std::optional<int64_t> owner = PictureOwner(path, UserId()))
        return {.texture = Picture(*owner), .textureWidth = PictureSide, .textureHeight = PictureSide};
    // Must stay ahead of the "/me" test below, which would match this path too.
    if (path.starts_with("/me/friends")) {
        std::string data;
        for (const Friend& one : Friends)
            data += fmt::format(R"({}{{"name":"{}","id":"{}"}})", data.empty() ? "" : ",", one.name, one.id);
        return {.rawResult =
                    fmt::format(R"({{"data":[{}],"summary":{{"total_count":{}}}}})", data, std::size(Friends))};
    }
    if (path.starts_with("/me"))
        return {.rawResult = Value::Of({{"id", _identity->id}, {"name", _identity->name}}).ToJson()};
    for (const Friend& one : Friends) {
        // Compared whole, not by prefix, so that one id cannot match a longer one that begins with
        // the same digits.
        if (path == fmt::format("/{}", one.id))
            return {.rawResult = fmt::format(R"({{"id":"{}","name":"{}"}})", one.id, one.name)};
    }
    return {.error = "Unknown path"};
}

void SocialSdkStandIn::GraphGet(const std::string& path, Delegate<void(const GraphResult&)> done) {
    CallLog::Record(CallKind::Device, "SocialSdk.GraphGet", {path});
    // Switching the hold off later does not send what is already held; that still takes Release.
    if (_hold) {
        _held.emplace_back(path, std::move(done));
        return;
    }
    // The answer is worked out when it is delivered, not when it is asked for, so a logout or
    // FailPath in between changes it. The same goes for held requests.
    DeviceServices::Post([this, path, done] {
        if (done) done(Answer(path));
    });
}

std::vector<std::string> SocialSdkStandIn::HeldPaths() const {
    std::vector<std::string> paths;
    paths.reserve(_held.size());
    for (const auto& [path, done] : _held) paths.push_back(path);
    return paths;
}

bool SocialSdkStandIn::Release(const std::string& prefix) {
    for (auto it = _held.begin(); it != _held.end(); ++it) {
        if (!it->first.starts_with(prefix)) continue;
        // The entry is moved out and erased before the callback runs, because the callback may
        // call GraphGet and add to the held list, which would invalidate the iterator.
        auto [path, done] = std::move(*it);
        _held.erase(it);
        if (done) done(Answer(path));
        return true;
    }
    return false;
}

void SocialSdkStandIn::AppRequest(const std::string& message) {
    CallLog::Record(CallKind::Device, "SocialSdk.AppRequest", {message});
    // An invitation is only logged and counted; no friend receives it.
    ++_invitations;
}

}  // namespace hv::standins
