#pragma once

#include "engine/host/Zirur2StartBehaviour.hpp"

namespace hv::level {

/// The board's host with the game's own services and systems in place of the engine's.
class KestruneZirur2StartBehaviour final : public engine::Zirur2StartBehaviour {
private:
    std::shared_ptr<engine::ServicesContext> CreateServicesContextInstance() override;
};

}  // namespace hv::level
