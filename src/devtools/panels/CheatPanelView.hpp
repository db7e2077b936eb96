#pragma once

#include <string_view>

#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class Animator;
}

namespace hv::ui {
class IWindowsManager;
}

namespace hv::devtools {

/// A testers' panel that slides in and out by its animator's "Show" and "Hide". The panel rests switched off until
/// its first opening; one without an animator stays as it is.
///
/// One panel shows at a time among those beside each other on the HUD: a mediator about to open its panel first asks
/// the open ones to close (`CloseOtherPanels`), so that no two lie over each other and a closing panel never frees
/// the map or the board while another still holds it. Nor does a panel lie under a window: one that the game opens,
/// such as a new player's welcome or a level's end, closes it (`CloseForWindows`).
class CheatPanelView : public Component {
public:
    /// Raised on an open panel when it must close: another beside it is about to open, or a window opens. Its mediator
    /// closes it.
    OneListener<> OnCloseRequested;

    void ShowCheatPanel();
    void HideCheatPanel();
    void SetCheatPanelShown(bool shown) { shown ? ShowCheatPanel() : HideCheatPanel(); }
    bool IsCheatPanelShown() const { return _shown; }
    void CloseOtherPanels();
    /// From now on, until `StopClosingForWindows`, each window that opens asks the open panel to close.
    void CloseForWindows(ui::IWindowsManager& windows);
    void StopClosingForWindows(ui::IWindowsManager& windows);

    static void Describe(Fields<CheatPanelView>& f);

private:
    void Play(std::string_view state);

    Handle<Animator> _animator;
    bool _shown = false;
};

}  // namespace hv::devtools
