/*
 * Implements a set of small view components, most of them independent of one another, driven by
 * frame updates, pointer events or calls from other code. The timed ones keep a countdown in
 * seconds that Update lowers by the frame time: the progress items, the random animator pause and
 * the globe's easing after a fling. References marked as required are mostly used unchecked, while
 * optional ones are tested first. The butterfly is split in two: its mediator counts the ticks of
 * a shared timer and tells the view when to move.
 */
#include "system/views/SmallViews.hpp"

#include <fmt/format.h>

#include "framework/time/ITimer.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/sprites/ImageOverride.hpp"

namespace hv::system {

HV_COMPONENT(ProgressEventContainerComponent);
HV_COMPONENT(SpineAnimationController);
HV_COMPONENT(AnimatorControllerRndStartDelay);
HV_COMPONENT(RandomStateMachineBehaviour);
HV_COMPONENT(Rotator);
HV_COMPONENT(ShaderSwitcher);
HV_COMPONENT(ShaderSwitcherCollector);
HV_COMPONENT(ImageByMultipleSprite);
HV_COMPONENT(DropdownOverride);
HV_COMPONENT(EarthController);
HV_COMPONENT(AbilityComponent);
HV_COMPONENT(ButterflyInnerView);

namespace {

/// How grey a switched-off graphic is drawn.
constexpr float Grey = 1;

// Walks depth first and adds the graphics of the object itself before those of its children. An
// inactive child is left out with its whole subtree, so graphics hidden at the time of a switch
// keep the grey value they had. The starting object is not tested for being active.
void CollectGraphics(SceneObject& object, std::vector<Graphic*>& graphics) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) graphics.push_back(graphic);
    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) CollectGraphics(*child, graphics);
    }
}

}  // namespace

// The event progress of the level's quit windows.

void ProgressEventContainerComponent::Describe(Fields<ProgressEventContainerComponent>& f) {
    f("eventProgressText", &ProgressEventContainerComponent::_eventProgressText);
    f("eventScrollContainer", &ProgressEventContainerComponent::_eventScrollContainer);
    // AddProgressEventItem and OnDisable use the pool without a null check, so this reference has
    // to be set.
    f("pool", &ProgressEventContainerComponent::_pool).Required();
    f("finishAnimationProgress", &ProgressEventContainerComponent::_finishAnimationProgress);
}

void ProgressEventContainerComponent::SetEventProgressText(std::string text) {
    if (_eventProgressText) _eventProgressText->SetText(std::move(text));
}

// Takes an item from the pool, fills whichever parts it has and remembers it for the later
// animation. When the pool gives nothing, no entry is added to the list.
void ProgressEventContainerComponent::AddProgressEventItem(const ProgressEventItemData& data) {
    auto* item = _pool->Get<RectTransform>();
    if (!item) return;
    SceneObject& object = item->Object();
    if (auto* icon = object.GetComponentInChildren<shell::ImageOverride>()) icon->SetAsyncSprite(data.Icon);
    if (auto* count = object.GetComponentInChildren<Text>()) {
        // The count is switched in both directions because a pooled item may come back with the
        // state of an earlier use. A count of 0 hides the label, and 3 shows "x3".
        count->Object().SetActive(data.Count > 0);
        if (data.Count > 0) count->SetText(fmt::format("x{}", data.Count));
    }
    _eventItemViews.emplace_back(object);
}

// Items without an animator, or whose animator lacks the state, are passed over silently.
void ProgressEventContainerComponent::Play(SceneObject& item, const std::string& state) {
    if (auto* animator = item.GetComponent<Animator>(); animator && animator->HasState(state)) animator->Play(state);
}

// Without delay, all items start within this call. With delay, only the walk is set up here and
// Update carries it out; a wait of 0 marks it as running, since a negative wait means idle.
void ProgressEventContainerComponent::EventProgressAnimation(std::string value, bool withDelay) {
    if (!withDelay) {
        for (const Handle<SceneObject>& item : _eventItemViews) {
            if (item) Play(*item, value);
        }
        return;
    }
    _state = std::move(value);
    _next = 0;
    _wait = 0;
}

// Walks the items in order, and several may start in one frame. A wait below zero means the pause
// of the next item has run out, so it plays without a toss; a wait of exactly zero means the toss
// is still to come. With frames of 0.04 s, a pause of 0.1 s goes 0.06, 0.02, -0.02, and the item
// plays in the third frame.
void ProgressEventContainerComponent::Update() {
    if (_wait < 0) return;
    _wait -= Time::DeltaTime();
    while (_wait <= 0 && _next < _eventItemViews.size()) {
        const Handle<SceneObject>& item = _eventItemViews[_next];
        // By chance an item waits a moment before it plays.
        if (_wait < 0 || Random::Range(0, 2) == 1) {
            if (item) Play(*item, _state);
            ++_next;
            // Back to exactly zero, so that the next item gets its own toss in this same frame
            // instead of counting as one whose pause is over.
            _wait = 0;
        } else {
            _wait = Delay;
            return;
        }
    }
    // The walk is over, or there was nothing to walk, so the wait returns to its idle value and
    // later frames leave at the first line.
    if (_next >= _eventItemViews.size()) _wait = -1;
}

// Gives 0 when no finishing state is named, when the object has no animator, or when the animator
// does not know the state.
float ProgressEventContainerComponent::EventProgressAnimationLength() const {
    if (_finishAnimationProgress.empty()) return 0;
    const Animator* animator = Object().GetComponent<Animator>();
    return animator && animator->HasState(_finishAnimationProgress) ? animator->CurrentStateLength() : 0;
}

// The list is cleared together with the release, because its handles point at items that now
// belong to the pool again. Setting the wait to -1 also stops a delayed walk that is still under
// way.
void ProgressEventContainerComponent::OnDisable() {
    _pool->ReleaseAllInstances();
    _eventItemViews.clear();
    _wait = -1;
}

// The daily task's effect.

// Animation aids.

void AnimatorControllerRndStartDelay::Describe(Fields<AnimatorControllerRndStartDelay>& f) {
    f("animator", &AnimatorControllerRndStartDelay::_animator).Required();
    f("sleepRate", &AnimatorControllerRndStartDelay::_sleepRate);
    // The method is exposed by name because the clip's event calls it, not code in this class.
    f.Method("OnCompleteRndStartAnimation", &AnimatorControllerRndStartDelay::OnCompleteRndStartAnimation);
}

// The length is read once, while the animator is still on, and every later pause is worked out
// from it. The first pause begins right away, so the animation does not run on from the start.
void AnimatorControllerRndStartDelay::Start() {
    _animationLenghtSec = _animator->CurrentStateLength();
    OnCompleteRndStartAnimation();
}

// Switches the animator off and draws a pause of at least two clip lengths. With a clip of 0.5 s
// and a sleep rate of 12, the pause is 1 s plus a random part of up to 6 s.
void AnimatorControllerRndStartDelay::OnCompleteRndStartAnimation() {
    _animator->SetEnabled(false);
    _delaySec = 2 * _animationLenghtSec + _animationLenghtSec * _sleepRate * Random::Range(0.0f, 1.0f);
}

void AnimatorControllerRndStartDelay::Update() {
    // A delay that has run out means the animator is playing; leaving here keeps the countdown
    // idle until the next clip event sets a new pause.
    if (_delaySec <= 0) return;
    _delaySec -= Time::DeltaTime();
    if (_delaySec <= 0) _animator->SetEnabled(true);
}

void RandomStateMachineBehaviour::Describe(Fields<RandomStateMachineBehaviour>& f) {
    f.Base<StateBehaviour>();
    f("min", &RandomStateMachineBehaviour::MinValue);
    f("max", &RandomStateMachineBehaviour::MaxValue);
    f("parameter", &RandomStateMachineBehaviour::ParameterName);
}

void RandomStateMachineBehaviour::OnStateEnter(Animator& animator) {
    // The integer range leaves out its upper bound, hence the added 1: from 1 to 3, the call draws
    // from 1 up to but not including 4.
    animator.SetInteger(ParameterName, Random::Range(MinValue, MaxValue + 1));
}

void Rotator::Describe(Fields<Rotator>& f) { f("coef", &Rotator::_coef); }

void SpineAnimationController::Play() {
    if (_animation) _animation->SetAnimation(0, _animationName, _isLoop);
}

void SpineAnimationController::Repose() {
    if (!_animation) return;
    // Setting an animation shows its first frame at once; clearing the tracks keeps that pose.
    _animation->SetAnimation(0, _animationName, false);
    _animation->ClearTracks();
}

// Unlike Repose, this sets no animation first, so the figure is not brought back to the first
// pose.
void SpineAnimationController::Clear() {
    if (_animation) _animation->ClearTracks();
}

void SpineAnimationController::Describe(Fields<SpineAnimationController>& f) {
    f("animation", &SpineAnimationController::_animation).Required();
    f("animationName", &SpineAnimationController::_animationName);
    f("isLoop", &SpineAnimationController::_isLoop);
}

void Rotator::Update() {
    Vec3 euler = Object().LocalEulerAngles();
    // Scaling by the frame time keeps the speed independent of the frame rate. A coefficient of
    // 0.5 gives 1 degree in a frame of 0.1 s, and a negative one turns the other way.
    euler.z += 20 * Time::DeltaTime() * _coef;
    Object().SetLocalEulerAngles(euler);
}

// Switchers.

void ShaderSwitcher::Describe(Fields<ShaderSwitcher>& f) {
    f("immunableObjects", &ShaderSwitcher::_immunableObjects);
    f("isDisable", &ShaderSwitcher::_isDisable);
}

void ShaderSwitcher::Switch(bool isDisable, bool force) {
    // Graphics that were added or activated since the last change are not repainted by a call for
    // the same state; force is the way to reach them.
    if (isDisable == _isDisable && !force) return;
    _isDisable = isDisable;
    std::vector<Graphic*> graphics;
    CollectGraphics(Object(), graphics);
    for (Graphic* graphic : graphics) {
        // Only the graphic's own object is compared with the list. Children of a listed object are
        // still switched unless they are listed themselves.
        const bool immune = std::ranges::any_of(
            _immunableObjects, [&](const Handle<SceneObject>& object) { return object.Get() == &graphic->Object(); });
        if (!immune) graphic->grey = isDisable ? Grey : 0;
    }
}

void ShaderSwitcherCollector::Describe(Fields<ShaderSwitcherCollector>& f) {
    f("shaderSwitchers", &ShaderSwitcherCollector::ShaderSwitchers);
}

// The value says whether the group is enabled, whereas Switch takes whether it is disabled, so it
// is negated. Empty handles in the list are skipped.
void ShaderSwitcherCollector::Set(bool value) {
    for (const Handle<ShaderSwitcher>& switcher : ShaderSwitchers) {
        if (switcher) switcher->Switch(!value);
    }
}

// A picture from the slices of a sheet.

void ImageByMultipleSprite::Describe(Fields<ImageByMultipleSprite>& f) {
    f("sprites", &ImageByMultipleSprite::Sprites);
}

// Removes whatever children are there, then creates one image object for each valid slice. The
// first slice supplies the texture, and its size is used to place them all, so the slices have to
// come from one sheet.
void ImageByMultipleSprite::OnEnable() {
    // The child list is copied first, because destroying a child changes the list being walked.
    for (SceneObject* child : std::vector(Object().Children())) child->DestroyImmediate();
    if (Sprites.empty() || !Sprites.front() || !Sprites.front().GetTexture()) return;
    const float sheetWidth = static_cast<float>(Sprites.front().GetTexture()->Width());
    const float sheetHeight = static_cast<float>(Sprites.front().GetTexture()->Height());
    const RectTransform* own = Object().FindRectTransform();
    // Without a rect of its own the size is zero, which puts every slice at the centre.
    const Vec2 size = own ? own->SizeDelta() : Vec2(0);
    for (const Sprite& sprite : Sprites) {
        if (!sprite) continue;
        SceneObject& slice = SceneObject::Create(sprite.Name(), &Object());
        slice.SetLayer(Object().Layer());
        auto& rect = slice.AddComponent<RectTransform>();
        const PixelRect area = sprite.Area();
        rect.SetSizeDelta(sprite.Size());
        // Moves the origin from the sheet's corner to its centre and scales to this object's size.
        // For a sheet 200 wide shown at 100, a slice at x 150 with width 50 lands at (150 + 25 -
        // 100) * 100 / 200 = 37.5.
        rect.SetAnchoredPosition({(area.x + area.width / 2.0f - sheetWidth / 2) * size.x / sheetWidth,
                                  (area.y + area.height / 2.0f - sheetHeight / 2) * size.y / sheetHeight});
        slice.AddComponent<Image>().SetSprite(sprite);
    }
    // The work is done once the slices exist, so the component turns itself off; enabling it again
    // builds the picture anew.
    SetEnabled(false);
}

// The globe.

void EarthController::Describe(Fields<EarthController>& f) {
    // The globe is used without a null check by Update and the pointer handlers, while the
    // atmosphere is tested before use.
    f("earth", &EarthController::_earth).Required();
    f("atmosphere", &EarthController::_atmosphere);
    f("sensitivity", &EarthController::_sensitivity);
}

void EarthController::Start() {
    _dpi = USED_DPI;
    _dpiFactor = 1;
    _currentInnerSpeed = _defaultSpeed;
}

void EarthController::Update() {
    const float delta = Time::DeltaTime();
    if (_easing > 0) {
        _easing = std::max(0.0f, _easing - delta);
        // The divisor is the 2 seconds that OnPointerUp puts into the easing, and the two have to
        // agree for progress to run from 0 to 1. With a fling of 40 and a default of -20, the
        // speed is 10 when 1 second is left.
        const float progress = 1 - _easing / 2;
        _currentInnerSpeed = _flung + (_defaultSpeed - _flung) * progress;
    }
    _earth->SetLocalEulerAngles(_earth->LocalEulerAngles() + Vec3(_currentInnerSpeed * delta, 0));
    if (_atmosphere)
        _atmosphere->SetLocalEulerAngles(_atmosphere->LocalEulerAngles() + Vec3(_defaultSpeed * delta * 0.5f, 0));
}

void EarthController::OnPointerDown(const PointerEvent& event) {
    _currentInnerSpeed = Vec2(0);
    // Kept in world space as the start from which OnPointerUp measures the fling.
    _startPos = Canvas::ScreenToWorld(Object(), event.position);
}

void EarthController::Turn(Vec2 delta) {
    // Only the direction of the movement counts, not its length: a purely sideways call turns the
    // globe by 420 / 217, about 1.9 degrees, at the default sensitivity. The zero test is needed
    // because normalizing a zero vector gives no valid direction.
    const Vec2 direction = glm::length(delta) > 0 ? glm::normalize(delta) : Vec2(0);
    _earth->SetLocalEulerAngles(_earth->LocalEulerAngles() + Vec3(0, -direction.x / _dpi * _sensitivity, 0));
    // Sideways movement turns the globe itself and vertical movement tips its parent, which keeps
    // the two rotations on separate objects.
    if (SceneObject* parent = _earth->Parent())
        parent->SetLocalEulerAngles(parent->LocalEulerAngles() + Vec3(direction.y / _dpi * _sensitivity, 0, 0));
}

void EarthController::OnDrag(const PointerEvent& event) {
    SceneObject* parent = _earth->Parent();
    const Vec3 before = parent ? parent->LocalEulerAngles() : Vec3(0);
    Turn(event.delta);
    // The globe tips no further than 80 degrees.
    if (parent && parent->LocalEulerAngles().y > 80) parent->SetLocalEulerAngles(before);
}

void EarthController::OnPointerUp(const PointerEvent& event) {
    Turn(event.delta);
    _endPos = Canvas::ScreenToWorld(Object(), event.position);
    // The fling is the default speed scaled by a tenth of the sideways distance from press to
    // release. A distance of 10 gives the default speed itself, -10 the same speed the other way,
    // and 0 a standstill from which the globe gathers speed again.
    _flung = _defaultSpeed * (_endPos - _startPos).x * 0.1f;
    _currentInnerSpeed = _flung;
    _easing = 2;
}

void AbilityComponent::Describe(Fields<AbilityComponent>& f) {
    f("crossFireWorks", &AbilityComponent::_crossFireWorks);
    f("hammer", &AbilityComponent::_hammer);
    f("rocketMaker", &AbilityComponent::_rocketmaker);
    f("colorMagnet", &AbilityComponent::_colorMagnet);
    f("abilityContainer", &AbilityComponent::_abilityContainer);
}

std::string Touch::ToString() const {
    const auto vector = [](Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); };
    return fmt::format("[Touch: Phase={}, TouchId={}, Position={}, DeltaPosition={}]", EnumName(Phase), TouchId,
                       vector(Position), vector(DeltaPosition));
}

// The butterfly.

void ButterflyInnerView::Describe(Fields<ButterflyInnerView>& f) { f("animator", &ButterflyInnerView::_animator); }

void ButterflyInnerView::Animate() {
    // A toss picks one of two tilts. The rotation is set, not added, so repeated calls do not
    // build up.
    Object().SetLocalRotation(Random::Range(0, 2) == 0 ? -12.0f : 12.0f);
    if (_animator) _animator->SetTrigger("Animate");
}

void ButterflyInnerMediator::Mediate() {
    HudMediator::Mediate();
    _timer->ONE_SECOND_TICK.Add(this, &ButterflyInnerMediator::OnSecond);
}

void ButterflyInnerMediator::UnMediate() {
    HudMediator::UnMediate();
    // Balances the Add in Mediate; otherwise the timer would keep a listener whose view has been
    // let go.
    _timer->ONE_SECOND_TICK.Remove(this, &ButterflyInnerMediator::OnSecond);
}

void ButterflyInnerMediator::OnSecond() {
    // The first five ticks raise the counter from 0 to 5, and the sixth finds it at the limit,
    // animates and starts over. The counter restarts even when there is no view to animate.
    if (_secondsPassed >= AnimationSecondsDelay) {
        if (Target()) Target()->Animate();
        _secondsPassed = 0;
    } else {
        ++_secondsPassed;
    }
}

}  // namespace hv::system
