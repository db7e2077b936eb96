/*
 * Declares the launches, sessions, levels and payments reported for install attribution, using
 * only plain numbers and text, so it depends on none of the game's own event types.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/injection/Inject.hpp"

namespace hv::services {

/// The install-attribution service.
class IAFAnalyticManager : public virtual Injectable {
public:
    virtual void Init() = 0;
    virtual void SetInstallUID(const std::string& uid) = 0;
    virtual void TrackAppLaunch() = 0;
    // Takes the moment of install and not a day count, so working out the day is left to the
    // implementation.
    virtual void RetentionDay(int64_t installTimeStamp) = 0;
    // PaymentInfo holds its prices as double, so passing one here narrows it to float: 16777217
    // would arrive as 16777216.
    virtual void Payment(const std::string& currency, float revenue, const std::string& quantity,
                         const std::string& idPayment) = 0;
    virtual void Deposit(const std::string& currency, float revenue, int purchaseSequenceNumber) = 0;
    virtual void FirstDeposit(int64_t installTimeStamp) = 0;
    virtual void ReachedLevel(int level) = 0;
    virtual void CompleteTutorial(int level) = 0;
    virtual void IconBankClicked() = 0;
    virtual void LevelPass() = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
};

}  // namespace hv::services
