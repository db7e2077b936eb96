#pragma once

#include "framework/actions/ActionBase.hpp"

namespace hv::game {

/// Brings every manager up, one step after another, and hands over to the map. Its last two steps run on after the
/// game has entered Main.
class InitializationState final : public ActionBase {
public:
    /// The steps in order, each followed by its label.
    static std::vector<ActionPtr> Steps();

private:
    bool Do() override;
};

}  // namespace hv::game
