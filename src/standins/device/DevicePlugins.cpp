#include "standins/device/DevicePlugins.hpp"

#include <fmt/format.h>

#include <set>

#include "contracts/backoffice/BackOffice.hpp"
#include "contracts/backoffice/Zentrova.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Plugins.hpp"
#include "platform/device/Prompts.hpp"
#include "platform/device/SignIn.hpp"
#include "platform/net/HttpTypes.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/device/NetworkIdentity.hpp"
#include "standins/device/SocialSdkStandIn.hpp"
#include "standins/device/StandInAds.hpp"

namespace hv::standins {
namespace {

using backoffice::BackOffice;
using backoffice::Zentrova;

std::string StableId(std::string_view purpose) {
    const std::string hash = crypto::ToHex(crypto::Sha1(std::string(purpose) + Device::UniqueId()));
    return fmt::format("{}-{}-{}-{}-{}", hash.substr(0, 8), hash.substr(8, 4), hash.substr(12, 4), hash.substr(16, 4),
                       hash.substr(20, 12));
}

std::string SupportPageAddress() { return Device::ShippedPageAddress("support.html"); }

/// The back-office plug-in: it reports itself initialised in the frame after "initSDK", knows the device, and answers
/// the support pages with the one shipped with the game.
class BackOfficePlugin final : public IPlugin {
public:
    Value Call(const PluginCall& call) override {
        if (call.method == "initSDK") {
            _initialized = true;
            Plugins::SendMessage(BackOffice::ObjectName, "receiveInitialize", "true");
        }
        if (call.method == "isInitialized") return _initialized;
        // The support desk here is the page shipped with the game; a ticket opens at its section on writing one.
        if (call.method == "showFAQ") Device::OpenUrl(SupportPageAddress());
        if (call.method == "showCreateTicket") Device::OpenUrl(SupportPageAddress() + "#ticket");
        if (call.method == "getInstallUID") return StableId("install");
        if (call.method == "getDeviceId") return Device::UniqueId();
        if (call.method == "getAdvertiseId") return StableId("advertising");
        if (call.method == "getDeviceInfo")
            return fmt::format(R"({{"DeviceId":"{}","Locale":"{}","Adid":"{}"}})", Device::UniqueId(), Device::Locale(),
                               StableId("advertising"));
        if (call.method == "isAppInstalled")
            return !call.arguments.empty() && call.arguments[0].IsString() &&
                   call.arguments[0].AsString() == AppInfo::Identifier;
        return {};
    }

private:
    bool _initialized = false;
};

/// The advertising plug-in: a video is cached a frame after it is asked for, and a shown one plays on screen as the
/// stand-in adverts do.
class ZentrovaPlugin final : public IPlugin {
public:
    Value Call(const PluginCall& call) override {
        const std::string placement =
            !call.arguments.empty() && call.arguments[0].IsString() ? call.arguments[0].AsString() : "";
        if (call.method == "cacheVideo") {
            if (!StandInAds::HasFill()) return Send("videoDidFailToLoadEvent", placement + "\n1"), Value();
            _cached.insert(placement);
            Send("videoDidCacheEvent", placement);
        } else if (call.method == "isReadyVideo") {
            return StandInAds::HasFill() && _cached.contains(placement);
        } else if (call.method == "showVideo") {
            // The game shows its own placements, all of them from the one cached video.
            if (!StandInAds::HasFill() || _cached.empty()) {
                Send("videoDidFailToLoadEvent", placement + "\n1");
            } else {
                _cached.clear();
                const auto send = [placement](const char* message) {
                    return Callback([message, placement] { Send(message, placement); });
                };
                StandInAds::Play(
                    "TXT_AD_REWARDED_VIDEO",
                    {.opened = send("videoWindowDidDisplayEvent"),
                     .rewarded = send("videoReceiveRewardEvent"),
                     .clicked = send("videoPostViewDidClickEvent"),
                     .closed = send("videoWindowDidCloseEvent"),
                     .failed = Callback([placement] { Send("videoDidFailToLoadEvent", placement + "\n1"); })});
            }
        } else if (call.method == "requestMotivatedRewards") {
            Send("receiveMotivatedRewardsEvent", "");
        }
        // The analyzer loses the video callbacks' heap blocks inside the standard library's function and calls them
        // a leak; the advert that plays owns and frees them.
        return {};
    }  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

private:
    static void Send(const char* message, const std::string& text) {
        Plugins::SendMessage(Zentrova::ObjectName, message, text);
    }

    std::set<std::string> _cached;
};

/// Outside sign-ins: the player is asked whether to go on as the device's user of that network, whose identity and
/// token the game's servers give this profile (`NetworkIdentity`).
class TestIdentitySignIn final : public ISignIn {
public:
    void SignIn(SignInService service, const std::vector<std::string>&,
                Delegate<void(const SignInResult&)> done) override {
        const auto prompts = DeviceServices::Current().prompts;
        if (!prompts) return DeviceServices::Post([this, service, done] { Identify(service, done); });
        prompts->ShowDialog({.title = fmt::format("Sign in with {}", NameOf(service)),
                             .body = "Continue as the test identity Test Traveller of this device?",
                             .firstButton = "Continue",
                             .secondButton = "Cancel"},
                            [this, service, done](DialogButton button) {
                                if (button == DialogButton::Second) return done({.status = SignInStatus::Canceled});
                                Identify(service, done);
                            });
    }
    bool IsSignedIn(SignInService service) const override { return _signedIn.contains(service); }
    std::string UserName(SignInService service) const override {
        return IsSignedIn(service) ? TestName : std::string();
    }
    void SignOut(SignInService service) override { _signedIn.erase(service); }

private:
    static constexpr const char* TestName = "Test Traveller";

    void Identify(SignInService service, const Delegate<void(const SignInResult&)>& done) {
        const auto signedIn = [this, service, done](const NetworkIdentity& identity) {
            _signedIn.insert(service);
            done({.status = SignInStatus::Success,
                  .userId = identity.id,
                  .displayName = identity.name,
                  .token = identity.token});
        };
        if (NetworkIdentity::IsFixed()) {
            return signedIn(NetworkIdentity::Fixed(
                StableId(fmt::format("identity-{}", static_cast<int>(service))).substr(0, 13), TestName));
        }
        NetworkIdentity::Ask(NetworkOf(service), TestName, [signedIn, done](std::optional<NetworkIdentity> identity) {
            if (!identity) return done({.status = SignInStatus::NetworkError});
            signedIn(*identity);
        });
    }

    /// The account server's name of the network.
    static const char* NetworkOf(SignInService service) {
        switch (service) {
            case SignInService::SocialNetwork: return "facebook";
            case SignInService::GoogleAccount: return "google";
            case SignInService::GameServices: return "googleplay";
            case SignInService::GameIdentity: return "gamecenter";
            case SignInService::Apple: return "appleid";
        }
        return "";
    }

    static const char* NameOf(SignInService service) {
        switch (service) {
            case SignInService::SocialNetwork: return "Facebook";
            case SignInService::GoogleAccount: return "Google";
            case SignInService::GameServices: return "Google Play Games";
            case SignInService::GameIdentity: return "Game Center";
            case SignInService::Apple: return "Apple";
        }
        return "the service";
    }

    std::set<SignInService> _signedIn;
};

/// Shows each new mail of the account server that this profile asked for, as a phone shows a notification, so that its
/// code can be read. The outbox may hold the mails of other players of the same server, to other addresses or to the
/// same one, whose codes open nothing for this profile: they are left alone, and a flood of them buries no code of its
/// own.
class MailNotifier final : public Component {
public:
    void Update() override {
        _wait -= Time::UnscaledDeltaTime();
        if (_wait > 0) return;
        _wait = 1;
        const std::optional<std::filesystem::path> outbox = Outbox();
        if (!outbox) return;
        for (const AccountMail& mail : TakeNewMail(*outbox, _seen)) {
            if (!IsOwn(mail)) continue;
            if (const auto prompts = DeviceServices::Current().prompts)
                prompts->ShowDialog({.title = "Mail · Halvane",
                                     .body = fmt::format("To {}\nYour sign-in code is {:06}", mail.to, mail.code),
                                     .firstButton = "OK"},
                                    [](DialogButton) {});
        }
    }

    /// The one of a server that runs apart, by the setting "server.outbox", else the embedded server's.
    static std::optional<std::filesystem::path> Outbox() {
        const std::string setting = Settings::Get("server.outbox");
        if (!setting.empty()) return std::filesystem::path(setting);
        if (!StandInServers::Embedded()) return std::nullopt;
        return Folders::Persistent() / "Server" / "outbox";
    }

    void Start() override {
        // Mails of earlier runs are old news.
        if (const auto outbox = Outbox()) TakeNewMail(*outbox, _seen);
    }

private:
    static bool IsOwn(const AccountMail& mail) {
        const std::string own = MailAskerOfSecret(ServerSecret::Current());
        return !own.empty() && mail.asker == own;
    }

    float _wait = 0;
    std::vector<std::string> _seen;
};

}  // namespace

void InstallDevicePlugins() {
    Plugins::Install(BackOffice::AndroidClassPath, std::make_shared<BackOfficePlugin>());
    Plugins::Install(Zentrova::AndroidClassPath, std::make_shared<ZentrovaPlugin>());
    DeviceServices::Current().signIn = std::make_shared<TestIdentitySignIn>();
    DeviceServices::Current().socialSdk = std::make_shared<SocialSdkStandIn>();
    SceneObject::Create("AccountMail").AddComponent<MailNotifier>();
}

}  // namespace hv::standins
