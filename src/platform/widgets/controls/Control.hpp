#pragma once

#include <limits>

#include "platform/render/Sprite.hpp"
#include "platform/widgets/Widget.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {

class Image;

enum class ControlState { Normal, Highlighted, Pressed, Disabled };

/// A widget that the player operates. It squashes while pressed and is grey while disabled; both change only how its
/// subtree is drawn, so they never fight with an animation or move the tap area.
class Control : public Widget, public IPressHandler, public IHoverHandler, public ISelectHandler {
public:
    /// Its own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether it answers now: it runs, its switch is on and no canvas group forbids it.
    bool IsInteractable() const;
    ControlState State() const { return _state; }

    /// The scale while it is pressed.
    float squash = 1;
    bool greyWhenDisabled = true;
    /// Shows the sprite of the state, where one is set.
    Handle<Image> target;
    Sprite highlightedSprite;
    Sprite pressedSprite;
    Sprite disabledSprite;

    /// On an object with a graphic, the graphic decides.
    bool IsRaycastTarget() const override;
    void ChangeLook(Look& look) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    static void Describe(Fields<Control>& f);

protected:
    static constexpr float ButtonSquash = 0.92f;

    /// Also called when it is enabled.
    virtual void OnStateChanged(ControlState state);

private:
    ControlState DueState() const;
    void RefreshState();
    /// 0 at rest and 1 when fully pressed; a little below 0 as it springs back.
    float PressDepth() const;

    bool _interactable = true;
    bool _isHeld = false;
    int _pointersInside = 0;
    ControlState _state = ControlState::Normal;
    double _changeTime = -std::numeric_limits<double>::infinity();
    float _depthAtChange = 0;
};

}  // namespace hv
