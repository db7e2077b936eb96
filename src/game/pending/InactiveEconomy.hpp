#pragma once

#include "contracts/economy/IRateUsManager.hpp"
#include "game/pending/InactiveParts.hpp"

// Nothing is on offer and no advertising is shown.
namespace hv::economy {

class InactiveRateUsManager final : public IRateUsManager, public game::NoInit {
public:
    void CheckRateUsWindow() override {}
    void SaveRateUsOpenTime() override {}
    void SaveRateUsLike() override {}
    void SaveRateUsDizlike() override {}
};

}  // namespace hv::economy
