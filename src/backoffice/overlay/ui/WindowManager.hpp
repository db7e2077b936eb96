#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backoffice/account/Promise.hpp"
#include "backoffice/overlay/ui/Window.hpp"

namespace hv {
class Template;
}

namespace hv::backoffice {

/// The keys of the overlay's views.
namespace ViewNames {
inline constexpr const char* CANVAS = "Canvas";
inline constexpr const char* HEADER = "Header";
inline constexpr const char* LOADING_SCREEN = "LoadingScreen";
inline constexpr const char* NO_CONNECTION = "NoConnection";
inline constexpr const char* ERROR_WINDOW = "ErrorWindow";
inline constexpr const char* CODE_ENTERING = "CodeEntering";
inline constexpr const char* CONNECTED_ACCOUNT = "ConnectedAccount";
inline constexpr const char* EMAIL_OR_FB_CONNECTION = "EmailOfFbConnection";
inline constexpr const char* SETTINGS = "Settings";
inline constexpr const char* LOGIN_WITH_EMAIL = "LoginWithEmail";
inline constexpr const char* MAIN_WINDOW = "MainWindow";
inline constexpr const char* SIGN_OUT = "SignOut";
inline constexpr const char* SUCCESSFUL_CONNECTION = "SuccessfulConnection";
}  // namespace ViewNames

class IResourceMapper {
public:
    virtual ~IResourceMapper() = default;
    virtual std::string GetResourcePath(const std::string& key) const = 0;
};

class ResourceMapperLandscape : public IResourceMapper {
public:
    ResourceMapperLandscape();
    std::string GetResourcePath(const std::string& key) const override;

protected:
    std::map<std::string, std::string> _viewPaths;
};

class ResourceMapperPortrait final : public ResourceMapperLandscape {
public:
    ResourceMapperPortrait();
};

/// One load of a built-in resource, resolved in a later frame; with nothing when there is none of that kind.
template <class T>
class ResourceLoadAsyncRequest final : public Promise<T>,
                                       public std::enable_shared_from_this<ResourceLoadAsyncRequest<T>> {
public:
    explicit ResourceLoadAsyncRequest(std::string path) : path(std::move(path)) {}
    void Load();
    const std::string path;
};

/// Loads each template once, in a later frame, and keeps the request.
class ResourceLoader {
public:
    explicit ResourceLoader(std::unique_ptr<IResourceMapper> mapper) : _mapper(std::move(mapper)) {}
    /// Resolves with nothing when there is no template at the key's path.
    PromisePtr<std::shared_ptr<Template>> LoadAsync(const std::string& key);

private:
    std::unique_ptr<IResourceMapper> _mapper;
    std::map<std::string, PromisePtr<std::shared_ptr<Template>>> _viewLoadPromises;
};

using WindowPromise = PromisePtr<Handle<Window>>;

class IWindowManager {
public:
    virtual ~IWindowManager() = default;
    virtual CanvasWindow* Canvas() const = 0;
    virtual PromisePtr<Handle<CanvasWindow>> LoadCanvas() = 0;
    virtual WindowPromise LoadWindow(const std::string& windowName) = 0;
    virtual bool ShouldLoginScreenBeSplitted(int authButtonsCount) const = 0;

    /// The window of that key as a T, or nothing when it is none.
    template <class T>
    PromisePtr<Handle<T>> LoadWindow(const std::string& windowName) {
        auto typed = std::make_shared<Promise<Handle<T>>>();
        LoadWindow(windowName)->Done(std::function<void(const Handle<Window>&)>([typed](const Handle<Window>& window) {
            typed->Resolve(window.template As<T>());
        }));
        return typed;
    }
};

class WindowManager final : public IWindowManager {
public:
    WindowManager(std::unique_ptr<ResourceLoader> resourceLoader, std::function<bool(int)> loginScreenSplitPredicate)
        : _resourceLoader(std::move(resourceLoader)),
          _loginScreenSplitPredicate(std::move(loginScreenSplitPredicate)) {}

    CanvasWindow* Canvas() const override { return _canvas.Get(); }
    PromisePtr<Handle<CanvasWindow>> LoadCanvas() override;
    WindowPromise LoadWindow(const std::string& windowName) override;
    using IWindowManager::LoadWindow;
    bool ShouldLoginScreenBeSplitted(int authButtonsCount) const override {
        return _loginScreenSplitPredicate(authButtonsCount);
    }

private:
    std::unique_ptr<ResourceLoader> _resourceLoader;
    std::function<bool(int)> _loginScreenSplitPredicate;
    Handle<CanvasWindow> _canvas;
    PromisePtr<Handle<CanvasWindow>> _canvasPromise;
    std::map<std::string, WindowPromise> _windowPromises;
};

/// The split rules: by the number of sign-in services and the screen's proportions.
bool LoginScreenSplitLandscapePredicate(int count);
bool LoginScreenSplitPortraitPredicate(int count);

class ICanvasManager {
public:
    virtual ~ICanvasManager() = default;
    virtual IWindowManager& GetCurrentWindowManager() = 0;
};

/// The portrait and the landscape overlay, each made when first needed.
class CanvasManager final : public ICanvasManager {
public:
    IWindowManager& GetCurrentWindowManager() override;

private:
    std::unique_ptr<WindowManager> _landscapeWindowManager;
    std::unique_ptr<WindowManager> _portraitWindowManager;
};

}  // namespace hv::backoffice
