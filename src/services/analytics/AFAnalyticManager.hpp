#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/services/IAFAnalyticManager.hpp"

namespace hv::services {

class IPlayerManager;

/// The attribution key of one build of the application.
struct KeyItem {
    std::string buldleId;
    std::string appId;
    std::string appleId;
};

/// Sends the attribution events through the attribution plug-in.
class AppsFlyerEvent {
public:
    virtual ~AppsFlyerEvent() = default;
    virtual void Initialization(int64_t dayInstall);

    void SetInstallUID(const std::string& uid);
    void RetentionDay(int64_t installTimeStamp);
    void Payment(const std::string& currency, float revenue, const std::string& quantity, const std::string& idPayment);
    void Deposit(const std::string& currency, float revenue, int purchaseSequenceNumber);
    void FirstDeposit(int64_t installTimeStamp);
    void ReachedLevel(int level);
    void CompleteTutorial(int level);
    void IconBankClicked();
    void LevelPass();
    void StartSession();
    void EndSession();

    /// A debug build of the production service, which the build configuration may switch on.
    static bool& IS_DEBUG_PROD();

protected:
    /// The record of this build; empty when the keys list none.
    const std::optional<KeyItem>& Key();
    static void Call(const std::string& method, std::vector<std::string> arguments);
    static void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values = {});

private:
    std::optional<std::optional<KeyItem>> _keyAppsFlyer;
    int64_t _startSessionTS = 0;
};

class AFAndroid final : public AppsFlyerEvent {
public:
    void Initialization(int64_t dayInstall) override;
};

/// The sender of the other mobile platform, which knows the application by its store id. The sink does not use it.
class AFIOS final : public AppsFlyerEvent {
public:
    void Initialization(int64_t dayInstall) override;
};

/// The install-attribution sink.
class AFAnalyticManager final : public IAFAnalyticManager {
public:
    void Init() override;
    void SetInstallUID(const std::string& uid) override;
    void TrackAppLaunch() override {}
    void RetentionDay(int64_t installTimeStamp) override;
    void Payment(const std::string& currency, float revenue, const std::string& quantity,
                 const std::string& idPayment) override;
    void Deposit(const std::string& currency, float revenue, int purchaseSequenceNumber) override;
    void FirstDeposit(int64_t installTimeStamp) override;
    void ReachedLevel(int level) override;
    void CompleteTutorial(int level) override;
    void IconBankClicked() override;
    void LevelPass() override;
    void StartSession() override;
    void EndSession() override;

private:
    Inject<IPlayerManager> _playerManager{this};
    std::unique_ptr<AppsFlyerEvent> _sendEventAppsFlyer;
};

}  // namespace hv::services
