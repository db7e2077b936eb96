#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/ui/WindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::ui {

/// The steps of a window's life, in their order. Handlers run inside the step and may make further requests.
struct WindowEvents {
    /// It starts to show; its mediator may not exist yet.
    OneListener<WindowId, const WindowDataPtr&> OPEN;
    /// Its show has ended.
    OneListener<WindowId> SHOW;
    OneListener<WindowId> HIDE_START;
    /// Its hide has ended.
    OneListener<WindowId> HIDE;
    /// It has left the chain, and its mediator and view are released.
    OneListener<WindowId> CLOSE;
};

/// The chain of the windows of one kind.
class IWindowLayerController : public WindowEvents {
public:
    virtual ~IWindowLayerController() = default;

    /// The entries of the chain.
    virtual int OpenedCount() const = 0;
    /// The windows that have a mediator.
    virtual int LoadedCount() const = 0;
    virtual bool IsLoaded(WindowId id) const = 0;
    virtual bool IsAnimationPlay() const = 0;

    /// True when the empty layer gets a window, and false when its last one starts to hide.
    OneListener<bool, WindowId> BAKE;
};

/// Opens and closes every window of the game. Its events are those of all three kinds.
///
/// While a window of a kind animates, every further request for that kind waits and is applied in its order when the
/// animation ends, the same request twice in a row counting once: a request dropped for a newer one would lose a window
/// that a chain waits for. A window asked for between two windows waits behind those that were already waiting.
/// UNDEFINED is ignored; an id that has no window is logged and ignored.
class IWindowsManager : public virtual Injectable, public WindowEvents {
public:
    /// Shows it now, or after the windows of its kind that were opened before.
    virtual void Open(WindowId id, WindowDataPtr data = nullptr) = 0;
    /// Shows it in place of the current one, which is kept for going back unless the chain is destroyed.
    virtual void ForceOpen(WindowId id, WindowDataPtr data = nullptr, bool destroyChain = false) = 0;
    /// Closing the current window also ends those that were kept behind it.
    virtual void Close(WindowId id) = 0;
    virtual void CloseAll(WindowType windowType) = 0;
    virtual void CloseAll() = 0;
    /// Returns to the previous window of the id's kind, or closes the current one when there is none.
    virtual void Back(WindowId id) = 0;
    /// The same; returns whether back is allowed and the chain had entries.
    virtual bool Back(WindowType windowType) = 0;
    /// Whether the back key would reach a window of that kind.
    virtual bool BackByEscape(WindowType windowType) const = 0;
    /// The window that the back key acts on: the current dialog, else the current pop-up while back is allowed, else
    /// the current window of the WINDOW kind while back is allowed; UNDEFINED when there is none.
    virtual WindowId BackKeyWindowId() const = 0;

    virtual WindowBackgroundType GetBackType(WindowId id) const = 0;
    /// A pop-up's PopupAnimation as a number.
    virtual int GetAnimation(WindowId id) const = 0;
    /// The name of its template.
    virtual std::string GetPathById(WindowId id) const = 0;

    virtual int TotalOpened() const = 0;
    virtual int TotalLoaded() const = 0;
    /// Whether a window of any kind is showing or hiding.
    virtual bool IsAnimationPlay() const = 0;
    virtual IWindowLayerController& WindowController() const = 0;
    virtual IWindowLayerController& PopupController() const = 0;
    /// The chains of pop-ups, windows and dialogs, one after the other.
    virtual std::vector<WindowIdData> WindowIdList() const = 0;
    /// Of the kind WINDOW.
    virtual WindowId CurrentWindowId() const = 0;
    virtual WindowId PreviousPopupId() const = 0;
    /// While a pop-up hides, this already names the one that it goes back to, or none.
    virtual WindowId CurrentPopupId() const = 0;

    /// One flag for all who set it, displayed dialogs among them.
    bool BackDisabled = false;

    /// Whether the game has that window; a step that would open a missing one goes on without it.
    virtual bool IsAvailable(WindowId id) const { return !GetPathById(id).empty(); }
    /// Whether the window is in its chain, or asked for while a window of its kind animates: false once a close of
    /// another has dropped it unseen.
    virtual bool IsAsked(WindowId id) const {
        const std::vector<WindowIdData> chains = WindowIdList();
        return std::ranges::any_of(chains, [id](const WindowIdData& entry) { return entry.Id == id; });
    }
};

}  // namespace hv::ui
