/*
 * Shows one hint on the screen and takes it away again. HintMediator hands the hint's data to
 * HintView in Mediate, places the container, and then waits for a tap or for its timer, both of
 * which can lead to StartHide. The view plays its clip, and the clip's end travels back through
 * HIDE_ANIMATION_END to the mediator, which passes it on as HideAnimationEnd. UnMediate takes the
 * mediator's listeners off the timer and the view.
 */
#include "tutorials/hints/HintView.hpp"

#include <algorithm>

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::tutorials {

HV_COMPONENT(HintView);

void HintView::OnEnable() {
    if (_closeButton) _closeButton->onClick.Add(this, &HintView::OnCloseClick);
}

void HintView::OnDisable() {
    if (_closeButton) _closeButton->onClick.Remove(this, &HintView::OnCloseClick);
}

void HintView::SetTitleLabel(const std::string& text) {
    if (_title) _title->SetText(text);
}

void HintView::SetIconAsyncSprites(const std::vector<shell::AsyncSpritePtr>& sprites) {
    // Sprite i goes to icon i and the shorter list sets the end, so three sprites for two icons
    // fill two. An empty icon slot still uses up its sprite, and icons left without one keep the
    // state they had.
    for (size_t i = 0; i < sprites.size() && i < _iconImages.size(); ++i) {
        if (!_iconImages[i]) continue;
        _iconImages[i]->SetAsyncSprite(sprites[i]);
        _iconImages[i]->Object().SetActive(true);
    }
}

void HintView::SetAdditionalText(const std::string& text) {
    if (_additionalText) _additionalText->SetText(text);
}

void HintView::StartShow() {
    Object().SetActive(true);
    if (!_showHideAnimator || !_showHideAnimator->Play("Show")) OnShowAnimationComplete();
}

void HintView::StartHide() {
    // With no animator, or when Play returns false, the end is reported within this very call, so
    // that listeners are not left waiting for a clip. A caller must expect them to have run by the
    // time StartHide returns.
    if (!_showHideAnimator || !_showHideAnimator->Play("Hide")) OnHideAnimationComplete();
}

void HintView::Describe(Fields<HintView>& f) {
    f("title", &HintView::_title);
    f("animator", &HintView::_showHideAnimator);
    f("closeButton", &HintView::_closeButton);
    f("container", &HintView::_container);
    f("icons", &HintView::_iconImages);
    f("additionalText", &HintView::_additionalText);
    f.Method("OnShowAnimationComplete", &HintView::OnShowAnimationComplete);
    f.Method("OnHideAnimationComplete", &HintView::OnHideAnimationComplete);
}

std::optional<float> HintMediator::HeightOf(PopupPosition position) {
    switch (position) {
        case PopupPosition::Top: return 440.f;
        case PopupPosition::Center: return 0.f;
        case PopupPosition::Bottom: return -600.f;
    }
    return std::nullopt;
}

void HintMediator::Mediate() {
    const Handle<HintView> view = Target();
    if (!view) return;
    if (_data.showTime > 0) {
        // With Time::Now() at 100 and a showTime of 5, the hint goes at the first tick from 105
        // on. With a showTime of zero or less no tick is asked for.
        _endTime = Time::Now() + _data.showTime;
        _timer->TICK.Add(this, &HintMediator::OnTick);
    }
    view->closeClick.Add(this, &HintMediator::OnCloseClick);
    if (!_data.AsyncSprites.empty()) view->SetIconAsyncSprites(_data.AsyncSprites);
    view->StartShow();
    if (_data.messageKey.empty()) {
        // A hint of a text alone, one already in the player's language, shows it as its message, not as a note.
        view->SetTitleLabel(_data.additionalText.value_or(""));
        view->SetAdditionalText("");
    } else {
        view->SetTitleLabel(_hvLocalizationManager->Localize(_data.messageKey, _data.localeCategory));
        view->SetAdditionalText(_data.additionalText.value_or(""));
    }
    view->HIDE_ANIMATION_END.Add(this, &HintMediator::OnViewHidden);
    if (SceneObject* container = view->Container(); container && container->FindRectTransform()) {
        RectTransform& rect = container->GetRectTransform();
        // A height in the data wins, then the one of its position, then the one the container
        // already has. Top with neither height nor across gives y 440 and leaves x alone.
        const std::optional<float> height = _data.height ? _data.height : HeightOf(_data.position);
        rect.SetAnchoredPosition(
            Vec2(_data.across.value_or(rect.AnchoredPosition().x), height.value_or(rect.AnchoredPosition().y)));
        if (_data.size) rect.SetSizeDelta(*_data.size);
    }
    shell::UICanvasLayer& layer = _uiLayers->GetLayer(_data.Layer.value_or(shell::UILayer::NOTIFICATION));
    layer.Add(*view);
    // Comes last, since it measures the container with the size set above and replaces the
    // position given there.
    if (_data.pointAt) PointAt(*view, layer.Object(), *_data.pointAt);
}

void HintMediator::PointAt(HintView& view, SceneObject& layer, Vec2 screenPoint) {
    SceneObject* container = view.Container();
    if (!container || !container->FindRectTransform() || !layer.FindRectTransform()) return;
    // The view fills its layer, so that a point of the layer is one of the container's parent.
    const Vec2 target = Canvas::ScreenToLocal(layer, screenPoint);
    const Rect bounds = layer.GetRectTransform().LocalRect();
    RectTransform& rect = container->GetRectTransform();
    const Vec2 size = rect.Size();
    // The tail's tip stands this far below the box.
    constexpr float TailDrop = 38;
    constexpr float Margin = 16;
    const float halfWidth = size.x / 2;
    // In a layer from -540 to 540 a box 600 wide may centre between -224 and 224, so a target at
    // 400 gives 224. The inner max keeps the upper limit from falling below the lower one, which
    // std::clamp forbids, when the box is wider than its layer.
    const float across = std::clamp(target.x, bounds.x + halfWidth + Margin,
                                    std::max(bounds.x + halfWidth + Margin, bounds.Max().x - halfWidth - Margin));
    // The box's lower edge stands TailDrop above the target, unless the layer's top edge pushes
    // the box down.
    const float height = std::min(target.y + TailDrop + size.y / 2, bounds.Max().y - size.y / 2 - Margin);
    rect.SetAnchoredPosition(Vec2(across, height));
    if (SceneObject* tail = container->FindDescendant("Tail"); tail && tail->FindRectTransform()) {
        RectTransform& tailRect = tail->GetRectTransform();
        const float reach = std::max(0.0F, halfWidth - tailRect.Size().x);
        // The tail makes up sideways for a box held back by the edge: in the example above it
        // moves by 400 - 224 = 176, if the reach allows that much.
        tailRect.SetAnchoredPosition(Vec2(std::clamp(target.x - across, -reach, reach), tailRect.AnchoredPosition().y));
    }
}

void HintMediator::UnMediate() {
    _timer->TICK.Remove(this, &HintMediator::OnTick);
    if (const Handle<HintView> view = Target()) {
        view->closeClick.RemoveAll(this);
        view->HIDE_ANIMATION_END.RemoveAll(this);
    }
}

void HintMediator::OnCloseClick() {
    if (_data.showTime <= 0) {
        // A hint that stays until it is closed just goes.
        if (const Handle<HintView> view = Target()) view->StartHide();
        return;
    }
    if (!_data.closeByClickAvailable) return;
    // Taken off before hiding, so that a second tap during the clip does not run Hide again.
    if (const Handle<HintView> view = Target()) view->closeClick.RemoveAll(this);
    Hide();
}

void HintMediator::OnTick() {
    if (Time::Now() >= _endTime) Hide();
}

void HintMediator::Hide() {
    // OnHide runs as the hiding starts, not when the clip has ended.
    if (_data.OnHide) _data.OnHide();
    _soundManager->Play(game::AudioNames::HintCloseSound, 1, false);
    // Left on, the tick would call Hide again and again until UnMediate, as the end time stays
    // passed.
    _timer->TICK.Remove(this, &HintMediator::OnTick);
    if (const Handle<HintView> view = Target()) view->StartHide();
}

}  // namespace hv::tutorials
