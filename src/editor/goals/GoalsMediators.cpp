/*
 * Keeps the goal strip and the goal picker in step with the goals model. User actions leave the
 * views as signals, commands change the model, and the resulting change signal brings control back
 * to Redraw. Neither mediator edits the model itself. Both rebuild their view from ViewGoals, so
 * the drop pair appears as one entry.
 */
#include "editor/goals/GoalsMediators.hpp"

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/document/GoalsSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"

namespace hv::editor {
namespace {

/// The picture of the goal's element in the goal's colour and variant; none without a catalogue element.
std::optional<Sprite> GoalIcon(const IElementsMetaService& elements, const Goal& goal) {
    for (const ElementMetaPtr& element : elements.GetAvailableElements())
        if (element->DeveloperId() == goal.Id) return element->GetSprite(goal.Color, -1, goal.Variant);
    return std::nullopt;
}

}  // namespace

void HUDActiveGoalsMediator::OnRegister() {
    Listen<LevelEditorReadySignal>(this, [this] { Redraw(); });
    Listen<GoalsChangedSignal>(this, [this] { Redraw(); });
    View().ChangeCountSignal.Add(this, [this](const std::string& id, ElementColor color, int32_t count) {
        Raise<ChangeGoalCountSignal>(id, color, count);
    });
    View().ChooseGoalsSignal.Add(this, [this] { Raise<ShowAvailableGoalsSignal>(); });
}

// Takes back the handlers added to the view's own signals, which capture this mediator.
void HUDActiveGoalsMediator::OnRemove() {
    View().ChangeCountSignal.RemoveAll(this);
    View().ChooseGoalsSignal.RemoveAll(this);
}

void HUDActiveGoalsMediator::Redraw() {
    // Old entries must go first, or each redraw would append a second set.
    View().ReleaseAll();
    for (const Goal& goal : _goals->ViewGoals()) {
        if (!goal.IsActive) continue;
        const std::optional<Sprite> icon = GoalIcon(*_elements, goal);
        // The pointer refers to a local that ends with this iteration, so the view must copy the
        // sprite during the call, as ShowGoalIcon does.
        View().Add(goal.Id, goal.Color, goal.Count, icon ? &*icon : nullptr);
    }
}

void UIAvailableGoalsPopUpMediator::OnRegister() {
    Listen<LevelEditorReadySignal>(this, [this] { Redraw(); });
    Listen<GoalsChangedSignal>(this, [this] { Redraw(); });
    View().GoalActivateSignal.Add(
        this, [this](const std::string& id, ElementColor color) { Raise<ActivateGoalSignal>(id, color); });
    View().GoalDeactivateSignal.Add(
        this, [this](const std::string& id, ElementColor color) { Raise<DeactivateGoalSignal>(id, color); });
    // Show raises ShownSignal, so opening the popup also refreshes its tiles.
    View().ShownSignal.Add(this, [this] { Redraw(); });
    Listen<ShowAvailableGoalsSignal>(this, [this] { View().Show(); });
    // Fills the tiles at once, without waiting for the first signal.
    Redraw();
}

void UIAvailableGoalsPopUpMediator::OnRemove() {
    View().GoalActivateSignal.RemoveAll(this);
    View().GoalDeactivateSignal.RemoveAll(this);
    View().ShownSignal.RemoveAll(this);
}

void UIAvailableGoalsPopUpMediator::Redraw() {
    View().ReleaseAll();
    const std::vector<Goal> goals = _goals->ViewGoals();
    for (const Goal& goal : goals) {
        const std::optional<Sprite> icon = GoalIcon(*_elements, goal);
        View().Add(goal.Id, goal.Color, icon ? &*icon : nullptr);
    }
    // Selection needs a second pass because Select searches the tiles already shown and Add leaves
    // each one unselected.
    for (const Goal& goal : goals)
        if (goal.IsActive) View().Select(goal.Id, goal.Color);
}

}  // namespace hv::editor
