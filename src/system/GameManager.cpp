/*
 * Keeps the game's idea of server time and answers questions about its state. A server answer is
 * stored with the uptime at which it came, and later ticks, resumes and focus changes work the
 * clock out again from that pair. EarlyInit has to run before AppData has anything to give, and
 * Init hooks up the connection and focus events.
 */
#include "system/GameManager.hpp"

#include "contracts/requests/UserRequestTasks.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"

namespace hv::system {

void GameManager::SetServerTime(int64_t time) {
    _receivedTime = time;
    _receivedAt = Clock::Uptime();
    TimeHelper::SetServerTimeUTC(time);
    // AdvanceServerTime sets the clock from the stored pair and adds nothing to it, so extra calls
    // within a second do no harm.
    _timer->ONE_SECOND_TICK.Add(this, &GameManager::AdvanceServerTime);
    OnServerTimeRecieve.Invoke();
}

void GameManager::GetServerTime() {
    _taskScheduler->ExecuteImmediately(std::make_shared<persistence::GetTimeServerTask>(*_injector));
}

bool GameManager::ServerTimeRecieved() const { return TimeHelper::ServerTimeUTC() > 0; }

// An open window means busy in any state. Otherwise only Main and HillClimb can be busy, by an
// animation, by cheating or by a flow that is not idle.
bool GameManager::StateIsBusy() const {
    if (_windowsManager->TotalOpened() > 0) return true;
    const bool isMain = _gameStateManager->IsCurrent(game::GameState::Main);
    if (!isMain && !_gameStateManager->IsCurrent(game::GameState::HillClimb)) return false;
    if (_mapAnimationManager->IsAnimating || _mapCheatsManager->IsCheating) return true;
    return isMain ? _mainFlow->State() != game::MainFlowStates::Idle
                  : _hillClimbFlow->State() != events::HillClimbFlowStates::Idle;
}

bool GameManager::HasNotch() const {
    constexpr float LeastNotchHeight = 40;
    // A screen 2400 high with a safe area of 2340 leaves 60 and counts as a notch; a safe area of
    // 2370 leaves 30 and does not.
    return static_cast<float>(Screen::Height()) - Screen::SafeArea().height >= LeastNotchHeight;
}

// A location is kept once, however often it is added.
void GameManager::AddEventAvailability(services::Locations location) {
    auto& locations = _saved.EventsAvailabilities;
    if (std::ranges::find(locations, location) == locations.end()) locations.push_back(location);
}

void GameManager::RemoveEventAvailability(services::Locations location) {
    std::erase(_saved.EventsAvailabilities, location);
}

void GameManager::EarlyInit() {
    using persistence::AppDataDTO;
    _appData = _localDataManager->GetConfigOverridenByCDN<AppDataDTO>("AppData").value_or(AppDataDTO());
    // Before any manager's own: what counts time on resuming, the lives among them, reads the clock moved on.
    _application->RESUME.Add(this, &GameManager::AdvanceServerTime);
    OnEarlyInitEvent.Invoke(*this);
}

void GameManager::Init() {
    _networkManager->ON_CHANGE_CONNECTION_STATE.Add(this, &GameManager::OnConnectionChanged);
    _application->FOCUS.Add(this, &GameManager::OnFocus);
}

// A record that yields no GameSaveDTO gives the defaults, replacing whatever was held.
void GameManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    _saved = save.Get<GameSaveDTO>().value_or(GameSaveDTO());
}

void GameManager::AdvanceServerTime() {
    // Without a server answer there is nothing to count from. With an answer of 1000 and five
    // seconds of uptime since, the clock is set to 1005.
    if (_receivedTime <= 0) return;
    TimeHelper::SetServerTimeUTC(_receivedTime + (Clock::Uptime() - _receivedAt) / DateOptions::Second);
}

void GameManager::OnFocus(bool isFocused) {
    if (isFocused) AdvanceServerTime();
}

void GameManager::OnConnectionChanged(bool isAvailable) {
    if (isAvailable) GetServerTime();
}

}  // namespace hv::system
