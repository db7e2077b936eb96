#include "events/royalrush/RoyalRushWindows.hpp"

#include "contracts/services/IAnalyticManager.hpp"
#include "events/teamcommon/WindowHelpers.hpp"
#include "framework/time/ITimer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::events {

using game::LocalesCategory;
using services::RoyalRushLocations;

HV_COMPONENT(RoyalRushRulesWindowView);
HV_COMPONENT(RoyalRushWelcomeWindowView);
HV_WINDOW(RoyalRushRulesWindowMediator);
HV_WINDOW(RoyalRushWelcomeWindowMediator);

// ---- ROYALRUSH_RULES ----

void RoyalRushRulesWindowView::OnEnable() {
    GameWindowView::OnEnable();
    _continueButton->onClick.Add(this, [this] { ContinueClick.Invoke(); });
    if (_returnButton) _returnButton->onClick.Add(this, [this] { ReturnClick.Invoke(); });
}
void RoyalRushRulesWindowView::OnDisable() {
    _continueButton->onClick.RemoveAll(this);
    if (_returnButton) _returnButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}
void RoyalRushRulesWindowView::Describe(Fields<RoyalRushRulesWindowView>& f) {
    f.Base<GameWindowView>();
    f("continueText", &RoyalRushRulesWindowView::_continueText);
    f("explanationTexts", &RoyalRushRulesWindowView::_explanationTexts);
    f("continueButton", &RoyalRushRulesWindowView::_continueButton).Required();
    f("returnButton", &RoyalRushRulesWindowView::_returnButton);
}

void RoyalRushRulesWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    if (const auto data = Data()) data->SetWindow(ui::WindowId::ROYALRUSH_RULES);
    Target()->ContinueClick.Add(this, [this] {
        if (const auto data = Data(); data && data->ContinueClick) data->ContinueClick();
    });
    Target()->ReturnClick.Add(this, [this] {
        if (const auto data = Data(); data && data->BackClick) data->BackClick();
    });
    _analyticManager->RoyalRushWindowOpen(RoyalRushLocations::RoyalRushRules);
}

void RoyalRushRulesWindowMediator::UpdateLocales() {
    RoyalRushRulesWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_ROYAL_RUSH_RULES", LocalesCategory::GameEvents));
    SetLabels(view._explanationTexts, {Localize("TXT_ROYAL_RUSH_RULES_1", LocalesCategory::GameEvents),
                                       Localize("TXT_ROYAL_RUSH_RULES_2", LocalesCategory::GameEvents),
                                       Localize("TXT_ROYAL_RUSH_RULES_3", LocalesCategory::GameEvents)});
    SetLabel(view._continueText, Localize("BTN_CONTINUE"));
}

void RoyalRushRulesWindowMediator::Close(bool byIconClick) {
    ui::GameWindowMediatorBase::Close(byIconClick);
    if (const auto data = Data(); data && byIconClick) data->RaiseOnSequenceAborted();
}

void RoyalRushRulesWindowMediator::UnMediate() {
    if (Target()) {
        Target()->ContinueClick.RemoveAll(this);
        Target()->ReturnClick.RemoveAll(this);
    }
    ui::GameWindowMediatorBase::UnMediate();
}

// ---- ROYALRUSH_WELCOME ----

void RoyalRushWelcomeWindowView::EnableDescription(bool on) {
    if (_description) _description->Object().SetActive(on);
}
void RoyalRushWelcomeWindowView::OnEnable() {
    GameWindowView::OnEnable();
    _continueButton->onClick.Add(this, [this] { ContinueClick.Invoke(); });
    if (_infoButton) _infoButton->onClick.Add(this, [this] { InfoClick.Invoke(); });
}
void RoyalRushWelcomeWindowView::OnDisable() {
    _continueButton->onClick.RemoveAll(this);
    if (_infoButton) _infoButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}
void RoyalRushWelcomeWindowView::Describe(Fields<RoyalRushWelcomeWindowView>& f) {
    f.Base<GameWindowView>();
    f("infoButton", &RoyalRushWelcomeWindowView::_infoButton);
    f("timerText", &RoyalRushWelcomeWindowView::_timerText);
    f("description", &RoyalRushWelcomeWindowView::_description);
    f("continueText", &RoyalRushWelcomeWindowView::_continue);
    f("timerObject", &RoyalRushWelcomeWindowView::_timerObject);
    f("continueButton", &RoyalRushWelcomeWindowView::_continueButton).Required();
}

RoyalRushWelcomeWindowState RoyalRushWelcomeWindowMediator::State() const {
    const auto data = Data();
    return data ? data->State : RoyalRushWelcomeWindowState::Welcome;
}

int64_t RoyalRushWelcomeWindowMediator::TimeLeft() const {
    const auto data = Data();
    return data && data->IsSample ? SampleSecondsLeft : SecondsLeft(*_royalRushManager);
}

void RoyalRushWelcomeWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    if (const auto data = Data()) data->SetWindow(ui::WindowId::ROYALRUSH_WELCOME);
    OnTimerUpdateCallback();
    if (_isClosed) return;
    Target()->ContinueClick.Add(this, [this] {
        Close(false);
        if (const auto data = Data()) data->RaiseOnSequenceCompleted();
    });
    _timer->ONE_SECOND_TICK.Add(this, &RoyalRushWelcomeWindowMediator::OnTimerUpdateCallback);
    Target()->InfoClick.Add(this, [this] {
        Close(false);
        if (const auto data = Data(); data && data->InfoClick) data->InfoClick();
    });
    _analyticManager->RoyalRushWindowOpen(State() == RoyalRushWelcomeWindowState::PassLevels
                                              ? RoyalRushLocations::RoyalRushPassLevels
                                              : RoyalRushLocations::RoyalRushIntro);
    Target()->EnableDescription(true);
}

void RoyalRushWelcomeWindowMediator::UpdateLocales() {
    RoyalRushWelcomeWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_ROYAL_RUSH", LocalesCategory::GameEvents));
    if (State() == RoyalRushWelcomeWindowState::PassLevels) {
        SetLabel(view._description, Localize("TXT_ROYAL_RUSH_ANNOUNCEMENT", LocalesCategory::GameEvents));
    } else {
        SetLabel(view._description, Localize("TXT_ROYAL_RUSH_START_1", LocalesCategory::GameEvents) + "\n \n" +
                                        Localize("TXT_ROYAL_RUSH_START_2", LocalesCategory::GameEvents));
    }
    SetLabel(view._continue, Localize("BTN_PLAY"));
}

void RoyalRushWelcomeWindowMediator::OnTimerUpdateCallback() {
    if (_isClosed) return;
    SetLabel(Target()->_timerText, CountdownText(TimeLeft()));
    if (TimeLeft() <= 0) {
        _timer->ONE_SECOND_TICK.RemoveAll(this);
        Close(true);
    }
}

void RoyalRushWelcomeWindowMediator::Close(bool byIconClick) {
    if (_isClosed) return;
    _isClosed = true;
    ui::GameWindowMediatorBase::Close(byIconClick);
    if (const auto data = Data(); data && byIconClick) data->RaiseOnSequenceAborted();
}

void RoyalRushWelcomeWindowMediator::UnMediate() {
    ui::GameWindowMediatorBase::UnMediate();
    if (Target()) {
        Target()->InfoClick.RemoveAll(this);
        Target()->ContinueClick.RemoveAll(this);
    }
    _timer->ONE_SECOND_TICK.RemoveAll(this);
}

}  // namespace hv::events
