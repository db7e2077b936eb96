#pragma once

#include <functional>
#include <vector>

#include "editor/base/widgets/Controls.hpp"
#include "editor/base/widgets/EditorAnimator.hpp"
#include "editor/wiring/Mediation.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/events/PointerEvents.hpp"

namespace hv {
class Button;
class Camera;
}  // namespace hv

namespace hv::editor {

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

/// Keeps itself last among its siblings.
class UILayoutLastElement final : public Component {
public:
    void OnEnable() override { Object().SetAsLastSibling(); }
    void OnParentChanged() override { Object().SetAsLastSibling(); }

    static void Describe(Fields<UILayoutLastElement>& /*f*/) {}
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

}  // namespace hv::editor
