/*
 * Fades an image's alpha with one tween at a time and reports the end of each fade. FadeIn and
 * FadeOut both go through Animate, which completes the running fade before it starts the next.
 * Taps are caught from the start of a fade-in until the end of a fade-out.
 */
#include "ui/scene/FadeView.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/graphics/Image.hpp"

namespace hv::ui {

namespace {

// Both 0 and 1 count as overrides; NaN fails the comparisons and gives the fallback.
float OverrideOr(float value, float fallback) { return value >= 0 && value <= 1 ? value : fallback; }

}  // namespace

HV_COMPONENT(FadeView);

float FadeView::GetTransparency(float defaultTransparency, float overrideTransparency) {
    return OverrideOr(overrideTransparency, defaultTransparency);
}

// Only the default is halved: a default of 0.5 gives 0.25, while an override of 0.5 stays 0.5. An
// override of 2 is out of range and gives 0.25 again.
float FadeView::GetDuration(float defaultDuration, float overrideDuration) {
    return OverrideOr(overrideDuration, defaultDuration / 2);
}

void FadeView::FadeIn(bool force, float overrideDuration, float overrideTransparency) {
    // First, because the end of a fade-out lets taps through.
    CompletePreviousAnimation();
    SetIsRaycastTarget(true);
    Animate(force, overrideDuration, GetTransparency(_transparency, overrideTransparency),
            {this, &FadeView::OnFadedIn});
}

void FadeView::FadeOut(bool force, float overrideDuration, float overrideTransparency) {
    Animate(force, overrideDuration, GetTransparency(0, overrideTransparency), {this, &FadeView::OnFadedOut});
}

void FadeView::Animate(bool force, float overrideDuration, float alpha, Callback onComplete) {
    // The new tween starts from the present alpha, so the old one must have reached its end first.
    CompletePreviousAnimation();
    _tweener = Tweens::Float(Transparency(), alpha, GetDuration(_duration, overrideDuration),
                             {this, &FadeView::SetTransparency})
                   .OnComplete(std::move(onComplete));
    // Completes the tween just made, so its callback has run before FadeIn or FadeOut returns.
    if (force) CompletePreviousAnimation();
}

void FadeView::OnFadedIn() {
    // Set before the event, so that a listener finds the new value.
    IsFaded = true;
    OnAnimationCompleteEvent.Invoke();
}

void FadeView::OnFadedOut() {
    SetIsRaycastTarget(false);
    IsFaded = false;
    OnAnimationCompleteEvent.Invoke();
}

float FadeView::Transparency() const { return _image->Alpha(); }

void FadeView::SetTransparency(float alpha) { _image->SetAlpha(alpha); }

bool FadeView::IsRaycastTarget() const { return _image->raycastTarget; }

void FadeView::SetIsRaycastTarget(bool catchesTaps) { _image->raycastTarget = catchesTaps; }

void FadeView::OnPointerClick(const PointerEvent&) {
    // The fades change IsFaded only at their end: taps during a fade-in from clear are caught but
    // not reported, while those during a fade-out still are.
    if (IsFaded && !IsBlockInput) OnClickedEvent.Invoke();
}

void FadeView::Describe(Fields<FadeView>& f) {
    f("image", &FadeView::_image).Required();
    f("transparency", &FadeView::_transparency);
    f("duration", &FadeView::_duration);
}

}  // namespace hv::ui
