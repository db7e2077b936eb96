#pragma once

#include <vector>

#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/TeamEventWindowData.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class ITimer;
class Text;
}  // namespace hv
namespace hv::services {
class IAnalyticManager;
}

namespace hv::events {

// ---- ROYALRUSH_RULES ----

class RoyalRushRulesWindowView final : public ui::GameWindowView {
public:
    Handle<Text> _continueText;
    std::vector<Handle<Text>> _explanationTexts;
    Handle<Button> _continueButton;
    Handle<Button> _returnButton;
    OneListener<> ContinueClick;
    OneListener<> ReturnClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RoyalRushRulesWindowView>& f);
};

/// How the royal rush works.
class RoyalRushRulesWindowMediator final
    : public ui::GameWindowMediator<RoyalRushRulesWindowView, RoyalRushRulesWindowData> {
public:
    static std::shared_ptr<RoyalRushRulesWindowData> SampleData(IInjector&) {
        return std::make_shared<RoyalRushRulesWindowData>();
    }
    void Mediate() override;
    void UnMediate() override;
    void Close(bool byIconClick = false) override;

private:
    void UpdateLocales() override;

    Inject<services::IAnalyticManager> _analyticManager{this};
};

// ---- ROYALRUSH_WELCOME ----

class RoyalRushWelcomeWindowView final : public ui::GameWindowView {
public:
    Handle<Button> _infoButton;
    Handle<Text> _timerText;
    Handle<Text> _description;
    Handle<Text> _continue;
    Handle<SceneObject> _timerObject;
    Handle<Button> _continueButton;
    OneListener<> ContinueClick;
    OneListener<> InfoClick;

    void EnableDescription(bool on);
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RoyalRushWelcomeWindowView>& f);
};

/// The royal rush announced to a player with levels left, or started for one who has passed them all.
class RoyalRushWelcomeWindowMediator final
    : public ui::GameWindowMediator<RoyalRushWelcomeWindowView, RoyalRushWelcomeWindowData> {
public:
    static std::shared_ptr<RoyalRushWelcomeWindowData> SampleData(IInjector&) {
        auto data = std::make_shared<RoyalRushWelcomeWindowData>(RoyalRushWelcomeWindowState::Welcome, Callback());
        data->IsSample = true;
        return data;
    }
    void Mediate() override;
    void UnMediate() override;
    void Close(bool byIconClick = false) override;

private:
    void UpdateLocales() override;
    void OnTimerUpdateCallback();
    RoyalRushWelcomeWindowState State() const;
    int64_t TimeLeft() const;

    Inject<IRoyalRushManager> _royalRushManager{this};
    Inject<ITimer> _timer{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    bool _isClosed = false;
};

}  // namespace hv::events
