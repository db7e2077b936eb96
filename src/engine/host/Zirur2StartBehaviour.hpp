#pragma once

#include <memory>

#include "platform/scene/Component.hpp"

namespace hv::ecs {
class Feature;
}

namespace hv::engine {

class GameBoardSystemsContext;
class ServicesContext;
class VantorApplicationBehaviour;
class VantorTickBehaviour;
struct Contexts;

/// Hosts one attempt at the loaded level: builds its services and systems, runs the pipeline every frame, and tears
/// everything down when its object is destroyed, or when the application quits, while the scene is still whole. Only
/// one host may run at a time.
class Zirur2StartBehaviour : public Component {
public:
    /// Makes the services without initialising them.
    void CreateZirur2Context();
    /// Builds the board and the pipeline, and opens the board to taps.
    void InitializeZirur2Context();

    /// Null before they are made and after tear-down.
    ServicesContext* Services() const { return _services.get(); }
    ecs::Feature* Systems() const { return _systems.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

protected:
    virtual std::shared_ptr<ServicesContext> CreateServicesContextInstance();
    virtual std::unique_ptr<GameBoardSystemsContext> CreateGameBoardSystemsContext(Contexts& contexts,
                                                                                   ServicesContext& services);

private:
    void CreateSystems();
    void Dispose();

    Contexts* _contexts = nullptr;
    std::shared_ptr<ServicesContext> _services;
    std::shared_ptr<ecs::Feature> _systems;
    Handle<VantorTickBehaviour> _tickBehaviour;
    Handle<VantorApplicationBehaviour> _applicationBehaviour;
};

}  // namespace hv::engine
