#pragma once

#include "contracts/events/EventWindowData.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::game {
class IGameStateManager;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
}

namespace hv::events {

class IHillClimbManager;
class IHillClimbSkinManager;

class HillClimbRulesWindowView final : public ui::GameWindowView {
public:
    void OnEnable() override;
    void OnDisable() override;

    OneListener<>& ContinueClick() { return _clickContinueSignal; }
    void SetDescription(const std::string& text);
    void SetContinueLabel(const std::string& text);
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    const Handle<SceneObject>& DecorContainer() const { return _decorContainer; }

    static void Describe(Fields<HillClimbRulesWindowView>& f);

private:
    void OnContinue() { _clickContinueSignal.Invoke(); }

    Handle<Text> _description;
    Handle<Button> _continueButton;
    Handle<Text> _continueLabel;
    Handle<SceneObject> _characterContainer;
    Handle<SceneObject> _decorContainer;
    OneListener<> _clickContinueSignal;
};

/// The rules of the climb in its theme's look. Continue leads into the climb, or to its level start there; however
/// it closes, the event counts as introduced.
class HillClimbRulesWindowMediator final : public ui::GameWindowMediator<HillClimbRulesWindowView, HillClimbRulesData> {
public:
    static constexpr char DecorPrefab[] = "HILLCLIMBRULESDECOR";

    static ui::WindowDataPtr SampleData(IInjector&) { return nullptr; }

    void Mediate() override;
    void UnMediate() override;
    void Close(bool byIconClick = false) override;
    /// The back key closes as the close icon does, so that a pop-up sequence hears that it was left; once Continue
    /// is on its way into the climb, it does nothing.
    void Back(bool = false) override {
        if (!_isLeaving) CloseByIconClick();
    }

private:
    void UpdateLocales() override;
    void ChangeStateToHillClimb();

    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<IHillClimbManager> _hillClimbManager{this};
    Inject<IHillClimbSkinManager> _hillClimbSkinManager{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    bool _isLeaving = false;
};

}  // namespace hv::events
