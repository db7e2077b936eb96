/*
 * Drawing side of the level HUD: each view changes its scene objects when told to, and the
 * mediators decide what is shown and when. Calls go down to the views for moves, goals, stars and
 * boosters, while button clicks go up through listeners that are held only while a view is
 * enabled, the footer's settings click passing through the HUD view. The HUD view also owns the
 * screen's layout: the banner lifts the footer, and the board is fitted into the band between
 * footer and head. ShowBanner does not refit the board, so the fit has to be asked for after the
 * banner has changed.
 */
#include "level/hud/LevelHudViews.hpp"

#include <fmt/format.h>

#include "engine/base/LetterBox.hpp"
#include "engine/views/ViewHud.hpp"
#include "framework/log/DebugLogger.hpp"
#include "level/hud/LevelAbilityHud.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::level {

HV_COMPONENT(MovesView);
HV_COMPONENT(TargetElementView);
HV_COMPONENT(StarsProgressView);
HV_COMPONENT(BezierBehaviour);
HV_COMPONENT(HudBoosterItemView);
HV_COMPONENT(GameHeadPanelView);
HV_COMPONENT(GameFooterPanelView);
HV_COMPONENT(GameHUDView);

namespace {

/// -1 until it is first asked for.
struct Density {
    float factor = -1;
};
PerRun<Density> androidDensity;

}  // namespace

void MovesView::Pulse() {
    // A pulse asked for while the object is hidden is dropped, not kept until it shows again.
    if (_animator && _animator->Object().ActiveInHierarchy()) _animator->Play("Pulse");
}

void MovesView::Describe(Fields<MovesView>& f) {
    f("animator", &MovesView::_animator);
    f("movesText", &MovesView::_movesText);
    f("movesCount", &MovesView::_movesCount);
}

// The async sprite is cleared before the plain one is set, so that the plain sprite is the last
// thing the icon is given.
void TargetElementView::SetIcon(const Sprite& sprite) {
    if (auto* spinning = dynamic_cast<shell::ImageOverride*>(_icon.Get())) spinning->SetAsyncSprite(nullptr);
    _icon->SetSprite(sprite);
}

// An ImageOverride takes the async sprite in any state, null included. A plain image takes it only
// if it has already loaded; otherwise the old picture stays, and nothing here waits for the load.
void TargetElementView::SetIcon(const shell::AsyncSpritePtr& sprite) {
    if (auto* spinning = dynamic_cast<shell::ImageOverride*>(_icon.Get())) {
        spinning->SetAsyncSprite(sprite);
    } else if (sprite && sprite->IsLoaded()) {
        _icon->SetSprite(sprite->GetSprite());
    }
}

// The count and the done mark replace each other; where the layout has no mark, finishing a goal
// just hides its count.
void TargetElementView::SetDone(bool isDone) {
    if (_done) _done->SetActive(isDone);
    _count->Object().SetActive(!isDone);
}

// The fields marked as required are dereferenced without a check in the methods above; the
// optional one is tested first.
void TargetElementView::Describe(Fields<TargetElementView>& f) {
    f("icon", &TargetElementView::_icon).Required();
    f("count", &TargetElementView::_count).Required();
    f("done", &TargetElementView::_done);
}

// An index out of range and an empty slot both give null, so callers need only test the result.
SceneObject* StarsProgressView::Lit(int index) const {
    if (index < 0 || index >= StarsCount() || !_stars[static_cast<size_t>(index)]) return nullptr;
    return _stars[static_cast<size_t>(index)]->FindDescendant("Lit");
}

void StarsProgressView::ActivateStar(int index) {
    // The pulse plays only on the change from unlit to lit, so calling this again for a star that
    // is already lit does nothing.
    if (SceneObject* lit = Lit(index); lit && !lit->ActiveSelf()) {
        lit->SetActive(true);
        if (auto* animator = _stars[static_cast<size_t>(index)]->GetComponent<Animator>()) animator->Play("Pulse");
    }
}

void StarsProgressView::DeactivateStar(int index) {
    if (SceneObject* lit = Lit(index)) lit->SetActive(false);
}

bool StarsProgressView::IsStarActive(int index) const {
    const SceneObject* lit = Lit(index);
    return lit && lit->ActiveSelf();
}

// Places a star at a fraction of the bar's width, keeping its height. The offset counts from the
// bar's middle: on a bar 400 wide, 0.75 gives 400 * 0.25 = 100, 0 gives -200, and 1.3 is clamped
// to 1 and gives 200.
void StarsProgressView::SetStarPlace(int index, float along) {
    if (index < 0 || index >= StarsCount() || !_stars[static_cast<size_t>(index)]) return;
    RectTransform* star = _stars[static_cast<size_t>(index)]->FindRectTransform();
    const RectTransform* bar = _progressBar->Object().FindRectTransform();
    if (!star || !bar) return;
    const float width = bar->Size().x;
    star->SetAnchoredPosition(Vec2(width * (std::clamp(along, 0.f, 1.f) - 0.5f), star->AnchoredPosition().y));
}

// Takes the position as given, with no clamping to the bar, and drops its z.
void StarsProgressView::SetStarAnchoredPos(int starIndex, Vec3 anchorPos) {
    if (starIndex < 0 || starIndex >= StarsCount() || !_stars[static_cast<size_t>(starIndex)]) return;
    if (RectTransform* star = _stars[static_cast<size_t>(starIndex)]->FindRectTransform())
        star->SetAnchoredPosition(Vec2(anchorPos.x, anchorPos.y));
}

void StarsProgressView::Describe(Fields<StarsProgressView>& f) {
    f("panel", &StarsProgressView::_panelProgress).Required();
    f("progressBar", &StarsProgressView::_progressBar).Required();
    f("stars", &StarsProgressView::_stars);
    f("bezier", &StarsProgressView::_bezier);
}

// Cubic Bezier blend of whatever value `read` takes from the four points. The weights sum to 1: at
// t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, while t = 0 gives the first point and t = 1 the last. t
// is not clamped, so a value outside 0 to 1 runs past the ends. If one point is missing the result
// is zero.
template <class Read>
Vec3 BezierBehaviour::Blend(float t, Read read) const {
    if (!_p0Rt || !_p1Rt || !_p2Rt || !_p3Rt) return Vec3(0);
    const float u = 1 - t;
    return u * u * u * read(*_p0Rt) + 3 * t * u * u * read(*_p1Rt) + 3 * t * t * u * read(*_p2Rt) +
           t * t * t * read(*_p3Rt);
}

Vec3 BezierBehaviour::Evaluate(float t) const {
    return Blend(t, [](const SceneObject& point) { return point.Position(); });
}

// x and y come from the anchored position and z from the local one; a point without a
// RectTransform gives its local position instead.
Vec3 BezierBehaviour::EvaluateAnchoredPosition3D(float t) const {
    return Blend(t, [](const SceneObject& point) {
        const RectTransform* rect = point.FindRectTransform();
        return rect ? Vec3(rect->AnchoredPosition(), point.LocalPosition().z) : point.LocalPosition();
    });
}

// Angles are blended as plain numbers, without wrapping: a curve from 350 to 10 degrees turns back
// through 180, so the points' angles need to be written as a continuous run.
Vec3 BezierBehaviour::EvaluateRotation(float t) const {
    return Blend(t, [](const SceneObject& point) { return point.LocalEulerAngles(); });
}

void BezierBehaviour::Describe(Fields<BezierBehaviour>& f) {
    f("p0", &BezierBehaviour::_p0Rt).Required();
    f("p1", &BezierBehaviour::_p1Rt).Required();
    f("p2", &BezierBehaviour::_p2Rt).Required();
    f("p3", &BezierBehaviour::_p3Rt).Required();
}

// Paired with OnDisable, so that switching the view off and on again leaves one listener, not two.
void HudBoosterItemView::OnEnable() {
    if (_button) _button->onClick.Add(this, &HudBoosterItemView::Clicked);
}

void HudBoosterItemView::OnDisable() {
    if (_button) _button->onClick.Remove(this, &HudBoosterItemView::Clicked);
}

void HudBoosterItemView::Pulse() {
    if (_innerAnimator && _innerAnimator->Object().ActiveInHierarchy()) _innerAnimator->Play("Pulse");
}

// Closed shows the lock alone; every other state shows the open face with at most one mark on it:
// the badge for NotSelected, the plus for Empty, and so on. Undefined gets the open face with no
// mark.
void HudBoosterItemView::SetState(BoosterItemState state) {
    _state = state;
    const auto show = [](const Handle<SceneObject>& object, bool on) {
        // Objects already in the wanted state are left alone, and parts that the layout lacks are
        // skipped.
        if (object && object->ActiveSelf() != on) object->SetActive(on);
    };
    using enum BoosterItemState;
    show(_openState, state != Closed);
    show(_locked, state == Closed);
    show(_badge, state == NotSelected);
    show(_plus, state == Empty);
    show(_selected, state == Selected);
    show(_endless, state == Unlimited);
}

void HudBoosterItemView::AddBoosterItem(SceneObject& item, Animator* animator) {
    // Under the open face the art disappears with it when the booster is closed; without an open
    // face it hangs on the button itself.
    item.SetParent(_openState ? _openState.Get() : &Object(), Keep::Local);
    // First among its siblings, so that the marks sharing this parent are drawn over the art.
    item.SetAsFirstSibling();
    _booster = item;
    _boosterAnimator = animator ? Handle<Animator>(*animator) : nullptr;
}

void HudBoosterItemView::Describe(Fields<HudBoosterItemView>& f) {
    f("openState", &HudBoosterItemView::_openState);
    f("button", &HudBoosterItemView::_button).Required();
    f("icon", &HudBoosterItemView::_icon).Required();
    f("count", &HudBoosterItemView::_count).Required();
    f("badge", &HudBoosterItemView::_badge);
    f("plus", &HudBoosterItemView::_plus);
    f("selected", &HudBoosterItemView::_selected);
    f("endless", &HudBoosterItemView::_endless);
    f("locked", &HudBoosterItemView::_locked);
    f("innerAnimator", &HudBoosterItemView::_innerAnimator);
}

// Goals appear in the order of the calls, and the list of views keeps that same order.
void GameHeadPanelView::AddTargetElement(TargetElementView& view) {
    view.Object().SetParent(targetsPanelInner.Get(), Keep::Local);
    view.Object().SetAsLastSibling();
    _targetElementViews.emplace_back(view);
}

void GameHeadPanelView::Describe(Fields<GameHeadPanelView>& f) {
    f("movesView", &GameHeadPanelView::_movesView).Required();
    f("targetsPanel", &GameHeadPanelView::targetsPanel).Required();
    f("targetsPanelInner", &GameHeadPanelView::targetsPanelInner).Required();
    f("characterContainer", &GameHeadPanelView::_characterContainer);
    f("starsProgress", &GameHeadPanelView::_starsProgress).Required();
    f("viewHud", &GameHeadPanelView::viewHud).Required();
    f("goalsText", &GameHeadPanelView::_goalsText);
}

void GameFooterPanelView::OnEnable() {
    if (_settingsButton) _settingsButton->onClick.Add(this, &GameFooterPanelView::SettingsClicked);
}

void GameFooterPanelView::OnDisable() {
    if (_settingsButton) _settingsButton->onClick.Remove(this, &GameFooterPanelView::SettingsClicked);
}

void GameFooterPanelView::AddBoosterItem(SceneObject& item) {
    item.SetParent(_boostersContainer.Get(), Keep::Local);
    item.SetAsLastSibling();
}

void GameFooterPanelView::Describe(Fields<GameFooterPanelView>& f) {
    f("settingsButton", &GameFooterPanelView::_settingsButton).Required();
    f("boostersContainer", &GameFooterPanelView::_boostersContainer).Required();
    f("levelAbility", &GameFooterPanelView::_levelAbility);
}

void GameHUDView::OnEnable() {
    _footer->_settingsClickedSignal.Add(this, &GameHUDView::SettingsClicked);
    if (_skipButton) _skipButton->onClick.Add(this, &GameHUDView::SkipClicked);
}

void GameHUDView::OnDisable() {
    _footer->_settingsClickedSignal.Remove(this, &GameHUDView::SettingsClicked);
    if (_skipButton) _skipButton->onClick.Remove(this, &GameHUDView::SkipClicked);
}

float GameHUDView::AndroidDensity() {
    // Zero also counts as a known density; only a negative factor leads to a new reading, so the
    // log lines below are normally written once.
    if (androidDensity->factor >= 0) return androidDensity->factor;
    const Vec2i screen = Screen::Size();
    const float density = Screen::DensityFactor();
    // For the developers: their log shows it where its tag is on, and the players' terminal never does.
    DebugLogger::LogWarning(fmt::format(">>>  Screen.width = {}", screen.x));
    DebugLogger::LogWarning(fmt::format(">>>  Screen.height = {}", screen.y));
    DebugLogger::LogWarning(fmt::format(">>>  AndroidDensity = {}", density));
    androidDensity->factor = density;
    return density;
}

void GameHUDView::ShowBanner(bool isShow) {
    // The shift below is relative, so a repeated call with the same value must stop here or the
    // footer would move twice.
    if (!_bannerLayout || _bannerShown == isShow) return;
    _bannerShown = isShow;
    _bannerLayout->SetActive(isShow);
    RectTransform* strip = _bannerLayout->FindRectTransform();
    // Remembered before the strip is first resized, so later calls compare against the height from
    // the layout and not against one set here.
    if (strip && !_bannerHeight) _bannerHeight = strip->SizeDelta().y;
    // The strip is at least 50 units times the density high: with a density of 3, a strip laid out
    // at 120 grows to 150.
    const float height = strip ? std::max(_bannerHeight.value_or(0.f), 50.f * AndroidDensity()) : 0.f;
    if (strip && isShow) strip->SetSizeDelta(Vec2(strip->SizeDelta().x, height));
    // Read back from the strip after the resize. Hiding does not resize it, so a footer raised by
    // 150 comes down by the same 150.
    const float lift = (isShow ? 1.f : -1.f) * (strip ? strip->SizeDelta().y : 0.f);
    for (SceneObject* above : {&_footer->Object(), _skipButton ? &_skipButton->Object() : nullptr}) {
        if (RectTransform* rect = above ? above->FindRectTransform() : nullptr)
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, lift));
    }
}

void GameHUDView::MoveCamera(bool isShow) {
    // Hiding moves nothing: the board stays where it was while a window covers the HUD.
    if (!isShow && _fittedScreen) return;
    KeepBoardClear();
}

void GameHUDView::KeepBoardClear() {
    if (!_head || !_footer) return;
    // Below the head's lowest edge (its stars' bar with it), above the booster row, which stands on the banner's strip.
    const Rect head = Canvas::ScreenRect(_head->Object());
    // Screen y grows upwards here: the footer's top is the lower bound of the band and the head's
    // bottom the upper one, for example 300 and 1500.
    const Rect footer = Canvas::ScreenRect(_footer->Object());
    // Before the HUD is laid out on a screen there is no band to keep to.
    if (head.height <= 0 || footer.height <= 0 || footer.Max().y >= head.Min().y) return;
    // Set only once a valid band is found. Before the first fit Update does nothing; after a
    // resize that gives no valid band yet, the old size stays and Update tries again on its next
    // call.
    _fittedScreen = Screen::Size();
    engine::LetterBox::KeepBoardWithin(footer.Max().y, head.Min().y);
}

void GameHUDView::Update() {
    // A window made larger or smaller, or turned: the head and the footer are laid out anew by now.
    if (_fittedScreen && *_fittedScreen != Screen::Size()) KeepBoardClear();
}

void GameHUDView::Describe(Fields<GameHUDView>& f) {
    f("head", &GameHUDView::_head).Required();
    f("footer", &GameHUDView::_footer).Required();
    f("iphoneX", &GameHUDView::_iphoneX);
    f("abilityContainer", &GameHUDView::_abilityContainer);
    f("skipButton", &GameHUDView::_skipButton);
    f("bunnerLayout", &GameHUDView::_bannerLayout);
}

}  // namespace hv::level
