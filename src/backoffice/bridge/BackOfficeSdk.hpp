#pragma once

#include "contracts/backoffice/BackOfficeSdk.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::backoffice {

/// The game's analytics see the back-office plug-in through this door: each call goes to the plug-in's bridge, which
/// drops it with a log line until the plug-in has been started.
class BackOfficeSdk final : public IBackOfficeSdk, public Tracked {
public:
    BackOfficeSdk();

    void AppOpen(const std::string& appId, const std::string& gameUserId, const std::string& previousToken,
                 bool needUpdate) override;
    void InitFAQ() override;
    void ShowFAQ() override;
    void ShowCreateTicket() override;
    std::string InstallUID() const override;
    void SetTrackerId(const std::string& trackerId) override;
    void SetPushToken(const std::string& token) override;
    void SendEvent(const std::string& eventName, const CustomParams& params) override;
    void LevelAttempt(const LevelAttemptInfo& info) override;
    void ProductMovement(const ProductMovementInfo& info) override;
    void Purchase(double price, const std::string& currency, const std::string& productId,
                  const std::string& transactionId, const std::string& triggerId,
                  const std::string& triggerSource) override;
    void SetProduction(bool isProduction) override;

private:
    void OnInitialize(bool isSuccess) { Initialize.Invoke(isSuccess); }
};

}  // namespace hv::backoffice
