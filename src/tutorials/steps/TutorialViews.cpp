/*
 * Draws and steers what a tutorial puts over the game: the dimming with its hole, the pop-up, the
 * arrow and the sliding hand. Mediators take the calls, check that their view still exists and
 * pass the work to it; components on the views then follow their targets frame by frame. Targets
 * are wrapped in a TargetProxy, so that followers read the position and size of interface elements
 * and board sprites in one way. A mediator needs its target before Mediate, and UnMediate gives
 * back the link keys it has registered.
 */
#include "tutorials/steps/TutorialViews.hpp"

#include "engine/base/CameraHelper.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "ui/scene/Cameras.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/CameraHelper.hpp"
#include "engine/model/Contexts.hpp"
#include "engine/model/GameComponents.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/ComponentPoolFactory.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "ui/language/RtlLayout.hpp"
#include "ui/scene/Cameras.hpp"
#include "ui/widgets/Buttons.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::tutorials {

HV_COMPONENT(TutorialCellHole);

// The mask is made once and reused for later elements. Its range covers one layer from FadeOrder -
// 1 to FadeOrder, so it acts on what is sorted there and leaves other layers alone.
void TutorialCellHole::SetElement(SceneObject& element) {
    _element = &element;
    if (!_mask) {
        SpriteMask& mask = Object().AddComponent<SpriteMask>();
        mask.hasRange = true;
        mask.front = {SortingLayer("UI_NOTIFICATION"), FadeOrder};
        mask.back = {SortingLayer("UI_NOTIFICATION"), FadeOrder - 1};
        _mask = &mask;
    }
    // Places the hole now instead of at the frame's end. An element that is inactive already
    // destroys the hole right here.
    LateUpdate();
}

// Copies the element's sprite and size to the mask each frame and carries its place from the world
// camera to the interface camera, so the hole keeps up with a moving or animated element.
void TutorialCellHole::LateUpdate() {
    // A cleared or moved element takes its hole with it; the cell's next one is not lit.
    if (!_element || !_element->ActiveInHierarchy()) {
        Object().Destroy();
        return;
    }
    const SpriteRenderer* body = _element->GetComponentInChildren<SpriteRenderer>();
    const Camera* world = engine::CameraHelper::WorldCamera();
    const Camera* interface = ui::CameraHelper::UICamera();
    // Without a body or a camera the hole stays as it was, and the next frame tries again.
    if (!body || !world || !interface || !_mask) return;
    // The two cameras share only screen pixels, so a point goes from the world to the screen and
    // from there to the interface. A z of 0 keeps depth out of the length measured below.
    const auto toInterface = [&](Vec3 point) {
        Vec3 onLayer = interface->ScreenToWorldPoint(world->WorldToScreenPoint(point));
        onLayer.z = 0;
        return onLayer;
    };
    const Vec3 at = body->Object().Position();
    // Measures how long one world unit is on the interface. If it covers 100 pixels and an
    // interface unit covers 50, the scale is 2.
    const float scale = glm::length(toInterface(at + Vec3(1, 0, 0)) - toInterface(at));
    _mask->sprite = body->sprite;
    _mask->size = body->Size();
    Object().SetPosition(toInterface(at));
    const Vec3 parentScale = Object().Parent() ? Object().Parent()->WorldScale() : Vec3(1);
    // Dividing by the parent's scale turns the wanted world scale into a local one: a body scaled
    // 1.5, times 2, under a parent scaled 3 gives 1.
    Object().SetLocalScale(body->Object().WorldScale() * scale / parentScale);
}

HV_COMPONENT(TutorialPopupView);

// Places the view on the tutorial layer at scale 1 and applies the visibility stored by SetShowed,
// so showing or hiding before this call still counts.
template <class T>
void TutorialMediator<T>::Mediate() {
    const Handle<T> view = this->Target();
    if (!view) return;
    _layers->GetLayer(shell::UILayer::TUTORIAL).Add(*view);
    view->Object().SetLocalScale(1);
    view->Object().SetActive(_isShowed);
}

// Unlinks the keys in the order they were linked and leaves the queue empty, so a second call does
// nothing. It needs no view and works after the view is gone.
template <class T>
void TutorialMediator<T>::UnMediate() {
    for (; !_linkedKeys.empty(); _linkedKeys.pop()) _uiLinkStorageManager->Unlink(_linkedKeys.front());
}

// Mediators register keys through here rather than directly in the storage, because UnMediate
// unlinks only what was queued.
template <class T>
void TutorialMediator<T>::LinkUIKey(ui::UILinkKey key, Component& component) {
    _linkedKeys.push(key);
    _uiLinkStorageManager->Link(key, component);
}

// The flag is stored even while there is no view; Mediate applies it later.
template <class T>
void TutorialMediator<T>::SetShowed(bool isShowed) {
    _isShowed = isShowed;
    if (const Handle<T> view = this->Target()) view->Object().SetActive(isShowed);
}

// Listens only while enabled. OnDisable takes the same handler off, so hiding and showing the view
// does not stack a second one.
void TutorialPopupView::OnEnable() {
    if (_button) _button->onClick.Add(this, &TutorialPopupView::OnButtonClick);
}

void TutorialPopupView::OnDisable() {
    if (_button) _button->onClick.Remove(this, &TutorialPopupView::OnButtonClick);
}

std::string TutorialPopupView::Text() const { return _text ? _text->GetText() : std::string(); }

void TutorialPopupView::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void TutorialPopupView::SetButtonText(const std::string& text) {
    if (_button) _button->SetText(text);
}

// Reports the container's own flag, so it can be true while a hidden parent keeps the button off
// the screen.
bool TutorialPopupView::ButtonEnabled() const { return _buttonContainer && _buttonContainer->ActiveSelf(); }

// Switches the container, so whatever surrounds the button inside it goes too.
void TutorialPopupView::SetButtonEnabled(bool enabled) {
    if (_buttonContainer) _buttonContainer->SetActive(enabled);
}

void TutorialPopupView::Describe(Fields<TutorialPopupView>& f) {
    f("text", &TutorialPopupView::_text);
    f("button", &TutorialPopupView::_button).Required();
    f("buttonContainer", &TutorialPopupView::_buttonContainer);
}

// The button is linked under a key so that steps which look up their targets by key can find it,
// for example to wait for a tap on it.
void TutorialPopupMediator::Mediate() {
    TutorialMediator::Mediate();
    const Handle<TutorialPopupView> view = Target();
    if (!view) return;
    view->CLICK.Add(this, &TutorialPopupMediator::OnViewClick);
    if (ui::ButtonLabel* button = view->Button()) LinkUIKey(ui::UILinkKey::TutorialContinueButton, *button);
}

// The link is given back first, which does not need the view; the click handler is removed only if
// the view still exists.
void TutorialPopupMediator::UnMediate() {
    TutorialMediator::UnMediate();
    if (const Handle<TutorialPopupView> view = Target()) view->CLICK.Remove(this, &TutorialPopupMediator::OnViewClick);
}

// Gives the local y of the pop-up. Only at the bottom with the button hidden does its height
// count: one that is 100 taller than DefaultHeight sits at -600 - 120 + 50 = -670. Half of the
// extra height is added, so with a centred pivot the lower edge stays in place.
float TutorialPopupMediator::HeightOf(PopupPosition position, bool isButtonShown, float height) {
    constexpr float ButtonRoom = 120;
    switch (position) {
        case PopupPosition::Top: return 600;
        case PopupPosition::Center: return 108;
        case PopupPosition::Bottom: return isButtonShown ? -600 : -600 - ButtonRoom + (height - DefaultHeight) / 2;
    }
    return 0;
}

// Only y is moved; x and z stay as the layer left them. Without a RectTransform the default height
// is used, which makes the height correction zero.
void TutorialPopupMediator::SetData(const TutorialPopupEntity& entity) {
    const Handle<TutorialPopupView> view = Target();
    if (!view) return;
    view->SetText(entity.Text);
    view->SetButtonText(entity.ButtonText);
    view->SetButtonEnabled(entity.ButtonEnabled);
    SceneObject& object = view->Object();
    const Vec3 at = object.LocalPosition();
    const RectTransform* rect = object.FindRectTransform();
    const float height = rect ? rect->SizeDelta().y : DefaultHeight;
    object.SetLocalPosition(Vec3(at.x, HeightOf(entity.Position, entity.ButtonEnabled, height), at.z));
}

}  // namespace hv::tutorials

namespace hv::tutorials {
namespace {

constexpr float ArrowFadeDelay = 0.5f;
constexpr float ArrowFadeDuration = 0.5f;

// Clamps `t`, unlike plain interpolation, so a point beyond the screen's edge counts as lying on
// it.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }

}  // namespace

HV_COMPONENT(ArrowOnTargetBehaviour);
HV_COMPONENT(TutorialArrowView);
HV_COMPONENT(RaycastOnTargetCells);
HV_COMPONENT(RaycastOnTargetMask);
HV_COMPONENT(PointOnTargetBehaviour);
HV_COMPONENT(TutorialBlockView);
HV_COMPONENT(TutorialSlideArrowView);
HV_COMPONENT(TutorialCircleView);
HV_COMPONENT(TutorialElementsView);

// Targets

Vec3 TargetProxy::Position() const {
    // A target that is gone reads as the origin. Followers therefore ask IsAlive first where the
    // difference matters.
    if (!_component) return Vec3(0);
    Vec3 position = _component->Object().Position();
    position.z = 0;
    return position;
}

Vec2 TargetProxy::InverseTransformPoint(Vec3 world) const {
    return _component ? Vec2(_component->Object().InverseTransformPoint(world)) : Vec2(0);
}

// A RectTransform marks an interface element; anything else is measured by its sprite. Null gives
// null, which the followers' SetTarget takes as an order to clear the target.
std::shared_ptr<TargetProxy> GetTargetProxy(Component* component) {
    if (!component) return nullptr;
    if (component->Object().FindRectTransform()) return std::make_shared<TargetRectTranformProxy>(*component);
    return std::make_shared<TargetLocationTransformProxy>(*component);
}

Rect TargetRectTranformProxy::GetRect() const {
    const RectTransform* rect = _component ? _component->Object().FindRectTransform() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

// Aims at the middle of the element, not at its pivot. With a pivot of (0, 0) the position is the
// lower left corner, and for world bounds of 200 by 100 the step of (100, 50) leads to the centre.
Vec3 TargetRectTranformProxy::Position() const {
    const RectTransform* rect = _component ? _component->Object().FindRectTransform() : nullptr;
    if (!rect) return Vec3(0);
    Vec3 position = rect->Object().Position();
    if (rect->Pivot().x != 0.5f && rect->Pivot().y != 0.5f) {
        const Rect bounds = rect->WorldBounds();
        position += Vec3(bounds.width / 2, bounds.height / 2, 0);
    }
    return position;
}

// The renderer is looked up once, here; one added to the object later is not noticed by this
// proxy.
TargetLocationTransformProxy::TargetLocationTransformProxy(Component& component) : TargetProxy(component) {
    if (auto* renderer = component.Object().GetComponentInChildren<SpriteRenderer>()) _renderer = *renderer;
}

// The rectangle is centred on the target: a size of 2 by 3 runs from (-1, -1.5) to (1, 1.5).
// Without a renderer it is empty.
Rect TargetLocationTransformProxy::GetRect() const {
    return _renderer ? Rect::FromMinMax(-_renderer->Size() / 2.f, _renderer->Size() / 2.f) : Rect();
}

// Arrow

void ArrowOnTargetBehaviour::SetTarget(std::shared_ptr<TargetProxy> target) {
    _target = std::move(target);
    // A fade still running for the previous target would keep raising the alpha that is set to 0
    // below.
    _alphaTween.Kill();
    // A null target hides the arrow, and nothing else is touched.
    if (_arrow) _arrow->SetActive(static_cast<bool>(_target));
    if (!_target) return;
    Object().SetPosition(_target->Position());
    ForceSetAlpha(0);
    // The arrow stays invisible for the 0.5 s delay and is fully shown 1 s after the target was
    // set.
    _alphaTween = Tweens::Fade(Object(), 1, ArrowFadeDuration).SetDelay(ArrowFadeDelay);
    Follow();
}

float ArrowOnTargetBehaviour::ArrowRotation() const { return Object().EulerAngles().z; }

// The angle is also stored as the goal, or Follow would turn the arrow back to the old one. It is
// read back from the object to have it in the form ArrowRotation returns. With AutoRotate on,
// Follow replaces it.
void ArrowOnTargetBehaviour::SetArrowRotation(float degrees) {
    Object().SetEulerAngles(Vec3(0, 0, degrees));
    _rotationAngle = Object().EulerAngles().z;
}

// Without a CanvasGroup nothing dims the object, so it counts as fully opaque.
float ArrowOnTargetBehaviour::Value() const {
    const auto* group = Object().GetComponent<CanvasGroup>();
    return group ? group->alpha : 1;
}

void ArrowOnTargetBehaviour::ForceSetAlpha(float alpha) { Object().GetOrAddComponent<CanvasGroup>().alpha = alpha; }

void ArrowOnTargetBehaviour::Update() { Follow(); }

void ArrowOnTargetBehaviour::Follow() {
    if (!_target || !_target->IsAlive()) return;
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas) return;
    const Rect bounds = canvas->Object().GetRectTransform().WorldBounds();
    // With automatic rotation the top tenth of the canvas counts as out of bounds.
    const Rect inner = AutoRotate ? Rect{bounds.x, bounds.y, bounds.width, bounds.height * 0.9f} : bounds;
    const Vec3 target = _target->Position();
    const Vec2 clamped =
        glm::clamp(Vec2(target), Vec2(inner.x, inner.y), Vec2(inner.x + inner.width, inner.y + inner.height));
    // Clamping moves a point only if it lies outside, so a shift of kOutOfBoundsError or more on
    // either axis marks the target as out of bounds.
    _isOutOfBounds = glm::any(glm::greaterThanEqual(glm::abs(clamped - Vec2(target)), Vec2(kOutOfBoundsError)));
    if (AutoRotate) {
        // The direction is taken from a point 80 % up the inner area, 72 % of the canvas height,
        // at the clamped x. For a target within the width it is therefore straight up or down, and
        // only one beyond the sides gives a slant. A target exactly on that point keeps the last
        // angle.
        const Vec2 reference(clamped.x, inner.y + inner.height * 0.8f);
        const Vec2 towards = Vec2(target) - reference;
        if (glm::length(towards) > 0) _rotationAngle = kAngleOffset + glm::degrees(std::atan2(towards.y, towards.x));
    }
    const float current = ArrowRotation();
    // Takes the shorter way round: from 350 to 10 degrees this gives +20 instead of -340.
    const float turn = std::remainder(_rotationAngle - current, 360.f);
    // Turns by a share of what is left. kRotationDuration acts as a rate here: the larger it is,
    // the faster the turn. The clamp keeps a long frame from overshooting.
    Object().SetEulerAngles(Vec3(0, 0, current + turn * std::clamp(Time::DeltaTime() * kRotationDuration, 0.f, 1.f)));
    // Uses the real target position, not the clamped one, so the arrow leaves the screen with its
    // target.
    Object().SetPosition(target);
}

void ArrowOnTargetBehaviour::Describe(Fields<ArrowOnTargetBehaviour>& f) {
    f("arrow", &ArrowOnTargetBehaviour::_arrow);
    f("autoRotate", &ArrowOnTargetBehaviour::AutoRotate);
}

void TutorialArrowView::Describe(Fields<TutorialArrowView>& f) {
    f("arrowOnTargetBehaviour", &TutorialArrowView::_arrowOnTargetBehaviour).Required();
}

void TutorialArrowMediator::SetArrowRotation(float degrees) {
    if (const Handle<TutorialArrowView> view = Target()) view->Behaviour().SetArrowRotation(degrees);
}

void TutorialArrowMediator::SetEnableAutoRotation(bool enabled) {
    if (const Handle<TutorialArrowView> view = Target()) view->Behaviour().AutoRotate = enabled;
}

// A null component clears the target and hides the arrow.
void TutorialArrowMediator::PointTarget(Component* component) {
    if (const Handle<TutorialArrowView> view = Target()) view->Behaviour().SetTarget(GetTargetProxy(component));
}

// Tap filters

bool RaycastOnTargetCells::CatchesPoint(Vec2 screenPoint, Vec2 worldPoint) const {
    // True means that the blocker takes the tap, false lets it through to what lies below. With no
    // cells given, as with no camera, everything is caught.
    if (Target.empty()) return true;
    const Camera* camera = engine::CameraHelper::WorldCamera();
    if (!camera) return true;
    const engine::GameBoardComponent& board = engine::Contexts::SharedInstance().game.GameBoard();
    const Vec2 onBoard = camera->ScreenToWorldPoint(screenPoint);
    // Rows count downwards while y grows upwards, hence the negative height. LeftUpPosField is the
    // middle of the first cell, and half a step back is its corner. With cells of 1 and that
    // middle at (0, 0), the point (2.3, -1.2) gives (2.8, 1.7), which is cell (2, 1).
    const Vec2 step(board.WidthItem, -board.HeightItem);
    const Vec2 inCells = (onBoard - (board.LeftUpPosField - step / 2.f)) / step;
    // Tested before the conversion to integers, which cuts towards zero and would turn -0.4 into
    // cell 0.
    if (inCells.x < 0 || inCells.y < 0) return true;
    return std::ranges::find(Target, Vec2i(inCells)) == Target.end();
}

// Works like the filter for cells, with the target's rectangle as the opening. Without a target it
// catches all taps.
bool RaycastOnTargetMask::CatchesPoint(Vec2 screenPoint, Vec2 worldPoint) const {
    if (!Target) return true;
    const Vec2 local(Target->Object().InverseTransformPoint(Vec3(worldPoint, 0)));
    if (!Target->LocalRect().Contains(local)) return true;
    if (!IsExtendedVerification) return false;
    // The extended test also catches a tap inside the target while some other object is selected.
    // With nothing selected, or with the blocker or the target selected, the tap goes through.
    const SceneObject* selected = EventSystem::Selected();
    return selected && selected != &Object() && selected != &Target->Object();
}

// The blocker's hole

void PointOnTargetBehaviour::SetTarget(std::shared_ptr<TargetProxy> target) {
    _target = std::move(target);
    if (_target) {
        // A position of exactly zero stands for none yet, so the hole starts on its first target.
        // Later targets are reached by gliding from the last position, which clearing the target
        // does not reset.
        if (_position == Vec3(0)) _position = _target->Position();
        const Rect rect = _target->GetRect();
        // A circle takes the width for both axes; the target's height plays no part.
        _targetSize = IsRect ? Vec2(rect.width, rect.height) : Vec2(rect.width);
    } else {
        // Zeroing both sizes closes the hole at once instead of letting it shrink.
        _size = _targetSize = Vec2(0);
    }
    Update();
}

void PointOnTargetBehaviour::Update() {
    // A dead target is cleared through SetTarget, which calls Update again; the target is null by
    // then, so this goes one level deep only.
    if (_target && !_target->IsAlive()) SetTarget(nullptr);
    if (!_imgTarget) return;
    const Camera* interface = ui::CameraHelper::UICamera();
    const Camera* world = engine::CameraHelper::WorldCamera();
    // The position has to be projected by the camera that draws the target: the interface camera
    // for interface elements, otherwise the world camera if there is one.
    const Camera* camera = _target && _target->IsUseUICamera() ? interface : (world ? world : interface);
    if (!camera) return;
    if (_target) {
        const Vec3 goal = _target->Position();
        // Moves by a share of the remaining way, so the hole slows down as it arrives: with a
        // share of 0.25, a gap of 100 shrinks to 75 and then to 56.25. The clamp stops a long
        // frame from passing the goal.
        _position += (goal - _position) * std::clamp(Time::DeltaTime() * kMoveLerp, 0.f, 1.f);
    }
    _size += (_targetSize - _size) * std::clamp(Time::DeltaTime() * kSizeLerp, 0.f, 1.f);
    // A hole this small is not drawn: the whole image reads a single point of the mask texture.
    // Leaving here also keeps a size near zero out of the division below.
    if (_size.x < kMinVisibleRectSize) {
        _imgTarget->uv = Rect{0, 0, 0, 0};
        return;
    }
    const Canvas* canvas = Canvas::RootOf(Object());
    const Vec2 pixels(Screen::Width(), Screen::Height());
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Vec2 screen = camera->WorldToScreenPoint(Vec2(_position));
    const float factor = IsRect ? kMaskRectScaleFactor : kMaskCircleScaleFactor;
    // The uv width tells how many mask textures would fit across the screen. At 1920 pixels, a
    // factor of 1 and a size of 192, it is 10, so one texture covers 192 pixels; a canvas scale of
    // 2 makes it 5 and the hole twice as wide in pixels.
    const float w = pixels.x * factor / _size.x / scale;
    // The circle's height follows from the aspect ratio to keep it round: a width of 10 at 1920 by
    // 1080 gives 5.625, again 192 pixels. The rectangle uses its own height, at least 1 to avoid
    // dividing by zero.
    const float h = IsRect ? pixels.y * factor / std::max(_size.y, 1.f) / scale : w * (pixels.y / pixels.x);
    // Puts the middle of the texture, uv 0.5, on the target. For a target at a quarter of the
    // screen and w = 10, x is 0.5 - 2.5 = -2, and a quarter of the way along the image reads -2 +
    // 2.5 = 0.5.
    Rect uv{Lerp(0.5f, 0.5f - w, screen.x / pixels.x), Lerp(0.5f, 0.5f - h, screen.y / pixels.y), w, h};
    if (const auto* rtl = Object().GetComponent<ui::RtlLayout>(); rtl && rtl->IsEnabled() && rtl->HasFlippedSubtree()) {
        // In a flipped layout the image is read from the other side. The x of -2 becomes 3 and the
        // width -10, so the target's spot still reads 3 - 2.5 = 0.5.
        uv.x = 1 - uv.x;
        uv.width = -uv.width;
    }
    _imgTarget->uv = uv;
}

void PointOnTargetBehaviour::Describe(Fields<PointOnTargetBehaviour>& f) {
    f("image", &PointOnTargetBehaviour::_imgTarget).Required();
    f("isRect", &PointOnTargetBehaviour::IsRect);
}

// The blocker

void TutorialBlockView::OnEnable() {
    if (_btnBlocker) _btnBlocker->onClick.Add(this, &TutorialBlockView::OnBlockerClick);
}

void TutorialBlockView::OnDisable() {
    if (_btnBlocker) _btnBlocker->onClick.RemoveAll(this);
}

Color TutorialBlockView::GetColor() const { return _imgBlocker ? _imgBlocker->color : Color(); }

void TutorialBlockView::SetColor(Color color) {
    if (_imgBlocker) _imgBlocker->color = color;
}

float TutorialBlockView::Alpha() const { return GetColor().a; }

void TutorialBlockView::SetAlpha(float alpha) {
    if (_imgBlocker) _imgBlocker->color.a = alpha;
}

// The enum's value is the index into _maskTextures, so the list must keep the enum's order. A type
// without a texture is still stored as current, but the sprite stays.
void TutorialBlockView::SetCurrentMaskType(TutorialBlockMaskType type) {
    if (type == _maskType) return;
    _maskType = type;
    const auto index = static_cast<size_t>(type);
    if (_imgBlocker && index < _maskTextures.size()) _imgBlocker->sprite = _maskTextures[index];
}

// The circle's behaviour is enabled even for a null target, which then closes its hole.
void TutorialBlockView::SetPointTarget(std::shared_ptr<TargetProxy> target) {
    SetCurrentMaskType(TutorialBlockMaskType::Circle);
    if (_pointOnTargetBehaviour) {
        _pointOnTargetBehaviour->SetEnabled(true);
        _pointOnTargetBehaviour->SetTarget(std::move(target));
    }
}

void TutorialBlockView::SetPointRectTarget(std::shared_ptr<TargetProxy> target) {
    SetCurrentMaskType(TutorialBlockMaskType::Rect);
    // Read before the pointer is moved away below, after which it would be null.
    const bool hasTarget = static_cast<bool>(target);
    if (_pointOnTargetRectBehaviour) _pointOnTargetRectBehaviour->SetEnabled(hasTarget);
    // The two behaviours take turns: without a rectangular target the circle's is switched back
    // on.
    if (_pointOnTargetBehaviour) _pointOnTargetBehaviour->SetEnabled(!hasTarget);
    if (_pointOnTargetRectBehaviour) _pointOnTargetRectBehaviour->SetTarget(std::move(target));
}

void TutorialBlockView::SetDetectTarget(Handle<RectTransform> target) {
    if (_raycastOnTargetMask) _raycastOnTargetMask->Target = target;
}

void TutorialBlockView::SetIsExtendedVerification(bool extended) {
    if (_raycastOnTargetMask) _raycastOnTargetMask->IsExtendedVerification = extended;
}

void TutorialBlockView::SetRaycastOnTargetCells(std::vector<Vec2i> cells) {
    if (_raycastOnTargetCells) _raycastOnTargetCells->Target = std::move(cells);
}

// With this off the image takes no taps at all, so the two filters no longer matter.
void TutorialBlockView::SetRaycastTarget(bool catchesTaps) {
    if (_imgBlocker) _imgBlocker->raycastTarget = catchesTaps;
}

void TutorialBlockView::Describe(Fields<TutorialBlockView>& f) {
    f("btnBlocker", &TutorialBlockView::_btnBlocker).Required();
    f("imgBlocker", &TutorialBlockView::_imgBlocker).Required();
    f("pointOnTarget", &TutorialBlockView::_pointOnTargetBehaviour);
    f("pointOnTargetRect", &TutorialBlockView::_pointOnTargetRectBehaviour);
    f("raycastOnTargetMask", &TutorialBlockView::_raycastOnTargetMask);
    f("raycastOnTargetCells", &TutorialBlockView::_raycastOnTargetCells);
    f("btnSkip", &TutorialBlockView::_btnSkip);
    f("maskTextures", &TutorialBlockView::_maskTextures);
}

// The blocker's view gets a link key of its own, so a step can use the whole dimmed area as a
// target.
void TutorialBlockMediator::Mediate() {
    TutorialMediator::Mediate();
    const Handle<TutorialBlockView> view = Target();
    if (!view) return;
    LinkUIKey(ui::UILinkKey::TutorialBlockView, *view);
    view->ON_BLOCKER_CLICK.Add(this, &TutorialBlockMediator::OnBlockerClick);
    view->ON_SKIP_CLICK.Add(this, &TutorialBlockMediator::OnSkipClick);
}

void TutorialBlockMediator::UnMediate() {
    TutorialMediator::UnMediate();
    if (const Handle<TutorialBlockView> view = Target()) {
        view->ON_BLOCKER_CLICK.RemoveAll(this);
        view->ON_SKIP_CLICK.RemoveAll(this);
    }
}

void TutorialBlockMediator::PointTarget(Component* component) {
    if (const Handle<TutorialBlockView> view = Target()) view->SetPointTarget(GetTargetProxy(component));
}

void TutorialBlockMediator::SetPointRectTarget(Component* component) {
    if (const Handle<TutorialBlockView> view = Target()) view->SetPointRectTarget(GetTargetProxy(component));
}

// A component without a RectTransform is passed on as null, and the mask then catches every tap,
// as it does with no component.
void TutorialBlockMediator::DetectTarget(Component* component) {
    const Handle<TutorialBlockView> view = Target();
    if (!view) return;
    RectTransform* rect = component ? component->Object().FindRectTransform() : nullptr;
    view->SetDetectTarget(rect ? Handle<RectTransform>(*rect) : nullptr);
}

void TutorialBlockMediator::DetectTargetCells(std::vector<Vec2i> cells) {
    if (const Handle<TutorialBlockView> view = Target()) view->SetRaycastOnTargetCells(std::move(cells));
}

// The sliding hand

float TutorialSlideArrowView::Alpha() const {
    const auto* image = _arrow ? _arrow->GetComponent<Image>() : nullptr;
    return image ? image->Alpha() : 0;
}

void TutorialSlideArrowView::SetAlpha(float alpha) {
    if (auto* image = _arrow ? _arrow->GetComponent<Image>() : nullptr) image->SetAlpha(alpha);
}

void TutorialSlideArrowView::SetHandActive(bool active) {
    if (_arrow) _arrow->SetActive(active);
}

// An index out of range picks the nearest sprite: with two sprites, 5 becomes 1. With no sprites
// the index and the image stay unchanged.
void TutorialSlideArrowView::SetSpriteIndex(int index) {
    if (_animationSprites.empty()) return;
    _spriteIndex = std::clamp(index, 0, static_cast<int>(_animationSprites.size()) - 1);
    if (auto* image = _arrow ? _arrow->GetComponent<Image>() : nullptr)
        image->SetSprite(_animationSprites[_spriteIndex]);
}

void TutorialSlideArrowView::Describe(Fields<TutorialSlideArrowView>& f) {
    f("arrow", &TutorialSlideArrowView::_arrow).Required();
    f("spot", &TutorialSlideArrowView::_spot).Required();
    f("sprites", &TutorialSlideArrowView::_animationSprites);
}

// The hand's speed grows with the screen's width: 10 units per second at 1920 pixels, 5 at 960.
TutorialSlideArrowMediator::TutorialSlideArrowMediator()
    : TutorialMediator(true), _handSpeed(static_cast<float>(Screen::Width()) / 1920.f * 10.f) {}

// Stop runs first, so that no tick or tween goes on driving the view once its links are gone.
void TutorialSlideArrowMediator::UnMediate() {
    Stop();
    TutorialMediator::UnMediate();
}

// Starts the endless hand movement between two points. While the hand is hidden by a touch only
// the points are stored, and _valid stays false so that SetActive builds the sequence when the
// touch ends.
void TutorialSlideArrowMediator::Transition(Vec3 from, Vec3 to) {
    _valid = false;
    _from = from;
    // Takes the start's z, so that the hand moves within one plane.
    _to = Vec3(Vec2(to), from.z);
    if (!_active) return;
    const Handle<TutorialSlideArrowView> view = Target();
    if (!view) return;
    // Also drops the old tick subscription, so the next line does not add a second one.
    Stop();
    _timer->TICK.Add(this, &TutorialSlideArrowMediator::OnTick);
    view->Object().SetActive(true);
    view->SetHandActive(true);
    view->SetAlpha(1);
    view->Object().SetPosition(_from);

    SceneObject& hand = view->Arrow();
    SceneObject& spot = view->Spot();
    // Makes the speed the same for any distance: 20 units at a speed of 10 take 2 s. The lower
    // limit avoids dividing by zero.
    const float moveTime = glm::distance(Vec2(_from), Vec2(_to)) / std::max(_handSpeed, 0.001f);
    // One round lasts 1.45 s plus the move: 0.5 s fading in, 0.4 s pressing, the move, then 0.15
    // s, 0.2 s fading out and 0.2 s rest. Callbacks take no time. ON_START_MOVE is inserted at 0.6
    // s, so it fires 0.3 s before the hand really moves.
    _sequence =
        Tweens::NewSequence()
            .AppendCallback({this, [this] { Target()->SetSpriteIndex(0); }})
            .AppendCallback({this, [this] { Target()->SetAlpha(0); }})
            .Append(Tweens::Fade(hand, 1, 0.5f))
            .AppendCallback({this, [this] { Target()->SetSpriteIndex(1); }})
            .AppendCallback({this,
                             [this] {
                                 // The spot grows in a tween of its own, outside the sequence.
                                 // Setting the owner lets Stop end it together with the rest.
                                 SceneObject& shown = Target()->Spot();
                                 shown.SetActive(true);
                                 shown.SetLocalScale(0);
                                 Tweens::Scale(shown, 0.4f, 0.1f).SetOwner(*this);
                             }})
            .AppendInterval(0.4f)
            .Append(Tweens::Move(view->Object(), _to, moveTime)
                        .OnUpdate({this, [this] { ON_UPDATE_MOVE.Invoke(); }})
                        .OnComplete({this, [this] { ON_COMPLETE_MOVE.Invoke(); }}))
            .InsertCallback(0.6f, {this, [this] { ON_START_MOVE.Invoke(); }})
            .AppendCallback({this, [this] { Target()->SetSpriteIndex(0); }})
            .AppendCallback(
                {this,
                 [this] {
                     SceneObject& shown = Target()->Spot();
                     // The spot is switched off only when it has shrunk; the 0.15 s interval that
                     // follows leaves time for these 0.1 s.
                     Tweens::Scale(shown, 0, 0.1f).SetOwner(*this).OnComplete({this, [this] {
                                                                                   Target()->Spot().SetActive(false);
                                                                               }});
                 }})
            .AppendInterval(0.15f)
            .Append(Tweens::Fade(hand, 0, 0.2f))
            .AppendInterval(0.2f);
    _sequence.SetLoops(-1).SetOwner(*this);
    (void)spot;
    _valid = true;
}

void TutorialSlideArrowMediator::OnTick() {
    // The frames of pressing and releasing count as touching too. The hand hides as soon as the
    // player touches the screen and returns when the touch is over.
    const bool touching = Input::GetMouseButton() || Input::GetMouseButtonDown() || Input::GetMouseButtonUp();
    SetActive(!touching && Input::TouchCount() == 0);
}

void TutorialSlideArrowMediator::SetActive(bool active) {
    // OnTick calls this on every tick, so an unchanged state has to end here, or the sequence
    // would be rewound or played each time.
    if (active == _active) return;
    _active = active;
    const Handle<TutorialSlideArrowView> view = Target();
    // Before a first Transition, or after Stop, there is nothing to rewind or play, and only the
    // visibility changes.
    if (!view || !_sequence) {
        if (view) view->Object().SetActive(active);
        return;
    }
    if (!active) {
        view->Object().SetActive(false);
        // Rewinding makes the hand start from the beginning when it comes back. The spot has to be
        // hidden by hand, since its tween is not part of the sequence.
        _sequence.Rewind();
        view->Spot().SetActive(false);
    } else if (_valid) {
        view->Object().SetActive(true);
        _sequence.Play();
    } else {
        view->Object().SetActive(true);
        // The points were changed while the hand was hidden, so the old sequence is replaced by
        // one for the stored points.
        Transition(_from, _to);
    }
}

// Ends the movement and leaves an empty sequence, by which a second call sees that there is
// nothing to do.
void TutorialSlideArrowMediator::Stop() {
    if (!_sequence) return;
    if (const Handle<TutorialSlideArrowView> view = Target()) {
        view->SetHandActive(false);
        view->Spot().SetActive(false);
    }
    _timer->TICK.Remove(this, &TutorialSlideArrowMediator::OnTick);
    // Stopping while a touch hides the hand would otherwise leave _active false, and the next
    // Transition would only store its points.
    _active = true;
    // Ends the tweens owned by this mediator, including those of the spot, whose callbacks would
    // go on using the view.
    Tweens::Kill(*this);
    _sequence.Kill();
    _sequence = Sequence();
}

// Circle and pools

void TutorialCircleView::OnEnable() {
    if (_btnAction) _btnAction->onClick.Add(this, &TutorialCircleView::OnClick);
}

void TutorialCircleView::OnDisable() {
    if (_btnAction) _btnAction->onClick.RemoveAll(this);
}

void TutorialCircleView::SetSize(Vec2 size) { Object().GetRectTransform().SetSize(size); }

Vec2 TutorialCircleView::AnchoredPosition() const { return Object().GetRectTransform().AnchoredPosition(); }

void TutorialCircleView::SetAnchoredPosition(Vec2 position) {
    Object().GetRectTransform().SetAnchoredPosition(position);
}

void TutorialCircleView::SetRaycastTarget(bool catchesTaps) {
    if (auto* image = Object().GetComponent<Image>()) image->raycastTarget = catchesTaps;
}

void TutorialCircleView::Describe(Fields<TutorialCircleView>& f) { f("btnAction", &TutorialCircleView::_btnAction); }

void TutorialElementsView::Describe(Fields<TutorialElementsView>& f) {
    f("circles", &TutorialElementsView::_circles);
    f("hands", &TutorialElementsView::_hands);
    f("arrows", &TutorialElementsView::_arrows);
}

void TutorialMediatorConfiguration::Config(IContext&) {
    using shell::MediatorClass;
    // Ties each mediator class to the name of its template; TUTORIALARROWVIEW and TUTORIAL - POPUP
    // are names that the steps load. The small, big and clan pop-ups have no entry here, as
    // TutorialShowPopupAction makes its mediator itself.
    Map(MediatorClass::Of<TutorialBlockMediator>(), std::string("TUTORIALBLOCKER"), false);
    Map(MediatorClass::Of<TutorialElementsMediator>(), std::string("TUTORIALELEMENTSVIEW"), false);
    Map(MediatorClass::Of<TutorialArrowMediator>(), std::string("TUTORIALARROWVIEW"), false);
    Map(MediatorClass::Of<TutorialSlideArrowMediator>(), std::string("TUTORIALSLIDEARROWVIEW"), false);
    Map(MediatorClass::Of<TutorialPopupMediator>(), std::string("TUTORIAL - POPUP"), false);
}

// The template's methods are defined in this file only, so each view type needs its instantiation
// here. A new kind of view without one would fail to link where other files use these methods.
template class TutorialMediator<TutorialPopupView>;
template class TutorialMediator<TutorialArrowView>;
template class TutorialMediator<TutorialBlockView>;
template class TutorialMediator<TutorialSlideArrowView>;
template class TutorialMediator<TutorialElementsView>;

}  // namespace hv::tutorials
