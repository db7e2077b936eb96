#pragma once

#include <string_view>

#include "platform/scene/Component.hpp"

namespace hv {
class Animator;
}

namespace hv::devtools {

/// A testers' panel that slides in and out by its animator's "Show" and "Hide". The panel rests switched off until
/// its first opening; one without an animator stays as it is.
class CheatPanelView : public Component {
public:
    void ShowCheatPanel();
    void HideCheatPanel();
    void SetCheatPanelShown(bool shown) { shown ? ShowCheatPanel() : HideCheatPanel(); }

    static void Describe(Fields<CheatPanelView>& f);

private:
    void Play(std::string_view state);

    Handle<Animator> _animator;
};

}  // namespace hv::devtools
