#pragma once

#include <deque>

#include <optional>

#include "contracts/ui/IWindowsManager.hpp"
#include "ui/windows/BaseWindowMediator.hpp"

namespace hv::shell {
class WindowMediatorManager;
}

namespace hv::ui {

class WindowIdMap;

/// Runs the chain of one kind of window on one canvas layer: at most one window is current, and the mediators of
/// those in the chain stay loaded. A window that cannot be shown is logged and skipped.
class WindowLayerController final : public IWindowLayerController, public Tracked {
public:
    WindowLayerController(shell::UICanvasLayer& uiLayer, shell::WindowMediatorManager& windowMediatorManager,
                          const WindowIdMap& idMap)
        : _currentUiLayer(uiLayer), _windowMediatorManager(windowMediatorManager), _idMap(idMap) {}

    void Open(WindowId id, WindowDataPtr data);
    void ForceOpen(WindowId id, WindowDataPtr data, bool destroyChain);
    void Close(WindowId id);
    void CloseAll();
    void Back();
    /// Closes the current window by going back to the one it was force-opened over, which shows again as it was;
    /// returns false, and does nothing, when the window is not current or lies over no other.
    bool CloseToWindowBeneath(WindowId id);
    /// Releases every window without animation or event, for the end of the game.
    void Dispose();

    /// The window that is showing, displayed or hiding; or null.
    BaseWindowMediator* CurrentWindow() const { return _currentWindow.get(); }
    int OpenedCount() const override { return static_cast<int>(_queue.size()); }
    int LoadedCount() const override { return static_cast<int>(_pooledMediators.size()); }
    bool IsLoaded(WindowId id) const override { return FindLoaded(id) != nullptr; }
    bool IsAnimationPlay() const override { return _isAnimationPlay; }
    WindowId CurrentWindowId() const { return _currentWindowId; }
    WindowId PreviousWindowId() const { return _previousWindowId; }
    /// The entries kept for going back, that of the current window, and those that wait.
    const std::vector<WindowIdData>& Queue() const { return _queue; }
    /// Whether it is current, in the chain, or opened by a request that waits for the end of an animation.
    bool IsAsked(WindowId id) const;

private:
    using WindowPtr = std::shared_ptr<BaseWindowMediator>;

    struct WindowActionData {
        WindowAction Action;
        WindowIdData Data = {};
    };

    /// Keeps a request that comes during an animation, after those that came before it.
    void Defer(WindowActionData request);

    void SetCurrentWindowId(WindowId id);
    /// That of the last entry with the id, or -1.
    int GetWindowIndexInQueue(WindowId id) const;
    WindowPtr FindLoaded(WindowId id) const;
    WindowPtr StartLoadPrefab(const WindowIdData& entry, bool backButtonVisible);

    void StartShowWindow(WindowIdData entry, bool backButtonVisible);
    void OnWindowReadyToBeMediated(WindowId id);
    void ShowMediatedWindow(const WindowPtr& window);
    void EndShowWindow(WindowId id);
    void DropUnshownWindow(const WindowPtr& window);
    void SkipFailedWindow(WindowId id);

    void StartHideWindow(WindowAction action, WindowId idForShowAfterHide);
    void OnWindowHideEnd(WindowId id);
    void BecomeIdle();
    /// Applies the pending requests in order, until one starts an animation; returns whether there was one.
    bool ValidateAction();
    void ValidateNextWindowOnHide(const BaseWindowMediator& hidden);
    void ValidateUnmapWindowOnHide(const WindowPtr& hidden);
    /// Unless a window is current again, shows the entry at that place; either way releases what has left the chain.
    void ResumeChain(int index);
    void ValidateBakeOnClose(WindowId id);

    void RemapPooledWindows();
    void RemapMediator(const WindowPtr& window);

    shell::UICanvasLayer& _currentUiLayer;
    shell::WindowMediatorManager& _windowMediatorManager;
    const WindowIdMap& _idMap;
    std::vector<WindowIdData> _queue;
    /// The requests that came during an animation, oldest first.
    std::deque<WindowActionData> _actions;
    WindowPtr _currentWindow;
    std::vector<WindowPtr> _pooledMediators;
    WindowId _currentWindowId = WindowId::UNDEFINED;
    WindowId _previousWindowId = WindowId::UNDEFINED;
    bool _isAnimationPlay = false;
    /// Between BAKE(true) and BAKE(false).
    bool _isBaked = false;
};

/// The current window of a controller that the windows manager made, for those that hold it by its contract.
BaseWindowMediator* CurrentWindow(const IWindowLayerController& controller);

}  // namespace hv::ui
