#pragma once

#include "devtools/panels/CheatPanelView.hpp"
#include "framework/events/OneListener.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv
namespace hv::game {
class IGameManager;
class IEarlyInitializeManager;
}  // namespace hv::game
namespace hv::services {
class IAnalyticManager;
}

namespace hv::devtools {

/// Sends one test purchase through every analytics service, without the store.
class AnalyticsCheatsView final : public CheatPanelView {
public:
    OneListener<> ChanceActivity;
    OneListener<> OnFirstDepositEvent;
    // Further test events. No control raises them through the panel and the mediator listens to none.
    OneListener<> OnLevel200;
    OneListener<> OnCompleteTutorial;
    OneListener<> OnSecondDeposit;
    OneListener<> OnLevel50;
    OneListener<> OnLevel7Retention;
    OneListener<> OnDay30Retention;

    void OnActivity() { ChanceActivity.Invoke(); }
    void OnFirstDeposit() { OnFirstDepositEvent.Invoke(); }
    void OnSkipTutorialClicked() { OnLevel7Retention.Invoke(); }
    void OnCurrencySub() { OnLevel50.Invoke(); }
    void OnCurrencyAdd() { OnSecondDeposit.Invoke(); }
    void OnCurrencyRight() { OnCompleteTutorial.Invoke(); }

    void OnEnable() override;
    void OnDisable() override;
    /// What the last press sent, under its button.
    void SetStatus(const std::string& text);
    static void Describe(Fields<AnalyticsCheatsView>& f);

private:
    Handle<Button> _button;
    Handle<Button> _firstDeposit;
    Handle<Text> _status;
};

class AnalyticCheatsMediator final : public ui::HudMediator<AnalyticsCheatsView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void OnChangeActivity();
    void OnFirstDeposit();

    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    bool _isActive = false;
    int _paymentsSent = 0;
};

/// The build's version and the bundle version of its app data, as "ver. 1.4.2.37".
class VersionView final : public Component {
public:
    void SetVersion(const std::string& text);
    static void Describe(Fields<VersionView>& f);

private:
    Handle<Text> _version;
};

class VersionMediator final : public ui::HudMediator<VersionView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void Write();

    Inject<game::IGameManager> _gameManager{this};
};

}  // namespace hv::devtools
