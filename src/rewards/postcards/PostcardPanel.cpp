#include "rewards/postcards/PostcardPanel.hpp"

#include "contracts/game/IGameManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::rewards {

void PostcardPanelView::SetCount(int count) {
    if (_counter) _counter->SetActive(count > 0);
    if (_counterText) _counterText->SetText(std::to_string(count));
}

void PostcardPanelView::SetHighlight(bool on) {
    if (_highlight) _highlight->SetActive(on);
}

void PostcardPanelView::OnEnable() {
    if (_button) _button->onClick.Add(this, &PostcardPanelView::OnClick);
}

void PostcardPanelView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
}

void PostcardPanelView::Describe(Fields<PostcardPanelView>& f) {
    f("button", &PostcardPanelView::_button).Required();
    f("counter", &PostcardPanelView::_counter);
    f("counterText", &PostcardPanelView::_counterText);
    f("highlight", &PostcardPanelView::_highlight);
}
HV_COMPONENT(PostcardPanelView);

void PostcardPanelMediator::Mediate() {
    BaseHudMediator::Mediate();
    Target()->Clicked.Add(this, &PostcardPanelMediator::OnClick);
    _postcardManager->OnChange.Add(this, &PostcardPanelMediator::Refresh);
    Refresh();
}

void PostcardPanelMediator::UnMediate() {
    if (Target()) Target()->Clicked.RemoveAll(this);
    _postcardManager->OnChange.RemoveAll(this);
    BaseHudMediator::UnMediate();
}

void PostcardPanelMediator::Refresh() {
    if (!Target()) return;
    Target()->SetCount(_postcardManager->DiscoveredPostcardsCount);
    Target()->SetHighlight(_postcardManager->IsReadyToClaimChestsAvailable());
}

void PostcardPanelMediator::OnClick() {
    if (_gameManager->StateIsBusy()) return;
    _windowsManager->Open(ui::WindowId::POSTCARD_STORAGE);
}
HV_MEDIATOR(PostcardPanelMediator);

}  // namespace hv::rewards
