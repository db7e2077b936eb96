/*
 * Shows, hides and releases the windows of one layer. _queue holds the chain, _currentWindow the
 * window being shown, displayed or hidden, and _pooledMediators the loaded mediators.
 * _isAnimationPlay is set from the start of a show, through the wait for its view, to its end, and
 * likewise during a hide; requests that come meanwhile go through Defer into _actions. When the
 * animation ends, the flag is cleared, ValidateAction runs what waited, and after a hide the next
 * window is picked from the queue. Event handlers and window methods may call back into the
 * controller, so the order of state changes and events matters.
 */
#include "ui/windows/WindowLayerController.hpp"

#include "platform/core/Console.hpp"
#include "shell/mediation/WindowMediatorManager.hpp"
#include "ui/windows/WindowIdMap.hpp"

namespace hv::ui {

constexpr WindowId NoWindow = WindowId::UNDEFINED;

// With A displayed, Open(B) merely makes the queue [A, B]; B is shown once A has closed and left
// the queue. On an idle layer with an empty queue the entry is queued and shown in the same call.
void WindowLayerController::Open(WindowId id, WindowDataPtr data) {
    if (!_currentWindow) SetCurrentWindowId(id);
    // A layer that a waiting request keeps in use is still baked.
    if (!_currentWindow && _queue.empty() && !std::exchange(_isBaked, true)) BAKE.Invoke(true, id);
    // Between two windows, those that were already waiting go first: a window shown before them would take them
    // for the ones to go back to, and its close would drop them.
    const bool othersWait = !_currentWindow && !_isAnimationPlay && !_queue.empty();
    if (_isAnimationPlay) {
        Defer({WindowAction::Open, {id, data}});
    } else {
        _queue.push_back({id, data});
    }
    if (!_currentWindow) StartShowWindow(othersWait ? _queue.front() : WindowIdData{id, data}, false);
}

// Puts the new window directly after the current one: with A current and C waiting, [A, C] becomes
// [A, B, C], and A stays beneath B for Back.
void WindowLayerController::ForceOpen(WindowId id, WindowDataPtr data, bool destroyChain) {
    if (!_currentWindow) return Open(id, std::move(data));
    const WindowAction action = destroyChain ? WindowAction::ForceOpenDestroyChain : WindowAction::ForceOpen;
    if (_isAnimationPlay) {
        Defer({action, {id, std::move(data)}});
        return;
    }
    SetCurrentWindowId(id);
    // Cleared before the index is taken, which is then -1, so the insert lands at the start of the
    // empty queue.
    if (destroyChain) _queue.clear();
    _queue.insert(_queue.begin() + (GetWindowIndexInQueue(_currentWindow->Id()) + 1), {id, std::move(data)});
    StartHideWindow(action, id);
}

// Closing the current window also drops those beneath it: in [A, B, C] with B current, only C is
// left. For another id, its first entry goes. While a window hides for a close, _currentWindowId
// is already UNDEFINED, so a second Close of it starts no second hide.
void WindowLayerController::Close(WindowId id) {
    if (id != _currentWindowId) {
        const auto entry = std::ranges::find(_queue, id, &WindowIdData::Id);
        if (entry != _queue.end()) _queue.erase(entry);
    } else if (_isAnimationPlay) {
        Defer({WindowAction::Close, {id, nullptr}});
    } else if (_currentWindow) {
        SetCurrentWindowId(NoWindow);
        _queue.erase(_queue.begin(), _queue.begin() + (GetWindowIndexInQueue(_currentWindow->Id()) + 1));
        StartHideWindow(WindowAction::Close, NoWindow);
    }
}

void WindowLayerController::CloseAll() {
    if (_isAnimationPlay) {
        Defer({WindowAction::CloseAll});
        return;
    }
    // The empty queue leaves nothing to show after the hide, and keeps StartHideWindow from
    // skipping the hide animation as it does with two or more entries.
    _queue.clear();
    SetCurrentWindowId(NoWindow);
    if (_currentWindow) StartHideWindow(WindowAction::CloseAll, NoWindow);
}

void WindowLayerController::Back() {
    const WindowPtr window = _currentWindow;
    if (!window) return;
    const int index = GetWindowIndexInQueue(window->Id());
    // With nothing beneath, Back acts as a tap on the close icon, and only once the window is
    // displayed.
    if (index < 1) {
        if (window->IsDisplayed()) window->CloseByIconClick();
    } else if (_isAnimationPlay) {
        Defer({WindowAction::Back});
    } else {
        // In [A, B] with B current, A is copied and prepared, B's entry is erased, and B's hide
        // carries A's id, by which ValidateNextWindowOnHide finds A at 0. Preparing A first lets
        // its view load while B disappears.
        const WindowIdData previous = _queue[index - 1];
        SetCurrentWindowId(previous.Id);
        StartLoadPrefab(previous, true);
        _queue.erase(_queue.begin() + index);
        StartHideWindow(WindowAction::Back, previous.Id);
    }
}

bool WindowLayerController::CloseToWindowBeneath(WindowId id) {
    if (!_currentWindow || id != _currentWindowId || GetWindowIndexInQueue(id) < 1) return false;
    // The result is true also when a running animation merely defers the step back.
    Back();
    return true;
}

bool WindowLayerController::IsAsked(WindowId id) const {
    const auto opens = [id](const WindowActionData& request) {
        return request.Data.Id == id &&
               (request.Action == WindowAction::Open || request.Action == WindowAction::ForceOpen ||
                request.Action == WindowAction::ForceOpenDestroyChain);
    };
    return _currentWindowId == id || GetWindowIndexInQueue(id) >= 0 || std::ranges::any_of(_actions, opens);
}

void WindowLayerController::Dispose() {
    // What a window asks for while it is unmediated must not start anything.
    _isAnimationPlay = true;
    // The pool is emptied before the first release, so FindLoaded finds none of these windows
    // meanwhile.
    for (const WindowPtr& window : std::exchange(_pooledMediators, {})) {
        Console::Guard([&] { _windowMediatorManager.ReMap(_idMap.Get(window->Id())); });
    }
    _queue.clear();
    _actions.clear();
    BecomeIdle();
}

void WindowLayerController::Defer(WindowActionData request) {
    // Whatever came before is closed anyway.
    if (request.Action == WindowAction::CloseAll) _actions.clear();
    const auto isSame = [&](const WindowActionData& other) {
        return other.Action == request.Action && other.Data.Id == request.Data.Id;
    };
    // A repeated tap asks once.
    if (!_actions.empty() && isSame(_actions.back())) {
        // The later data wins: Open(A, x) followed directly by Open(A, y) leaves one request with
        // y. Open, Close, Open of the same id stay three requests, as only the last one is
        // compared.
        _actions.back() = std::move(request);
        return;
    }
    _actions.push_back(std::move(request));
}

void WindowLayerController::SetCurrentWindowId(WindowId id) {
    // UNDEFINED is not recorded, so PreviousWindowId still names a window after the layer has
    // become idle.
    if (_currentWindowId != NoWindow) _previousWindowId = _currentWindowId;
    _currentWindowId = id;
}

int WindowLayerController::GetWindowIndexInQueue(WindowId id) const {
    // Searches from the back: for A in [A, B, A] the distance to rend is 3, which gives 2; for an
    // absent id it is 0, which gives -1.
    const auto entry = std::ranges::find(_queue.rbegin(), _queue.rend(), id, &WindowIdData::Id);
    return static_cast<int>(_queue.rend() - entry) - 1;
}

WindowLayerController::WindowPtr WindowLayerController::FindLoaded(WindowId id) const {
    const auto window = std::ranges::find(_pooledMediators, id, &BaseWindowMediator::Id);
    return window == _pooledMediators.end() ? nullptr : *window;
}

WindowLayerController::WindowPtr WindowLayerController::StartLoadPrefab(const WindowIdData& entry,
                                                                        bool backButtonVisible) {
    WindowPtr window = FindLoaded(entry.Id);
    if (!window) {
        // Get throws for an id without a mediator's class, and the cast does not check, so an
        // entry needs a registered class derived from BaseWindowMediator.
        window = std::static_pointer_cast<BaseWindowMediator>(_windowMediatorManager.Get(_idMap.Get(entry.Id)));
        _pooledMediators.push_back(window);
    }
    // Done for a pooled window too, so that it takes this entry's data and back button.
    window->Initialization(entry.Id, entry.data, &_currentUiLayer, backButtonVisible);
    return window;
}

// The entry is taken by value, because callers pass elements of _queue and a handler of OPEN may
// change the queue.
void WindowLayerController::StartShowWindow(WindowIdData entry, bool backButtonVisible) {
    // Written directly: Open has already set this id, and a second SetCurrentWindowId would copy
    // it into _previousWindowId.
    _currentWindowId = entry.Id;
    _isAnimationPlay = true;
    Console::Guard([&] { OPEN.Invoke(entry.Id, entry.data); });
    const WindowPtr window = StartLoadPrefab(entry, backButtonVisible);
    _currentWindow = window;
    // A window kept loaded has its view and is shown at once. Otherwise the layer stays busy until
    // the view is ready or has failed.
    if (window->View()) {
        ShowMediatedWindow(window);
    } else if (!window->ViewError().empty()) {
        SkipFailedWindow(entry.Id);
    } else {
        window->READY_TO_MEDIATED.Add(this, &WindowLayerController::OnWindowReadyToBeMediated);
        window->VIEW_FAILED.Add(this, &WindowLayerController::SkipFailedWindow);
    }
}

void WindowLayerController::OnWindowReadyToBeMediated(WindowId id) {
    const WindowPtr window = FindLoaded(id);
    window->READY_TO_MEDIATED.Remove(this, &WindowLayerController::OnWindowReadyToBeMediated);
    // Defer empties the list for a CloseAll, so a pending one is at the front whatever was asked
    // after it.
    if (!_actions.empty() && _actions.front().Action == WindowAction::CloseAll) {
        DropUnshownWindow(window);
    } else {
        ShowMediatedWindow(window);
    }
}

void WindowLayerController::ShowMediatedWindow(const WindowPtr& window) {
    bool isAnimated = false;
    const bool hasStarted = Console::Guard([&] {
        if (!window->IsMediated()) window->Mediate();
        if (!window->ViewWasAdd()) window->SetView();
        isAnimated = window->View()->HasShowAnimation;
        // Added before ShowStart, so that an animation ending within that call is heard.
        if (isAnimated) window->SHOW_ANIMATION_END.Add(this, &WindowLayerController::EndShowWindow);
        window->ShowStart();
    });
    if (!hasStarted) {
        SkipFailedWindow(window->Id());
    } else if (!isAnimated) {
        EndShowWindow(window->Id());
    }
}

void WindowLayerController::EndShowWindow(WindowId id) {
    const WindowPtr window = FindLoaded(id);
    window->SHOW_ANIMATION_END.Remove(this, &WindowLayerController::EndShowWindow);
    Console::Guard([&] { window->ShowEnd(); });
    // ShowEnd still counts as part of the animation, so what it asks for is deferred; a handler of
    // SHOW can already act directly.
    _isAnimationPlay = false;
    Console::Guard([&] { SHOW.Invoke(id); });
    ValidateAction();
}

void WindowLayerController::DropUnshownWindow(const WindowPtr& window) {
    const WindowId id = window->Id();
    Console::Guard([&] { window->Mediate(); });
    // The pending CloseAll is carried out here, so it is taken off before ValidateAction could run
    // it. SHOW, HIDE_START and HIDE still follow one another, for listeners that wait for them.
    _actions.pop_front();
    _queue.clear();
    BecomeIdle();
    SHOW.Invoke(id);
    HIDE_START.Invoke(id);
    HIDE.Invoke(id);
    RemapPooledWindows();
    // What was asked for after the close goes on as after any hide.
    ValidateAction();
    ValidateBakeOnClose(id);
}

void WindowLayerController::SkipFailedWindow(WindowId id) {
    const WindowPtr window = FindLoaded(id);
    if (!window->ViewError().empty())
        Console::Error("The window {} has no view: {}", EnumName(id), window->ViewError());
    const auto entry = std::ranges::find(_queue, id, &WindowIdData::Id);
    // The place beneath the failed window: if C fails in [A, B, C], this is 1 and B shows again
    // with a back button. If the first entry fails it is -1, which ResumeChain raises to 0.
    const int indexBefore = static_cast<int>(entry - _queue.begin()) - 1;
    if (entry != _queue.end()) _queue.erase(entry);
    // The layer is still busy, so a request that this release causes waits as the pending one.
    RemapMediator(window);
    BecomeIdle();
    ValidateAction();
    ResumeChain(indexBefore);
    ValidateBakeOnClose(id);
}

void WindowLayerController::StartHideWindow(WindowAction action, WindowId idForShowAfterHide) {
    const WindowPtr window = _currentWindow;
    _isAnimationPlay = true;
    // Kept on the mediator because the hide may end much later, when OnWindowHideEnd reads them to
    // choose the next window and what to release.
    window->IdForEnotherWindow = idForShowAfterHide;
    window->Action = action;
    Console::Guard([&] { HIDE_START.Invoke(window->Id()); });
    if (idForShowAfterHide == NoWindow) ValidateBakeOnClose(window->Id());

    // With two or more entries the window vanishes at once: ForceOpen(B) over A gives [A, B], so A
    // has no hide animation, while closing a lone A leaves 0 entries and plays it.
    const bool isAnimated = window->View() && window->View()->HasHideAnimation && _queue.size() < 2;
    if (isAnimated) window->HIDE_ANIMATION_END.Add(this, &WindowLayerController::OnWindowHideEnd);
    const bool hasStarted = Console::Guard([&] { window->HideStart(); });
    if (!isAnimated || !hasStarted) OnWindowHideEnd(window->Id());
}

void WindowLayerController::OnWindowHideEnd(WindowId id) {
    const WindowPtr window = FindLoaded(id);
    window->HIDE_ANIMATION_END.Remove(this, &WindowLayerController::OnWindowHideEnd);
    Console::Guard([&] { window->HideEnd(); });
    Console::Guard([&] { HIDE.Invoke(id); });
    BecomeIdle();
    // Requests that waited go before the successor recorded at the start of the hide. If they make
    // no window current, ResumeChain shows the front of the queue.
    if (!ValidateAction()) {
        ValidateNextWindowOnHide(*window);
        ValidateUnmapWindowOnHide(window);
    }
    ResumeChain(0);
    ValidateBakeOnClose(id);
}

void WindowLayerController::BecomeIdle() {
    _currentWindow = nullptr;
    _isAnimationPlay = false;
    SetCurrentWindowId(NoWindow);
}

bool WindowLayerController::ValidateAction() {
    if (_actions.empty()) return false;
    // A request that starts an animation holds back those after it until that animation ends.
    while (!_actions.empty() && !_isAnimationPlay) {
        const auto [action, entry] = std::move(_actions.front());
        // Removed before it is carried out, since the request may add new ones to the list.
        _actions.pop_front();
        switch (action) {
            case WindowAction::Open: Open(entry.Id, entry.data); break;
            case WindowAction::ForceOpen: ForceOpen(entry.Id, entry.data, false); break;
            case WindowAction::ForceOpenDestroyChain: ForceOpen(entry.Id, entry.data, true); break;
            case WindowAction::Close: Close(entry.Id); break;
            case WindowAction::CloseAll: CloseAll(); break;
            case WindowAction::Back: Back(); break;
        }
    }
    return true;
}

void WindowLayerController::ValidateNextWindowOnHide(const BaseWindowMediator& hidden) {
    // After a close the id is UNDEFINED, which gives -1 and leads to the front of the queue.
    const int next = GetWindowIndexInQueue(hidden.IdForEnotherWindow);
    if (next >= 0) {
        const bool canGoBack =
            hidden.Action == WindowAction::ForceOpen || (hidden.Action == WindowAction::Back && _queue.size() > 1);
        StartShowWindow(_queue[next], canGoBack);
    } else if (!_queue.empty()) {
        StartShowWindow(_queue.front(), false);
    }
}

void WindowLayerController::ValidateUnmapWindowOnHide(const WindowPtr& hidden) {
    if (hidden->Action == WindowAction::Back) {
        const bool isKept = std::ranges::count(_queue, hidden->Id(), &WindowIdData::Id) > 1;
        if (!isKept && hidden != _currentWindow) RemapMediator(hidden);
    } else if (hidden->Action != WindowAction::ForceOpen) {
        // After a ForceOpen this is not reached, as the hidden window stays loaded beneath the new
        // one.
        RemapPooledWindows();
    }
}

void WindowLayerController::ResumeChain(int index) {
    if (!_currentWindow && !_queue.empty()) {
        index = std::clamp(index, 0, OpenedCount() - 1);
        StartShowWindow(_queue[index], index > 0);
    }
    // Also when a waiting request has made a window current: the one that has just hidden must still be let go.
    RemapPooledWindows();
}

void WindowLayerController::ValidateBakeOnClose(WindowId id) {
    // The flag is touched only when both lists are empty, and its exchange lets BAKE(false) answer
    // a BAKE(true) once, though a hide may call this at its start and again at its end.
    if (_queue.empty() && _actions.empty() && std::exchange(_isBaked, false)) BAKE.Invoke(false, id);
}

void WindowLayerController::RemapPooledWindows() {
    // Each is judged at its turn: a handler of CLOSE may have opened it again.
    for (const WindowPtr& window : std::vector(_pooledMediators)) {
        if (window != _currentWindow && GetWindowIndexInQueue(window->Id()) < 0) RemapMediator(window);
    }
}

void WindowLayerController::RemapMediator(const WindowPtr& window) {
    // Leaving the pool comes first: a nested call for the same window then returns here, and a
    // handler of CLOSE already finds IsLoaded false.
    if (std::erase(_pooledMediators, window) == 0) return;
    _windowMediatorManager.ReMap(_idMap.Get(window->Id()));
    Console::Guard([&] { CLOSE.Invoke(window->Id()); });
}

BaseWindowMediator* CurrentWindow(const IWindowLayerController& controller) {
    // Throws std::bad_cast for another implementation of the contract.
    return dynamic_cast<const WindowLayerController&>(controller).CurrentWindow();
}

}  // namespace hv::ui
