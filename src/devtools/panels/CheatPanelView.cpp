#include "devtools/panels/CheatPanelView.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::devtools {

void CheatPanelView::ShowCheatPanel() {
    if (_animator) _animator->Object().SetActive(true);
    Play("Show");
}

void CheatPanelView::HideCheatPanel() { Play("Hide"); }

void CheatPanelView::Play(std::string_view state) {
    if (!_animator || !_animator->Object().ActiveInHierarchy()) return;
    _animator->Rebind();
    _animator->Play(state);
}

void CheatPanelView::Describe(Fields<CheatPanelView>& f) { f("animator", &CheatPanelView::_animator); }

}  // namespace hv::devtools
