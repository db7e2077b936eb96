/*
 * Turns clicks on the testers' field panel into direct actions on the running level: win, lose,
 * cut the moves, reshuffle, place a power-up or open the level editor. The view forwards each
 * button to an event of its own, and the mediator ties those events to its methods, which call the
 * board singleton or the injected managers. The panel also shows facts about the level file and
 * the score, read again on each opening. While it is open the board takes no input, and that block
 * must be lifted on closing or teardown.
 */
#include "devtools/panels/FieldCheats.hpp"

#include <fmt/format.h>

#include <cstdlib>

#include "contracts/game/ILevelEditorStateFlowManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/records/Enum.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::devtools {

HV_COMPONENT(FieldCheatsView);
HV_MEDIATOR(FieldCheatsMediator);

namespace {

// Labels the scene leaves out are skipped, so a panel with fewer texts still works.
void Write(const Handle<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Writes without a test, unlike the setters below; it relies on powerUpName being declared
// Required in Describe.
void FieldCheatsView::SetPowerUpName(const std::string& text) { _powerUpName->SetText(text); }
void FieldCheatsView::SetLevelVersion(const std::string& text) { Write(_levelVersion, text); }
void FieldCheatsView::SetLevelDate(const std::string& text) { Write(_levelDate, text); }
void FieldCheatsView::SetLevelStarScores(const std::string& text) { Write(_levelStarScores, text); }
void FieldCheatsView::SetLevelCurrentScore(const std::string& text) { Write(_levelCurrentScore, text); }

void FieldCheatsView::OnEnable() {
    // The lambda keeps a reference to the event, a member of this view, so it must not outlive the
    // view. Registering under this is what lets OnDisable remove it.
    const auto connect = [this](const Handle<Button>& button, OneListener<>& event) {
        if (button) button->onClick.Add(this, [&event] { event.Invoke(); });
    };
    connect(_activityButton, OnActivityButtonClicked);
    connect(_levelEditorButton, OnLevelEditorClicked);
    connect(_winButton, OnWinClicked);
    connect(_loseButton, OnLoseClicked);
    connect(_skipButton, OnSkipClicked);
    connect(_shuffleButton, OnShuffleClicked);
    connect(_nextPowerUp, OnNextPowerUpClicked);
    connect(_previousPowerUpButton, OnPreviousPowerUpClicked);
    connect(_spawnPowerUpButton, OnSpawnPowerUpClicked);
}

void FieldCheatsView::OnDisable() {
    // Has to name the same nine buttons as OnEnable. One left out would keep its listener and gain
    // another at the next enabling.
    for (const Handle<Button>* button :
         {&_activityButton, &_levelEditorButton, &_winButton, &_loseButton, &_skipButton, &_shuffleButton,
          &_nextPowerUp, &_previousPowerUpButton, &_spawnPowerUpButton}) {
        if (*button) (*button)->onClick.RemoveAll(this);
    }
}

void FieldCheatsView::Describe(Fields<FieldCheatsView>& f) {
    f.Base<CheatPanelView>();
    f("activityButton", &FieldCheatsView::_activityButton);
    f("levelEditorButton", &FieldCheatsView::_levelEditorButton);
    f("winButton", &FieldCheatsView::_winButton);
    f("loseButton", &FieldCheatsView::_loseButton);
    f("skipButton", &FieldCheatsView::_skipButton);
    f("shuffleButton", &FieldCheatsView::_shuffleButton);
    f("nextPowerUp", &FieldCheatsView::_nextPowerUp);
    f("previousPowerUpButton", &FieldCheatsView::_previousPowerUpButton);
    f("spawnPowerUpButton", &FieldCheatsView::_spawnPowerUpButton);
    // The one required field, because SetPowerUpName uses it unchecked.
    f("powerUpName", &FieldCheatsView::_powerUpName).Required();
    f("levelVersion", &FieldCheatsView::_levelVersion);
    f("levelDate", &FieldCheatsView::_levelDate);
    f("levelStarScores", &FieldCheatsView::_levelStarScores);
    f("levelCurrentScore", &FieldCheatsView::_levelCurrentScore);
}

// Ties the view's events to the cheats, then fills in the level's facts once so that the labels do
// not start out with the scene's placeholder text. The board must already exist, since
// UpdateLevelInfo reads from it.
void FieldCheatsMediator::Mediate() {
    HudMediator::Mediate();
    FieldCheatsView& view = *Target();
    view.OnActivityButtonClicked.Add(this, &FieldCheatsMediator::ChangeActivity);
    view.OnLevelEditorClicked.Add(this, &FieldCheatsMediator::StartLevelEditor);
    view.OnWinClicked.Add(this, &FieldCheatsMediator::SetWin);
    view.OnLoseClicked.Add(this, &FieldCheatsMediator::SetLose);
    view.OnSkipClicked.Add(this, &FieldCheatsMediator::Skip);
    view.OnShuffleClicked.Add(this, &FieldCheatsMediator::Shuffle);
    view.OnNextPowerUpClicked.Add(this, &FieldCheatsMediator::SetNextPowerUp);
    view.OnPreviousPowerUpClicked.Add(this, &FieldCheatsMediator::SetPreviousPowerUp);
    view.OnSpawnPowerUpClicked.Add(this, &FieldCheatsMediator::SpawnPowerUp);
    view.OnCloseRequested.Add(this, &FieldCheatsMediator::ChangeActivity);
    view.CloseForWindows(*_windowsManager);
    UpdateLevelInfo();
}

// Undoes Mediate. The list must match the ten events added there. The base class is called last,
// after the view has been used through Target(); the view may already be gone, and the block on
// the board is lifted even then.
void FieldCheatsMediator::UnMediate() {
    if (const Handle<FieldCheatsView> view = Target()) {
        for (OneListener<>* event :
             {&view->OnActivityButtonClicked, &view->OnLevelEditorClicked, &view->OnWinClicked, &view->OnLoseClicked,
              &view->OnSkipClicked, &view->OnShuffleClicked, &view->OnNextPowerUpClicked,
              &view->OnPreviousPowerUpClicked, &view->OnSpawnPowerUpClicked, &view->OnCloseRequested}) {
            event->RemoveAll(this);
        }
        view->StopClosingForWindows(*_windowsManager);
    }
    // Left open, the panel would leave the next board blocked.
    if (_isActive) _zirur2Bridge->SetIsInputBlock(false);
    _isActive = false;
    HudMediator::UnMediate();
}

// Toggles the panel for the button and for close requests alike. Other panels are closed before
// the block is set, since a panel that closes may lift the same block. The level's facts are read
// before the panel appears, so it does not open with figures from an earlier moment.
void FieldCheatsMediator::ChangeActivity() {
    _isActive = !_isActive;
    if (_isActive) Target()->CloseOtherPanels();
    _zirur2Bridge->SetIsInputBlock(_isActive);
    if (_isActive) {
        UpdateLevelInfo();
        Target()->ShowCheatPanel();
    } else {
        Target()->HideCheatPanel();
    }
}

// Both captions keep their heading even when the value is missing. Version 12 changed on 3
// February 2021 gives "version\n12" and "date\n2/3/2021"; without a record they are "version\n"
// and "date\n".
std::pair<std::string, std::string> LevelFileCaptions(const std::optional<engine::FileChangeData>& change) {
    // A record without its version reads as version 0, which no saved level has; one without its date reads as the
    // first day of the calendar.
    std::string version;
    if (change && change->Version > 0) version = std::to_string(change->Version);
    std::string date;
    if (change && change->Date != DateTime{}) {
        const DateTime::Parts parts = change->Date.Split();
        // Month first, without leading zeros; the year is padded to four digits, so 987 would read
        // 0987.
        date = fmt::format("{}/{}/{:04}", parts.month, parts.day, parts.year);
    }
    return {"version\n" + version, "date\n" + date};
}

void FieldCheatsMediator::UpdateLevelInfo() {
    engine::Zirur2Events& board = engine::Zirur2Events::Instance();
    engine::LevelConfigService& config = board.LevelConfigService();
    FieldCheatsView& view = *Target();
    // Only the levels of the level files carry the record of their last change.
    const auto [version, date] = LevelFileCaptions(config.LevelOptions().FileChangeData);
    view.SetLevelVersion(version);
    view.SetLevelDate(date);
    // Joins however many star limits the level has: 100, 200 and 300 become "100 | 200 | 300"
    // below the heading.
    view.SetLevelStarScores(fmt::format("stars score\n{}", fmt::join(config.GetStarsScores(), " | ")));
    view.SetLevelCurrentScore(fmt::format("current score\n{}", board.CountStars()));
}

void FieldCheatsMediator::StartLevelEditor() {
    _taskScheduler->ExecuteImmediately(_levelEditor->StartLevelEditorTask(ui::WindowId::UNDEFINED));
}

// The moves left are stored before the win is triggered, so that whatever reads the result while
// the level ends finds the current count and not an older one.
void FieldCheatsMediator::SetWin() {
    _lastLevelResultManager->Result().MovesLeft = engine::Zirur2Events::Instance().CountMove();
    _zirur2Manager->WinLevel(true);
}

void FieldCheatsMediator::SetLose() { _zirur2Manager->LoseLevel(level::LevelEndResult::Fail, false, true); }

// Brings the move counter to exactly 1 by adding the difference: with 15 moves left it adds -14,
// with 1 it adds 0 and with none it adds 1. The level is then decided by the next move instead of
// ending here.
void FieldCheatsMediator::Skip() {
    engine::Zirur2Events& board = engine::Zirur2Events::Instance();
    board.AddMove(1 - board.CountMove());
}

// Just sets the board's flag; no piece is moved by this call.
void FieldCheatsMediator::Shuffle() { engine::Zirur2Events::Instance().SetIsReshuffleEnabled(true); }

// Wraps at the end of the list: with three kinds, index 2 becomes 3 % 3 = 0.
void FieldCheatsMediator::SetNextPowerUp() {
    _powerUpIndex = std::abs(_powerUpIndex + 1) % static_cast<int>(_powerUps.size());
    ShowPowerUpName();
}

// In C++ the remainder of a negative number is not positive: -1 % 3 is -1, which would read in
// front of the array. Taking the absolute value first keeps the index within range.
void FieldCheatsMediator::SetPreviousPowerUp() {
    // The absolute value: from the first kind, previous steps forward.
    _powerUpIndex = std::abs(_powerUpIndex - 1) % static_cast<int>(_powerUps.size());
    ShowPowerUpName();
}

void FieldCheatsMediator::ShowPowerUpName() { Target()->SetPowerUpName(std::string(EnumName(SelectedPowerUp()))); }

// The choice goes to the bridge first, because ShowStartPowerUps takes no argument and has to find
// it already set.
void FieldCheatsMediator::SpawnPowerUp() {
    _zirur2Bridge->SetBonusPowerUps({SelectedPowerUp()});
    engine::Zirur2Events::Instance().ShowStartPowerUps();
}

}  // namespace hv::devtools
