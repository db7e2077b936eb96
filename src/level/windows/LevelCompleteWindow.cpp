/*
 * Presents a won level and then hands control back to the level manager. Mediate fills the body
 * with stars, mascot and, when the top-scores event has a reward, golden tickets in place of the
 * score; UpdateLocales writes the texts and can run again without losing the tickets, because
 * their count is kept in _ticketsShown. Next works once and leads to FinishZirur2, either directly
 * or after an ad whose result does not matter. The score and stars are read from the last level
 * result, not from window data.
 */
#include "level/windows/LevelCompleteWindow.hpp"

#include <fmt/format.h>

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/ICharacterManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/ids/AdsIds.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "level/windows/LevelWindowSamples.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::level {
namespace {

using ui::SetText;

// Empty handles are ignored, so the view works with parts left out, and an object already in the
// wanted state is not set again.
void Show(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

void LevelCompleteBodyView::DisableStars() {
    for (const auto& star : _starsGO) Show(star, false);
}

// Clears every star first, so a repeated call with a lower count leaves none behind. With a count
// of 2, the objects at 0 and 1 are shown; a count above the number of objects is cut to it, and 0
// shows the score alone. The animators are a separate list that may be shorter, so a star without
// one simply appears.
void LevelCompleteBodyView::EnableStart(int starsCount) {
    DisableStars();
    Show(_scoreContainer, true);
    Show(_topScoresContainer, false);
    for (int i = 0; i < starsCount && i < static_cast<int>(_starsGO.size()); ++i) {
        Show(_starsGO[i], true);
        if (i < static_cast<int>(_stars.size()) && _stars[i] && _stars[i]->HasState("Show")) _stars[i]->Play("Show");
    }
}

// Swaps the score container for the ticket one. EnableStart swaps them back, so it must be called
// before this when both are used.
void LevelCompleteBodyView::SetTopScoresData(const Sprite& sprite, std::string ticketsText) {
    Show(_scoreContainer, false);
    Show(_topScoresContainer, true);
    if (_topScoresCupImage) _topScoresCupImage->SetSprite(sprite);
    SetText(_topScoresTicketsCountText, std::move(ticketsText));
}

void LevelCompleteBodyView::SetTopScoresTitle(std::string text) { SetText(_topScoresTitleText, std::move(text)); }
void LevelCompleteBodyView::SetBodyText(std::string text) { SetText(_yourScoresText, std::move(text)); }
void LevelCompleteBodyView::SetScoreText(std::string text) { SetText(_scoresText, std::move(text)); }
void LevelCompleteBodyView::SetNextText(std::string text) { SetText(_buttonLabel, std::move(text)); }

// The button is the one required field, and the mediator uses it unchecked; the setters cope with
// the others being empty.
void LevelCompleteBodyView::Describe(Fields<LevelCompleteBodyView>& f) {
    f("stars", &LevelCompleteBodyView::_stars);
    f("stasGO", &LevelCompleteBodyView::_starsGO);
    f("scoreContainer", &LevelCompleteBodyView::_scoreContainer);
    f("yourScoresText", &LevelCompleteBodyView::_yourScoresText);
    f("scoresText", &LevelCompleteBodyView::_scoresText);
    f("topScoresContainer", &LevelCompleteBodyView::_topScoresContainer);
    f("topScoresTitleText", &LevelCompleteBodyView::_topScoresTitleText);
    f("topScoresCupImage", &LevelCompleteBodyView::_topScoresCupImage);
    f("topScoresTicketsCountText", &LevelCompleteBodyView::_topScoresTicketsCountText);
    f("characterContainer", &LevelCompleteBodyView::_characterContainer);
    f("button", &LevelCompleteBodyView::_button).Required();
    f("buttonLabel", &LevelCompleteBodyView::_buttonLabel);
}
HV_COMPONENT(LevelCompleteBodyView);

// The base view's fields are described too, since the title that UpdateLocales sets belongs to it.
void LevelCompleteWindowView::Describe(Fields<LevelCompleteWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("bodyView", &LevelCompleteWindowView::_body).Required();
}
HV_COMPONENT(LevelCompleteWindowView);

// Puts sample values straight into the shared last result, where the mediator reads them, so there
// is no window data to return.
ui::WindowDataPtr LevelCompleteWindowMediator::SampleData(IInjector& injector) {
    ChooseSampleLevel(injector);
    LevelResult& result = injector.Require<ILastLevelResultManager>().Result();
    result.StarsInThisTry = 2;
    result.Score = 4820;
    return nullptr;
}

Sprite LevelCompleteWindowMediator::TopScoreCupToSprite(events::TopScoresCup cup) {
    switch (cup) {
        case events::TopScoresCup::GoldenCup: return Sprite::Find("Scriptable/CUP_GOLD");
        case events::TopScoresCup::SilverCup: return Sprite::Find("Scriptable/CUP_SILVER");
        case events::TopScoresCup::BronzeCup: return Sprite::Find("Scriptable/CUP_BRONZE");
        case events::TopScoresCup::CrystalCup: return Sprite::Find("Scriptable/CUP_CRYSTAL");
    }
    // A cup outside the four gives an empty sprite.
    return {};
}

void LevelCompleteWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    if (Target()) _iconColumn.Bind(*_injector, Target()->Object(), ui::WindowId::LEVEL_COMPLETE, _data);
    _tutorialAnalytics->TryReportPopUpTutorialState(services::AnalyticsTutorialState::PopUpTypeTutorial::LevelComplete);
    const auto& body = Target()->Body();
    body->NextButton()->onClick.Add(this, &LevelCompleteWindowMediator::OnNextClick);
    _soundManager->Stop(game::AudioNames::LevelMusic);
    _soundManager->Play(game::AudioNames::LevelCompleteSound, 0.4f, false);

    PlaceMascot({body->CharacterContainer(), {0, -380, 0}, 1.0f, CharacterAnimationType::LevelWin});
    // The friends' scores are loaded only for a player beyond level 1.
    if (_playerManager->Level() > 1) _friendsTopScores.LoadInto(*_injector, *Target());
    // Must come before ShowTickets, because EnableStart brings the score container back and would
    // hide the tickets.
    body->EnableStart(_lastLevelResultManager->Result().StarsInThisTry);
    if (_topScoresManager->IsLevelRewardWarningAvailable()) {
        // The count is stored before it is drawn, so a later UpdateLocales can repeat the ticket
        // text in the new language.
        _ticketsShown = _topScoresManager->CompletedCupTicketsCount();
        ShowTickets();
    }
}

void LevelCompleteWindowMediator::UpdateLocales() {
    // The translated text is itself the format pattern, known only at run time, hence
    // fmt::runtime. A malformed pattern in a translation makes fmt throw here.
    Target()->SetTitleLabel(fmt::format(fmt::runtime(Localize("TXT_LEVEL")), WonLevelNumber()));
    const auto& body = Target()->Body();
    if (!body) return;
    body->SetBodyText(Localize("TXT_SCORE"));
    body->SetScoreText(fmt::format("{}", _lastLevelResultManager->Result().Score));
    body->SetNextText(Localize("BTN_NEXT"));
    body->SetTopScoresTitle(Localize("TXT_YOU_GET"));
    ShowTickets();
}

/// The cup of the golden tickets that the win brought, and how many they are in the language's words.
void LevelCompleteWindowMediator::ShowTickets() {
    const auto& body = Target()->Body();
    // This tests whether a count was stored, not its value: without one the score stays in view,
    // whereas a stored 0 would still be shown as tickets.
    if (!body || !_ticketsShown) return;
    body->SetTopScoresData(TopScoreCupToSprite(_topScoresManager->CompletedCup()),
                           LocalizeCount("TXT_GOLDEN_TICKETS_WON", *_ticketsShown));
}

/// A royal rush's step is numbered as its start showed it, not by the map's level that it plays. The rush has counted
/// the step by now, unless it did not take this win.
int LevelCompleteWindowMediator::WonLevelNumber() const {
    // The selected index starts at 0, so index 41 is shown as level 42.
    if (_zirur2Bridge->GameType() != Zirur2GameType::RoyalRush) return _zirur2Bridge->Zirur2SelectedIndex() + 1;
    const int stepsWon = _royalRushManager->LevelIndex();
    // If the rush stands at 3 and the flag is set, this win is already among the 3 and the title
    // says 3. If the flag is not set, the win was not counted, so the step just played is number
    // 4.
    return _royalRushManager->IsNeedToAnimateProgressIcon ? stepsWon : stepsWon + 1;
}

// The block on the board is set as the window starts to show, after the base has done its own
// part.
void LevelCompleteWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    _zirur2Bridge->SetIsZirur2Block(true);
}

void LevelCompleteWindowMediator::OnNextClick() {
    // Guards against a second click finishing the level twice or starting a second ad; the flag is
    // not reset in this class.
    if (_isNextDone) return;
    _isNextDone = true;
    if (Target() && Target()->Body()) Target()->Body()->NextButton()->onClick.RemoveAll(this);
    if (NeedShowInterstitial()) {
        ShowInterstitial();
    } else {
        FinishZirur2();
    }
}

bool LevelCompleteWindowMediator::NeedShowInterstitial() const {
    if (_playerManager->Level() > 0 || _adsFreeManager->IsEnableAdsFree() || !_networkManager->IsInternetAvailable()) {
        return false;
    }
    return _adsManager->IsPlacementAvailable(economy::AdsPlacementId::LevelComplete);
}

void LevelCompleteWindowMediator::ShowInterstitial() {
    // The listener and all the options must be in place before Navigate, which takes no arguments
    // and reads its request from the router's fields. A result that comes at once is then still
    // heard.
    _adsRouter->OnDoneEvent.Add(this, &LevelCompleteWindowMediator::OnInterstitialShown);
    _adsRouter->Placement = economy::AdsPlacementId::LevelComplete;
    _adsRouter->IsShowOffer = false;
    _adsRouter->IsHideAnimateRewards = false;
    _adsRouter->IsForceSyncCoins = false;
    _adsRouter->Navigate();
}

// Shown, skipped or failed: the level finishes all the same.
void LevelCompleteWindowMediator::OnInterstitialShown(bool) {
    // The router is shared, so a listener left on it would finish the level again when another ad
    // ends.
    _adsRouter->OnDoneEvent.RemoveAll(this);
    FinishZirur2();
}

// Both ways out of the window meet here, and the window id tells the manager which window ended
// the level.
void LevelCompleteWindowMediator::FinishZirur2() { _zirur2Manager->Finish(ui::WindowId::LEVEL_COMPLETE); }

// Undoes Mediate, with the window's own parts released before the base. The click listener is
// removed here as well, for a window that goes away without Next having been pressed.
void LevelCompleteWindowMediator::UnMediate() {
    _iconColumn.Unbind();
    if (Target() && Target()->Body()) Target()->Body()->NextButton()->onClick.RemoveAll(this);
    _friendsTopScores.UnMediate();
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(LevelCompleteWindowMediator);

}  // namespace hv::level
