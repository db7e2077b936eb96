/*
 * Turns elements that come and go into changes of the level's goals. An element's id is looked up
 * in the catalogue, and a record that makes goals leads to a signal with the id, the goal colour
 * and the target count. Adding and removing share one colour rule, so both address the same goal.
 * Logs are counted from their own model instead, and the loading commands send a whole document's
 * elements through the adding signal with force set.
 */
#include "editor/goals/RootGoalCommands.hpp"

#include <algorithm>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/GoalsSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LevelConfigExtensions.hpp"
#include "editor/document/LogsModel.hpp"

namespace hv::editor {
namespace {

/// The record of an element that makes goals, or null.
ElementMetaPtr TargetOf(const IElementsMetaService& elements, const std::string& id) {
    ElementMetaPtr meta = elements.GetElementByDeveloperId(id);
    return meta && meta->Target() ? meta : nullptr;
}

}  // namespace

// The id list is asked first, so it wins over ColorChange(). A blue element whose id is listed
// counts under blue; unlisted, it counts under Rnd if its kind changes colour and under None
// otherwise, whatever colour was passed in.
ElementColor GoalColorOf(const ElementMeta& meta, ElementColor color, const ILevelEditorConfigsService& configs) {
    const std::vector<std::string> perColor = configs.GetLevelEditorConfig().SpecifyTargetColor;
    if (std::ranges::find(perColor, meta.DeveloperId()) != perColor.end()) return color;
    return meta.ColorChange() ? ElementColor::Rnd : ElementColor::None;
}

void RootAppendGoalCommand::Execute(std::string id, ElementColor color, bool isForce) {
    const ElementMetaPtr meta = TargetOf(*_elements, id);
    if (!meta) return;
    Raise<AppendSpecificGoalSignal>(id, GoalColorOf(*meta, color, *_configs), meta->TargetCount(), isForce);
}

void RootAppendPlacedGoalCommand::Execute(FieldPoint /*cell*/, std::string id, ElementColor color, bool isForce) {
    const ElementMetaPtr meta = TargetOf(*_elements, id);
    if (!meta) return;
    Raise<AppendSpecificGoalSignal>(id, GoalColorOf(*meta, color, *_configs), meta->TargetCount(), isForce);
}

// Needs the cell as it was before recolouring, since the old goal's colour is read from the
// element still held there. The element is sought on the tool's own layer; a missing cell or an
// empty layer leaves just the append.
void RootChangeGoalsCommand::Execute(FieldPoint cell) {
    const std::string toolId = _tool->ActiveElementId;
    const ElementMetaPtr tool = TargetOf(*_elements, toolId);
    if (!tool) return;
    Raise<AppendSpecificGoalSignal>(toolId, GoalColorOf(*tool, _tool->ActiveElementColor, *_configs),
                                    tool->TargetCount(), false);
    const CellModel* held = _field->GetCell(cell);
    const ElementModelPtr element = held ? held->GetElement(tool->LayerId()) : nullptr;
    if (!element) return;
    const ElementMetaPtr meta = TargetOf(*_elements, element->Id);
    if (!meta) return;
    Raise<RemoveSpecificGoalSignal>(element->Id, GoalColorOf(*meta, element->Color, *_configs), meta->TargetCount());
}

void RootRemoveGoalsCommand::Execute(ElementModelPtr element) {
    if (!element) return;
    const ElementMetaPtr meta = TargetOf(*_elements, element->Id);
    if (!meta) return;
    Raise<RemoveSpecificGoalSignal>(element->Id, GoalColorOf(*meta, element->Color, *_configs), meta->TargetCount());
}

void RootRemovePlacedGoalsCommand::Execute(FieldPoint /*cell*/, ElementModelPtr element) {
    if (!element) return;
    const ElementMetaPtr meta = TargetOf(*_elements, element->Id);
    if (!meta) return;
    Raise<RemoveSpecificGoalSignal>(element->Id, GoalColorOf(*meta, element->Color, *_configs), meta->TargetCount());
}

// An unforced call sets the goal to the current number of logs instead of adding to it, so the
// passed count is ignored: with 3 logs the goal is added if missing, activated and set to 3. A
// forced call makes sure that the goal exists, even with no logs, but neither activates it nor
// changes its count.
void AppendLogGoalCommand::Execute(std::string id, ElementColor color, int32_t /*count*/, bool isForce) {
    if (id != LogsModel::DeveloperId) return;
    const int32_t logs = _logs->LogsCount();
    if (!isForce && logs == 0) {
        _goals->Remove(id, color);
    } else {
        if (!_goals->IsExists(id, color)) _goals->Add(id, color, 0, 8);
        if (!isForce) {
            _goals->Activate(id, color);
            _goals->ChangeCount(id, color, logs);
        }
    }
    Raise<GoalsChangedSignal>();
    Fail();
}

void RemoveLogGoalCommand::Execute(std::string id, ElementColor color, int32_t /*count*/) {
    if (id != LogsModel::DeveloperId) return;
    const int32_t logs = _logs->LogsCount();
    if (logs == 0)
        _goals->Remove(id, color);
    else
        _goals->ChangeCount(id, color, logs);
    Raise<GoalsChangedSignal>();
    Fail();
}

// Each stacked element raises its own signal, duplicates included, and no check for a goal is made
// here. A null document still raises GoalsChangedSignal.
void LoadAvailableGoalsFromFieldCommand::Execute(LevelDocument document) {
    if (const ElementGrid* grid = document ? IfPresent(document->FillElements) : nullptr) {
        for (const auto& row : *grid)
            for (const ElementPtr& cell : row)
                for (const ElementPtr& element : LevelConfigExtensions::ForeachChildren(cell))
                    Raise<RootAppendGoalSignal>(std::string(NameOf(element->Type)), element->Color, true);
    }
    Raise<GoalsChangedSignal>();
}

void LoadAvailableGoalsFromDynamicsCommand::Execute(LevelDocument document) {
    const LevelOptionsConfigDTO* options = document ? IfPresent(document->LevelOptions) : nullptr;
    if (options && options->DynamicOption) {
        for (const DynamicOptionConfigDTO& option : *options->DynamicOption) {
            if (!option.elements) continue;
            for (const ElementType type : *option.elements) {
                const std::string id(NameOf(type));
                const ElementMetaPtr meta = _elements->GetElementByDeveloperId(id);
                // The spawn row lists types without colours, so one is derived here; an id that
                // the catalogue does not know gets None.
                const ElementColor color = meta && meta->ColorChange() ? ElementColor::Rnd : ElementColor::None;
                Raise<RootAppendGoalSignal>(id, color, true);
            }
        }
    }
    Raise<GoalsChangedSignal>();
}

}  // namespace hv::editor
