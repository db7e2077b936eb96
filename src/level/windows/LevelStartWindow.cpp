/*
 * Shows a level before it is played, with its goals, earned stars and boosters, and leads on to
 * the level, to more lives or to a booster's purchase. `Mediate` fills the head and body from
 * fresh records, `ShowEnd` brings in the mascot and the booster lesson, and `HideStart` ends both.
 * Play starts the level if a life can be spent. The flag behind `IsBankRouted` outlasts the
 * mediator: a booster click sets it and the next `Mediate` uses it up, which keeps the chosen
 * boosters over that one trip.
 */
#include "level/windows/LevelStartWindow.hpp"

#include <fmt/format.h>

#include "contracts/economy/IBuyBoosterRouter.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/MoreLivesWindowData.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "level/windows/LevelWindowSamples.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::level {
namespace {

using ui::WindowId;

// Kept outside the mediator, since the window may be taken down and mediated anew between the
// click that sets it and the `Mediate` that reads it.
PerRun<bool> BankRouted;

}  // namespace

bool& IsBankRouted() { return *BankRouted; }

// Both indexes count from 0 and players from 1: index 0 shows as level 1. A royal rush has its own
// count, so its `LevelIndex()` of 4 shows as 5 whatever level is selected on the map. The retry
// and quit windows use this as well, so all three show the same number.
int ShownLevelNumber(const IZirur2Bridge& bridge, const events::IRoyalRushManager& royalRush) {
    if (bridge.GameType() == Zirur2GameType::RoyalRush) return royalRush.LevelIndex() + 1;
    return bridge.Zirur2SelectedIndex() + 1;
}

void LevelStartBodyView::SetPlayText(std::string text) {
    if (_playLabel) _playLabel->SetText(std::move(text));
}

void LevelStartBodyView::Describe(Fields<LevelStartBodyView>& f) {
    f("stars", &LevelStartBodyView::_stars);
    f("playButton", &LevelStartBodyView::_playButton).Required();
    f("playLabel", &LevelStartBodyView::_playLabel);
    f("boostersCaption", &LevelStartBodyView::_boostersCaption);
    f("characterContainer", &LevelStartBodyView::_characterContainer);
    f("boosterItemViews", &LevelStartBodyView::_boosterItemViews).Required();
}
HV_COMPONENT(LevelStartBodyView);

// The slots are part of the template here, not made from a prefab. Pairing stops at the shorter
// list: three records and two views give two mediators, and an empty view leaves its record
// unused. One shared record goes to all the slots.
void LevelStartBodyMediator::Mediate() {
    _boosterItemMediators.clear();
    const auto records = PreLevelBoosters(Data()->BoosterBuyClick, std::make_shared<BoosterItemSharedVO>());
    const auto& views = Target()->BoosterItemViews();
    for (std::size_t i = 0; i < records.size() && i < views.size(); ++i) {
        if (views[i])
            _boosterItemMediators.push_back(MediatePart<BoosterItemMediator>(*_injector, *views[i], records[i]));
    }
    _uiLinkStorageManager->Link(ui::UILinkKey::LevelStart_Body, *Target());
    EnableStars();
}

// Every star is switched off first, so none remain from an earlier level. A level without progress
// counts as 0 stars, and a royal rush shows none. The count is capped by the template: with three
// stars there, a count of 2 lights the first two and a count of 5 lights three.
void LevelStartBodyMediator::EnableStars() {
    const auto& stars = Target()->Stars();
    for (const auto& star : stars) {
        if (star) star->SetActive(false);
    }
    if (_royalRushManager->IsRoyalRushGame()) return;
    const auto progress = _zirur2Bridge->LevelProgress();
    const int count = progress ? progress->StarsCount : 0;
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i) {
        if (stars[i]) stars[i]->SetActive(true);
    }
}

// The character has to be spawned before it can play its animation. Without a character manager
// the window goes without a mascot.
void LevelStartBodyMediator::Show() {
    if (!_characterManager) return;
    _characterManager->Spawn({0, -380, 0}, Target()->CharacterContainer().Get(), 1.0f);
    _characterManager->PlayAnimation(Data()->CharcterAnimationType);
}

void LevelStartBodyMediator::Hide() {
    if (_characterManager) _characterManager->Despawn();
}

// Waits for the end of the showing, when the slots that the lesson points at are in place. Only a
// lesson that is already the current one is started.
void LevelStartBodyMediator::OnShowEnd() {
    if (_mapTutorialManager->GetCurrentTutorial() == tutorials::TutorialIDS::PowerUps) {
        _mapTutorialManager->StartTutorial(tutorials::TutorialIDS::PowerUps);
    }
}

void LevelStartBodyMediator::UnMediate() {
    for (auto& mediator : _boosterItemMediators) UnMediatePart(mediator);
    _boosterItemMediators.clear();
    _uiLinkStorageManager->Unlink(ui::UILinkKey::LevelStart_Body);
}

void LevelStartWindowView::Describe(Fields<LevelStartWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("bodyView", &LevelStartWindowView::_body).Required();
    f("headView", &LevelStartWindowView::_head).Required();
    f("footerView", &LevelStartWindowView::_footer);
}
HV_COMPONENT(LevelStartWindowView);

ui::WindowDataPtr LevelStartWindowMediator::SampleData(IInjector& injector) {
    ChooseSampleLevel(injector);
    return std::make_shared<LevelStartWindowData>();
}

// The boosters have to be deselected or kept before the body is mediated, because its slots are
// built from the records after that.
void LevelStartWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    _isStarting = false;
    if (Target()) _iconColumn.Bind(*_injector, Target()->Object(), WindowId::LEVEL_START, _data);
    if (const auto data = Data()) data->SetWindow(WindowId::LEVEL_START);
    const auto& view = Target();

    // A choice survives only a trip to buy a booster.
    if (IsBankRouted()) {
        // Used up at once, so the next ordinary opening clears the choice again.
        IsBankRouted() = false;
    } else {
        _inventoryManager->DeselectAllBoosters();
    }

    auto targets = std::make_shared<LevelTargetsVO>();
    targets->Level = ShownLevelNumber(*_zirur2Bridge, *_royalRushManager);
    targets->Targets = MakeTargets(
        *_zirur2Bridge, false, [](const engine::LevelGoalInfo& goal) { return goal.TargetGoal; },
        _injector->Get<game::IIconService>());
    _levelTargetsMediator = MediatePart<LevelTargetsMediator>(*_injector, *view->Head(), targets);
    UpdateHead();

    auto body = std::make_shared<LevelStartBodyVO>();
    body->CharcterAnimationType = CharacterAnimationType::LevelStart;
    // Weak for the same reason as in the retry window: the body's mediator holds this record and
    // is itself held by this one, so a strong pointer would keep both alive.
    body->BoosterBuyClick = [weak = std::weak_ptr(shared_from_this())](economy::GeneralItemId item) {
        if (const auto self = std::static_pointer_cast<LevelStartWindowMediator>(weak.lock()))
            self->BoosterBuyClick(item);
    };
    _levelStartBodyMediator = MediatePart<LevelStartBodyMediator>(*_injector, *view->Body(), body);
    view->Body()->PlayButton()->onClick.Add(this, &LevelStartWindowMediator::OnPlayClick);

    // The friends' scores show from the third level on, once the program has them.
    if (view->Footer()) {
        // The footer is mediated even when it is hidden, so `UnMediate` needs no case of its own.
        view->Footer()->SetActive(_playerManager->Level() > 1 && _friendsTopScores.IsAvailable());
        _friendsTopScores.Mediate(*_injector, *view->Footer());
    }
}

// Both checks matter for a call that comes before the body or the head is there.
void LevelStartWindowMediator::UpdateLocales() {
    if (Target()->Body()) Target()->Body()->SetPlayText(Localize("BTN_PLAY"));
    if (_levelTargetsMediator) _levelTargetsMediator->UpdateLocales();
}

void LevelStartWindowMediator::UpdateHead() {
    const auto& head = Target()->Head();
    head->SetCloseButtonActive(_initialFlowManager->IsCompletedInitialFlowLevels());
    head->SetLivesText(fmt::format("{}", _livesManager->LivesCount()), _livesManager->IsUnlimitedLives());
}

void LevelStartWindowMediator::ShowEnd() {
    ui::GameWindowMediatorBase::ShowEnd();
    if (_levelStartBodyMediator) {
        _levelStartBodyMediator->Show();
        _levelStartBodyMediator->OnShowEnd();
    }
}

void LevelStartWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    // The booster lesson points at this window's boosters: once it goes, nothing could end the lesson. A close that
    // came while the window popped in follows its showing, which has started the lesson.
    _mapTutorialManager->StopTutorial(tutorials::TutorialIDS::PowerUps);
    if (_levelStartBodyMediator) _levelStartBodyMediator->Hide();
    // Lets go of the block that the windows set while they stand over the level.
    _zirur2Bridge->SetIsZirur2Block(false);
}

// A click is dropped while a purchase is running. During the booster lesson it makes its sound but
// goes no further. After that, a life or unlimited lives starts the level, and anything else leads
// to the window for more lives.
void LevelStartWindowMediator::OnPlayClick() {
    if (_router && _router->IsRunning()) return;
    _soundManager->Play(game::AudioNames::TapButtonSound, 1.0f, false);
    if (_mapTutorialManager->GetCurrentTutorial() == tutorials::TutorialIDS::PowerUps) return;
    if (!_livesManager->IsNoLives() || _livesManager->IsUnlimitedLives()) {
        _tutorialAnalytics->TryReportPopUpTutorialState(
            services::AnalyticsTutorialState::PopUpTypeTutorial::LevelStart);
        // The counterpart of the abort in `Close`: whoever waits on this window's sequence learns
        // here that the player went on.
        if (const auto data = Data()) data->RaiseOnSequenceCompleted();
        if (Target() && Target()->Body()) Target()->Body()->PlayButton()->onClick.RemoveAll(this);

        // Set before `Start`, so that a booster click while the window goes away is refused.
        _isStarting = true;
        _zirur2Manager->Start(WindowId::LEVEL_START);
        return;
    }
    // Held before the window closes, because the window for more lives still needs it as its
    // caller's data.
    const auto data = Data();
    ui::GameWindowMediatorBase::Close(false);
    auto moreLives = std::make_shared<economy::MoreLivesWindowData>(data.get());
    moreLives->CallerWindowData = data;
    moreLives->CallerWindowId = WindowId::LEVEL_START;
    _windowsManager->Open(WindowId::MORE_LIVES, moreLives);
}

// Only a close by the icon aborts the sequence; closes made by the code pass false and leave it
// alone.
void LevelStartWindowMediator::Close(bool byIconClick) {
    if (const auto data = Data(); data && byIconClick) data->RaiseOnSequenceAborted();
    ui::GameWindowMediatorBase::Close(byIconClick);
}

void LevelStartWindowMediator::BoosterBuyClick(economy::GeneralItemId item) {
    // A booster's purchase opened as the window closes would stand over the level that Play has started.
    if (_isStarting || !_router || _router->IsRunning()) return;
    _soundManager->Play(game::AudioNames::TapButtonSound, 1.0f, false);
    // Has to be set before `Navigate`, so that the `Mediate` on the way back finds it and keeps
    // the boosters already chosen.
    IsBankRouted() = true;
    _router->SetRootWindow(WindowId::LEVEL_START, Data());
    _router->BoosterToBuy = item;
    _router->Navigate();
}

// The button is unhooked while the view is still there. After Play it has been unhooked already,
// and doing so again changes nothing.
void LevelStartWindowMediator::UnMediate() {
    _iconColumn.Unbind();
    if (Target() && Target()->Body()) Target()->Body()->PlayButton()->onClick.RemoveAll(this);
    UnMediatePart(_levelStartBodyMediator);
    UnMediatePart(_levelTargetsMediator);
    _friendsTopScores.UnMediate();
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(LevelStartWindowMediator);

}  // namespace hv::level
