#pragma once

namespace hv::ui {

/// The base of what a window is opened with.
struct WindowData {
    virtual ~WindowData() = default;

    /// A request to close the window is carried out as one to go back.
    bool CloseAsBack = false;
    /// The window ignores its back button and the back key.
    bool DisableBack = false;
};

}  // namespace hv::ui
