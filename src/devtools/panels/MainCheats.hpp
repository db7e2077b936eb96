#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "devtools/panels/CheatPanelView.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/tasks/Task.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class Button;
class IInjector;
class IManageableTaskScheduler;
class Text;
}  // namespace hv
namespace hv::devtools {
class IResetProgressCheats;
}
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IGameStateManager;
class ILoadingManager;
}  // namespace hv::game
namespace hv::map {
class ILivesManager;
class IMapCheatsManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::persistence {
class ICDNManager;
class IRuntimeSaveManager;
}  // namespace hv::persistence
namespace hv::rewards {
class IStarChestManager;
}
namespace hv::services {
class IPlayerManager;
class ISocialManager;
}  // namespace hv::services

namespace hv::devtools {

struct CheatCurrency {
    economy::GeneralItemId Item = economy::GeneralItemId::Coin;
    int AddAmount = 0;
    int SubAmount = 0;
};

/// The testers' everyday tools on the map: currencies, skipping the first lessons, the map cheats window, the resets
/// of progress and a mail with the build's details.
class MainCheatsView final : public CheatPanelView {
public:
    OneListener<> OnCurrencyLeftEvent;
    OneListener<> OnCurrencyRightEvent;
    OneListener<> OnCurrencyAddEvent;
    OneListener<> OnCurrencySubClickedEvent;
    OneListener<> OnActivityButtonClicked;
    OneListener<> OnSkipTutorialClickedEvent;
    OneListener<> OnResetClientProgressClickedEvent;
    OneListener<> OnResetServerProgressClickedEvent;
    OneListener<> OnResetBothProgressClickedEvent;
    OneListener<> OnMapCheatsClickedEvent;
    OneListener<> OnTimeCheatClickedEvent;
    OneListener<> OnBuildInfoClickEvent;

    void SetCurrencyName(const std::string& text);
    void SetCurrencyAmount(const std::string& text);
    void SetTimeCheatText(const std::string& text);
    Handle<Text> ServerName() const { return _serverName; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<MainCheatsView>& f);

private:
    Handle<Button> _button;
    Handle<Button> _currencyLeft;
    Handle<Button> _currencyRight;
    Handle<Button> _currencyAdd;
    Handle<Button> _currencySub;
    Handle<Text> _currencyName;
    Handle<Text> _currencyAmount;
    Handle<Button> _skipTutorialButton;
    Handle<Button> _resetClientProgressButton;
    Handle<Button> _resetServerProgressButton;
    Handle<Button> _resetBothProgressButton;
    Handle<Button> _mapCheats;
    Handle<Text> _serverName;
    Handle<Button> _antiCheatButton;
    Handle<Button> _buildInfo;
    Handle<Text> _antiCheatButtonText;
};

class MainCheatsMediator final : public ui::HudMediator<MainCheatsView> {
public:
    static constexpr char RebootText[] = "PLEASE REBOOT DEVICE";
    /// In place of the reboot text when the game server refused the reset or a part of it, so that a failure does not
    /// read as done.
    static constexpr char ServerFailedRebootText[] = "SERVER RESET FAILED: REBOOT";

    MainCheatsMediator();

    void Mediate() override;
    void UnMediate() override;

    /// The body of the build-information mail, before escaping.
    std::string BuildInfoBody() const;
    /// Escapes a text as a form value: a space becomes "+".
    static std::string EscapeFormValue(std::string_view text);

    void OnChangeActivity();
    void OnCurrencyLeft();
    void OnCurrencyRight();
    void OnCurrencyAdd();
    void OnCurrencySub();
    void OnSkipTutorial();
    void OnMapCheats();
    void ResetClientProgress();
    void ResetServerProgress();
    void ResetAllProgress();
    void OnBuildInfo();
    /// Nothing calls it: the panel's time button is heard by no one.
    void OnTimeCheat(bool value);

    bool IsActive() const { return _isActive; }

private:
    void UpdateCurrency();
    /// How much of the item shown the player holds, so that a press shows what it did.
    void ShowCurrencyAmount();
    void ChangeCurrency(int amount);
    void LockEngine(TaskAction then);

    Inject<services::IPlayerManager> _playerManager{this};
    Inject<persistence::ICDNManager> _cdnManager{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<persistence::IRuntimeSaveManager> _runtimeSaveManager{this};
    Inject<map::IMapCheatsManager> _mapCheatsManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<rewards::IStarChestManager> _starChestManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<game::ILoadingManager> _loadingManager{this};
    Inject<services::ISocialManager> _socialManager{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<IInjector> _injector{this};
    Inject<IResetProgressCheats> _resets{this};

    Inject<ui::IWindowsManager> _windowsManager{this};
    bool _isActive = false;
    std::vector<CheatCurrency> _cheatCurrencyList;
    int _currentCurrencyIndex = 0;
    CheatCurrency _currentCurrency;
    bool _fallbackMapAnimationState = false;
};

}  // namespace hv::devtools
