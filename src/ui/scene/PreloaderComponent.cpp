/*
 * Drives the loading screen from two percentages, the one shown and the one aimed at. SetValue
 * moves the aim, and Update brings the shown value towards it each frame and writes it to the
 * view. Hiding aims at 100 and leaves a routine waiting until Update has filled the bar, so the
 * component must stay enabled until then.
 */
#include "ui/scene/PreloaderComponent.hpp"

#include <cmath>

#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Slider.hpp"

namespace hv::ui {

namespace {

// In per cent; the steps are those of one frame.
constexpr float Full = 100;
constexpr float ThumbGoneAt = 97;
constexpr float LeastStep = 0.1f;
constexpr float FinishingStep = 10;

}  // namespace

HV_COMPONENT(PreloaderView);
HV_COMPONENT(PreloaderComponent);
HV_COMPONENT(WelcomeScreenComponent);

void PreloaderView::SetSliderValue(float value) {
    if (_preloaderSlider) _preloaderSlider->SetValue(value);
}

void PreloaderView::SetBuildPlayerIdVisible(bool visible) {
    UIUtils::SetActive(_buildVersion, visible);
    UIUtils::SetActive(_playerId, visible);
}

void PreloaderView::SetBuildPlayerText(const std::string& playerId, const std::string& buildVersion) {
    UIUtils::SetText(_playerId, playerId);
    UIUtils::SetText(_buildVersion, buildVersion);
}

void PreloaderView::Describe(Fields<PreloaderView>& f) {
    f("slider", &PreloaderView::_preloaderSlider);
    f("thumb", &PreloaderView::_preloaderThumb);
    f("text", &PreloaderView::_preloaderSliderText);
    f("percent", &PreloaderView::_preloaderSliderTextPercent);
    f("points", &PreloaderView::_preloaderSliderTextPoints);
    f("hint", &PreloaderView::_hintText);
    f("buildVersion", &PreloaderView::_buildVersion);
    f("playerId", &PreloaderView::_playerId);
    f("canvas", &PreloaderView::_canvasSceneObject);
}

void PreloaderComponent::PreloaderVisible(bool value) {
    // A hide still waiting for a full bar would otherwise close the screen once a new showing
    // reached 100.
    StopAllRoutines();
    // HideRoutine ends by disabling the component, and without Update the bar would not move.
    SetEnabled(true);
    if (!value) {
        _targetValue = Full;
        StartRoutine(HideRoutine());
        return;
    }
    _currentValue = 0;
    // Reset together with the shown value, or the bar would run straight to the previous aim.
    _targetValue = 0;
    View().SetThumbVisible(true);
    View().SetIsVisibleCanvas(true);
    SetHudEnabled(false);
    StartRoutine(ShowRoutine());
}

void PreloaderComponent::SetValueImmediately(int value) {
    // SetValue comes first because it refuses to go back: with the bar at 45, a value of 30 leaves
    // it at 45. The widgets follow at the next Update.
    SetValue(value);
    _currentValue = _targetValue;
}

void PreloaderComponent::Update() {
    // The step is the cube root of the gap, so the bar slows as it nears its aim: 3 with 27 left,
    // 2 with 8 left. An aim of 100 takes fixed steps instead, for example 42, 52 and so on to 92,
    // then 100.
    const float step =
        _targetValue >= Full ? FinishingStep : std::max(LeastStep, std::cbrt(_targetValue - _currentValue));
    // Stops a step from overshooting the aim, and holds the bar at 100 when the aim is higher.
    _currentValue = std::min({_currentValue + step, _targetValue, Full});
    // Update only hides the thumb; the next showing brings it back.
    if (_currentValue >= ThumbGoneAt) View().SetThumbVisible(false);
    View().SetSliderValue(_currentValue / Full);
    View().SetSliderText(CustomLoadingText);
    View().SetSliderTextPercent(fmt::format("{}%", std::lrint(_currentValue)));
    View().SetSliderTextPoints(CustomLoadingTextPoints);
}

Routine PreloaderComponent::ShowRoutine() {
    co_await NextFrame();
    Showed.Invoke();
}

Routine PreloaderComponent::HideRoutine() {
    while (_currentValue < Full) co_await NextFrame();
    View().SetIsVisibleCanvas(false);
    Hided.Invoke();
    // Cleared after Hided, so its listener can still read the texts.
    CustomLoadingText.clear();
    CustomLoadingTextPoints.clear();
    EnableHud();
    SetEnabled(false);
}

void PreloaderComponent::SetHudEnabled(bool enabled) {
    if (_hudCanvas) _hudCanvas->SetEnabled(enabled);
}

void PreloaderComponent::Describe(Fields<PreloaderComponent>& f) {
    f("view", &PreloaderComponent::_preloaderContainer).Required();
    f("hud", &PreloaderComponent::_hudCanvas);
}

void WelcomeScreenComponent::Describe(Fields<WelcomeScreenComponent>& f) {
    f.Base<PreloaderComponent>();
    f("welcomeView", &WelcomeScreenComponent::_welcomeScreenView);
}

}  // namespace hv::ui
