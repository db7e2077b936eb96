#pragma once

#include "platform/scene/Component.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv {
class IInjector;
}

namespace hv::map {

class IMapEpisodeViewsManager;
class IMapManager;
class MapCameraMediator;
class MapCameraView;
class MapEpisodeView;

/// The root of the map's scene.
class MapView final : public Component {
public:
    /// The backdrops stay under the root that loaded them.
    void AddChild(SceneObject&) {}
    void RemoveChild(SceneObject& object);

    static void Describe(Fields<MapView>& f) {}
};

/// Starts the map's camera with the scene, and lets the scene go of a backdrop that is unloaded.
class MapMediator final : public shell::MediatorOf<MapView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void MediateCamera();
    void OnViewLoaded(const std::string& name, MapEpisodeView& view);
    void OnViewUnloaded(const std::string& name, MapEpisodeView& view);

    Inject<IInjector> _injector{this};
    Inject<IMapManager> _mapManager{this};
    Inject<IMapEpisodeViewsManager> _mapEpisodeViewsManager{this};

    Handle<MapCameraView> _cameraView;
    std::shared_ptr<MapCameraMediator> _cameraMediator;
};

}  // namespace hv::map
