#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "contracts/backoffice/LevelAttemptInfo.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::backoffice {

/// The typed parameters of one back-office event. Putting a key again replaces its value within its part.
class CustomParams {
public:
    void PutInt(const std::string& key, int value) { _longs[key] = value; }
    void PutDouble(const std::string& key, double value) { _doubles[key] = value; }
    void PutString(const std::string& key, const std::string& value) { _strings[key] = value; }
    std::size_t Size() const { return _longs.size() + _doubles.size() + _strings.size(); }

    const std::map<std::string, int64_t>& LongMap() const { return _longs; }
    const std::map<std::string, double>& DoubleMap() const { return _doubles; }
    const std::map<std::string, std::string>& StringMap() const { return _strings; }

private:
    std::map<std::string, int64_t> _longs;
    std::map<std::string, double> _doubles;
    std::map<std::string, std::string> _strings;
};

/// An item that came into or left the player's hands, as the back office is told of it.
struct ProductMovementInfo {
    std::string ProductType;
    int64_t ProductAmount = 0;
    int64_t ProductBalance = 0;
    std::string Action;
    std::string TriggerSourceId;
    std::string TriggerId;
    int64_t UserCost = 0;
    int LevelId = 0;
    int SecondaryLevelId = 0;
    int BundleVersion = 0;
    bool IsDepositorClient = false;
};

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
