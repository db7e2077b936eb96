/*
 * Declares the views and mediators of the royal rush's two windows on top of the shared event
 * windows. A view holds the controls and raises clicks; its mediator listens, writes the texts and
 * reports to the analytics. The welcome mediator also hands its base the manager as the running
 * event.
 */
#pragma once

#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/TeamEventWindowData.hpp"
#include "events/leaderboard/EventWindows.hpp"

namespace hv::services {
class IAnalyticManager;
}

namespace hv::events {

// ---- ROYALRUSH_RULES ----

class RoyalRushRulesWindowView final : public EventRulesWindowView {
public:
    static void Describe(Fields<RoyalRushRulesWindowView>& f) { f.Base<EventRulesWindowView>(); }
};

/// How the royal rush works.
class RoyalRushRulesWindowMediator final
    : public EventRulesWindowMediator<RoyalRushRulesWindowView, RoyalRushRulesWindowData> {
public:
    static std::shared_ptr<RoyalRushRulesWindowData> SampleData(IInjector&) {
        return std::make_shared<RoyalRushRulesWindowData>();
    }
    void Mediate() override;

private:
    void UpdateLocales() override;

    Inject<services::IAnalyticManager> _analyticManager{this};
};

// ---- ROYALRUSH_WELCOME ----

class RoyalRushWelcomeWindowView final : public EventWelcomeWindowView {
public:
    Handle<Button> _infoButton;
    // Raised by the info button while the view is enabled; the mediator listens from Mediate to
    // UnMediate.
    OneListener<> InfoClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RoyalRushWelcomeWindowView>& f);
};

/// The royal rush announced to a player with levels left, or started for one who has passed them all.
class RoyalRushWelcomeWindowMediator final
    : public EventWelcomeWindowMediator<RoyalRushWelcomeWindowView, RoyalRushWelcomeWindowData> {
public:
    static std::shared_ptr<RoyalRushWelcomeWindowData> SampleData(IInjector&) {
        // The callback is left empty, which OnInfoClick allows for: a click in the sample just
        // closes the window.
        auto data = std::make_shared<RoyalRushWelcomeWindowData>(RoyalRushWelcomeWindowState::Welcome, Callback());
        data->IsSample = true;
        return data;
    }
    void Mediate() override;
    void UnMediate() override;

private:
    void UpdateLocales() override;
    const IEventManager& Event() const override { return *_royalRushManager; }
    void OnInfoClick();
    // Derived from the window's data at each call, so nothing has to be kept in step.
    RoyalRushWelcomeWindowState State() const;

    Inject<IRoyalRushManager> _royalRushManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
};

}  // namespace hv::events
