#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"

namespace hv::ui {

/// The view of a tooltip or a pop-up menu. With an animator it is shown and hidden by triggers, else switched.
class TransientView : public Component {
public:
    static constexpr char ShowTrigger[] = "Show";
    static constexpr char HideTrigger[] = "Hide";

    virtual void Show() { SetShown(true); }
    virtual void Hide() { SetShown(false); }

    /// For a derived view to raise.
    OneListener<> CLOSE_BUTTON_CLICK;

private:
    void SetShown(bool isShown);
};

}  // namespace hv::ui
