#pragma once

#include <memory>

#include "contracts/ui/WindowId.hpp"

namespace hv::ui {

/// The base of what a window is opened with.
struct WindowData {
    virtual ~WindowData() = default;

    /// Closing the window goes back to the one before it.
    bool CloseAsBack = false;
    /// The window ignores its back button and the back key.
    bool DisableBack = false;
};

using WindowDataPtr = std::shared_ptr<WindowData>;

/// For a window that reports the player's choices to a router of the flow that opened it. The container owns routers.
template <class TRouter>
struct RoutedWindowData : WindowData {
    TRouter* Router = nullptr;
};

/// A window in a chain. The data may be null.
struct WindowIdData {
    WindowId Id = WindowId::UNDEFINED;
    WindowDataPtr data;
};

}  // namespace hv::ui
