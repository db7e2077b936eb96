#pragma once

#include "engine/host/Zirur2StartBehaviour.hpp"

namespace hv::engine {
class ViewHud;
}

namespace hv::level {

class IAnimationSettingsManager;

/// The board's host with the game's own services and systems in place of the engine's.
class KestruneZirur2StartBehaviour final : public engine::Zirur2StartBehaviour {
public:
    /// Call it between creating the services and initialising them.
    void SetAnimationPreferences(const IAnimationSettingsManager& settings);
    void SetZirur2FinalizationView(engine::ViewHud& view);

private:
    std::shared_ptr<engine::ServicesContext> CreateServicesContextInstance() override;
    std::unique_ptr<engine::GameBoardSystemsContext> CreateGameBoardSystemsContext(
        engine::Contexts& contexts, engine::ServicesContext& services) override;
};

}  // namespace hv::level
