#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/base/widgets/ViewPoolFactory.hpp"
#include "editor/common/EditorTypes.hpp"
#include "editor/wiring/Mediation.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {
class Button;
class Image;
class Text;
class Toggle;
class Camera;
}  // namespace hv

namespace hv::editor {

class ElementMeta;

/// The "Show" and "Hide" of the editor's panels and pop-ups: a short fade and scale, or a slide, with a call at the
/// end of each.
class EditorAnimator final : public Component {
public:
    enum class Motion { Pop, SlideLeft, SlideRight };

    /// Plays "Show" or "Hide"; `done` comes when it has ended. Another name gives a warning and ends at once.
    void Play(std::string_view state, std::function<void()> done);
    bool IsPlaying() const { return _playing > 0; }

    static void Describe(Fields<EditorAnimator>& f);

private:
    float _seconds = 0.15f;
    Motion _motion = Motion::Pop;
    int _playing = 0;
    std::optional<float> _restX;
};

/// A button that can be selected and that tells a long press once: `SelectSignal` on a click, `OnHoldSignal` once
/// the press has lasted `holdDelay` seconds.
class HUDSelectableView : public EditorView, public IPressHandler, public IClickHandler {
public:
    Event<HUDSelectableView&> SelectSignal;
    Event<HUDSelectableView&> OnHoldSignal;

    bool IsSelected() const;
    void SetSelected(bool selected);
    bool IsInteract() const { return _isInteract; }
    bool IsHold() const { return _isHold; }

    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    static void Describe(Fields<HUDSelectableView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(HUDSelectableView); }

private:
    Handle<Image> _selection;
    float _holdDelay = 1;
    double _timer = 0;
    bool _isInteract = false;
    bool _isHold = false;
};

/// A lock that a click turns on and off; `Enabled` true means locked.
class HUDLockView final : public EditorView, public IClickHandler {
public:
    Event<bool> StateChangedSignal;

    void Awake() override;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Fields<HUDLockView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Image> _image;
    Sprite _lockSprite;
    Sprite _unlockSprite;
    bool _enabledByDefault = false;
    bool _enabled = false;
};

/// A panel whose content a button shows and hides, with the "Show" and "Hide" of its animator.
class HUDSlidableView : public EditorView {
public:
    void Awake() override;
    void OnDestroy() override;
    void Show(bool force);
    void Hide(bool force);
    bool IsVisible() const { return _isVisible; }
    /// The animator's end: runs the completion left by a hide, once.
    void OnAnimationComplete();

    static void Describe(Fields<HUDSlidableView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(HUDSlidableView); }

private:
    void Toggle();

    Handle<EditorAnimator> _animator;
    Handle<Button> _visibilityButton;
    Handle<SceneObject> _content;
    std::function<void()> _animationCompleteCallback;
    bool _isVisible = false;
};

/// A pop-up: shown by activating it; its close button raises `CloseClickedSignal` and hides it.
class UIPopUpView : public EditorView {
public:
    Event<> CloseClickedSignal;

    /// A pop-up that starts hidden goes once its mediator is there, unless it was shown first.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Show();
    virtual void Hide();

    static void Describe(Fields<UIPopUpView>& f);

protected:
    virtual void OnCloseClickedCallback();
    bool ExpectsMediator() const override { return typeid(*this) != typeid(UIPopUpView); }
    /// A pop-up that takes the place of the others: showing it hides those of its siblings that take theirs too,
    /// so that such panels never lie on top of one another.
    void HideReplacedSiblings();

private:
    Handle<Button> _closeButton;
    bool _hiddenAtStart = true;
    bool _replacesOthers = false;

protected:
    bool _shown = false;
};

/// A pop-up that plays "Show" as it opens and "Hide" before it goes.
class UIAnimatedPopUpView : public UIPopUpView {
public:
    void Show() override;
    void Hide() override;
    virtual void OnShowEnd() {}
    virtual void OnHideEnd();

    static void Describe(Fields<UIAnimatedPopUpView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(UIAnimatedPopUpView); }

private:
    Handle<EditorAnimator> _animator;
    std::string _showStateName = "Show";
    std::string _hideStateName = "Hide";
};

/// Spins its spinner about its forward axis.
class UIRotatableView : public EditorView {
public:
    void Update() override;
    SceneObject* Spinner() const { return _spinner.Get(); }

    static void Describe(Fields<UIRotatableView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(UIRotatableView); }

private:
    Handle<SceneObject> _spinner;
    float _spinnerRotationSpeed = 360;
};

/// A spinner with a line of text, shown while a panel's content loads.
class HUDLoadingView final : public UIRotatableView {
public:
    bool IsActive() const;
    void SetActive(bool active);
    void UpdateDescription(const std::string& text);

    static void Describe(Fields<HUDLoadingView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Handle<Text> _descriptionText;
};

/// Keeps itself last among its siblings.
class UILayoutLastElement final : public Component {
public:
    void OnEnable() override { Object().SetAsLastSibling(); }
    void OnParentChanged() override { Object().SetAsLastSibling(); }

    static void Describe(Fields<UILayoutLastElement>& /*f*/) {}
};

/// A switch bound to a named property: `ChangeSignal` (property, value) on the designer's change only.
class PropertyToggleView : public EditorView {
public:
    Event<const std::string&, bool> ChangeSignal;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView(const std::string& propertyId, bool value);
    void UpdateValue(bool value);

    static void Describe(Fields<PropertyToggleView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(PropertyToggleView); }

private:
    void Listen();
    void Unlisten();

    Handle<Text> _titleText;
    Handle<Toggle> _toggle;
    std::string _bindedPropertyId;
};

/// Opens a pop-up or a container on a click, or on a long press of its selectable button.
class HUDPopUpActivatorView : public EditorView {
public:
    enum class ActivationMode { Click = 0, Hold = 1 };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsActive() const;
    void SetActive(bool active);

    static void Describe(Fields<HUDPopUpActivatorView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(HUDPopUpActivatorView); }

private:
    Handle<Button> _activeArea;
    Handle<HUDSelectableView> _selectableView;
    Handle<SceneObject> _container;
    Handle<UIPopUpView> _uiPopUpView;
    bool _activeByDefault = false;
    ActivationMode _activationMode = ActivationMode::Click;
};

/// A container that the designer drags about, which keeps its place (by its object's name) across openings.
class HUDDraggableContainerView : public EditorView, public IDragHandler {
public:
    void OnEnable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The stored place, or the current one.
    Vec3 StoredPosition() const;

    static void Describe(Fields<HUDDraggableContainerView>& f);

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(HUDDraggableContainerView); }

private:
    bool IsLocked();
    Vec2 PointerWorld(const PointerEvent& event);

    Handle<HUDLockView> _hudLockView;
    Handle<Camera> _uiCamera;
    Vec2 _dragDelta{0};
    bool _dragging = false;
};

/// Panels that tabs switch between. The tabs are laid out in the template; nothing switches them from here.
class HUDTabbedView final : public EditorView {
public:
    struct Tab {
        bool IsActive = false;
        Handle<Button> _button;
        Handle<SceneObject> _panel;
    };

    static void Describe(Fields<HUDTabbedView>& f) { f.Base<EditorView>(); }

protected:
    bool ExpectsMediator() const override { return false; }
};

/// One page at a time under a strip of tabs. Every child of `pages` is a page and gets a tab made from `tab`, labelled
/// with the page's name, in the pages' order; a page added to the template brings its tab with it. The pages stay
/// active until the view starts, so that their views wake and meet their mediators with the rest of the window.
class HUDTabsView final : public EditorView {
public:
    void Awake() override;
    void Start() override;
    void Select(int page);
    int Selected() const { return _selected; }
    int Count() const { return static_cast<int>(_pageObjects.size()); }
    HUDSelectableView* Tab(int page) const;
    SceneObject* Page(int page) const;

    static void Describe(Fields<HUDTabsView>& f);

protected:
    bool ExpectsMediator() const override { return false; }

private:
    Template _tab;
    Handle<SceneObject> _tabs;
    Handle<SceneObject> _pages;
    int _selected = 0;
    std::vector<HUDSelectableView*> _tabViews;
    std::vector<SceneObject*> _pageObjects;
};

/// A block that the tool palette fills element by element.
class HUDCustomAvailableElementsView : public EditorView {
public:
    /// Takes one kind of the palette's.
    virtual void AddElement(const ElementMeta& /*meta*/) {}
    virtual void Dispose() {}

protected:
    bool ExpectsMediator() const override { return typeid(*this) != typeid(HUDCustomAvailableElementsView); }
};

/// A list of item views by index, with add and remove buttons; each list fills its item view.
template <class TElementView, class TData>
class HUDGenericListView : public HUDCustomAvailableElementsView {
public:
    Event<> AddClickedSignal;
    Event<> RemoveClickedSignal;

    void UpdateView(const std::map<int, TData>& items) {
        Dispose();
        for (const auto& [index, item] : items) AddItem(index, item);
    }
    void AddItem(int index, const TData& item) {
        if (!_itemViewFactory || _bindedViews.contains(index)) return;
        TElementView* view = _itemViewFactory->template Get<TElementView>();
        if (!view) return;
        UpdateItemView(index, *view, item);
        _bindedViews.emplace(index, view);
    }
    void RemoveItem(int index) {
        const auto found = _bindedViews.find(index);
        if (found == _bindedViews.end()) return;
        if (_itemViewFactory) _itemViewFactory->Release(*found->second);
        _bindedViews.erase(found);
    }
    void Dispose() override {
        for (const auto& [index, view] : std::exchange(_bindedViews, {}))
            if (_itemViewFactory) _itemViewFactory->Release(*view);
    }
    TElementView* ViewAt(int index) const {
        const auto found = _bindedViews.find(index);
        return found == _bindedViews.end() ? nullptr : found->second;
    }
    const std::map<int, TElementView*>& BindedViews() const { return _bindedViews; }

    void OnEnable() override { WireButtons(true); }
    void OnDisable() override { WireButtons(false); }

    static void Describe(Fields<HUDGenericListView>& f) {
        f.template Base<HUDCustomAvailableElementsView>();
        f("itemViewFactory", &HUDGenericListView::_itemViewFactory);
        f("addButton", &HUDGenericListView::_addButton);
        f("removeButton", &HUDGenericListView::_removeButton);
    }

protected:
    virtual void UpdateItemView(int index, TElementView& view, const TData& item) = 0;

private:
    void WireButtons(bool on);

    Handle<ViewPoolFactory> _itemViewFactory;
    Handle<Button> _addButton;
    Handle<Button> _removeButton;
    std::map<int, TElementView*> _bindedViews;
};

namespace ViewUtils {
/// The colour that a cube of that colour shows in the editor; white for the colourless ones.
Color ConvertElementColorToVantor(ElementColor color);
/// "#3A88FF"; every channel 0 when it does not parse.
Color ParseHexColor(std::string_view hex);
/// 0 when it does not parse.
int ParseInt(std::string_view text);
std::string FormatPercentage(int value);
/// Wires or unwires a click handler; a missing button is skipped.
void Wire(const Handle<Button>& button, const Tracked* owner, std::function<void()> handler, bool on);
}  // namespace ViewUtils

template <class TElementView, class TData>
void HUDGenericListView<TElementView, TData>::WireButtons(bool on) {
    ViewUtils::Wire(_addButton, this, [this] { AddClickedSignal.Invoke(); }, on);
    ViewUtils::Wire(_removeButton, this, [this] { RemoveClickedSignal.Invoke(); }, on);
}

}  // namespace hv::editor
