#pragma once

#include <vector>

#include "platform/core/Event.hpp"
#include "platform/widgets/controls/Control.hpp"
#include "platform/widgets/events/MethodCall.hpp"

namespace hv {

class ToggleGroup;

/// A switch, a check box or, in a group, a radio button.
class Toggle : public Control, public IClickHandler {
public:
    Toggle() { squash = ButtonSquash; }

    /// Raised on a real change only. In a group, the toggle that goes off reports before the one that goes on.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// The last one that is on in a group that allows no switching off stays on.
    void SetIsOn(bool on) { Switch(on, true); }
    /// Neither it nor the others of its group raise their events.
    void SetIsOnWithoutNotify(bool on) { Switch(on, false); }

    const Handle<ToggleGroup>& Group() const { return _group; }
    void SetGroup(const Handle<ToggleGroup>& group);

    void Awake() override { Show(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Fields<Toggle>& f);

protected:
    /// Makes the picture agree with the value.
    virtual void Show();

private:
    void Switch(bool on, bool notify);
    void Apply(bool on, bool notify);
    void SwitchOthersOff(bool notify);
    void JoinGroup();
    void LeaveGroup();

    friend class ToggleGroup;

    bool _isOn = false;
    Handle<SceneObject> _on;
    Handle<SceneObject> _off;
    Handle<ToggleGroup> _group;
    MethodCall _boundChange;
};

/// Keeps at most one of its running toggles on.
class ToggleGroup : public Component {
public:
    /// Whether the toggle that is on can be switched off, leaving none.
    bool allowSwitchOff = false;

    /// Null when all are off.
    Toggle* ActiveToggle() const;
    bool AnyToggleOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff(bool notify = true);

    static void Describe(Fields<ToggleGroup>& f);

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace hv
