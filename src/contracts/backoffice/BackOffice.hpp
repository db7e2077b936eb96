#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/backoffice/CustomParams.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"

namespace hv::backoffice {

struct LevelAttemptInfo;
struct ProductMovementInfo;

enum class AndroidStore { NotSpecified = 0, GooglePlay = 1, AmazonAppStore = 2 };

/// What the plug-in tells of the device.
struct DeviceInfo {
    std::string DeviceId;
    std::string Locale;
    std::string Adid;
};

/// The plug-in's method names.
namespace MethodNames {
inline constexpr const char* InitSDK = "initSDK";
inline constexpr const char* AppOpen = "appOpen";
inline constexpr const char* InitSupport = "initSupport";
inline constexpr const char* ShowFAQ = "showFAQ";
inline constexpr const char* ShowCreateTicket = "showCreateTicket";
inline constexpr const char* IsReadyFAQ = "isReadyFAQ";
inline constexpr const char* Purchase = "purchase";
inline constexpr const char* SetGameUserId = "setGameUserId";
inline constexpr const char* SetFacebookId = "setFacebookId";
inline constexpr const char* SetFacebookToken = "setFacebookToken";
inline constexpr const char* SetLanguageInGame = "setLanguageInGame";
inline constexpr const char* SendEvent = "sendEvent";
inline constexpr const char* SetLogEnable = "setLogEnable";
inline constexpr const char* isInitialized = "isInitialized";
inline constexpr const char* SetTrackerId = "setTrackerId";
inline constexpr const char* SetReferrer = "setReferrer";
inline constexpr const char* SetPushToken = "setPushToken";
inline constexpr const char* GetInstallUID = "getInstallUID";
inline constexpr const char* GetDeviceInfo = "getDeviceInfo";
inline constexpr const char* SetAbInfo = "setAbInfo";
inline constexpr const char* SetCorvellaId = "setCorvellaId";
}  // namespace MethodNames

/// The door to the back-office plug-in. Its state is the process's; the component on the scene object "BackOffice"
/// takes the plug-in's messages. Until InitSDK or AppOpen has opened the bridge, most calls are dropped with a line in
/// the log; nothing is queued.
class BackOffice : public Component {
public:
    static constexpr const char* SDKVersion = "2.4.4";
    static constexpr const char* AndroidClassPath = "com.brevant.backoffice.vantor.BackOfficeVantor";
    static constexpr const char* ObjectName = "BackOffice";

    static void InitSDK();
    static void AppOpen(const std::string& appId, const std::string& gameUserId,
                        const std::optional<std::string>& previousToken, bool upgradeUser);
    /// AppOpen with the application id of the account settings, marked "QA" outside production.
    static void AppOpenWithSettings(const std::string& gameUserId, const std::optional<std::string>& previousToken,
                                    bool upgradeUser);
    static void SetAbInfo(int ab, int abGroup);
    static void SetCorvellaId(int64_t corvellaId, const std::optional<std::string>& currentToken);
    static void Purchase(double price, const std::string& currency, const std::string& productId,
                         const std::optional<std::string>& transactionId, const std::optional<std::string>& triggerId,
                         const std::optional<std::string>& triggerSourceId);

    /// Only before the bridge opens.
    static void SetStore(AndroidStore store);
    static void SetGameUserId(const std::string& value);
    static void SetFacebookId(const std::string& value);
    static void SetFacebookToken(const std::string& value);
    static std::optional<backoffice::DeviceInfo> DeviceInfo();
    static void SetLanguageInGame(const std::string& value);
    static void SetTrackerId(const std::string& value);
    static void SetPushToken(const std::string& value);
    static void SetReferrer(const std::string& value);
    static void SetClientVersion(const std::string&) {}
    /// Read it only once the bridge is open.
    static std::string InstallUID();
    static void SetLogEnable(bool enabled);
    static bool IsInitialized();

    static void SendEvent(const std::string& eventName, const CustomParams* param = nullptr);
    static void SendEvent(const std::string& eventName, const CustomParams& param) { SendEvent(eventName, &param); }
    static void LevelAttempt(const LevelAttemptInfo& levelAttemptInfo);
    static void ProductMovement(const ProductMovementInfo& productMovementInfo);

    static void InitFAQ();
    static void ShowFAQ();
    static void ShowCreateTicket();

    static std::string GetVersion() { return SDKVersion; }
    /// The platform number that the account server receives.
    static uint8_t GetPlatformId() { return 1; }

    /// Raised with the plug-in's initialisation result.
    static Event<bool>& Initialize();

    /// Whether InitSDK or AppOpen has opened the bridge.
    static bool IsOpen();

    /// The plug-in's message.
    void receiveInitialize(const std::string& data);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Fields<BackOffice>& f);
};

/// Device questions to the same plug-in; none of them waits for the bridge.
class NativeManager {
public:
    static constexpr const char* GET_DEVICE_ID = "getDeviceId";
    static constexpr const char* GET_ADVERTISE_ID = "getAdvertiseId";
    static constexpr const char* IS_APP_ISTALLED = "isAppInstalled";
    static constexpr const char* OPEN_INSTALLED_APP = "openInstalledApp";

    static std::optional<std::string> GetDeviceId();
    static std::optional<std::string> GetAdvertiseId();
    static bool IsAppInstalled(const std::string& packageName);
    static void OpenInstalledApp(const std::string& packageName);
    /// This platform gives none.
    static std::optional<std::string> GetLocale() { return std::nullopt; }
};

}  // namespace hv::backoffice
