/*
 * Passes the button clicks of the rules and welcome windows on to the views' own click listeners,
 * to which the mediators bind. Handlers are added under `this` in OnEnable and removed under it in
 * OnDisable, so a window that is enabled again doesn't fire twice for one click.
 */
#include "events/leaderboard/EventWindows.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::events {

void EventRulesWindowView::OnEnable() {
    GameWindowView::OnEnable();
    _continueButton->onClick.Add(this, [this] { ContinueClick.Invoke(); });
    // The return button may be absent: Describe marks only the continue button as required, which
    // is why that one is used unchecked.
    if (_returnButton) _returnButton->onClick.Add(this, [this] { ReturnClick.Invoke(); });
}

void EventRulesWindowView::OnDisable() {
    _continueButton->onClick.RemoveAll(this);
    if (_returnButton) _returnButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}

void EventRulesWindowView::Describe(Fields<EventRulesWindowView>& f) {
    f.Base<GameWindowView>();
    f("continueText", &EventRulesWindowView::_continueText);
    f("explanationTexts", &EventRulesWindowView::_explanationTexts);
    f("continueButton", &EventRulesWindowView::_continueButton).Required();
    f("returnButton", &EventRulesWindowView::_returnButton);
}

void EventWelcomeWindowView::EnableDescription(bool on) {
    // Does nothing in a window laid out without a description.
    if (_description) _description->Object().SetActive(on);
}

void EventWelcomeWindowView::OnEnable() {
    GameWindowView::OnEnable();
    _continueButton->onClick.Add(this, [this] { ContinueClick.Invoke(); });
}

void EventWelcomeWindowView::OnDisable() {
    _continueButton->onClick.RemoveAll(this);
    GameWindowView::OnDisable();
}

void EventWelcomeWindowView::Describe(Fields<EventWelcomeWindowView>& f) {
    f.Base<GameWindowView>();
    f("timerText", &EventWelcomeWindowView::_timerText);
    f("description", &EventWelcomeWindowView::_description);
    // The key differs from the member here: `_continue` is described as "continueText".
    f("continueText", &EventWelcomeWindowView::_continue);
    f("timerObject", &EventWelcomeWindowView::_timerObject);
    f("continueButton", &EventWelcomeWindowView::_continueButton).Required();
}

}  // namespace hv::events
