/*
 * Routes each window request to the layer that shows windows of its kind, and relays the layers'
 * events as its own. A request by id goes through GetLayerControllerById, which asks _idMap for
 * the kind and picks the controller; without one the request does nothing. Initialize has to run
 * first, since it builds the controllers that these lookups index. Listeners on the pop-up and
 * dialog layers hide or restore the window beneath and switch BackDisabled, which the back methods
 * consult.
 */
#include "ui/windows/WindowsManager.hpp"

#include "shell/layers/UILayers.hpp"
#include "shell/mediation/WindowMediatorManager.hpp"
#include "ui/widgets/UIUtils.hpp"
#include "ui/windows/BaseWindowView.hpp"
#include "ui/windows/WindowMediatorConfiguration.hpp"

namespace hv::ui {

namespace {

struct LayerRow {
    WindowType kind;
    shell::UILayer layer;
};

// The order of the rows counts: Initialize builds one controller per row, and Controller() uses a
// row's index as the index into _controllers.
constexpr LayerRow WindowLayerMap[] = {
    {WindowType::POPUP, shell::UILayer::POPUP},
    {WindowType::WINDOW, shell::UILayer::WINDOWS},
    {WindowType::DIALOG, shell::UILayer::NOTIFICATION},
};

}  // namespace

WindowsManager::WindowsManager(IContext& context) : _context(context) {
    // _idMap is lent to the context, not handed over. It is declared before _context and so is
    // destroyed after it.
    _context.Install({std::make_shared<ConfigurationProcessor>(), std::make_shared<InitializeProcessor>(),
                      std::make_shared<shell::WindowsContextExtensions>(), Link::ToBorrowed(_idMap),
                      TypeOf<WindowMediatorConfiguration>()});
}

void WindowsManager::Initialize() {
    Manager::Initialize();
    _context.Initialize();
    // The controllers below are built with this manager, so the context has to be initialised
    // before the loop.
    _mediatorManager = &_context.Require<shell::WindowMediatorManager>();
    for (const LayerRow& row : WindowLayerMap) {
        _controllers.push_back(
            std::make_unique<WindowLayerController>(_layers->GetLayer(row.layer), *_mediatorManager, _idMap));
        ForwardEvents(*_controllers.back());
    }
    PopupController().SHOW.Add(this, &WindowsManager::OnPopupDisplayed);
    PopupController().HIDE_START.Add(this, &WindowsManager::OnPopupHide);
    // BackDisabled is set by a dialog's SHOW and cleared by its CLOSE; HIDE_START and HIDE leave
    // the flag alone.
    Controller(WindowType::DIALOG).SHOW.Add(this, &WindowsManager::OnDialogDisplayed);
    Controller(WindowType::DIALOG).CLOSE.Add(this, &WindowsManager::OnDialogHide);
}

void WindowsManager::Dispose() {
    // The flag makes a second call do nothing. It also makes GetLayerControllerById return null,
    // so later requests by id are ignored. The controllers go first, while the context is still
    // there.
    if (std::exchange(_isDisposed, true)) return;
    for (const auto& controller : _controllers) controller->Dispose();
    _context.Dispose();
}

void WindowsManager::ForwardEvents(WindowLayerController& controller) {
    controller.OPEN.Add(this, [this](WindowId id, const WindowDataPtr& data) { OPEN.Invoke(id, data); });
    // These four events carry only an id, so one loop over member pointers serves them; OPEN also
    // carries the data and is forwarded apart.
    for (const auto event :
         {&WindowEvents::SHOW, &WindowEvents::HIDE_START, &WindowEvents::HIDE, &WindowEvents::CLOSE}) {
        (controller.*event).Add(this, [this, event](WindowId id) { (this->*event).Invoke(id); });
    }
}

void WindowsManager::Open(WindowId id, WindowDataPtr data) {
    if (WindowLayerController* controller = GetLayerControllerById(id)) controller->Open(id, std::move(data));
}

void WindowsManager::ForceOpen(WindowId id, WindowDataPtr data, bool destroyChain) {
    if (WindowLayerController* controller = GetLayerControllerById(id))
        controller->ForceOpen(id, std::move(data), destroyChain);
}

void WindowsManager::Close(WindowId id) {
    if (WindowLayerController* controller = GetLayerControllerById(id)) controller->Close(id);
}

void WindowsManager::CloseAll() {
    for (const auto& controller : _controllers) controller->CloseAll();
}

void WindowsManager::Back(WindowId id) {
    // A displayed dialog disables back for what lies beneath it, not for a dialog that shows a way out.
    if (BackDisabled && !IsClosableDialog(id)) return;
    if (WindowLayerController* controller = GetLayerControllerById(id)) controller->Back();
}

bool WindowsManager::CloseToWindowBeneath(WindowId id) {
    WindowLayerController* controller = GetLayerControllerById(id);
    return controller && controller->CloseToWindowBeneath(id);
}

bool WindowsManager::IsAsked(WindowId id) const {
    const WindowLayerController* controller = GetLayerControllerById(id);
    return controller && controller->IsAsked(id);
}

bool WindowsManager::Back(WindowType windowType) {
    if (BackDisabled) return false;
    // Read before Back(), which may change the count: the result tells whether the layer had
    // something open, not whether a window closed.
    const bool hadEntries = Controller(windowType).OpenedCount() > 0;
    Controller(windowType).Back();
    return hadEntries;
}

bool WindowsManager::BackByEscape(WindowType windowType) const {
    return !BackDisabled && Controller(windowType).CurrentWindow();
}

WindowId WindowsManager::BackKeyWindowId() const {
    // The dialogs are drawn over the pop-ups, and those over the windows: the key goes to the top-most first.
    for (const WindowType kind : {WindowType::DIALOG, WindowType::POPUP, WindowType::WINDOW}) {
        const WindowLayerController& controller = Controller(kind);
        if (!controller.CurrentWindow()) continue;
        // Reached only when no dialog is current. A current dialog's id is returned below even
        // while back is disabled, and Back(id) then decides through IsClosableDialog.
        if (kind != WindowType::DIALOG && BackDisabled) return WindowId::UNDEFINED;
        return controller.CurrentWindowId();
    }
    return WindowId::UNDEFINED;
}

bool WindowsManager::IsClosableDialog(WindowId id) const {
    const WindowLayerController& dialogs = Controller(WindowType::DIALOG);
    const BaseWindowMediator* dialog = dialogs.CurrentWindow();
    if (id == WindowId::UNDEFINED || !dialog || dialogs.CurrentWindowId() != id) return false;
    const Handle<BaseWindowView> view = dialog->View();
    return view && (UIUtils::IsActive(view->CloseButton()) || view->BackButtonEnabled());
}

WindowBackgroundType WindowsManager::GetBackType(WindowId id) const {
    const WindowIdMap::WindowTypeInfo* info = id == WindowId::UNDEFINED ? nullptr : _idMap.GetInfo(id);
    return info ? info->BackgroundType : WindowBackgroundType::DEFAULT;
}

int WindowsManager::GetAnimation(WindowId id) const {
    const WindowIdMap::WindowTypeInfo* info = id == WindowId::UNDEFINED ? nullptr : _idMap.GetInfo(id);
    return info ? info->Size : 0;
}

std::string WindowsManager::GetPathById(WindowId id) const {
    // The controller is fetched only as a test: it rules out UNDEFINED, ids without a kind and
    // calls after Dispose before the map and the mediator manager are asked.
    return GetLayerControllerById(id) ? _mediatorManager->PathByType(_idMap.Get(id)) : "";
}

bool WindowsManager::IsAnimationPlay() const {
    return std::ranges::any_of(_controllers, &WindowLayerController::IsAnimationPlay);
}

std::vector<WindowIdData> WindowsManager::WindowIdList() const {
    std::vector<WindowIdData> entries;
    for (const auto& controller : _controllers) std::ranges::copy(controller->Queue(), std::back_inserter(entries));
    return entries;
}

WindowLayerController& WindowsManager::Controller(WindowType windowType) const {
    // For WINDOW the row index is 1, so the second controller is returned. A kind without a row
    // gives index 3, and at() throws std::out_of_range, as it does for every kind until Initialize
    // has filled the vector.
    return *_controllers.at(std::ranges::find(WindowLayerMap, windowType, &LayerRow::kind) - WindowLayerMap);
}

WindowLayerController* WindowsManager::GetLayerControllerById(WindowId id) const {
    if (id == WindowId::UNDEFINED || _isDisposed) return nullptr;
    const std::optional<WindowType> kind = _idMap.GetWindowType(id);
    return kind ? &Controller(*kind) : nullptr;
}

int WindowsManager::Sum(int (WindowLayerController::*count)() const) const {
    int sum = 0;
    for (const auto& controller : _controllers) sum += (*controller.*count)();
    return sum;
}

void WindowsManager::OnPopupDisplayed(WindowId id) {
    BaseWindowMediator* window = Controller(WindowType::WINDOW).CurrentWindow();
    // The window is hidden only if both the pop-up and the window have the DEFAULT backdrop; any
    // other value on either side leaves it in view.
    if (window && BackTypeInForce(*this, id) == WindowBackgroundType::DEFAULT) window->HideView();
}

void WindowsManager::OnPopupHide() {
    BaseWindowMediator* window = Controller(WindowType::WINDOW).CurrentWindow();
    // While other pop-ups are still counted as open, the window is left as it is.
    if (window && PopupController().OpenedCount() == 0) window->ShowView();
}

WindowBackgroundType BackTypeInForce(const IWindowsManager& windows, WindowId popup) {
    const WindowBackgroundType own = windows.GetBackType(popup);
    return own == WindowBackgroundType::DEFAULT ? windows.GetBackType(windows.CurrentWindowId()) : own;
}

bool CloseToWindowBeneath(IWindowsManager& windowsManager, WindowId id) {
    // For another implementation of IWindowsManager the cast gives null, and the answer is false.
    auto* manager = dynamic_cast<WindowsManager*>(&windowsManager);
    return manager && manager->CloseToWindowBeneath(id);
}

}  // namespace hv::ui
