/*
 * Shows the loading caption and moves its dots on with the timer. Mediate attaches to the timer
 * and draws the first state, OnTick redraws with a higher count, and UnMediate detaches and
 * destroys the view's object. The tick count is the only input to the dots.
 */
#include "system/windows/WelcomeScreen.hpp"

#include "contracts/game/IHVLocalizationManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/LoadingDots.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(WelcomeScreenView);
HV_COMPONENT(WelcomeAnimationEvents);

// Gives an empty string when the scene has no caption.
std::string WelcomeScreenView::LoadingText() const { return _loadingText ? _loadingText->GetText() : ""; }
void WelcomeScreenView::SetLoadingText(std::string text) { SetText(_loadingText, std::move(text)); }
void WelcomeScreenView::SetLoadingTextPoints(std::string text) { SetText(_loadingTextPoints, std::move(text)); }

void WelcomeScreenView::Describe(Fields<WelcomeScreenView>& f) {
    f("loadingText", &WelcomeScreenView::_loadingText);
    f("loadingTextPoints", &WelcomeScreenView::_loadingTextPoints);
}

void WelcomeScreenMediator::Mediate(WelcomeScreenView& view) {
    _view = &view;
    _timer->TICK.Add(this, &WelcomeScreenMediator::OnTick);
    _ticks = 0;
    const std::string word = _localizationManager->Localize("TXT_LOADING", game::LocalesCategory::UI);
    // Without a translation the caption keeps the text it has in the scene.
    if (!word.empty()) {
        view.SetLoadingTextPoints(LoadingDots(_ticks));
        view.SetLoadingText(word);
    }
}

void WelcomeScreenMediator::OnTick() {
    // Counted before the checks, so the dots move on even while no word can be shown.
    ++_ticks;
    // Looked up anew on each tick, so a translation that arrives late or changes still appears.
    const std::string word = _localizationManager->Localize("TXT_LOADING", game::LocalesCategory::UI);
    if (word.empty() || !_view) return;
    _view->SetLoadingTextPoints(LoadingDots(_ticks));
    _view->SetLoadingText(word);
}

void WelcomeScreenMediator::UnMediate() {
    // Detached first, so no later tick works on a view that is being destroyed.
    _timer->TICK.Remove(this, &WelcomeScreenMediator::OnTick);
    if (_view) _view->Object().Destroy();
}

void WelcomeAnimationEvents::Describe(Fields<WelcomeAnimationEvents>& f) {
    f.Method("OnAnimationEnd", &WelcomeAnimationEvents::OnAnimationEnd);
}

}  // namespace hv::system
