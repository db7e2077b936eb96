/*
 * Runs a panel that slides in and out, a container that can be dragged, and a set of tabs with
 * their pages. The sliding panel changes its visible state at once but switches its content off
 * only when the hide animation ends. The container saves its position at the end of a drag and
 * reads it back when enabled. The tabs are built from the children of the pages object in `Awake`,
 * which has to come before `Start` selects one.
 */
#include "editor/base/widgets/Panels.hpp"

#include <fmt/format.h>

#include "platform/records/Codecs.hpp"
#include "platform/render/Camera.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(HUDSlidableView);
HV_COMPONENT(UILayoutLastElement);
HV_COMPONENT(HUDDraggableContainerView);
HV_COMPONENT(HUDTabbedView);
HV_COMPONENT(HUDTabsView);

void HUDSlidableView::Describe(Fields<HUDSlidableView>& f) {
    f.Base<EditorView>();
    f("animator", &HUDSlidableView::_animator);
    f("visibilityButton", &HUDSlidableView::_visibilityButton);
    f("content", &HUDSlidableView::_content);
}

void HUDSlidableView::Awake() {
    if (!_animator) _animator = Object().GetComponent<EditorAnimator>();
    if (_visibilityButton) _visibilityButton->onClick.Add(this, [this] { Toggle(); });
    // Forced, so the panel begins visible without playing an animation.
    Show(true);
    EditorView::Awake();
}

void HUDSlidableView::OnDestroy() {
    // An animation that ends after this finds no completion to run.
    _animationCompleteCallback = nullptr;
    if (_visibilityButton) _visibilityButton->onClick.RemoveAll(this);
    EditorView::OnDestroy();
}

void HUDSlidableView::Toggle() {
    if (_isVisible)
        Hide(false);
    else
        Show(false);
}

void HUDSlidableView::Show(bool force) {
    if (_content) _content->SetActive(true);
    // A hide that is still playing keeps its completion, which the next end of an animation runs.
    if (!force && _animator)
        _animator->Play("Show", [this, life = Life()] {
            // The animation may end after the view is gone, so `life` is checked before `this` is
            // touched.
            if (life.IsAlive()) OnAnimationComplete();
        });
    _isVisible = true;
}

void HUDSlidableView::Hide(bool force) {
    if (force) {
        if (_content) _content->SetActive(false);
    } else {
        // The content has to stay active while the hide plays, so switching it off is kept for the
        // end. Without an animator that end comes at once.
        _animationCompleteCallback = [this] {
            if (_content) _content->SetActive(false);
        };
        if (_animator)
            _animator->Play("Hide", [this, life = Life()] {
                if (life.IsAlive()) OnAnimationComplete();
            });
        else
            OnAnimationComplete();
    }
    // Set without waiting for the animation, so a `Toggle` in the middle of it already goes by the
    // new state.
    _isVisible = false;
}

void HUDSlidableView::OnAnimationComplete() {
    // The member is emptied before the call, so a completion runs once, and one stored during the
    // call is not lost.
    if (auto callback = std::exchange(_animationCompleteCallback, nullptr)) callback();
}

// --- HUDDraggableContainerView ----------------------------------------------------------------------------------

void HUDDraggableContainerView::Describe(Fields<HUDDraggableContainerView>& f) {
    f.Base<EditorView>();
    f("lock", &HUDDraggableContainerView::_hudLockView);
}

Vec3 HUDDraggableContainerView::StoredPosition() const {
    // The object's name is the key: containers with the same name share one position, and a
    // renamed one no longer finds its own.
    const std::string stored = StoredSettings::GetString(Object().Name());
    if (stored.empty()) return Object().Position();
    try {
        // A missing coordinate counts as 0, so {"x":5} gives (5, 0, 0), while text that cannot be
        // parsed leaves the object where it is.
        const Value value = Value::ParseJson(stored);
        return {value.Find("x") ? value.Find("x")->AsFloat() : 0.0f,
                value.Find("y") ? value.Find("y")->AsFloat() : 0.0f,
                value.Find("z") ? value.Find("z")->AsFloat() : 0.0f};
    } catch (const std::exception&) {
        return Object().Position();
    }
}

void HUDDraggableContainerView::OnEnable() {
    if (!_hudLockView) _hudLockView = Object().GetComponentInChildren<HUDLockView>(Inactive::Include);
    Object().SetPosition(StoredPosition());
}

bool HUDDraggableContainerView::IsLocked() { return _hudLockView && _hudLockView->Enabled(); }

Vec2 HUDDraggableContainerView::PointerWorld(const PointerEvent& event) {
    // Looked up on first use and then kept. Without that camera the screen position is used
    // unchanged.
    if (!_uiCamera) _uiCamera = Camera::Find("UICamera");
    return _uiCamera ? _uiCamera->ScreenToWorldPoint(event.position) : event.position;
}

void HUDDraggableContainerView::OnBeginDrag(const PointerEvent& event) {
    _dragging = !IsLocked();
    // Keeps the grab offset so the container does not jump to the pointer. Grabbed at (110, 45)
    // while at (100, 50), the offset is (-10, 5); a pointer at (130, 45) then puts it at (120,
    // 50).
    if (_dragging) _dragDelta = Vec2(Object().Position()) - PointerWorld(event);
}

void HUDDraggableContainerView::OnDrag(const PointerEvent& event) {
    // The lock is asked again on each move, so locking in the middle of a drag stops the container
    // there.
    if (!_dragging || IsLocked()) return;
    const Vec2 at = PointerWorld(event) + _dragDelta;
    Object().SetPosition(Vec3(at, Object().Position().z));
}

void HUDDraggableContainerView::OnEndDrag(const PointerEvent& /*event*/) {
    // A drag that the lock refused at its start stores nothing.
    if (!std::exchange(_dragging, false)) return;
    const Vec3 at = Object().Position();
    // Doubled braces print as single ones, so the text is a JSON object that `StoredPosition` can
    // read.
    StoredSettings::SetString(Object().Name(), fmt::format(R"({{"x":{},"y":{},"z":{}}})", at.x, at.y, at.z));
    StoredSettings::Flush();
}

// --- Tabs

void HUDTabsView::Describe(Fields<HUDTabsView>& f) {
    f.Base<EditorView>();
    f("tab", &HUDTabsView::_tab).Required();
    f("tabs", &HUDTabsView::_tabs).Required();
    f("pages", &HUDTabsView::_pages).Required();
    f("selected", &HUDTabsView::_selected);
}

void HUDTabsView::Awake() {
    for (SceneObject* page : _pages->Children()) {
        SceneObject& tab = _tab.Instantiate(_tabs.Get());
        tab.SetName(page->Name());
        if (Text* label = tab.GetComponentInChildren<Text>()) label->SetText(page->Name());
        HUDSelectableView* view = tab.GetComponent<HUDSelectableView>();
        // Taken before the page is added, so it equals the page's place in both lists.
        const int index = static_cast<int>(_pageObjects.size());
        if (view) view->SelectSignal.Add(this, [this, index](HUDSelectableView&) { Select(index); });
        // Added even when null, to keep tabs and pages in step by index.
        _tabViews.push_back(view);
        _pageObjects.push_back(page);
    }
    EditorView::Awake();
}

void HUDTabsView::Start() { Select(_selected); }

void HUDTabsView::Select(int page) {
    // `std::clamp` needs a lower bound that is not above the upper one, which an empty list would
    // break.
    if (_pageObjects.empty()) return;
    // With three pages, 7 selects page 2 and -1 selects page 0.
    _selected = std::clamp(page, 0, Count() - 1);
    for (int i = 0; i < Count(); ++i) {
        _pageObjects[static_cast<size_t>(i)]->SetActive(i == _selected);
        if (HUDSelectableView* tab = _tabViews[static_cast<size_t>(i)]) tab->SetSelected(i == _selected);
    }
}

// Null also comes back for a valid page whose tab has no `HUDSelectableView`.
HUDSelectableView* HUDTabsView::Tab(int page) const {
    return page >= 0 && page < Count() ? _tabViews[static_cast<size_t>(page)] : nullptr;
}

SceneObject* HUDTabsView::Page(int page) const {
    return page >= 0 && page < Count() ? _pageObjects[static_cast<size_t>(page)] : nullptr;
}

}  // namespace hv::editor
