#pragma once

#include <optional>

#include "contracts/persistence/wire/ABTestRecords.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::persistence {

/// Keeps the A/B test that the player takes part in.
class IABTestManager : public virtual Injectable {
public:
    std::optional<ActiveABTestDTO> ActiveABTest;
};

}  // namespace hv::persistence
