/*
 * Carries goals between the level document and the goals model. Loading turns element types into
 * string ids and activates each goal; saving parses the ids back into types and writes the active
 * goals. Unknown types are skipped on load, while an unknown id aborts a save.
 */
#include "editor/goals/GoalsConversions.hpp"

#include "editor/base/OperationReport.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/document/GoalsSignals.hpp"
#include "editor/document/LevelConfigExtensions.hpp"

namespace hv::editor {

void ReadGoals(const LevelConfigDTO& document, GoalsModel& goals, const std::function<void(int32_t type)>& unknown) {
    const auto* entries = IfPresent(document.Goals);
    if (!entries) return;
    for (const LevelGoalConfigDTO& entry : *entries) {
        const LevelGoalElementDTO element = entry.Element.value_or(LevelGoalElementDTO{});
        const std::string id(NameOf(element.Type));
        if (id.empty()) {
            if (unknown) unknown(static_cast<int32_t>(element.Type));
            continue;
        }
        goals.Add(id, element.Color, entry.Count, LevelConfigExtensions::GetGoalVariant(element));
        // Activating inside the loop gives earlier entries precedence: with a limit of 2 and three
        // unrelated goals, the third is added but stays inactive.
        goals.Activate(id, element.Color);
    }
}

void LoadGoalsFromConfigCommand::Execute(LevelDocument document) {
    _goals->Clear();
    // A null document leaves the goals empty, and listeners are still told.
    if (document) {
        ReadGoals(*document, *_goals, [this](int32_t type) {
            Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Load level",
                                                         "Unknown goal element: " + std::to_string(type)));
        });
    }
    Raise<GoalsChangedSignal>();
}

void SaveGoalsToConfigCommand::Execute(LevelDocument document) {
    // Built aside and moved in at the end, so a failed save leaves the document's goals untouched.
    std::vector<LevelGoalConfigDTO> written;
    for (const Goal& goal : _goals->Goals()) {
        if (!goal.IsActive) continue;
        const std::optional<ElementType> type = ParseElementType(goal.Id);
        if (!type) {
            Raise<LevelSaveFailedSignal>(goal.Id);
            return Fail();
        }
        // The variant is not written; loading derives it again from the element.
        written.push_back({LevelGoalElementDTO{*type, goal.Color}, goal.Count});
    }
    if (document) document->Goals = std::move(written);
}

}  // namespace hv::editor
