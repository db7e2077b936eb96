#pragma once

#include "contracts/ui/IWindowsManager.hpp"
#include "framework/context/Manager.hpp"
#include "shell/mediation/ChildContexts.hpp"
#include "ui/windows/WindowIdMap.hpp"
#include "ui/windows/WindowLayerController.hpp"

namespace hv::shell {
class IUILayers;
}

namespace hv::ui {

/// Hands each request to the controller of the window's kind, and owns the context in which window mediators live.
class WindowsManager final : public Manager, public IWindowsManager {
public:
    using Constructor = ConstructorDescription<IContext>;

    explicit WindowsManager(IContext& context);

    void Initialize() override;
    void Dispose() override;

    void Open(WindowId id, WindowDataPtr data) override;
    void ForceOpen(WindowId id, WindowDataPtr data, bool destroyChain) override;
    void Close(WindowId id) override;
    void CloseAll(WindowType windowType) override { Controller(windowType).CloseAll(); }
    void CloseAll() override;
    void Back(WindowId id) override;
    bool Back(WindowType windowType) override;
    bool BackByEscape(WindowType windowType) const override;
    WindowId BackKeyWindowId() const override;

    WindowBackgroundType GetBackType(WindowId id) const override;
    int GetAnimation(WindowId id) const override;
    std::string GetPathById(WindowId id) const override;
    bool IsAvailable(WindowId id) const override { return id != WindowId::UNDEFINED && _idMap.HasMediator(id); }
    bool IsAsked(WindowId id) const override;

    int TotalOpened() const override { return Sum(&WindowLayerController::OpenedCount); }
    int TotalLoaded() const override { return Sum(&WindowLayerController::LoadedCount); }
    bool IsAnimationPlay() const override;
    IWindowLayerController& WindowController() const override { return Controller(WindowType::WINDOW); }
    IWindowLayerController& PopupController() const override { return Controller(WindowType::POPUP); }
    std::vector<WindowIdData> WindowIdList() const override;
    WindowId CurrentWindowId() const override { return Controller(WindowType::WINDOW).CurrentWindowId(); }
    WindowId PreviousPopupId() const override { return Controller(WindowType::POPUP).PreviousWindowId(); }
    WindowId CurrentPopupId() const override { return Controller(WindowType::POPUP).CurrentWindowId(); }
    /// See WindowLayerController::CloseToWindowBeneath.
    bool CloseToWindowBeneath(WindowId id);

private:
    WindowLayerController& Controller(WindowType windowType) const;
    /// Null for UNDEFINED, for a window that cannot be opened, and once the game has quit.
    WindowLayerController* GetLayerControllerById(WindowId id) const;
    int Sum(int (WindowLayerController::*count)() const) const;
    /// The current dialog, with its close or back button on show.
    bool IsClosableDialog(WindowId id) const;
    void ForwardEvents(WindowLayerController& controller);
    void OnPopupDisplayed(WindowId id);
    void OnPopupHide();
    void OnDialogDisplayed() { BackDisabled = true; }
    void OnDialogHide() { BackDisabled = false; }

    Inject<shell::IUILayers> _layers{this};
    WindowIdMap _idMap;
    shell::WindowsContext _context;
    shell::WindowMediatorManager* _mediatorManager = nullptr;
    /// Pop-ups, windows, dialogs.
    std::vector<std::unique_ptr<WindowLayerController>> _controllers;
    bool _isDisposed = false;
};

/// Closes the current window by going back to the one it was force-opened over, when the manager is the game's and
/// there is one; returns whether it did.
bool CloseToWindowBeneath(IWindowsManager& windowsManager, WindowId id);

/// The backdrop behind a pop-up: its own, or where that is the default, that of the window under it.
WindowBackgroundType BackTypeInForce(const IWindowsManager& windows, WindowId popup);

}  // namespace hv::ui
