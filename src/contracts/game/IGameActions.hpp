#pragma once

#include "framework/actions/ActionBase.hpp"

namespace hv::game {

/// The game's own chains that the buttons of features start.
class IGameActions : public virtual Injectable {
public:
    /// A tap on the star chest: a full chest opens with its rewards, another shows how far it is from full.
    virtual ActionPtr OpenStarChest() = 0;
};

}  // namespace hv::game
