/*
 * Plays a window's opening and closing clips and turns its button clicks into signals. Initialize
 * has to run first, because StartShow and StartHide rely on the flags it sets. A start ends in a
 * signal: raised at once when nothing plays, otherwise by the clip through the methods that
 * Describe registers. Clicks are heard between OnEnable and OnDisable.
 */
#include "ui/windows/BaseWindowView.hpp"

#include "platform/animation/Animator.hpp"
#include "ui/widgets/UIUtils.hpp"

namespace hv::ui {

HV_COMPONENT(BaseWindowView);

void BaseWindowView::Initialize() {
    // A true flag also implies that the animator handle was set, which is why StartShow and
    // StartHide use it without another check.
    HasShowAnimation = _showHideAnimator && _showHideAnimator->HasState(ShowAnimationName());
    HasHideAnimation = _showHideAnimator && _showHideAnimator->HasState(HideAnimationName());
}

std::string BaseWindowView::TitleLabel() const { return UIUtils::GetText(_title); }

void BaseWindowView::SetTitleLabel(std::string title) { UIUtils::SetText(_title, std::move(title)); }

bool BaseWindowView::BackButtonEnabled() const { return UIUtils::IsActive(_backButton); }

void BaseWindowView::SetBackButtonEnabled(bool enabled) { UIUtils::SetActive(_backButton, enabled); }

void BaseWindowView::StartShow() {
    if (!HasShowAnimation) return OnShowAnimationComplete();
    _showHideAnimator->Rebind();
    // A derived view may set the flag by a looser test, so the state can still be missing. A
    // refused play then raises the end itself, or whoever waits for it would wait on.
    if (!_showHideAnimator->Play(ShowAnimationName())) return OnShowAnimationComplete();
    // The clip's first frame now, or the window would be seen whole for one frame.
    _showHideAnimator->Advance(0);
}

void BaseWindowView::StartHide() {
    // A view that is switched off, under a pop-up, plays no clip whose end could be waited for.
    const bool plays = HasHideAnimation && Object().ActiveInHierarchy() && _showHideAnimator->Play(HideAnimationName());
    // The signal is raised inside this call, so its listener runs before the caller's next line.
    if (!plays) OnHideAnimationComplete();
}

void BaseWindowView::OnEnable() {
    UIUtils::AddClickListener(_closeButton, {this, &BaseWindowView::OnCloseButton});
    UIUtils::AddClickListener(_backButton, {this, &BaseWindowView::OnBackButton});
    UIUtils::AddClickListener(_backgroundButton, {this, &BaseWindowView::OnBackground});
}

void BaseWindowView::OnDisable() {
    UIUtils::RemoveClickListener(_closeButton, {this, &BaseWindowView::OnCloseButton});
    UIUtils::RemoveClickListener(_backButton, {this, &BaseWindowView::OnBackButton});
    UIUtils::RemoveClickListener(_backgroundButton, {this, &BaseWindowView::OnBackground});
}

void BaseWindowView::Describe(Fields<BaseWindowView>& f) {
    f("closeButton", &BaseWindowView::_closeButton);
    f("backButton", &BaseWindowView::_backButton);
    f("backgroundButton", &BaseWindowView::_backgroundButton);
    f("title", &BaseWindowView::_title);
    f("animator", &BaseWindowView::_showHideAnimator);
    f.Method("OnShowAnimationComplete", &BaseWindowView::OnShowAnimationComplete);
    f.Method("OnHideAnimationComplete", &BaseWindowView::OnHideAnimationComplete);
}

}  // namespace hv::ui
