/*
 * Shows, fades and hides the layer behind pop-ups. BakeBlur puts a blurred snapshot on screen, and
 * the fade methods then play an animator state picked by the pop-up's size. A hide ends through
 * HideAnimationEnd, which switches everything off unless a show has begun in the meantime. A
 * second component passes clicks on the dark layer to its own listener list while it is enabled.
 */
#include "ui/windows/Backdrop.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "ui/widgets/UIUtils.hpp"

namespace hv::ui {

namespace {

constexpr float BakeDelay = 0.1f;

struct FadeStates {
    std::string_view show;
    std::string_view hide;
};

FadeStates StatesOf(int size) {
    constexpr FadeStates BySize[] = {{},
                                     {"ShowBlackForBigPopup", "HideBlackForBigPopup"},
                                     {"ShowBlackForMiniPopup", "HideBlackForMiniPopup"},
                                     {"ShowBlackBackForChat", "HideBlackBackForChat"}};
    // Zero, negative numbers and anything from 4 up share the first, empty pair; 3 gives the chat
    // states.
    return size > 0 && size < std::ssize(BySize) ? BySize[size] : BySize[0];
}

}  // namespace

HV_COMPONENT(BakeMaterialComponent);
HV_COMPONENT(BlurComponent);

std::string_view BakeMaterialComponent::GetShowAnimation(int size) { return StatesOf(size).show; }

std::string_view BakeMaterialComponent::GetHideAnimation(int size) { return StatesOf(size).hide; }

void BakeMaterialComponent::ShowDarkBackgroundWithFade(int popupSize) {
    _isShowAnimation = true;
    ShowDarkBackground();
    Fade(GetShowAnimation(popupSize));
}

void BakeMaterialComponent::HideDarkBackgroundWithFade(int popupSize) {
    _isShowAnimation = false;
    Fade(GetHideAnimation(popupSize));
}

void BakeMaterialComponent::Fade(std::string_view state) {
    // BakeBlur leaves the animator disabled, so each fade has to enable it again.
    _darkBackgroundAnimator->SetEnabled(true);
    _darkBackgroundAnimator->Rebind();
    _darkBackgroundAnimator->Play(state);
    // Applies the state's first frame now, so that the look left by the previous fade is not drawn
    // once more.
    _darkBackgroundAnimator->Advance(0);
}

void BakeMaterialComponent::HideAnimationEnd() {
    if (_isShowAnimation) return;
    HideBlur();
    HideDarkBackground();
    // Comes last: switching the object off brings OnDisable, which stops a bake still waiting for
    // its second snapshot.
    HideComponent();
}

void BakeMaterialComponent::BakeBlur() {
    _darkBackgroundAnimator->StopPlayback();
    // While enabled, the animator could overwrite the alpha set below.
    _darkBackgroundAnimator->SetEnabled(false);
    ShowBlur();
    _darkBackground->SetAlpha(1);
    ShowDarkBackground();
    // An earlier bake may still be waiting; left running, it would take a snapshot in the middle
    // of this one.
    StopAllRoutines();
    StartRoutine(Bake());
}

/// The second snapshot is the one that stays: by then, what gave way to the pop-up has gone.
Routine BakeMaterialComponent::Bake() {
    // Gives the image a picture for the 0.1 seconds until the second snapshot.
    TakeSnapshot();
    co_await WaitSeconds(BakeDelay);
    TakeSnapshot();
}

void BakeMaterialComponent::TakeSnapshot() {
    // The canvas must be on this same object; its place and camera say what is captured.
    const Canvas& canvas = Object().RequireComponent<Canvas>();
    _sourceImage->SetTexture(Graphics::CaptureBlurred(canvas.Place(), canvas.GetCamera()));
}

void BakeMaterialComponent::ShowBlur() { UIUtils::SetActive(_sourceImage, true); }

void BakeMaterialComponent::HideBlur() { UIUtils::SetActive(_sourceImage, false); }

void BakeMaterialComponent::ShowDarkBackground() { UIUtils::SetActive(_darkBackground, true); }

void BakeMaterialComponent::HideDarkBackground() { UIUtils::SetActive(_darkBackground, false); }

void BakeMaterialComponent::Describe(Fields<BakeMaterialComponent>& f) {
    f("snapshot", &BakeMaterialComponent::_sourceImage).Required();
    f("dark", &BakeMaterialComponent::_darkBackground).Required();
    f("animator", &BakeMaterialComponent::_darkBackgroundAnimator).Required();
    // Registered by name so that the hide clip's event can reach it; the name here and in the
    // clips must agree.
    f.Method("HideAnimationEnd", &BakeMaterialComponent::HideAnimationEnd);
}

void BlurComponent::OnEnable() { UIUtils::AddClickListener(_darkBackgroundButton, this, BACKGROUND_CLICK); }

// Pairs with OnEnable: without it, each time the component is enabled again would add another
// handler, and one click would raise the list several times. It also clears handlers that others
// put on this button.
void BlurComponent::OnDisable() { UIUtils::RemoveAllClickListeners(_darkBackgroundButton); }

void BlurComponent::Describe(Fields<BlurComponent>& f) {
    f("bake", &BlurComponent::_bakeMaterialComponent).Required();
    f("button", &BlurComponent::_darkBackgroundButton);
}

}  // namespace hv::ui
