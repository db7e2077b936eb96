#pragma once

#include <vector>

#include "engine/model/BoardEnums.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::level {

/// What the map and the windows know of the board and ask of it.
class IZirur2Bridge : public virtual Injectable {
public:
    /// The index of the level that is chosen for play.
    virtual int Zirur2SelectedIndex() const = 0;

    virtual void AddMove(int count) = 0;
    /// Hands the board the power-ups that ShowBonusPowerUps then places.
    virtual void SetBonusPowerUps(const std::vector<engine::PowerUp>& powerUpsToSpawn) = 0;
    virtual void ShowBonusPowerUps() = 0;
};

}  // namespace hv::level
