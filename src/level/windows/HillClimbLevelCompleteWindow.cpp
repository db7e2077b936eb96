/*
 * Runs the window of a won climb level, from recording the win to leaving for the climb map.
 * Mediate fixes the step number, hooks the button, asks for the skinned decor and swaps the level
 * music for the win sound. ShowStart reports the win, OnNextClick finishes the level and closes
 * the window, and HideEnd switches to the map if that click took place.
 */
#include "level/windows/HillClimbLevelCompleteWindow.hpp"

#include <algorithm>

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "platform/core/Strings.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::level {

HV_COMPONENT(HillClimbLevelCompleteWindowView);

void HillClimbLevelCompleteWindowView::OnEnable() {
    GameWindowView::OnEnable();
    // Paired with the Remove in OnDisable, so that turning the view off and on again leaves one
    // listener on the button.
    if (_continueButton) _continueButton->onClick.Add(this, &HillClimbLevelCompleteWindowView::OnContinue);
}

void HillClimbLevelCompleteWindowView::OnDisable() {
    GameWindowView::OnDisable();
    if (_continueButton) _continueButton->onClick.Remove(this, &HillClimbLevelCompleteWindowView::OnContinue);
}

void HillClimbLevelCompleteWindowView::SetContinueButtonText(const std::string& text) {
    if (_continueLabel) _continueLabel->SetText(text);
}

void HillClimbLevelCompleteWindowView::SetStepText(const std::string& text) {
    if (!_stepLabel) return;
    _stepLabel->SetText(text);
    // An empty text turns the whole label object off, and a later text turns it on again.
    _stepLabel->Object().SetActive(!text.empty());
}

void HillClimbLevelCompleteWindowView::Describe(Fields<HillClimbLevelCompleteWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("decorParent", &HillClimbLevelCompleteWindowView::_decorParent).Required();
    f("characterContainer", &HillClimbLevelCompleteWindowView::_characterContainer).Required();
    f("continueButton", &HillClimbLevelCompleteWindowView::_continueButton).Required();
    f("continueLabel", &HillClimbLevelCompleteWindowView::_continueLabel);
    f("stepLabel", &HillClimbLevelCompleteWindowView::_stepLabel);
}

ui::WindowDataPtr HillClimbLevelCompleteWindowMediator::SampleData(IInjector&) {
    return std::make_shared<ui::WindowData>();
}

void HillClimbLevelCompleteWindowMediator::Mediate() {
    // Before the texts are written, and before the win has moved the climb on.
    _step = std::min(_hillClimbManager->LevelNumber(), _hillClimbManager->LevelsCount());
    ui::GameWindowMediatorBase::Mediate();
    const Handle<HillClimbLevelCompleteWindowView> view = Target();
    if (!view) return;
    view->OnContinueClick().Add(this, &HillClimbLevelCompleteWindowMediator::OnNextClick);
    _loadPrefabHelpManager->LoadPrefab(_skinManager->GetValidSkin(DecorPrefab),
                                       {this,
                                        [this](shell::PrefabResult& result) {
                                            // The load may answer after the window has gone, so
                                            // the view is looked up again here and not captured. A
                                            // failed load or a missing asset leaves the window
                                            // without decor; no other step waits for it.
                                            const Handle<HillClimbLevelCompleteWindowView> target = Target();
                                            if (!target || result.IsError() || !result.Asset<Template>()) return;
                                            SceneObject& decor = result.Instantiate();
                                            decor.SetParent(&*target->DecorContainer(), Keep::Local);
                                        }},
                                       shell::PrefabPriority::Normal);
    PlaceMascot({view->CharacterContainer(), {0, -380, 0}, 1.0f, CharacterAnimationType::LevelWin});
    _soundManager->Stop(game::AudioNames::LevelMusic);
    _soundManager->Play(game::AudioNames::LevelCompleteSound, 0.4f, false);
}

void HillClimbLevelCompleteWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    // Once for each opening, though the window may show again after another was put over it.
    if (_isReported) return;
    _isReported = true;
    _hillClimbManager->ReportWin();
}

void HillClimbLevelCompleteWindowMediator::UpdateLocales() {
    if (const Handle<HillClimbLevelCompleteWindowView> view = Target()) {
        view->SetTitleLabel(Localize("TITLE_LEVEL_COMPLETE"));
        view->SetContinueButtonText(Localize("BTN_NEXT"));
        view->SetStepText(StepText());
    }
}

std::string HillClimbLevelCompleteWindowMediator::StepText() const {
    // The step is the smaller of level number and level count, so a count of 0 ends here too, and
    // the empty text hides the label.
    if (_step < 1) return {};
    // With step 3 of 10, a text such as "{0}/{1}" becomes "3/{1}" here and "3/10" on the next
    // line.
    const std::string text = ReplaceAll(Localize("TXT_HC_STEP"), "{0}", std::to_string(_step));
    return ReplaceAll(text, "{1}", std::to_string(_hillClimbManager->LevelsCount()));
}

void HillClimbLevelCompleteWindowMediator::OnNextClick() {
    // Keeps a second click from finishing the level twice. The same flag tells HideEnd that the
    // window was left through Next.
    if (_isNextDone) return;
    _isNextDone = true;
    if (const Handle<HillClimbLevelCompleteWindowView> view = Target()) view->OnContinueClick().RemoveAll(this);
    _zirur2Manager->Finish(ui::WindowId::LEVEL_COMPLETE);
    Close(true);
}

void HillClimbLevelCompleteWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    // The switch waits until the window is fully hidden. A window closed in another way has the
    // flag still false and does not lead to the map.
    if (_isNextDone) _hillClimbManager->SwitchToHillClimbMap();
}

void HillClimbLevelCompleteWindowMediator::UnMediate() {
    // After a click on Next the listener is already gone; this covers a window that is taken down
    // without one.
    if (const Handle<HillClimbLevelCompleteWindowView> view = Target()) view->OnContinueClick().RemoveAll(this);
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(HillClimbLevelCompleteWindowMediator);

}  // namespace hv::level
