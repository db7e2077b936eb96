#pragma once

#include <map>
#include <queue>

#include "contracts/ui/UILinkKey.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/widgets/events/PointerEvents.hpp"
#include "shell/mediation/IMediator.hpp"
#include "shell/mediation/NotificationMediatorManager.hpp"
#include "tutorials/steps/TutorialSteps.hpp"

namespace hv {
class Button;
class SpriteMask;
class ITimer;
class Text;
}  // namespace hv
namespace hv::shell {
class IUILayers;
}
namespace hv::ui {
class ButtonLabel;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::tutorials {

class IMapTutorialManager;

/// The base of the views that tutorials put over the game.
class TutorialView : public Component {};

/// Keeps a cell that a lesson lights clear of the screen's dimming: a mask in the shape of the cell's element, over it
/// on the interface's layer, through which the fade does not draw. It follows the element and goes with it.
class TutorialCellHole final : public Component {
public:
    /// Where the fade lies in the drawing order; the hole applies to nothing else.
    static constexpr int FadeOrder = -10;

    void SetElement(SceneObject& element);
    void LateUpdate() override;

    static void Describe(Fields<TutorialCellHole>&) {}

private:
    Handle<SceneObject> _element;
    Handle<SpriteMask> _mask;
};

class ITutorialMediator {
public:
    virtual ~ITutorialMediator() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Puts its view on the tutorial layer, shown or not, and unregisters the targets that it registered.
template <class T>
class TutorialMediator : public shell::MediatorOf<T, shell::INotificationMediator>, public ITutorialMediator {
public:
    explicit TutorialMediator(bool isShowed) : _isShowed(isShowed) {}

    void Mediate() override;
    void UnMediate() override;
    void Show() override { SetShowed(true); }
    void Hide() override { SetShowed(false); }

protected:
    void LinkUIKey(ui::UILinkKey key, Component& component);

    Inject<shell::IUILayers> _layers{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    Inject<IMapTutorialManager> mapTutorialManager{this};

private:
    void SetShowed(bool isShowed);

    std::queue<ui::UILinkKey> _linkedKeys;
    bool _isShowed;
};

/// A message with a button that may be hidden.
class TutorialPopupView final : public TutorialView {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::string Text() const;
    void SetText(const std::string& text);
    void SetButtonText(const std::string& text);
    bool ButtonEnabled() const;
    void SetButtonEnabled(bool enabled);
    RectTransform& Rect() const { return Object().GetRectTransform(); }
    ui::ButtonLabel* Button() const { return _button.Get(); }

    OneListener<> CLICK;

    /// text, button, buttonContainer.
    static void Describe(Fields<TutorialPopupView>& f);

private:
    void OnButtonClick() { CLICK.Invoke(); }

    Handle<hv::Text> _text;
    Handle<ui::ButtonLabel> _button;
    Handle<SceneObject> _buttonContainer;
};

/// Registers the pop-up's button as the tutorial's continue button, and tells of its taps.
class TutorialPopupMediator final : public TutorialMediator<TutorialPopupView> {
public:
    TutorialPopupMediator() : TutorialMediator(false) {}

    void Mediate() override;
    void UnMediate() override;
    void SetData(const TutorialPopupEntity& entity);

    /// Its local y, for a pop-up of that height. A pop-up at the bottom without its button takes the button's room too,
    /// over the level's footer, so that it leaves the board's last row, whose cells a lesson may light, in sight; its
    /// lower edge stays where the default pop-up's is, so that a smaller one also leaves more in sight above it.
    static float HeightOf(PopupPosition position, bool isButtonShown = true, float height = DefaultHeight);

    /// The height of the default pop-up's template.
    static constexpr float DefaultHeight = 330;

    OneListener<> CLICK;

private:
    void OnViewClick() { CLICK.Invoke(); }
};

}  // namespace hv::tutorials

namespace hv {
class CanvasGroup;
class Image;
class RawImage;
class Texture;
class IComponentPoolFactory;
class SpriteRenderer;
}  // namespace hv

namespace hv::tutorials {

/// Something that a tutorial view follows: a UI rectangle or a thing of the world.
class TargetProxy {
public:
    explicit TargetProxy(Component& component) : _component(component) {}
    virtual ~TargetProxy() = default;

    virtual Rect GetRect() const = 0;
    virtual bool IsUseUICamera() const = 0;
    virtual Vec3 Position() const;

    bool IsAlive() const { return static_cast<bool>(_component); }
    Vec3 Rotation() const { return _component ? _component->Object().EulerAngles() : Vec3(0); }
    SceneObject* Object() const { return _component ? &_component->Object() : nullptr; }
    Vec2 InverseTransformPoint(Vec3 world) const;

protected:
    Handle<Component> _component;
};

/// A rectangle's proxy when the component's object has one, else one of its place in the world; none for none.
std::shared_ptr<TargetProxy> GetTargetProxy(Component* component);

class TargetRectTranformProxy final : public TargetProxy {
public:
    using TargetProxy::TargetProxy;
    Rect GetRect() const override;
    bool IsUseUICamera() const override { return true; }
    Vec3 Position() const override;
};

class TargetLocationTransformProxy final : public TargetProxy {
public:
    explicit TargetLocationTransformProxy(Component& component);
    Rect GetRect() const override;
    bool IsUseUICamera() const override { return false; }

private:
    Handle<SpriteRenderer> _renderer;
};

/// Keeps an arrow on a moving target, turned towards it from inside the screen.
class ArrowOnTargetBehaviour final : public Component {
public:
    static constexpr float kOutOfBoundsError = 0.01f;
    static constexpr float kAngleOffset = 90;

    void SetTarget(std::shared_ptr<TargetProxy> target);
    float ArrowRotation() const;
    void SetArrowRotation(float degrees);
    float Value() const;
    void ForceSetAlpha(float alpha);
    bool IsOutOfBounds() const { return _isOutOfBounds; }
    void Update() override;

    bool AutoRotate = true;
    float kRotationDuration = 10;

    /// arrow.
    static void Describe(Fields<ArrowOnTargetBehaviour>& f);

private:
    void Follow();

    std::shared_ptr<TargetProxy> _target;
    Handle<SceneObject> _arrow;
    Tween _alphaTween;
    float _rotationAngle = 0;
    bool _isOutOfBounds = false;
};

class TutorialArrowView final : public TutorialView {
public:
    ArrowOnTargetBehaviour& Behaviour() const { return *_arrowOnTargetBehaviour; }

    /// arrowOnTargetBehaviour.
    static void Describe(Fields<TutorialArrowView>& f);

private:
    Handle<ArrowOnTargetBehaviour> _arrowOnTargetBehaviour;
};

class TutorialArrowMediator final : public TutorialMediator<TutorialArrowView> {
public:
    TutorialArrowMediator() : TutorialMediator(true) {}

    void SetArrowRotation(float degrees);
    void SetEnableAutoRotation(bool enabled);
    void PointTarget(Component* component);
};

enum class TutorialBlockMaskType { Circle, Rect };

/// Lets a tap through to the board only on the listed cells.
class RaycastOnTargetCells final : public Component, public IRaycastFilter {
public:
    bool CatchesPoint(Vec2 screenPoint, Vec2 worldPoint) const override;

    std::vector<Vec2i> Target;
};

/// Lets a tap through only inside the target's rectangle.
class RaycastOnTargetMask final : public Component, public IRaycastFilter {
public:
    bool CatchesPoint(Vec2 screenPoint, Vec2 worldPoint) const override;

    Handle<RectTransform> Target;
    bool IsExtendedVerification = false;
};

/// Moves the blocker's hole onto the target, round or square.
class PointOnTargetBehaviour final : public Component {
public:
    static constexpr float kMaskCircleScaleFactor = 0.68f;
    static constexpr float kMaskRectScaleFactor = 0.76f;
    static constexpr float kMoveLerp = 10000;
    static constexpr float kSizeLerp = 4;
    static constexpr float kMinVisibleRectSize = 30;

    void SetTarget(std::shared_ptr<TargetProxy> target);
    void Update() override;

    bool IsRect = false;

    /// image.
    static void Describe(Fields<PointOnTargetBehaviour>& f);

private:
    Handle<RawImage> _imgTarget;
    std::shared_ptr<TargetProxy> _target;
    Vec3 _position{0};
    Vec2 _size{0};
    Vec2 _targetSize{0};
};

/// A dark layer over the screen with a hole that follows a target; only the hole takes taps.
class TutorialBlockView final : public TutorialView {
public:
    void OnEnable() override;
    void OnDisable() override;

    Color GetColor() const;
    void SetColor(Color color);
    float Alpha() const;
    void SetAlpha(float alpha);
    void SetCurrentMaskType(TutorialBlockMaskType type);
    void SetPointTarget(std::shared_ptr<TargetProxy> target);
    void SetPointRectTarget(std::shared_ptr<TargetProxy> target);
    void SetDetectTarget(Handle<RectTransform> target);
    void SetIsExtendedVerification(bool extended);
    void SetRaycastOnTargetCells(std::vector<Vec2i> cells);
    void SetRaycastTarget(bool catchesTaps);

    OneListener<> ON_BLOCKER_CLICK;
    OneListener<> ON_SKIP_CLICK;

    /// btnBlocker, imgBlocker, pointOnTarget, pointOnTargetRect, raycastOnTargetMask, raycastOnTargetCells, btnSkip,
    /// maskTextures (circle, rectangle).
    static void Describe(Fields<TutorialBlockView>& f);

private:
    void OnBlockerClick() { ON_BLOCKER_CLICK.Invoke(); }

    Handle<Button> _btnBlocker;
    Handle<RawImage> _imgBlocker;
    Handle<PointOnTargetBehaviour> _pointOnTargetBehaviour;
    Handle<PointOnTargetBehaviour> _pointOnTargetRectBehaviour;
    Handle<RaycastOnTargetMask> _raycastOnTargetMask;
    Handle<RaycastOnTargetCells> _raycastOnTargetCells;
    Handle<Button> _btnSkip;
    std::vector<Sprite> _maskTextures;
    TutorialBlockMaskType _maskType = TutorialBlockMaskType::Circle;
};

class TutorialBlockMediator final : public TutorialMediator<TutorialBlockView> {
public:
    TutorialBlockMediator() : TutorialMediator(false) {}

    void Mediate() override;
    void UnMediate() override;
    void PointTarget(Component* component);
    void SetPointRectTarget(Component* component);
    void DetectTarget(Component* component);
    void DetectTargetCells(std::vector<Vec2i> cells);

    OneListener<> ON_BLOCKER_CLICK;
    OneListener<> ON_SKIP_CLICK;

private:
    void OnBlockerClick() { ON_BLOCKER_CLICK.Invoke(); }
    void OnSkipClick() { ON_SKIP_CLICK.Invoke(); }
};

/// A hand that shows a swipe.
class TutorialSlideArrowView final : public TutorialView {
public:
    float Alpha() const;
    void SetAlpha(float alpha);
    void SetHandActive(bool active);
    int SpriteIndex() const { return _spriteIndex; }
    void SetSpriteIndex(int index);
    SceneObject& Arrow() const { return *_arrow; }
    SceneObject& Spot() const { return *_spot; }

    /// arrow, spot, sprites.
    static void Describe(Fields<TutorialSlideArrowView>& f);

private:
    Handle<SceneObject> _arrow;
    Handle<SceneObject> _spot;
    std::vector<Sprite> _animationSprites;
    int _spriteIndex = 0;
};

class TutorialSlideArrowMediator final : public TutorialMediator<TutorialSlideArrowView> {
public:
    TutorialSlideArrowMediator();

    void UnMediate() override;
    /// Shows the hand pressing at `from`, sliding to `to` and lifting, over and over.
    void Transition(Vec3 from, Vec3 to);
    void Stop();
    void SetActive(bool active);
    float HandSpeed() const { return _handSpeed; }

    OneListener<> ON_START_MOVE;
    OneListener<> ON_UPDATE_MOVE;
    OneListener<> ON_COMPLETE_MOVE;

private:
    void OnTick();

    Inject<ITimer> _timer{this};
    Vec3 _from{0};
    Vec3 _to{0};
    Sequence _sequence;
    bool _valid = true;
    float _handSpeed;
    bool _active = true;
};

/// A ring that marks a place and may take a tap.
class TutorialCircleView final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SetSize(Vec2 size);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void SetRaycastTarget(bool catchesTaps);

    OneListener<> BTN_CLICKED;

    /// btnAction.
    static void Describe(Fields<TutorialCircleView>& f);

private:
    void OnClick() { BTN_CLICKED.Invoke(); }

    Handle<Button> _btnAction;
};

/// Pools of circles, hands and arrows for a lesson that needs many.
class TutorialElementsView final : public TutorialView {
public:
    IComponentPoolFactory* TutorialCirclesPool() const { return _circles.Get(); }
    IComponentPoolFactory* TutorialHandsPool() const { return _hands.Get(); }
    IComponentPoolFactory* TutorialArrowsPool() const { return _arrows.Get(); }

    /// circles, hands, arrows.
    static void Describe(Fields<TutorialElementsView>& f);

private:
    Handle<IComponentPoolFactory> _circles;
    Handle<IComponentPoolFactory> _hands;
    Handle<IComponentPoolFactory> _arrows;
};

class TutorialElementsMediator final : public TutorialMediator<TutorialElementsView> {
public:
    TutorialElementsMediator() : TutorialMediator(true) {}
};

/// Maps the tutorial views' mediators to their templates, for scripts that ask for them by class. No flow installs
/// it: the steps make their pop-ups and arrows themselves, and the screen fade does the blocking.
class TutorialMediatorConfiguration final : public shell::NotificationMediatorConfigurationBase {
public:
    void Config(IContext& context) override;
};

}  // namespace hv::tutorials
