#pragma once

#include <cstdint>
#include <string>

#include "contracts/backoffice/CustomParams.hpp"
#include "contracts/backoffice/LevelAttemptInfo.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::backoffice {

/// The back-office SDK as the game's analytics use it. Until its plug-in has been started, calls are dropped with a
/// log line.
class IBackOfficeSdk : public virtual Injectable {
public:
    virtual void AppOpen(const std::string& appId, const std::string& gameUserId, const std::string& previousToken,
                         bool needUpdate) = 0;
    virtual void InitFAQ() = 0;
    virtual void ShowFAQ() = 0;
    virtual void ShowCreateTicket() = 0;
    virtual std::string InstallUID() const = 0;
    virtual void SetTrackerId(const std::string& trackerId) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void SendEvent(const std::string& eventName, const CustomParams& params) = 0;
    virtual void LevelAttempt(const LevelAttemptInfo& info) = 0;
    virtual void ProductMovement(const ProductMovementInfo& info) = 0;
    /// A null transaction id goes out as an empty text.
    virtual void Purchase(double price, const std::string& currency, const std::string& productId,
                          const std::string& transactionId, const std::string& triggerId,
                          const std::string& triggerSource) = 0;
    virtual void SetProduction(bool isProduction) = 0;

    /// The plug-in's answer to its start: whether it succeeded.
    OneListener<bool> Initialize;
};

}  // namespace hv::backoffice
