/*
 * Declares the manager of server time, app data and a small saved record. The injected managers
 * are only asked or told things. What the class owns is the saved record, the app data and the
 * pair of values behind the clock. The record comes in through ApplySaveDTO, is changed by the
 * setters and goes out through GetSaveDTO.
 */
#pragma once

#include <optional>

#include "contracts/events/IHillClimbStateFlowManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"

namespace hv::system {

// The part of the save that this manager owns. The initial values here are also what a new game, a
// reset and an unreadable save get.
struct GameSaveDTO {
    int NoMoreLivesShowForLevelSequence = 0;
    std::vector<services::Locations> EventsAvailabilities;
    // True from the start, so a save without a record reads as true until
    // SetIsFirstRewardDispatched(false) is called.
    bool IsFirstRewardDispatched = true;
};
HV_RECORD(GameSaveDTO, (), (NoMoreLivesShowForLevelSequence, EventsAvailabilities, IsFirstRewardDispatched))

class GameManager final : public game::IGameManager, public Tracked {
public:
    void SetServerTime(int64_t time) override;
    void GetServerTime() override;
    bool ServerTimeRecieved() const override;
    bool StateIsBusy() const override;
    bool HasNotch() const override;
    // Null until EarlyInit has run. After that there is a value, the defaults if no config was
    // found. The pointer leads into this manager, so it must not outlive it.
    const persistence::AppDataDTO* AppData() const override { return _appData ? &*_appData : nullptr; }
    // Turns the highest index into a level number: index 99 gives 100.
    int MaxLevelInGame() const override { return _mapMetaManager->MaxLevelIndexInGame() + 1; }

    bool IsFirstRewardDispatched() const override { return _saved.IsFirstRewardDispatched; }
    void SetIsFirstRewardDispatched(bool isDue) override { _saved.IsFirstRewardDispatched = isDue; }
    // A reference to the live list: adding, removing, resetting or loading a save changes it, so
    // it must not be iterated over across such calls.
    const std::vector<services::Locations>& EventsAvailabilities() const override {
        return _saved.EventsAvailabilities;
    }
    void AddEventAvailability(services::Locations location) override;
    void RemoveEventAvailability(services::Locations location) override;

    void EarlyInit() override;
    void Init() override;
    // Only the saved record goes back to its defaults. The app data and the server time stay.
    void Reset() override { _saved = {}; }
    persistence::SaveRecord GetSaveDTO() override { return _saved; }
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    void AdvanceServerTime();
    void OnFocus(bool isFocused);
    void OnConnectionChanged(bool isAvailable);

    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<game::IMainStateFlowManager> _mainFlow{this};
    Inject<events::IHillClimbStateFlowManager> _hillClimbFlow{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<map::IMapAnimationManager> _mapAnimationManager{this};
    Inject<map::IMapCheatsManager> _mapCheatsManager{this};
    Inject<map::IMapMetaManager> _mapMetaManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<IInjector> _injector{this};
    Inject<shell::IApplication> _application{this};
    Inject<ITimer> _timer{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};

    GameSaveDTO _saved;
    std::optional<persistence::AppDataDTO> _appData;
    /// The server's last answer and when it came. The clock is worked out from these, so no second counts twice.
    int64_t _receivedTime = 0;
    // Measured in uptime, not in wall-clock time, so changing the device's date does not move the
    // server time.
    TimeSpan _receivedAt{};
};

}  // namespace hv::system
