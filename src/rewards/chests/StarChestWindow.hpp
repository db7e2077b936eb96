/*
 * Splits the star chest window into a view that holds the widgets and a mediator that fills them.
 * The view knows nothing of stars or levels: it takes finished texts and a bar value, and reports
 * a tap through Continue. The mediator takes the counts from IStarChestManager, and uses
 * IZirur2Bridge for the level it offers after the tap.
 */
#pragma once

#include "contracts/level/ICharacterManager.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class Button;
class Slider;
class Text;
}  // namespace hv
namespace hv::level {
class IZirur2Bridge;
}

namespace hv::rewards {

class IStarChestManager;

/// How far the star chest is from full.
class StarChestWindowView final : public ui::GameWindowView {
public:
    void SetDescriptionText(std::string text);
    void SetContinueButtonText(std::string text);
    void SetSliderText(std::string text);
    /// At once, without the bar's animation.
    void SetSliderValue(float value);
    void SetContinueButtonInteractable(bool isInteractable);
    SceneObject* CharacterContainer() const { return _characterContainer.Get(); }

    // Passes on the button's clicks while the view is enabled; OnDisable unbinds the button.
    OneListener<> Continue;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<StarChestWindowView>& f);

private:
    void OnContinue() { Continue.Invoke(); }

    Handle<Slider> _slider;
    Handle<Text> _sliderText;
    Handle<Text> _description;
    Handle<Button> _continueButton;
    Handle<SceneObject> _characterContainer;
};

class StarChestWindowMediator final : public ui::GameWindowMediator<StarChestWindowView> {
public:
    static ui::WindowDataPtr SampleData(IInjector&) { return nullptr; }

    void ShowStart() override;
    void HideEnd() override;

protected:
    void UpdateLocales() override;
    void OnMediate() override;
    void OnUnMediate() override;

private:
    // Runs once from ShowStart and again at each change of the star chest manager.
    void SetValues();
    void OnContinueClick();

    Inject<IStarChestManager> _starChestManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
};

}  // namespace hv::rewards
