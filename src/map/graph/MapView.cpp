/*
 * Ties the map's scene to its camera and to the episode backdrops. Mediate gives the camera view
 * found in the scene a mediator of its own, then listens for backdrops being loaded and unloaded;
 * UnMediate undoes both. A backdrop is detached during the unload event, before the episode
 * manager releases it.
 */
#include "map/graph/MapView.hpp"

#include "framework/injection/Injector.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"
#include "map/graph/MapCamera.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::map {

void MapView::RemoveChild(SceneObject& object) { object.SetParent(nullptr); }

void MapMediator::Mediate() {
    MediateCamera();
    _mapEpisodeViewsManager->OnViewLoadedEvent.Add(this, &MapMediator::OnViewLoaded);
    _mapEpisodeViewsManager->OnViewUnloadedEvent.Add(this, &MapMediator::OnViewUnloaded);
}

void MapMediator::MediateCamera() {
    const Handle<MapView> view = Target();
    // Searches depth first, the object itself before its children, and stops at the first camera.
    // It is a std::function so that the lambda can call itself by name.
    const std::function<MapCameraView*(SceneObject&)> find = [&](SceneObject& object) -> MapCameraView* {
        if (auto* camera = object.GetComponent<MapCameraView>()) return camera;
        for (SceneObject* child : object.Children()) {
            if (MapCameraView* camera = find(*child)) return camera;
        }
        return nullptr;
    };
    MapCameraView* camera = find(view->Object());
    if (!camera) return;
    _cameraView = camera;
    _cameraMediator = std::make_shared<MapCameraMediator>();
    // Injection and target come first, so that Mediate finds both in place.
    _injector->Inject(*_cameraMediator);
    _cameraMediator->SetTarget(Handle<Component>(camera));
    _cameraMediator->Mediate();
}

void MapMediator::UnMediate() {
    if (_cameraMediator) _cameraMediator->UnMediate();
    _cameraMediator.reset();
    _cameraView = nullptr;
    _mapEpisodeViewsManager->OnViewLoadedEvent.RemoveAll(this);
    _mapEpisodeViewsManager->OnViewUnloadedEvent.RemoveAll(this);
}

void MapMediator::OnViewLoaded(const std::string&, MapEpisodeView& view) {
    if (const Handle<MapView> map = Target()) map->AddChild(view.Object());
}

void MapMediator::OnViewUnloaded(const std::string&, MapEpisodeView& view) {
    if (const Handle<MapView> map = Target()) map->RemoveChild(view.Object());
}

HV_COMPONENT(MapView);

}  // namespace hv::map
