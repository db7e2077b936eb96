/*
 * Fills and wires the royal rush's rules and welcome windows. Mediate runs the shared part first
 * and then reports the opening to the analytics, while UpdateLocales writes the texts. In the
 * welcome window the state in the window's data picks both the reported location and the
 * description. A click on the info button travels from the view's InfoClick to the mediator, which
 * closes the window and then calls the opener's callback.
 */
#include "events/royalrush/RoyalRushWindows.hpp"

#include "contracts/services/IAnalyticManager.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::events {

using game::LocalesCategory;
using services::RoyalRushLocations;

HV_COMPONENT(RoyalRushRulesWindowView);
HV_COMPONENT(RoyalRushWelcomeWindowView);
HV_WINDOW(RoyalRushRulesWindowMediator);
HV_WINDOW(RoyalRushWelcomeWindowMediator);

// ---- ROYALRUSH_RULES ----

void RoyalRushRulesWindowMediator::Mediate() {
    EventRulesWindowMediator::Mediate();
    if (const auto data = Data()) data->SetWindow(ui::WindowId::ROYALRUSH_RULES);
    _analyticManager->RoyalRushWindowOpen(RoyalRushLocations::RoyalRushRules);
}

void RoyalRushRulesWindowMediator::UpdateLocales() {
    RoyalRushRulesWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_ROYAL_RUSH_RULES", LocalesCategory::GameEvents));
    ui::SetTexts(view._explanationTexts, {Localize("TXT_ROYAL_RUSH_RULES_1", LocalesCategory::GameEvents),
                                          Localize("TXT_ROYAL_RUSH_RULES_2", LocalesCategory::GameEvents),
                                          Localize("TXT_ROYAL_RUSH_RULES_3", LocalesCategory::GameEvents)});
    ui::SetText(view._continueText, Localize("BTN_CONTINUE"));
}

// ---- ROYALRUSH_WELCOME ----

void RoyalRushWelcomeWindowView::OnEnable() {
    EventWelcomeWindowView::OnEnable();
    // Registered under this, so that OnDisable can remove it; otherwise a view enabled twice would
    // fire InfoClick twice for one click.
    if (_infoButton) _infoButton->onClick.Add(this, [this] { InfoClick.Invoke(); });
}

void RoyalRushWelcomeWindowView::OnDisable() {
    if (_infoButton) _infoButton->onClick.RemoveAll(this);
    EventWelcomeWindowView::OnDisable();
}

void RoyalRushWelcomeWindowView::Describe(Fields<RoyalRushWelcomeWindowView>& f) {
    f.Base<EventWelcomeWindowView>();
    f("infoButton", &RoyalRushWelcomeWindowView::_infoButton);
}

RoyalRushWelcomeWindowState RoyalRushWelcomeWindowMediator::State() const {
    const auto data = Data();
    // A window without data counts as Welcome, so State can be called at any time.
    return data ? data->State : RoyalRushWelcomeWindowState::Welcome;
}

void RoyalRushWelcomeWindowMediator::Mediate() {
    // When the countdown does not start, nothing is hooked up and no opening is reported.
    if (!StartCountdown(ui::WindowId::ROYALRUSH_WELCOME)) return;
    Target()->InfoClick.Add(this, &RoyalRushWelcomeWindowMediator::OnInfoClick);
    _analyticManager->RoyalRushWindowOpen(State() == RoyalRushWelcomeWindowState::PassLevels
                                              ? RoyalRushLocations::RoyalRushPassLevels
                                              : RoyalRushLocations::RoyalRushIntro);
    Target()->EnableDescription(true);
}

void RoyalRushWelcomeWindowMediator::OnInfoClick() {
    // Taken before Close, so that the callback can still be reached once the window has let go of
    // its data.
    const auto data = Data();
    Close(false);
    if (data && data->InfoClick) data->InfoClick();
}

void RoyalRushWelcomeWindowMediator::UpdateLocales() {
    RoyalRushWelcomeWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_ROYAL_RUSH", LocalesCategory::GameEvents));
    if (State() == RoyalRushWelcomeWindowState::PassLevels) {
        ui::SetText(view._description, Localize("TXT_ROYAL_RUSH_ANNOUNCEMENT", LocalesCategory::GameEvents));
    } else {
        // The two paragraphs are set apart by a line that holds a single space.
        ui::SetText(view._description, Localize("TXT_ROYAL_RUSH_START_1", LocalesCategory::GameEvents) + "\n \n" +
                                           Localize("TXT_ROYAL_RUSH_START_2", LocalesCategory::GameEvents));
    }
    ui::SetText(view._continue, Localize("BTN_PLAY"));
}

void RoyalRushWelcomeWindowMediator::UnMediate() {
    // The target may already be gone here, hence the test; the listener goes before the base takes
    // the window down.
    if (Target()) Target()->InfoClick.RemoveAll(this);
    EventWelcomeWindowMediator::UnMediate();
}

}  // namespace hv::events
