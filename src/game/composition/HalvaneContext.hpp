#pragma once

#include "shell/startup/BaseGameContext.hpp"

namespace hv::game {

/// The root context. It owns every manager for as long as the game runs.
class HalvaneContext final : public shell::BaseGameContext {
public:
    HalvaneContext();
};

}  // namespace hv::game
