#pragma once

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/PopUps.hpp"

namespace hv::editor {

/// The top bar's buttons; a press raises the button's select signal.
class UISaveButtonView final : public HUDSelectableView {
public:
    static void Describe(Fields<UISaveButtonView>& f) { f.Base<HUDSelectableView>(); }
};
class UIPlayButtonView final : public HUDSelectableView {
public:
    static void Describe(Fields<UIPlayButtonView>& f) { f.Base<HUDSelectableView>(); }
};
class UISyncButtonView final : public HUDSelectableView {
public:
    static void Describe(Fields<UISyncButtonView>& f) { f.Base<HUDSelectableView>(); }
};

/// The settings pop-up; its sections are laid out in its template.
class UISettingsPopUpView final : public UIAnimatedPopUpView {
public:
    static void Describe(Fields<UISettingsPopUpView>& f) { f.Base<UIAnimatedPopUpView>(); }
};

class UISettingsPopUpMediator final : public Mediator<UISettingsPopUpView> {};

/// Raises its signal S on every press.
template <class View, class S>
class ButtonMediator : public Mediator<View> {
public:
    void OnRegister() override {
        this->View().SelectSignal.Add(this, [this](HUDSelectableView&) { this->template Raise<S>(); });
    }
    void OnRemove() override { this->View().SelectSignal.RemoveAll(this); }
};

}  // namespace hv::editor
