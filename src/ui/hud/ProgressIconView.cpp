/*
 * Passes calls to the animator, slider and labels that the template bound in Describe. Each part
 * is checked for null on its own, so an icon without one skips that call and the rest still work.
 */
#include "ui/hud/ProgressIconView.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::ui {

void ProgressIconView::PlayAnimation(const std::string& name) {
    // A state that the animator lacks is skipped, so callers may ask for a clip that an icon does
    // not have.
    if (_animator && _animator->HasState(name)) _animator->Play(name);
}

float ProgressIconView::AnimationLength() const { return _animator ? _animator->CurrentStateLength() : 0; }

void ProgressIconView::SetProgress(float fill) {
    if (_progress) _progress->SetValueWithoutNotify(fill);
}

void ProgressIconView::SetProgressText(const std::string& text) {
    if (_progressText) _progressText->SetText(text);
}

void ProgressIconView::SetProgressIconText(const std::string& text) {
    if (_progressIconText) _progressIconText->SetText(text);
}

void ProgressIconView::Describe(Fields<ProgressIconView>& f) {
    f("animator", &ProgressIconView::_animator);
    f("progress", &ProgressIconView::_progress);
    f("progressText", &ProgressIconView::_progressText);
    f("progressIconText", &ProgressIconView::_progressIconText);
}

HV_COMPONENT(ProgressIconView);

}  // namespace hv::ui
