#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/SocialSdk.hpp"
#include "standins/device/NetworkIdentity.hpp"

namespace hv::standins {

/// The social network's SDK on this machine: the profile's own identity, which the game's servers vouch for
/// (`NetworkIdentity`), with two friends who also play, and a login that is remembered in the profile. Its answers can
/// be held back and released in any order, and any answer can be told to fail; nothing leaves the machine.
class SocialSdkStandIn final : public ISocialSdk {
public:
    enum class LoginOutcome { Success, Cancel, Error };

    /// The tests' fixed user, with the setting `social.test-identity` on.
    static constexpr int64_t TestUserId = 1000001;
    static constexpr const char* TestUserName = "Test Traveller";

    /// The stand-in that InstallDevicePlugins put in place, or null.
    static SocialSdkStandIn* Current();

    void SetGraphApiVersion(const std::string& version) override { _graphVersion = version; }
    void Init(Callback done) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override { return _loggedIn; }
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  Delegate<void(const SocialLoginResult&)> done) override;
    void LogOut() override { Remember(false); }
    std::string AccessToken() const override;
    void GraphGet(const std::string& path, Delegate<void(const GraphResult&)> done) override;
    void AppRequest(const std::string& message) override;

    /// What the next logins answer, by default a success (also by the setting "social.login" = cancel or error).
    void SetLoginOutcome(LoginOutcome outcome) { _loginOutcome = outcome; }
    /// Answers of a path that begins with this text fail with that error.
    void FailPath(const std::string& prefix, const std::string& error) { _failures[prefix] = error; }
    /// Answers of a path that begins with this text carry that text as they stand, as a broken server's would.
    void AnswerPath(const std::string& prefix, const std::string& rawResult) { _raw[prefix] = rawResult; }
    /// Graph answers wait until they are released, in whatever order a test wants.
    void HoldGraphAnswers(bool hold) { _hold = hold; }
    /// The paths of the held answers, in the order asked.
    std::vector<std::string> HeldPaths() const;
    /// Sends the held answer of the first path that begins with the text; false when none is held.
    bool Release(const std::string& prefix);
    int Invitations() const { return _invitations; }

private:
    GraphResult Answer(const std::string& path) const;
    void Remember(bool loggedIn);
    void Recall();
    /// The user's id, 0 while none is known.
    int64_t UserId() const;

    bool _initialized = false;
    bool _loggedIn = false;
    std::optional<NetworkIdentity> _identity;
    std::optional<LoginOutcome> _loginOutcome;
    std::map<std::string, std::string> _failures;
    std::map<std::string, std::string> _raw;
    bool _hold = false;
    std::vector<std::pair<std::string, Delegate<void(const GraphResult&)>>> _held;
    std::string _graphVersion;
    int _invitations = 0;
};

}  // namespace hv::standins
