#pragma once

#include "platform/ecs/Feature.hpp"

namespace hv::engine {

struct Contexts;

/// Tells the listeners that are registered on an entity about its changes, once a frame and with the latest value.
class GameEventSystems final : public ecs::Feature {
public:
    explicit GameEventSystems(Contexts& contexts);
};

}  // namespace hv::engine
