#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::events {

/// The weekly event for winning in a row. Its server record is a CrownRushDTO.
class ICrownRushManager : public virtual persistence::IServerSavableManager {
public:
    virtual int CurrentLevel() const = 0;
};

}  // namespace hv::events
