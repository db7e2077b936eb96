/*
 * Runs a cheat panel: it changes what the player holds, skips the first levels, opens the map
 * cheats window, resets progress and drafts a mail with build details. The view turns clicks into
 * events without arguments, and the mediator answers them through injected managers. Currency
 * changes leave the panel open, while the skip, the map cheats and the resets leave the current
 * game state and with it the panel. Steps that run after that use captured managers or a shared
 * ResetWatch, not the mediator. The resets go through LockEngine and end in a notice on the
 * loading screen.
 */
#include "devtools/panels/MainCheats.hpp"

#include <fmt/format.h>

#include <cstdlib>

#include "contracts/devtools/IResetProgressCheats.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/ICDNManager.hpp"
#include "contracts/persistence/constants/ProjectSettingsConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/device/Device.hpp"
#include "platform/records/Enum.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "shell/tasks/LoadingTasks.hpp"

namespace hv::devtools {

HV_COMPONENT(MainCheatsView);
HV_MEDIATOR(MainCheatsMediator);

namespace {

using economy::GeneralItemId;

/// Watches the resets' events for one reset, after the panel that started it may be gone. Its handlers on those events
/// own it: `Release` drops them, and the watch with them.
struct ResetWatch : Tracked {
    // Both pointers are filled in by the mediator before the watch is handed to LockEngine; the
    // callbacks use them without a test.
    IResetProgressCheats* resets = nullptr;
    game::ILoadingManager* loading = nullptr;
    bool isBothClientProgressReset = false;
    // Stays false unless the server event arrives, so at the end of a full reset false means that
    // no success was reported.
    bool isBothServerProgressReset = false;

    // The watch's own address is the key under which its handlers were added, so only this reset's
    // handlers go and other listeners stay.
    void Release() {
        resets->OnClientProgressResetEvent.RemoveAll(this);
        resets->OnServerProgressResetEvent.RemoveAll(this);
    }
    /// The loading screen stays up: the tester restarts the game.
    void ResetEngine() const { loading->SetNotice(MainCheatsMediator::RebootText); }

    // Ends a reset of the client part alone; the server flag plays no part in it.
    void OnResetClientProgressCompletedCallback() {
        Release();
        ResetEngine();
    }
    // The client part runs only once the server part has answered, also when none of its requests succeeded and so
    // no server report ever comes: the client's report alone ends the full reset.
    void OnResetAllClientProgressCompletedCallback() {
        isBothClientProgressReset = true;
        Release();
        if (isBothServerProgressReset) {
            ResetEngine();
        } else {
            loading->SetNotice(MainCheatsMediator::ServerFailedRebootText);
        }
    }
    // Only notes the success and leaves the handlers in place, because the client's report is
    // still to come and it picks the notice. Server report then client report gives RebootText; a
    // client report alone gives ServerFailedRebootText.
    void OnResetAllServerProgressCompletedCallback() { isBothServerProgressReset = true; }
};

}  // namespace

void MainCheatsView::SetCurrencyName(const std::string& text) {
    if (_currencyName) _currencyName->SetText(text);
}

void MainCheatsView::SetCurrencyAmount(const std::string& text) {
    if (_currencyAmount) _currencyAmount->SetText(text);
}

void MainCheatsView::SetTimeCheatText(const std::string& text) {
    if (_antiCheatButtonText) _antiCheatButtonText->SetText(text);
}

// Connects the buttons that the scene provides and skips the others. A button added here also
// belongs in the list in OnDisable, or its handler would stay on after the view is disabled and be
// added again on the next enable.
void MainCheatsView::OnEnable() {
    const auto connect = [this](const Handle<Button>& button, OneListener<>& event) {
        // The reference captured is to the view's own event member, not to a local of this
        // function, so it stays valid for as long as the view does.
        if (button) button->onClick.Add(this, [&event] { event.Invoke(); });
    };
    connect(_button, OnActivityButtonClicked);
    connect(_currencyLeft, OnCurrencyLeftEvent);
    connect(_currencyRight, OnCurrencyRightEvent);
    connect(_currencyAdd, OnCurrencyAddEvent);
    connect(_currencySub, OnCurrencySubClickedEvent);
    connect(_skipTutorialButton, OnSkipTutorialClickedEvent);
    connect(_resetClientProgressButton, OnResetClientProgressClickedEvent);
    connect(_resetServerProgressButton, OnResetServerProgressClickedEvent);
    connect(_resetBothProgressButton, OnResetBothProgressClickedEvent);
    connect(_mapCheats, OnMapCheatsClickedEvent);
    connect(_antiCheatButton, OnTimeCheatClickedEvent);
    connect(_buildInfo, OnBuildInfoClickEvent);
}

void MainCheatsView::OnDisable() {
    for (const Handle<Button>* button : {&_button, &_currencyLeft, &_currencyRight, &_currencyAdd, &_currencySub,
                                         &_skipTutorialButton, &_resetClientProgressButton, &_resetServerProgressButton,
                                         &_resetBothProgressButton, &_mapCheats, &_antiCheatButton, &_buildInfo}) {
        if (*button) (*button)->onClick.RemoveAll(this);
    }
}

// No field is marked Required here, so a scene may leave out a button or a text; this is why the
// setters, OnEnable and OnDisable test their handles first.
void MainCheatsView::Describe(Fields<MainCheatsView>& f) {
    f.Base<CheatPanelView>();
    f("button", &MainCheatsView::_button);
    f("currencyLeft", &MainCheatsView::_currencyLeft);
    f("currencyRight", &MainCheatsView::_currencyRight);
    f("currencyAdd", &MainCheatsView::_currencyAdd);
    f("currencySub", &MainCheatsView::_currencySub);
    f("currencyName", &MainCheatsView::_currencyName);
    f("currencyAmount", &MainCheatsView::_currencyAmount);
    f("skipTutorialButton", &MainCheatsView::_skipTutorialButton);
    f("resetClientProgressButton", &MainCheatsView::_resetClientProgressButton);
    f("resetServerProgressButton", &MainCheatsView::_resetServerProgressButton);
    f("resetBothProgressButton", &MainCheatsView::_resetBothProgressButton);
    f("mapCheats", &MainCheatsView::_mapCheats);
    f("serverName", &MainCheatsView::_serverName);
    f("antiCheatButton", &MainCheatsView::_antiCheatButton);
    f("buildInfo", &MainCheatsView::_buildInfo);
    f("antiCheatButtonText", &MainCheatsView::_antiCheatButtonText);
}

// The list must hold at least one entry, because front() is taken here and UpdateCurrency divides
// by the size. It also has to be declared before _currentCurrency in the class, since members are
// initialized in the order of declaration. The second number of an entry is what the add button
// applies, the third what the subtract button applies, sign included.
MainCheatsMediator::MainCheatsMediator()
    : _cheatCurrencyList({{GeneralItemId::Coin, 500, -500},
                          {GeneralItemId::Star, 1, -1},
                          {GeneralItemId::SingleLife, 1, -1},
                          {GeneralItemId::InfinityLives, 1800, -1800},
                          {GeneralItemId::Eraser, 1, -1},
                          {GeneralItemId::ColorMagnet, 1, -1},
                          {GeneralItemId::RollingPin, 1, -1},
                          {GeneralItemId::BoxOfSoda, 1, -1},
                          {GeneralItemId::ColorBombBooster, 1, -1},
                          {GeneralItemId::LineBooster, 1, -1},
                          {GeneralItemId::BombBooster, 1, -1},
                          {GeneralItemId::OpenedStarChests, 1, -1}}),
      _currentCurrency(_cheatCurrencyList.front()) {}

void MainCheatsMediator::Mediate() {
    // The HUD base is left out on purpose: the panel keeps its state while pop-ups come and go.
    MainCheatsView& view = *Target();
    // Remembers the flag as it was before the panel first touches it. OnChangeActivity,
    // OnMapCheats and UnMediate go back to this value, so the panel does not switch off cheating
    // that was already on.
    _fallbackMapAnimationState = _mapCheatsManager->IsCheating;
    view.OnActivityButtonClicked.Add(this, &MainCheatsMediator::OnChangeActivity);
    view.OnCurrencyLeftEvent.Add(this, &MainCheatsMediator::OnCurrencyLeft);
    view.OnCurrencyRightEvent.Add(this, &MainCheatsMediator::OnCurrencyRight);
    view.OnCurrencyAddEvent.Add(this, &MainCheatsMediator::OnCurrencyAdd);
    view.OnCurrencySubClickedEvent.Add(this, &MainCheatsMediator::OnCurrencySub);
    view.OnSkipTutorialClickedEvent.Add(this, &MainCheatsMediator::OnSkipTutorial);
    view.OnMapCheatsClickedEvent.Add(this, &MainCheatsMediator::OnMapCheats);
    view.OnResetClientProgressClickedEvent.Add(this, &MainCheatsMediator::ResetClientProgress);
    view.OnResetServerProgressClickedEvent.Add(this, &MainCheatsMediator::ResetServerProgress);
    view.OnResetBothProgressClickedEvent.Add(this, &MainCheatsMediator::ResetAllProgress);
    view.OnBuildInfoClickEvent.Add(this, &MainCheatsMediator::OnBuildInfo);
    view.OnCloseRequested.Add(this, &MainCheatsMediator::OnChangeActivity);
    view.CloseForWindows(*_windowsManager);
    // What the player holds changes under the open panel too: a reward flies in, a life comes back.
    _inventoryManager->OnChange.Add(this, &MainCheatsMediator::ShowCurrencyAmount);
    _livesManager->OnChange.Add(this, &MainCheatsMediator::ShowCurrencyAmount);
    _starChestManager->OnChange.Add(this, &MainCheatsMediator::ShowCurrencyAmount);
    // The time switch's button raises its event to no one: the time cheat is set in the build configuration, and the
    // server line keeps its template's words.
    UpdateCurrency();
}

// Undoes Mediate. The list of events has to match the ones subscribed there;
// OnTimeCheatClickedEvent is in neither.
void MainCheatsMediator::UnMediate() {
    if (const Handle<MainCheatsView> view = Target()) {
        for (OneListener<>* event :
             {&view->OnActivityButtonClicked, &view->OnCurrencyLeftEvent, &view->OnCurrencyRightEvent,
              &view->OnCurrencyAddEvent, &view->OnCurrencySubClickedEvent, &view->OnSkipTutorialClickedEvent,
              &view->OnMapCheatsClickedEvent, &view->OnResetClientProgressClickedEvent,
              &view->OnResetServerProgressClickedEvent, &view->OnResetBothProgressClickedEvent,
              &view->OnBuildInfoClickEvent, &view->OnCloseRequested}) {
            event->RemoveAll(this);
        }
        view->StopClosingForWindows(*_windowsManager);
    }
    _inventoryManager->OnChange.RemoveAll(this);
    _livesManager->OnChange.RemoveAll(this);
    _starChestManager->OnChange.RemoveAll(this);
    // Needed when the panel is taken down while still open, as OnChangeActivity then had no chance
    // to put the flag back.
    _mapCheatsManager->IsCheating = _fallbackMapAnimationState;
}

// Opens or closes the panel, for the activity button, for a close request and for LockEngine
// alike. Only opening closes the other panels.
void MainCheatsMediator::OnChangeActivity() {
    _isActive = !_isActive;
    if (_isActive) Target()->CloseOtherPanels();
    // With a remembered value of true the flag stays true after closing; with false it follows the
    // panel, true while open and false once closed.
    _mapCheatsManager->IsCheating = _isActive || _fallbackMapAnimationState;
    Target()->SetCheatPanelShown(_isActive);
}

// The index is left to run below zero and past the end; UpdateCurrency folds it into the list.
void MainCheatsMediator::OnCurrencyLeft() {
    --_currentCurrencyIndex;
    UpdateCurrency();
}

void MainCheatsMediator::OnCurrencyRight() {
    ++_currentCurrencyIndex;
    UpdateCurrency();
}

void MainCheatsMediator::UpdateCurrency() {
    // The absolute value: from the first entry, left steps forward.
    const int index = std::abs(_currentCurrencyIndex) % static_cast<int>(_cheatCurrencyList.size());
    // With the 12 entries of the list, index 12 gives 0 and the coins again, -1 gives 1 and the
    // stars, and -13 gives 1 as well. The entry is copied, so the buttons and the amount shown
    // work on the same item until the next step.
    _currentCurrency = _cheatCurrencyList[index];
    if (const Handle<MainCheatsView> view = Target())
        view->SetCurrencyName(std::string(EnumName(_currentCurrency.Item)));
    ShowCurrencyAmount();
}

// Runs after each step or press and also as the listener of the three managers, so it reads the
// amount afresh and keeps none. The cases name the items whose amount has a getter of its own; the
// others are counted by the inventory under their id.
void MainCheatsMediator::ShowCurrencyAmount() {
    const Handle<MainCheatsView> view = Target();
    if (!view) return;
    std::string held;
    switch (_currentCurrency.Item) {
        case GeneralItemId::Coin: held = std::to_string(_inventoryManager->Coins()); break;
        case GeneralItemId::Star: held = std::to_string(_inventoryManager->Stars()); break;
        case GeneralItemId::SingleLife: held = std::to_string(_livesManager->LivesCount()); break;
        case GeneralItemId::InfinityLives:
            // The remaining time is shown as a formatted timer, not as a bare number.
            held = TimeHelper::FormatDynamicTimer(TotalSeconds(_livesManager->UnlimitedLivesTimeLeft()));
            break;
        case GeneralItemId::OpenedStarChests: held = std::to_string(_starChestManager->StarChestsOpen()); break;
        default: held = std::to_string(_inventoryManager->Count(_currentCurrency.Item)); break;
    }
    view->SetCurrencyAmount("held: " + held);
}

void MainCheatsMediator::OnCurrencyAdd() { ChangeCurrency(_currentCurrency.AddAmount); }

void MainCheatsMediator::OnCurrencySub() { ChangeCurrency(_currentCurrency.SubAmount); }

// Adding and subtracting share this path, and the sign of the amount decides the direction: for
// coins the buttons pass 500 or -500. An item given its own case here usually needs one in
// ShowCurrencyAmount too, so that the number shown comes from the same place as the change.
void MainCheatsMediator::ChangeCurrency(int amount) {
    switch (_currentCurrency.Item) {
        case GeneralItemId::Coin: _inventoryManager->AddCoins(amount, true); break;
        case GeneralItemId::Star: _inventoryManager->Add(GeneralItemId::Star, amount, false); break;
        case GeneralItemId::SingleLife: _livesManager->AddLives(amount); break;
        case GeneralItemId::InfinityLives: _livesManager->AddUnlimLives(amount); break;
        case GeneralItemId::OpenedStarChests:
            // The count is a position in the list of chests: it never goes below the first.
            _starChestManager->SetStarChestsOpen(std::max(0, _starChestManager->StarChestsOpen() + amount));
            // The pair leaves the number of stars as it was. Adding comes first, so a player
            // without stars goes 0, 1, 0 and is not asked for a star they lack.
            _inventoryManager->Add(GeneralItemId::Star, 1, false);
            _inventoryManager->Add(GeneralItemId::Star, -1, false);
            break;
        default: _inventoryManager->Add(_currentCurrency.Item, amount, true); break;
    }
    // Shows the result of the press at once, without relying on a manager's change event.
    ShowCurrencyAmount();
}

// Marks the first two map points as passed with three stars, opens the third if it is closed, and
// raises the player's level to match.
void MainCheatsMediator::OnSkipTutorial() {
    map::IMapProgressManager& progress = *_mapProgressManager;
    auto first = progress.GetPoint(0);
    auto second = progress.GetPoint(1);
    auto third = progress.GetPoint(2);
    // The three points are fetched before the first is changed, so a map with fewer than three is
    // left untouched instead of half skipped.
    if (!first || !second || !third) return;
    for (map::MapPointProgress* point : {&*first, &*second}) {
        point->State = map::MapPointStates::Passed;
        point->StarsCount = 3;
        progress.ReportPoint(*point);
    }
    // A save past the third level keeps its one open point.
    if (third->State == map::MapPointStates::Closed) {
        third->State = map::MapPointStates::Opened;
        progress.ReportPoint(*third);
    }
    // Raised once, after the points have been reported, so listeners see the finished state and
    // not a map with only the first point passed.
    progress.RaiseOnChanged();
    // The player is past the first levels too, or the map's first visit would open the first level again and
    // lead into it.
    services::IPlayerManager& player = *_playerManager;
    // Only ever raises the level. If the third point's LevelIndex were 3, a player on level 1
    // would be set to 3, while one on level 7 would keep it.
    if (player.Level() < third->LevelIndex) {
        player.CheatSetLevel(third->LevelIndex, false);
        player.RaiseOnChanged();
    }
    // Leaving the map unloads this panel: nothing of it is touched after this.
    game::IGameStateManager& states = *_gameStateManager;
    // The manager was taken into a local reference above, so the second call does not reach
    // through a mediator that this first one may have unloaded.
    states.SetCurrent(game::GameState::Temporary);
    states.SetCurrent(game::GameState::Main);
}

// Closes the panel by hand instead of through OnChangeActivity, then swaps the map for the cheats
// window behind the loading screen.
void MainCheatsMediator::OnMapCheats() {
    _isActive = false;
    Target()->HideCheatPanel();
    _mapCheatsManager->IsCheating = _fallbackMapAnimationState;
    // The steps run later, and the third one leaves the map and unloads this panel. They therefore
    // capture the managers themselves; capturing this would leave the later steps with a dead
    // mediator.
    game::IGameStateManager* states = &*_gameStateManager;
    IInjector* injector = &*_injector;
    const TaskPtr sequence =
        TaskSequenceBuilder()
            .Add(std::make_shared<shell::ShowLoadingAsyncTask>(*injector))
            .Add(std::make_shared<TimerAsyncTaskBase>(0.5F))
            .Add([states] { states->SetCurrent(game::GameState::Temporary); })
            // The window opens while the loading screen still covers the unloaded map, which would otherwise show
            // as an empty screen until the window came.
            .Add([injector] { injector->Require<ui::IWindowsManager>().Open(ui::WindowId::MAP_CHEATS); })
            .Add(std::make_shared<shell::HideLoadingAsyncTask>(*injector))
            .Build();
    _taskScheduler->ExecuteImmediately(sequence);
}

// Common start of the three resets: stops change tracking, closes the panel, covers the game with
// the loading screen, leaves the current state and then runs the given action. The action comes
// after the panel may be gone, so it must not capture the mediator. No step hides the loading
// screen again.
void MainCheatsMediator::LockEngine(TaskAction then) {
    // Comes before the rest, so that changes made while the game is being left and reset are not
    // tracked for saving. Nothing in this class turns it back on, as the resets end by asking for
    // a restart.
    _runtimeSaveManager->TrackingChangesEnabled = false;
    // Closing goes through OnChangeActivity so that the map's cheating flag is restored as well;
    // the test matters because the call would open a closed panel.
    if (_isActive) OnChangeActivity();
    game::IGameStateManager* states = &*_gameStateManager;
    const TaskPtr sequence = TaskSequenceBuilder()
                                 .Add(std::make_shared<shell::ShowLoadingAsyncTask>(*_injector))
                                 .Add([states] { states->SetCurrent(game::GameState::Temporary); })
                                 .Add(std::move(then))
                                 .Build();
    _taskScheduler->ExecuteImmediately(sequence);
}

void MainCheatsMediator::ResetClientProgress() {
    // Shared ownership carries the watch past this method: first the action holds it, then the
    // handler added to the reset event does, until Release.
    auto watch = std::make_shared<ResetWatch>();
    watch->resets = &*_resets;
    watch->loading = &*_loadingManager;
    services::ISocialManager* social = &*_socialManager;
    LockEngine([watch, social] {
        social->Disconnect();
        // Listens before starting the reset, so a report raised during the call itself is not
        // missed.
        watch->resets->OnClientProgressResetEvent.Add(watch.get(),
                                                      [watch] { watch->OnResetClientProgressCompletedCallback(); });
        watch->resets->ResetProgressClient();
    });
}

void MainCheatsMediator::ResetServerProgress() {
    // No watch is needed here: the result comes through a callback that carries success or
    // failure, and the callback captures only the loading manager.
    IResetProgressCheats* resets = &*_resets;
    game::ILoadingManager* loading = &*_loadingManager;
    services::ISocialManager* social = &*_socialManager;
    LockEngine([resets, loading, social] {
        social->Disconnect();
        // The engine stays locked whatever the result: the server's progress may be half reset, and the game holds
        // the old one.
        resets->ResetProgressServer(
            [loading](bool succeeded) { loading->SetNotice(succeeded ? RebootText : ServerFailedRebootText); });
    });
}

// Resets both sides with one watch that listens to two events. The server handler sets a flag, and
// the client handler reads it and picks the final notice, so this relies on the client part
// finishing last.
void MainCheatsMediator::ResetAllProgress() {
    auto watch = std::make_shared<ResetWatch>();
    watch->resets = &*_resets;
    watch->loading = &*_loadingManager;
    services::ISocialManager* social = &*_socialManager;
    LockEngine([watch, social] {
        if (social->IsConnected()) social->Disconnect();
        watch->resets->OnClientProgressResetEvent.Add(watch.get(),
                                                      [watch] { watch->OnResetAllClientProgressCompletedCallback(); });
        // Both handlers have to be in place before ResetProgressAll; a server report missed here
        // would make a successful reset read as failed.
        watch->resets->OnServerProgressResetEvent.Add(watch.get(),
                                                      [watch] { watch->OnResetAllServerProgressCompletedCallback(); });
        watch->resets->ResetProgressAll();
    });
}

std::string MainCheatsMediator::EscapeFormValue(std::string_view text) {
    std::string escaped;
    // Unsigned on purpose: std::isalnum is undefined for negative values, which a plain char may
    // hold for bytes above 127. Text is escaped byte by byte, so a two-byte UTF-8 letter with the
    // bytes C3 A9 becomes "%C3%A9".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '+';
        } else {
            // Two digits, padded with zero: a tab becomes "%09" and a line break "%0A". A plus
            // sign in the text becomes "%2B", so "a b+c" gives "a+b%2Bc" and a bare plus in the
            // result can only mean a space.
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

std::string MainCheatsMediator::BuildInfoBody() const {
    const std::string os = Device::OperatingSystem();
    // The first word of the system's name: "Android OS 13" would give "Android". Without a space,
    // find returns npos and substr keeps the whole string.
    const std::string family = os.substr(0, os.find(' '));
    return fmt::format(
        "Product name: \t{}\nDevice name: \t\t{}\nDevice type: \t\t{}\nDevice uid: \t\t{}\nPID: \t\t        {}\n"
        "Device OS family: \t{}\nDevice OS version: {}\nMemory size: \t\t{}\nVersion: \t\t\t{}\nCDN: \t\t        {}\n"
        "Server: \t\t\t{}",
        AppInfo::ProductName, Device::Model(), Device::Type(), _playerManager->DeviceId(), _playerManager->PlayerId(),
        family, os, Device::MemoryMegabytes(), AppInfo::Version(), _cdnManager->CDNRevision,
        persistence::ServerConstants::HostName());
}

// Opens the device's mail program with a prepared message; nothing is sent from here.
void MainCheatsMediator::OnBuildInfo() {
    std::string body = EscapeFormValue(BuildInfoBody());
    // In a mailto address a plus is a literal plus, so the form-style spaces have to become "%20".
    // Pluses from the text are already "%2B" and are not touched, and the loop ends because the
    // replacement contains no plus.
    for (std::size_t at; (at = body.find('+')) != std::string::npos;) body.replace(at, 1, "%20");
    Device::OpenUrl("mailto:" + persistence::ProjectSettingsConstants::DEVELOPER_EMAIL() +
                    "?subject=" + EscapeFormValue(AppInfo::ProductName) + "&body=" + body);
}

void MainCheatsMediator::OnTimeCheat(bool value) { TimeHelper::SetIsTimeCheat(value); }

}  // namespace hv::devtools
