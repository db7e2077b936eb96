#pragma once

#include "ui/windows/GameWindowMediator.hpp"
#include "ui/windows/GameWindowView.hpp"

namespace hv::events {
class IHillClimbManager;
class IHillClimbSkinManager;
}  // namespace hv::events
namespace hv::shell {
class ILoadPrefabHelpManager;
}

namespace hv::level {

class Zirur2Manager;

/// A won Hill Climb level: the theme's decoration, the cheering mascot, the step reached and Next.
class HillClimbLevelCompleteWindowView final : public ui::BaseLevelWindowView {
public:
    void OnEnable() override;
    void OnDisable() override;

    OneListener<>& OnContinueClick() { return _continueSignal; }
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    const Handle<SceneObject>& DecorContainer() const { return _decorParent; }
    void SetContinueButtonText(const std::string& text);
    /// The step won, out of how many; hidden without a text.
    void SetStepText(const std::string& text);

    static void Describe(Fields<HillClimbLevelCompleteWindowView>& f);

private:
    void OnContinue() { _continueSignal.Invoke(); }

    Handle<SceneObject> _decorParent;
    Handle<SceneObject> _characterContainer;
    Handle<Button> _continueButton;
    Handle<Text> _continueLabel;
    Handle<Text> _stepLabel;
    OneListener<> _continueSignal;
};

/// Records the step up as soon as the window shows; once it has gone, leads back to the climb or to its reward.
class HillClimbLevelCompleteWindowMediator final : public ui::GameWindowMediator<HillClimbLevelCompleteWindowView> {
public:
    static constexpr char DecorPrefab[] = "IMAGE - HILLCLIMBDECOR";

    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideEnd() override;
    /// The window has no way back.
    void Back(bool byEscapeClick = false) override {}

private:
    void UpdateLocales() override;
    void OnNextClick();
    std::string StepText() const;

    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<events::IHillClimbSkinManager> _skinManager{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    /// The step that this win climbs, counted from 1 as the map shows it; the win itself moves the climb on.
    int _step = 0;
    bool _isNextDone = false;
    bool _isReported = false;
};

}  // namespace hv::level
