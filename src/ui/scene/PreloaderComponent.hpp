#pragma once

#include "ui/widgets/UIUtils.hpp"

namespace hv {
class Canvas;
class Slider;
}  // namespace hv

namespace hv::ui {

/// The widgets of the screen that is shown while the game starts. Each is optional.
class PreloaderView final : public Component {
public:
    void SetIsVisibleCanvas(bool visible) { UIUtils::SetActive(_canvasSceneObject, visible); }
    void SetThumbVisible(bool visible) { UIUtils::SetActive(_preloaderThumb, visible); }
    void SetSliderValue(float value);
    void SetSliderText(const std::string& text) { UIUtils::SetText(_preloaderSliderText, text); }
    void SetSliderTextPercent(const std::string& text) { UIUtils::SetText(_preloaderSliderTextPercent, text); }
    void SetSliderTextPoints(const std::string& text) { UIUtils::SetText(_preloaderSliderTextPoints, text); }

    bool HintVisible() const { return UIUtils::IsActive(_hintText); }
    void SetHintVisible(bool visible) { UIUtils::SetActive(_hintText, visible); }
    void SetHintText(const std::string& text) { UIUtils::SetText(_hintText, text); }

    void SetBuildPlayerIdVisible(bool visible);
    void SetBuildPlayerText(const std::string& playerId, const std::string& buildVersion);
    SceneObject* BuildVersionTextContainer() const { return _buildVersion ? &_buildVersion->Object() : nullptr; }
    SceneObject* PlayerIdTextContainer() const { return _playerId ? &_playerId->Object() : nullptr; }

    /// slider, thumb, text, percent, points, hint, buildVersion, playerId, canvas.
    static void Describe(Fields<PreloaderView>& f);

private:
    Handle<Slider> _preloaderSlider;
    Handle<SceneObject> _preloaderThumb;
    Handle<Text> _preloaderSliderText;
    Handle<Text> _preloaderSliderTextPercent;
    Handle<Text> _preloaderSliderTextPoints;
    Handle<Text> _hintText;
    Handle<Text> _buildVersion;
    Handle<Text> _playerId;
    Handle<SceneObject> _canvasSceneObject;
};

/// Runs that screen: its bar creeps towards a percentage, by frames and never backwards, and the HUD is off meanwhile.
class PreloaderComponent : public Component {
public:
    /// Showing starts again from 0. Hiding first runs the bar to 100.
    virtual void PreloaderVisible(bool value);
    bool IsVisible() const { return View().Object().ActiveInHierarchy(); }
    void SetValue(int value) { _targetValue = std::max(static_cast<float>(value), _currentValue); }
    void SetValueImmediately(int value);
    void EnableHud() { SetHudEnabled(true); }

    /// For the hint, the build version and the player id.
    PreloaderView& View() const { return *_preloaderContainer; }

    /// A frame after it was shown.
    OneListener<> Showed;
    OneListener<> Hided;
    /// The label of the bar, and the dots beside it. Hiding clears them.
    std::string CustomLoadingText;
    std::string CustomLoadingTextPoints;

    void Update() override;

    /// view, hud.
    static void Describe(Fields<PreloaderComponent>& f);

private:
    Routine ShowRoutine();
    Routine HideRoutine();
    void SetHudEnabled(bool enabled);

    Handle<PreloaderView> _preloaderContainer;
    Handle<Canvas> _hudCanvas;
    float _currentValue = 0;
    float _targetValue = 0;
};

/// The game's start screen.
class WelcomeScreenComponent final : public PreloaderComponent {
public:
    /// The object that carries the welcome view, which is a feature's; may be empty.
    const Handle<SceneObject>& WelcomeScreenView() const { return _welcomeScreenView; }

    /// Those of PreloaderComponent, and welcomeView.
    static void Describe(Fields<WelcomeScreenComponent>& f);

private:
    Handle<SceneObject> _welcomeScreenView;
};

}  // namespace hv::ui
