/*
 * Slides a panel in and out, and asks it to close when a neighbour or a window opens. `_shown`
 * follows the last show or hide call, not the animation, and close requests go out only while it
 * is true. The panel does not hide itself on a request: the listener to `OnCloseRequested` has to
 * call back.
 */
#include "devtools/panels/CheatPanelView.hpp"

#include "contracts/ui/IWindowsManager.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::devtools {

void CheatPanelView::ShowCheatPanel() {
    _shown = true;
    // Must come before `Play`, which does nothing while the animator's object is inactive.
    if (_animator) _animator->Object().SetActive(true);
    Play("Show");
}

void CheatPanelView::HideCheatPanel() {
    _shown = false;
    Play("Hide");
}

void CheatPanelView::CloseOtherPanels() {
    const SceneObject* parent = Object().Parent();
    if (!parent) return;
    // A copy: a closing panel's mediator may change the scene.
    const std::vector<SceneObject*> siblings = parent->Children();
    for (const SceneObject* sibling : siblings) {
        CheatPanelView* other = sibling->GetComponent<CheatPanelView>();
        if (other && other != this && other->IsCheatPanelShown()) other->OnCloseRequested.Invoke();
    }
}

void CheatPanelView::CloseForWindows(ui::IWindowsManager& windows) {
    windows.OPEN.Add(this, [this](ui::WindowId, const ui::WindowDataPtr&) {
        if (_shown) OnCloseRequested.Invoke();
    });
}

void CheatPanelView::StopClosingForWindows(ui::IWindowsManager& windows) { windows.OPEN.RemoveAll(this); }

void CheatPanelView::Play(std::string_view state) {
    if (!_animator || !_animator->Object().ActiveInHierarchy()) return;
    _animator->Rebind();
    _animator->Play(state);
}

void CheatPanelView::Describe(Fields<CheatPanelView>& f) { f("animator", &CheatPanelView::_animator); }

}  // namespace hv::devtools
