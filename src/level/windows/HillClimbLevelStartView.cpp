#include "level/windows/HillClimbLevelStartView.hpp"

#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::level {

void HillClimbLevelTargetsView::SetLivesText(std::string text) {
    if (_livesText) _livesText->SetText(std::move(text));
}

void HillClimbLevelTargetsView::Describe(Fields<HillClimbLevelTargetsView>& f) {
    f("livesText", &HillClimbLevelTargetsView::_livesText);
    f("closeButton", &HillClimbLevelTargetsView::_closeButton);
}
HV_COMPONENT(HillClimbLevelTargetsView);

void HillClimbLevelStartWindowView::SetHead(HillClimbLevelTargetsView& head) {
    if (_head && _head->CloseButton()) _head->CloseButton()->onClick.RemoveAll(this);
    _head = head;
    if (head.CloseButton()) head.CloseButton()->onClick.Add(this, &HillClimbLevelStartWindowView::OnClose);
}

void HillClimbLevelStartWindowView::SetLivesText(std::string text) {
    if (_head) _head->SetLivesText(std::move(text));
}

void HillClimbLevelStartWindowView::OnEnable() {
    BaseLevelWindowView::OnEnable();
    if (_playButton) _playButton->onClick.Add(this, &HillClimbLevelStartWindowView::OnPlay);
}

void HillClimbLevelStartWindowView::OnDisable() {
    if (_playButton) _playButton->onClick.Remove(this, &HillClimbLevelStartWindowView::OnPlay);
    BaseLevelWindowView::OnDisable();
}

void HillClimbLevelStartWindowView::Describe(Fields<HillClimbLevelStartWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("playButton", &HillClimbLevelStartWindowView::_playButton).Required();
    f("characterContainer", &HillClimbLevelStartWindowView::_characterContainer);
    f("topContainer", &HillClimbLevelStartWindowView::_topContainer);
    f("boosterItemViews", &HillClimbLevelStartWindowView::_boosterItemViews);
}
HV_COMPONENT(HillClimbLevelStartWindowView);

}  // namespace hv::level
