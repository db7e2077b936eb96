/*
 * Declares the retention, payment and progress events reported to the social network, with
 * payments described by plain text and numbers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/injection/Inject.hpp"

namespace hv::services {

/// The social network's app events.
class IFBAnalyticsManager : public virtual Injectable {
public:
    virtual void RetentionDay(int64_t installTimeStamp) = 0;
    virtual void Payment(const std::string& purchasesName, const std::string& currency, float revenue,
                         const std::string& quantity, const std::string& idPayment) = 0;
    // The payment id comes second here but last in Payment. Both places hold strings, so arguments
    // copied from one call to the other compile in the wrong order.
    virtual void Deposit(const std::string& purchasesName, const std::string& idPayment, const std::string& currency,
                         float revenue, const std::string& quantity, int purchaseSequenceNumber) = 0;
    virtual void ReachedLevel(int numLevel) = 0;
    virtual void CompleteTutorial(int level) = 0;
};

}  // namespace hv::services
