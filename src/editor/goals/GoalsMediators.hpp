#pragma once

#include "editor/goals/GoalsModel.hpp"
#include "editor/goals/GoalsViews.hpp"
#include "editor/wiring/Mediation.hpp"

namespace hv::editor {

class IElementsMetaService;

/// Shows the active goals, the drop pair as one entry, and turns a typed count into `ChangeGoalCountSignal`.
class HUDActiveGoalsMediator final : public Mediator<HUDActiveGoalsView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Redraw();

    Inject<GoalsModel> _goals{this};
    Inject<IElementsMetaService> _elements{this};
};

/// Lists every goal the editor knows, lit while active; a tap asks to switch it.
class UIAvailableGoalsPopUpMediator final : public Mediator<UIAvailableGoalsPopUpView> {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Redraw();

    Inject<GoalsModel> _goals{this};
    Inject<IElementsMetaService> _elements{this};
};

}  // namespace hv::editor
