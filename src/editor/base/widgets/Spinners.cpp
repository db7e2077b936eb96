/*
 * Turns a spinner a little each frame, and lets a loading panel reuse that turning under a line of
 * text that callers switch and update.
 */
#include "editor/base/widgets/Spinners.hpp"

#include "platform/core/Time.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(UIRotatableView);
HV_COMPONENT(HUDLoadingView);

void UIRotatableView::Describe(Fields<UIRotatableView>& f) {
    f.Base<EditorView>();
    f("spinner", &UIRotatableView::_spinner);
    f("speed", &UIRotatableView::_spinnerRotationSpeed);
}

void UIRotatableView::Update() {
    if (!_spinner) return;
    const Vec3 euler = _spinner->LocalEulerAngles();
    // The frame time makes the speed a rate per second: at 360, a frame of 0.02 s takes 7.2 off
    // the angle, whatever the frame rate.
    _spinner->SetLocalRotation(euler.z - _spinnerRotationSpeed * Time::DeltaTime());
}

void HUDLoadingView::Describe(Fields<HUDLoadingView>& f) {
    f.Base<UIRotatableView>();
    f("descriptionText", &HUDLoadingView::_descriptionText);
}

bool HUDLoadingView::IsActive() const { return Object().ActiveSelf(); }

void HUDLoadingView::SetActive(bool active) {
    if (Object().ActiveSelf() != active) Object().SetActive(active);
}

void HUDLoadingView::UpdateDescription(const std::string& text) {
    if (_descriptionText) _descriptionText->SetText(text);
}

}  // namespace hv::editor
