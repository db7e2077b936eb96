#include "editor/goals/GoalsConversions.hpp"

#include "editor/base/OperationReport.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/document/GoalsSignals.hpp"
#include "editor/document/LevelConfigExtensions.hpp"

namespace hv::editor {

void LoadGoalsFromConfigCommand::Execute(LevelDocument document) {
    _goals->Clear();
    if (const auto* goals = document ? IfPresent(document->Goals) : nullptr) {
        for (const LevelGoalConfigDTO& entry : *goals) {
            const LevelGoalElementDTO element = entry.Element.value_or(LevelGoalElementDTO{});
            const std::string id(NameOf(element.Type));
            if (id.empty()) {
                Raise<ReportOperationSignal>(
                    OperationReport(OperationResultStatus::Failed, "Load level",
                                    "Unknown goal element: " + std::to_string(static_cast<int32_t>(element.Type))));
                continue;
            }
            _goals->Add(id, element.Color, entry.Count, LevelConfigExtensions::GetGoalVariant(element));
            _goals->Activate(id, element.Color);
        }
    }
    Raise<GoalsChangedSignal>();
}

void SaveGoalsToConfigCommand::Execute(LevelDocument document) {
    std::vector<LevelGoalConfigDTO> written;
    for (const Goal& goal : _goals->Goals()) {
        if (!goal.IsActive) continue;
        const std::optional<ElementType> type = ParseElementType(goal.Id);
        if (!type) {
            Raise<LevelSaveFailedSignal>(goal.Id);
            return Fail();
        }
        written.push_back({LevelGoalElementDTO{*type, goal.Color}, goal.Count});
    }
    if (document) document->Goals = std::move(written);
}

}  // namespace hv::editor
