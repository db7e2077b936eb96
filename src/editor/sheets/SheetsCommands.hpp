#pragma once

#include <string>
#include <vector>

#include "editor/document/LevelConfigDTO.hpp"
#include "editor/sheets/IRuntimeSheetsService.hpp"
#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

class ActiveLevelModel;
class IElementsMetaService;
class ILevelEditorConfigsService;
class ILevelsRepository;
class LevelProgressionMappingModel;
class LevelsModel;

struct PullProgressionFlowSignal final : Signal<> {};
struct PushProgressionFlowSignal final : Signal<> {};
struct RandomizeSheetSignal final : Signal<RandomizeSheetDTO> {};
/// The randomising has ended: whether the batch went through, and the error text when not.
struct SheetRandomizedSignal final : Signal<bool, std::string> {};

/// Builds one level's row of the progression flow.
class LevelProgressionFlowBuilder {
public:
    LevelProgressionFlowBuilder() = default;
    explicit LevelProgressionFlowBuilder(LevelProgressionFlowDTO target) : _target(std::move(target)) {}

    LevelProgressionFlowBuilder& AddGuid(const std::string& guid);
    LevelProgressionFlowBuilder& AddIndex(int32_t index);
    /// Star scores, moves, difficulty, goals, level ability, version, date and the mechanics the level uses.
    LevelProgressionFlowBuilder& FromLevelConfigDTO(const LevelConfigDTO& level);
    LevelProgressionFlowDTO Build() const { return _target; }

    /// The kinds of the grid, the spawn settings' kinds with "Generators", and "SuperCube", each once.
    static void FillUsedMechanics(const LevelConfigDTO& level, std::vector<std::string>& mechanics);

private:
    static void AddElement(std::vector<std::string>& mechanics, ElementType type, ElementColor color,
                           Direction direction);

    LevelProgressionFlowDTO _target;
};

/// Sets one column family on or off for the rest of the run.
class ChangeLevelProgressionMappingPropertyCommand final : public Command<std::string, bool> {
public:
    void Execute(std::string propertyId, bool state) override;

private:
    Inject<LevelProgressionMappingModel> _model{this};
};

/// Writes the GUID of every episode level beside its number in the sheet, and reports how it went.
class PushLevelGUIDsToSheetCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _levels{this};
    Inject<IRuntimeSheetsService> _sheets{this};
};

/// Takes the sheet's values into the episode levels whose row differs, saves them and shows the open level afresh
/// when it changed.
class PullLevelProgressionMappingCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _levels{this};
    Inject<LevelProgressionMappingModel> _mapping{this};
    Inject<ActiveLevelModel> _active{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<IRuntimeSheetsService> _sheets{this};
};

/// Writes the episode levels' values into the sheet.
class PushLevelProgressionMappingCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelProgressionMappingModel> _mapping{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<LevelsModel> _levels{this};
    Inject<IRuntimeSheetsService> _sheets{this};
};

/// The rows of every episode level whose working copy could be read, in the repository's order.
std::vector<LevelProgressionFlowDTO> EpisodeFlowRows(LevelsModel& levels, ILevelsRepository& repository,
                                                     bool withIndex);

/// The settings sync's read of the mechanics sheets; a failed read is reported and leaves the catalogue as it was.
class LoadSheetsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<IRuntimeSheetsService> _sheets{this};
};

/// A catalogue load that falls back on the sheets when the stored catalogue is empty, and then stores it.
class LazyLoadElementsMetaCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<IElementsMetaService> _catalogue{this};
    Inject<IRuntimeSheetsService> _sheets{this};
};

/// Shuffles a run of rows of one column into another and raises `SheetRandomizedSignal` with the outcome.
class RandomizeSheetCommand final : public Command<RandomizeSheetDTO> {
public:
    void Execute(RandomizeSheetDTO request) override;

private:
    Inject<IRuntimeSheetsService> _sheets{this};
};

}  // namespace hv::editor
