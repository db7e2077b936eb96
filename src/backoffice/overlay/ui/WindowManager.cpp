/*
 * Finds, loads and instantiates the overlay's windows for the current screen orientation.
 * CanvasManager picks a WindowManager, whose loader turns a view key into a path through its
 * mapper and loads the template in a posted call. The canvas has to be loaded first, because
 * LoadWindow takes the parent container from it at the moment of the call. Promises are kept by
 * key, so repeated requests share one load and one window, and a failed load resolves with an
 * empty handle.
 */
#include "backoffice/overlay/ui/WindowManager.hpp"

#include "platform/core/Application.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::backoffice {

ResourceMapperLandscape::ResourceMapperLandscape()
    : _viewPaths{
          {ViewNames::CANVAS, "Prefabs/UICanvas"},
          {ViewNames::HEADER, "Prefabs/Header/Window - Head"},
          {ViewNames::LOADING_SCREEN, "Prefabs/LoadingScreen/Window - LoadingScreen"},
          {ViewNames::CODE_ENTERING, "Prefabs/CodeEntering/Window - CodeEntering"},
          {ViewNames::CONNECTED_ACCOUNT, "Prefabs/ConnectedAccount/Window - ConnectedAccount"},
          {ViewNames::EMAIL_OR_FB_CONNECTION, "Prefabs/EmailOrFBConnection/Window - EmailOrFBConnection"},
          {ViewNames::SETTINGS, "Prefabs/Settings/Window - Settings"},
          {ViewNames::LOGIN_WITH_EMAIL, "Prefabs/LoginWithEmail/Window - LoginWithEmail"},
          {ViewNames::MAIN_WINDOW, "Prefabs/MainWindow/Window - Main"},
          {ViewNames::SIGN_OUT, "Prefabs/SignOut/Window - SignOut"},
          {ViewNames::SUCCESSFUL_CONNECTION, "Prefabs/SuccessfulConnection/Window - SuccessfulConnection"},
          {ViewNames::NO_CONNECTION, "Prefabs/NoConnection/Window - NoConnection"},
          {ViewNames::ERROR_WINDOW, "Prefabs/ErrorWindow/Window - Error"},
      } {}

// The landscape constructor has already filled the map, so only the views with a portrait template
// are replaced. HEADER changes to its portrait path, for example, while SETTINGS keeps the
// landscape one.
ResourceMapperPortrait::ResourceMapperPortrait() {
    _viewPaths[ViewNames::CANVAS] = "Prefabs/UICanvas Portrait";
    _viewPaths[ViewNames::HEADER] = "Prefabs/Header/Window - Head Portrait";
    _viewPaths[ViewNames::EMAIL_OR_FB_CONNECTION] = "Prefabs/EmailOrFBConnection/Window - EmailOrFBConnection Portrait";
    _viewPaths[ViewNames::LOGIN_WITH_EMAIL] = "Prefabs/LoginWithEmail/Window - LoginWithEmail Portrait";
}

// An unknown key gives an empty path, which Load treats as no template.
std::string ResourceMapperLandscape::GetResourcePath(const std::string& key) const {
    const auto found = _viewPaths.find(key);
    return found == _viewPaths.end() ? std::string() : found->second;
}

template <>
void ResourceLoadAsyncRequest<std::shared_ptr<Template>>::Load() {
    // The posted call holds a shared pointer to the request, so it lives until it is resolved. The
    // request must therefore be owned by a shared_ptr, as LoadAsync makes it.
    DeviceServices::Post([self = shared_from_this()] {
        std::shared_ptr<Template> found;
        if (!self->path.empty() && Resources::Exists(ResourceKind::Template, self->path))
            found = std::make_shared<Template>(Template::Load(self->path));
        self->Resolve(found);
    });
}

// A request stays in the map after it resolves, including one that found nothing, so the same key
// is not looked up again.
PromisePtr<std::shared_ptr<Template>> ResourceLoader::LoadAsync(const std::string& key) {
    if (const auto found = _viewLoadPromises.find(key); found != _viewLoadPromises.end()) return found->second;
    auto request = std::make_shared<ResourceLoadAsyncRequest<std::shared_ptr<Template>>>(_mapper->GetResourcePath(key));
    _viewLoadPromises[key] = request;
    request->Load();
    return request;
}

// The callback uses this, so the manager must outlive the load.
PromisePtr<Handle<CanvasWindow>> WindowManager::LoadCanvas() {
    if (_canvasPromise) return _canvasPromise;
    _canvasPromise = std::make_shared<Promise<Handle<CanvasWindow>>>();
    _resourceLoader->LoadAsync(ViewNames::CANVAS)
        ->Done(std::function<void(const std::shared_ptr<Template>&)>([this](const std::shared_ptr<Template>& loaded) {
            if (!loaded) return _canvasPromise->Resolve({});
            SceneObject& object = loaded->InstantiateInactive();
            // Stored before the promise resolves, so that a waiting caller can go on to LoadWindow
            // at once.
            _canvas = object.GetComponent<CanvasWindow>();
            _canvasPromise->Resolve(_canvas);
        }));
    return _canvasPromise;
}

WindowPromise WindowManager::LoadWindow(const std::string& windowName) {
    if (const auto found = _windowPromises.find(windowName); found != _windowPromises.end()) return found->second;
    auto promise = std::make_shared<Promise<Handle<Window>>>();
    _windowPromises[windowName] = promise;
    SceneObject* container = nullptr;
    // Service windows have a container apart from the body: ERROR_WINDOW goes there, SETTINGS into
    // the body. Without a canvas the container stays null and the promise resolves with an empty
    // handle, which is then kept for that name.
    if (_canvas) {
        if (windowName == ViewNames::HEADER)
            container = &_canvas->HeaderContainer();
        else if (windowName == ViewNames::LOADING_SCREEN || windowName == ViewNames::NO_CONNECTION ||
                 windowName == ViewNames::ERROR_WINDOW)
            container = &_canvas->ServiceWindowsContainer();
        else
            container = &_canvas->BodyContainer();
    }
    // A handle rather than the raw pointer goes into the callback, which runs later and checks
    // that the container still exists before using it.
    Handle<SceneObject> parent(container);
    _resourceLoader->LoadAsync(windowName)
        ->Done(std::function<void(const std::shared_ptr<Template>&)>(
            [promise, parent](const std::shared_ptr<Template>& loaded) {
                if (!loaded || !parent) return promise->Resolve({});
                SceneObject& object = loaded->InstantiateInactive(parent.Get());
                promise->Resolve(Handle<Window>(object.GetComponent<Window>()));
            }));
    return promise;
}

// The fewer the services, the wider the screen must be. At an aspect of 1.4 one service gives
// false (1.4 is not above 1.5) and two give true (above 1.35). Other counts, zero included, give
// true.
bool LoginScreenSplitLandscapePredicate(int count) {
    const float aspect = Screen::Aspect();
    if (count == 1) return aspect > 1.5f;
    if (count == 2) return aspect > 1.35f;
    return true;
}

// At an aspect of 0.5 one and two services give false, three give true (above 0.48), and other
// counts are true at any aspect.
bool LoginScreenSplitPortraitPredicate(int count) {
    const float aspect = Screen::Aspect();
    if (count == 1) return aspect > 0.6f;
    if (count == 2) return aspect > 0.53f;
    if (count == 3) return aspect > 0.48f;
    return true;
}

// The screen is measured at each call, so the answer changes when the device is turned. The two
// managers share nothing: each has its own canvas, loader and windows, and the one not in use is
// kept. A square screen gets the landscape one. The reference is valid as long as this
// CanvasManager lives.
IWindowManager& CanvasManager::GetCurrentWindowManager() {
    if (Screen::Width() < Screen::Height()) {
        if (!_portraitWindowManager)
            _portraitWindowManager = std::make_unique<WindowManager>(
                std::make_unique<ResourceLoader>(std::make_unique<ResourceMapperPortrait>()),
                LoginScreenSplitPortraitPredicate);
        return *_portraitWindowManager;
    }
    if (!_landscapeWindowManager)
        _landscapeWindowManager = std::make_unique<WindowManager>(
            std::make_unique<ResourceLoader>(std::make_unique<ResourceMapperLandscape>()),
            LoginScreenSplitLandscapePredicate);
    return *_landscapeWindowManager;
}

}  // namespace hv::backoffice
