#pragma once

#include "platform/scene/SceneObject.hpp"

namespace hv {
class Text;
}

namespace hv::ui {

/// Shows one of two groups of objects.
class GroupSwitcher final : public Component {
public:
    void Switch(bool flag);

    /// Shown after `Switch(true)`, and after `Switch(false)`.
    std::vector<Handle<SceneObject>> GroupActive;
    std::vector<Handle<SceneObject>> GroupDeactive;

    /// whenOn, whenOff.
    static void Describe(Fields<GroupSwitcher>& f);
};

/// Gives widgets one look when it is on and another when it is off.
class LookSwitcher : public Component {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    /// Changes only the look.
    virtual void Set(bool value) = 0;

    void Awake() override { Set(_isOn); }

    /// isOn.
    static void Describe(Fields<LookSwitcher>& f);

private:
    bool _isOn = false;
};

/// Dims the direct children of its object.
class AlphaSwitcher final : public LookSwitcher {
public:
    void Set(bool value) override;

    /// isOn, except, enabledValue, disabledValue.
    static void Describe(Fields<AlphaSwitcher>& f);

private:
    std::vector<Handle<SceneObject>> _except;
    float _enabledValue = 1;
    float _disabledValue = 0.4f;
};

/// Recolours labels.
class ColorSwitcher final : public LookSwitcher {
public:
    void Set(bool value) override;

    /// isOn, labels, enabledValue, disabledValue.
    static void Describe(Fields<ColorSwitcher>& f);

private:
    std::vector<Handle<Text>> _text;
    Color _enabledValue;
    Color _disabledValue;
};

/// A badge with a number.
class BubbleCounter final : public Component {
public:
    std::string GetText() const;
    void SetText(std::string text);
    bool Active() const { return Object().ActiveSelf(); }
    void SetActive(bool active) { Object().SetActive(active); }

    /// label.
    static void Describe(Fields<BubbleCounter>& f);

private:
    Handle<Text> _text;
};

}  // namespace hv::ui
