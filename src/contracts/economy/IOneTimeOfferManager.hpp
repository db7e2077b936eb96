#pragma once

#include <optional>
#include <string>

#include "contracts/shell/Initialization.hpp"

namespace hv::economy {

struct OneTimeOfferEntity {
    std::string LocalizePrice;
    std::string RewardAmount;
};

/// The offer of the no-more-moves window.
class IOneTimeOfferManager : public virtual game::IEarlyInitializeManager {
public:
    virtual bool IsActive() const = 0;
    /// Also chooses ActivePackId.
    virtual std::optional<OneTimeOfferEntity> Item() = 0;
    virtual std::string ActivePackId() const = 0;
};

}  // namespace hv::economy
