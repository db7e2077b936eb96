/*
 * Moves level data between the editor's library and the progression-flow sheet, and starts the
 * sheet reads that fill the element catalogue. EpisodeFlowRows walks the working copies and has
 * the builder turn each document into a row; the pull and push commands hand those rows to the
 * sheets service with the mapping's properties. The services answer through callbacks, so a
 * command that waits for one retains itself first, checks its Liveness on entering the callback
 * and releases itself last. Outcomes leave as signals: operation reports, a reload of the open
 * level, or SheetRandomizedSignal.
 */
#include "editor/sheets/SheetsCommands.hpp"

#include <algorithm>

#include "editor/base/OperationReport.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/linked/SpaceRocketsModel.hpp"

namespace hv::editor {
namespace {

void AddOnce(std::vector<std::string>& mechanics, const std::string& name) {
    if (std::find(mechanics.begin(), mechanics.end(), name) == mechanics.end()) mechanics.push_back(name);
}

/// Passes a service's progress on to the overlay while the command lives.
IRuntimeSheetsService::Progress Forwarding(Liveness life, ContiniousOperationProgressChangedSignal& signal) {
    // The signal is held by reference and the Liveness by copy, so the check must come before the
    // dispatch: progress that arrives after the command has gone is dropped without touching the
    // signal.
    return [&signal, life](const std::string& status, float percent) {
        if (life.IsAlive()) signal.Dispatch(status, percent);
    };
}

}  // namespace

// Rows

LevelProgressionFlowBuilder& LevelProgressionFlowBuilder::AddGuid(const std::string& guid) {
    _target.LevelGUID = guid;
    return *this;
}

LevelProgressionFlowBuilder& LevelProgressionFlowBuilder::AddIndex(int32_t index) {
    _target.LevelIndex = index;
    return *this;
}

// Absent parts of the document become neutral values: no star scores give an empty list, no moves
// give 0. Without LevelOptions the difficulty, ability, version and date keep what the target
// already held. Goals are rebuilt from nothing, while mechanics are merged into the list already
// there.
LevelProgressionFlowBuilder& LevelProgressionFlowBuilder::FromLevelConfigDTO(const LevelConfigDTO& level) {
    _target.StarsScore = level.StarsScores.value_or(std::vector<int32_t>{});
    _target.Moves = level.Moves ? level.Moves->Basic : 0;
    _target.Goals.clear();
    for (const LevelGoalConfigDTO& goal : level.Goals.value_or(std::vector<LevelGoalConfigDTO>{})) {
        // A goal without an element still gets an entry, with an empty id, so the goals keep their
        // count and order.
        _target.Goals.push_back(
            {.ElementId = goal.Element ? std::string(NameOf(goal.Element->Type)) : std::string(), .Count = goal.Count});
    }
    if (level.LevelOptions) {
        const LevelOptionsConfigDTO& options = *level.LevelOptions;
        _target.Difficulty = options.LevelDifficulty;
        _target.LevelAbilityBoostersToActivate = options.Ability;
        if (options.FileChangeData) {
            _target.Version = options.FileChangeData->Version;
            _target.Date = options.FileChangeData->Date;
        }
    }
    FillUsedMechanics(level, _target.UsedMechanics);
    return *this;
}

// A case that breaks adds a companion name and then falls through to the kind's own name, so Soap
// lists "Bubble" first and its own name after it. A case that returns replaces the own name: a
// Super cell lists only "SuperCube", and a SpaceRocket only the id of its direction.
void LevelProgressionFlowBuilder::AddElement(std::vector<std::string>& mechanics, ElementType type, ElementColor color,
                                             Direction direction) {
    switch (type) {
        case ElementType::GeneratorBubble:
        case ElementType::Soap: AddOnce(mechanics, "Bubble"); break;
        case ElementType::Pump: AddOnce(mechanics, "Ball"); break;
        case ElementType::PopcornGenerator: AddOnce(mechanics, "Popcorn"); break;
        case ElementType::SpaceRocket: return AddOnce(mechanics, SpaceRocketsModel::DirectionToDeveloperId(direction));
        case ElementType::Cell:
            if (color == ElementColor::Super) return AddOnce(mechanics, "SuperCube");
            break;
        default: break;
    }
    AddOnce(mechanics, std::string(NameOf(type)));
}

void LevelProgressionFlowBuilder::FillUsedMechanics(const LevelConfigDTO& level, std::vector<std::string>& mechanics) {
    if (level.FillElements) {
        for (const std::vector<ElementPtr>& row : *level.FillElements) {
            for (const ElementPtr& cell : row) {
                // Follows the chain of child elements, so everything stacked in one cell is
                // counted, not just the outermost element. An empty cell is a null pointer and the
                // loop does not start.
                for (const ElementDTO* element = cell.get(); element; element = element->ChildElement.get())
                    AddElement(mechanics, element->Type, element->Color, element->Direction);
            }
        }
    }
    if (!level.LevelOptions) return;
    bool listed = false;
    for (const DynamicOptionConfigDTO& option :
         level.LevelOptions->DynamicOption.value_or(std::vector<DynamicOptionConfigDTO>{})) {
        if (!option.elements) continue;
        for (const ElementType type : *option.elements) {
            // A spawn option names kinds only, so a neutral colour and a fixed direction stand in:
            // a Cell is listed under its own name here, and a SpaceRocket under the id for Top.
            AddElement(mechanics, type, ElementColor::None, Direction::Top);
            listed = true;
        }
    }
    // Added only when some option really named a kind; options with no list, or with an empty one,
    // do not count.
    if (listed) AddOnce(mechanics, "Generators");
    const auto& colors = level.LevelOptions->ColorOption;
    if (colors && std::any_of(colors->begin(), colors->end(),
                              [](const ColorOptionConfigDTO& option) { return option.color == ElementColor::Super; }))
        AddOnce(mechanics, "SuperCube");
}

std::vector<LevelProgressionFlowDTO> EpisodeFlowRows(LevelsModel& levels, ILevelsRepository& repository,
                                                     bool withIndex) {
    std::vector<LevelProgressionFlowDTO> rows;
    const BlockPtr sandbox = levels.FindSandboxBlock();
    for (const auto& [guid, document] : repository.WorkingCopyLevels()) {
        // A working copy that could not be read has no values to give.
        if (!document) continue;
        const LevelPtr level = levels.FindLevel(guid);
        // Leaves out working copies that the library does not know, those in the sandbox block and
        // those outside episode blocks. The null test on level has to come first, as the other
        // tests read its block.
        if (!level || (sandbox && level->BlockGUID == sandbox->GUID) || !levels.IsEpisodeBlock(level->BlockGUID))
            continue;
        LevelProgressionFlowBuilder builder;
        builder.AddGuid(guid);
        // Rows count from one: a calculated index of 0 is written as 1. Without withIndex the row
        // keeps the default LevelIndex.
        if (withIndex) builder.AddIndex(levels.CalculateLevelIndex(guid, false) + 1);
        rows.push_back(builder.FromLevelConfigDTO(*document).Build());
    }
    return rows;
}

// Commands of the progression flow

void ChangeLevelProgressionMappingPropertyCommand::Execute(std::string propertyId, bool state) {
    // The model is changed before the signal goes out, so a listener that reads the model sees the
    // new state.
    _model->SetProperty(propertyId, state);
    Raise<LevelProgressionMappingPropertyChangedSignal>(propertyId, state);
}

void PushLevelGUIDsToSheetCommand::Execute() {
    Retain();
    std::vector<LevelProgressionFlowDTO> rows;
    for (const LevelPtr& level : _levels->Levels()) {
        if (!_levels->IsEpisodeBlock(level->BlockGUID)) continue;
        // Only the GUID and the number are filled in; no working copy is read, so levels whose
        // document is unreadable get a row here too.
        LevelProgressionFlowDTO row;
        row.LevelGUID = level->LevelGUID;
        row.LevelIndex = _levels->CalculateLevelIndex(level->LevelGUID, false) + 1;
        rows.push_back(std::move(row));
    }
    _sheets->PushLevelGUIDs(
        std::move(rows), nullptr,
        [this, life = Life()](bool success, const std::string& error, const IRuntimeSheetsService::Rows&) {
            if (!life.IsAlive()) return;
            Raise<ReportOperationSignal>(
                success ? OperationReport(OperationResultStatus::Success, "Push GUIDS to Sheet", "Successful")
                        : OperationReport(OperationResultStatus::Failed, "Push GUIDS to Sheet", error));
            Release();
        });
}

void PullLevelProgressionMappingCommand::Execute() {
    Retain();
    _sheets->PullProgressionFlow(
        EpisodeFlowRows(*_levels, *_repository, true), _mapping->Properties(),
        Forwarding(Life(), SignalOf<ContiniousOperationProgressChangedSignal>()),
        [this, life = Life()](bool success, const std::string& error, const IRuntimeSheetsService::Rows& rows) {
            if (!life.IsAlive()) return;
            if (!success) {
                Raise<ReportOperationSignal>(
                    OperationReport(OperationResultStatus::Failed, "Pull Level Progression Mapping", error));
            }
            std::string failures;
            bool openLevelChanged = false;
            for (const LevelProgressionFlowDTO& row : rows) {
                // The service's answer carries a change count per row; rows without changes are
                // neither cloned nor saved.
                if (row.Changes <= 0) continue;
                const StoredLevel stored = _repository->GetWorkingCopyLevel(row.LevelGUID);
                if (!stored) continue;
                // The edit is made on a clone, so the document handed out by the repository is not
                // altered in place before SaveLevel gets the new one.
                LevelConfigDTO document = stored->Clone();
                // Both optional parts are created only when absent, because emplace on a filled
                // one would throw away its present values.
                if (!document.LevelOptions) document.LevelOptions.emplace();
                if (!document.LevelOptions->FileChangeData) document.LevelOptions->FileChangeData.emplace();
                LevelConfigDTOBuilder(document).FromProgressionFlowDTO(row);
                openLevelChanged = openLevelChanged || row.LevelGUID == _active->LevelGUID;
                // The callback holds failures and row by reference, so it has to run before
                // SaveLevel returns. Each failed level adds one line, its GUID and the error, and
                // the loop goes on with the next level; all of them end up in a single report.
                _repository->SaveLevel(row.LevelGUID, document, [&](bool saved, const std::string& saveError) {
                    if (!saved) failures += row.LevelGUID + ": " + saveError + "\n";
                });
            }
            if (!failures.empty()) {
                Raise<ReportOperationSignal>(
                    OperationReport(OperationResultStatus::Failed, "Pull Level Progression Mapping", failures));
            }
            // The open level is shown afresh once, and only when the pull changed it.
            if (openLevelChanged && _active->HasLevel()) Raise<LoadLevelSignal>(_active->LevelGUID);
            Release();
        });
}

void PushLevelProgressionMappingCommand::Execute() {
    Retain();
    // The rows go without a level number, unlike those of the pull, so LevelIndex must not be
    // relied on in this write.
    _sheets->PushProgressionFlow(
        EpisodeFlowRows(*_levels, *_repository, false), _mapping->Properties(),
        Forwarding(Life(), SignalOf<ContiniousOperationProgressChangedSignal>()),
        [this, life = Life()](bool success, const std::string& error, const IRuntimeSheetsService::Rows&) {
            if (!life.IsAlive()) return;
            Raise<ReportOperationSignal>(
                success
                    ? OperationReport(OperationResultStatus::Success, "Push Level Progression Mapping", "Successful")
                    : OperationReport(OperationResultStatus::Failed, "Push Level Progression Mapping", error));
            Release();
        });
}

// The settings sync and the randomiser

void LoadSheetsCommand::Execute() {
    // Retained before the first signal and released on success and failure alike; only a failure
    // raises a report.
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Load Sheets"), 0.0F);
    _sheets->LoadAll(
        Forwarding(Life(), SignalOf<ContiniousOperationProgressChangedSignal>()),
        [this, life = Life()](bool success, const std::string& error) {
            if (!life.IsAlive()) return;
            if (!success)
                Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Load Sheets", error));
            Release();
        });
}

void LazyLoadElementsMetaCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Load Meta"), 0.0F);
    _catalogue->LoadAll(
        Forwarding(Life(), SignalOf<ContiniousOperationProgressChangedSignal>()), [this, life = Life()] {
            if (!life.IsAlive()) return;
            // A catalogue that already has elements ends the command here, and the sheets are not
            // read. Otherwise the sheet load and then the save run nested, each callback carrying
            // its own copy of life to test, since the command may go between any two steps.
            if (!_catalogue->GetAvailableElements().empty()) return Release();
            _sheets->LoadAll(Forwarding(Life(), SignalOf<ContiniousOperationProgressChangedSignal>()),
                             [this, life](bool, const std::string&) {
                                 if (!life.IsAlive()) return;
                                 _catalogue->SaveAll(
                                     Forwarding(Life(), SignalOf<ContiniousOperationProgressChangedSignal>()),
                                     [this, life] {
                                         if (life.IsAlive()) Release();
                                     });
                             });
        });
}

void RandomizeSheetCommand::Execute(RandomizeSheetDTO request) {
    Retain();
    // Success and failure both go out through the one signal, with the error text beside the flag,
    // instead of an operation report.
    _sheets->RandomizeSheet(request, [this, life = Life()](bool success, const std::string& error) {
        if (!life.IsAlive()) return;
        Raise<SheetRandomizedSignal>(success, error);
        Release();
    });
}

}  // namespace hv::editor
