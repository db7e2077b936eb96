/*
 * Fills two debug pages. The sound page is rebuilt from a template on each Show: one cloned item
 * per AudioNames value, whose button runs the action given to Init. The lives page sends its
 * button click through SPEND_ALL_LIVES_CLICKED to the mediator, which changes the count and writes
 * the text again. Listeners are added and removed in pairs, in OnEnable and OnDisable or in Show
 * and Hide, with the listening object as the key.
 */
#include "devtools/panels/SubPanels.hpp"

#include <fmt/format.h>

#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "platform/records/Enum.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::devtools {

HV_COMPONENT(SoundDebugItemView);
HV_COMPONENT(SoundManagerDebugView);
HV_COMPONENT(HillClimbDebugView);
HV_MEDIATOR(SoundManagerDebugMediator);
HV_MEDIATOR(HillClimbDebugMediator);

// The action is looked up at click time, so Init may run before or after OnEnable; a click with no
// action set does nothing.
void SoundDebugItemView::Init(std::function<void()> onClick, const std::string& caption) {
    if (_text) _text->SetText(caption);
    _actionOnClick = std::move(onClick);
}

std::string SoundDebugItemView::Caption() const { return _text ? _text->GetText() : std::string(); }

void SoundDebugItemView::OnEnable() {
    if (_button) _button->onClick.Add(this, &SoundDebugItemView::OnClick);
}

void SoundDebugItemView::OnDisable() {
    // Removes by owner, so it must be the same object that OnEnable passed to Add; otherwise each
    // enabling would leave one more listener behind.
    if (_button) _button->onClick.RemoveAll(this);
}

void SoundDebugItemView::Describe(Fields<SoundDebugItemView>& f) {
    f("text", &SoundDebugItemView::_text);
    f("button", &SoundDebugItemView::_button);
}

void SoundManagerDebugView::FillContent(game::ISoundManager& soundManager) {
    // With either one unset the page keeps its present content. The loop below walks a copy of the
    // child list, so destroying a child can't upset the iteration.
    if (!_root || !_template) return;
    // The item template may lie among the items: a child whose name says "template" stays, switched off.
    for (SceneObject* child : std::vector<SceneObject*>(_root->Children().begin(), _root->Children().end())) {
        if (child->Name().find("template") != std::string::npos) {
            child->SetActive(false);
        } else {
            child->Destroy();
        }
    }
    for (const game::AudioNames name : EnumValues<game::AudioNames>()) {
        SceneObject& item = _template->Clone(&*_root);
        // The new name must not contain "template", or the next rebuild would switch this item off
        // instead of destroying it.
        item.SetName("item");
        // The template itself may have been switched off by the loop above.
        item.SetActive(true);
        game::ISoundManager* sounds = &soundManager;
        // The action keeps a plain pointer to the sound manager, which therefore has to outlive
        // the items. The name is captured by value, so each button keeps its own sound.
        item.RequireComponent<SoundDebugItemView>().Init([sounds, name] { sounds->Play(name, 1.0F, false); },
                                                         std::string(EnumName(name)));
    }
}

void SoundManagerDebugView::Describe(Fields<SoundManagerDebugView>& f) {
    f("root", &SoundManagerDebugView::_root).Required();
    f("template", &SoundManagerDebugView::_template).Required();
}

void SoundManagerDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    if (const Handle<SoundManagerDebugView> view = Target()) view->FillContent(*_soundManager);
}

void HillClimbDebugView::SetMessage(const std::string& text) {
    if (_messageText) _messageText->SetText(text);
}

void HillClimbDebugView::OnEnable() {
    if (_spendAllLivesButton) _spendAllLivesButton->onClick.Add(this, [this] { SPEND_ALL_LIVES_CLICKED.Invoke(); });
}

void HillClimbDebugView::OnDisable() {
    if (_spendAllLivesButton) _spendAllLivesButton->onClick.RemoveAll(this);
}

void HillClimbDebugView::Describe(Fields<HillClimbDebugView>& f) {
    f("messageText", &HillClimbDebugView::_messageText).Required();
    f("spendAllLivesButton", &HillClimbDebugView::_spendAllLivesButton);
}

void HillClimbDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    Target()->SPEND_ALL_LIVES_CLICKED.Add(this, &HillClimbDebugMediator::SpendAllLivesCallback);
    UpdateView();
}

void HillClimbDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    if (const Handle<HillClimbDebugView> view = Target()) view->SPEND_ALL_LIVES_CLICKED.RemoveAll(this);
}

void HillClimbDebugMediator::SpendAllLivesCallback() {
    // Adds the negated count: with 3 lives the call is AddLives(-3). UpdateView then asks the
    // manager again, so the text shows the count it really holds.
    _hillClimbLivesManager->AddLives(-_hillClimbLivesManager->LivesCount());
    UpdateView();
}

void HillClimbDebugMediator::UpdateView() {
    Target()->SetMessage(fmt::format("Lives: {}\n", _hillClimbLivesManager->LivesCount()));
}

}  // namespace hv::devtools
