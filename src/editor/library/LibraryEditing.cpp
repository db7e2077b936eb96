/*
 * Commands that carry out the library's block and level edits on the shared LevelsModel. The
 * pop-up commands fill CreateBlockModel, and CreateBlockCommand later reads the chosen mode and
 * level count from it. The reordering commands renumber first, then sort, commit and clear caches,
 * and raise their signals last, so that listeners see the finished order. Creating a block with
 * levels spans several saves, so that command retains itself until the last one has answered.
 */
#include "editor/library/LibraryEditing.hpp"

#include <algorithm>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor {

std::vector<GameModeName> SettingsGameModes(const ILevelEditorConfigsService& configs) {
    std::vector<GameModeName> modes;
    for (const GameModeDTO& mode : configs.GetLevelEditorConfig().LevelBlocks.GameModes)
        modes.push_back({mode.NarrativeName, mode.LinearProgressName});
    return modes;
}

void RequestCreateBlockCommand::Execute() {
    // The model outlives a single request, so the modes of the last one go before the settings are
    // read again; otherwise they would be listed twice.
    _model->AvailableModes.clear();
    for (const GameModeName& mode : SettingsGameModes(*_configs)) _model->AvailableModes.push_back(mode.NarrativeName);
    if (_model->AvailableModes.empty()) {
        Raise<ReportOperationSignal>(
            OperationReport(OperationResultStatus::Failed, "Create Block", "The settings name no game mode"));
        return Fail();
    }
    _model->SelectedMode = _model->AvailableModes.front();
    Raise<CreateBlockRequestedSignal>();
}

void SelectCreateBlockModeCommand::Execute(std::string mode) {
    _model->SelectedMode = mode;
    Raise<CreateBlockModeChangedSignal>(mode);
}

void ChangeCreateBlockInitialLevelsCountCommand::Execute(int32_t count) {
    _model->InitialLevelsCount = count;
    Raise<CreateBlockInitialLevelsCountChangedSignal>(count);
}

void CreateBlockCommand::Execute() {
    const std::string mode = _model->SelectedMode;
    // The order is asked for before the block is added, so the block itself cannot count in the
    // answer.
    auto block = std::make_shared<BlockModel>(NewGuid(), mode, _levels->GetNewBlockOrder(mode));
    block->GameMode = mode;
    _levels->AddBlock(block);
    _levels->SortBlocks(SettingsGameModes(*_configs));
    // The new orders reach the library's file only once committed.
    _levels->Commit();
    BlockPtr sandbox;
    for (const BlockPtr& candidate : _levels->Blocks())
        if (candidate->IsSandbox()) sandbox = candidate;
    if (sandbox) Raise<BlockChangedSignal>(sandbox);
    Raise<BlockCreatedSignal>(block->GUID);

    const int32_t count = _model->InitialLevelsCount;
    // Without levels no save would answer and Finish would not run, so the change is announced
    // here and the command is not retained.
    if (count <= 0) {
        Raise<LevelBlocksChangedSignal>();
        return;
    }
    Retain();
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    // The full count is set before the first save. Counting up save by save could fall back to
    // zero after the first level if its save answers at once, and Finish would run too early.
    _waiting = count;
    std::vector<LevelPtr> made;
    for (int32_t order = 1; order <= count; ++order) {
        auto level = std::make_shared<LevelModel>(NewGuid(), block->GUID, order);
        _levels->AddLevel(level);
        made.push_back(level);
    }
    for (const LevelPtr& level : made) {
        _repository->SaveLevel(level->LevelGUID, LevelFactory::CreateLevel(config.FieldWidth, config.FieldHeight),
                               [this, life = Life(), guid = level->LevelGUID](bool saved, const std::string& error) {
                                   if (!life.IsAlive()) return;
                                   if (!saved)
                                       _problems += (_problems.empty() ? "" : "\n") + guid + ": " +
                                                    error.substr(0, error.find('\n'));
                                   // Failed saves count down too, so a level that could not be
                                   // written does not keep the command waiting.
                                   if (--_waiting == 0) Finish();
                               });
    }
}

void CreateBlockCommand::Finish() {
    if (!_problems.empty())
        Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Create Block", _problems));
    _levels->ClearCaches();
    _levels->SortLevels();
    Raise<LevelBlocksChangedSignal>();
    Release();
}

void OrderBlockCommand::Execute(BlockOrderDTO dto) {
    if (dto.FromOrder == dto.ToOrder) return;
    const BlockPtr moved = _levels->FindBlock(dto.BlockGUID);
    if (!moved) return;
    for (const BlockPtr& block : _levels->Blocks()) {
        if (block == moved) continue;
        // Only the blocks between the two places shift, by one, towards the gap. Moving from 4 to
        // 2 turns orders 2 and 3 into 3 and 4; moving from 2 to 4 turns 3 and 4 into 2 and 3.
        if (dto.ToOrder < dto.FromOrder) {
            if (block->Order >= dto.ToOrder && block->Order < dto.FromOrder) block->SetOrder(block->Order + 1);
        } else if (block->Order > dto.FromOrder && block->Order <= dto.ToOrder) {
            block->SetOrder(block->Order - 1);
        }
    }
    moved->SetOrder(dto.ToOrder);
    _levels->SortBlocks(SettingsGameModes(*_configs));
    _levels->Commit();
    _levels->ClearCaches();
    Raise<LevelBlocksChangedSignal>();
    Raise<BlocksChangedSignal>();
}

void OrderLevelCommand::Execute(BlockLevelOrderDTO dto) {
    const LevelPtr target = _levels->FindLevel(dto.LevelGUID);
    if (!target) return;
    int32_t others = 0;
    for (const LevelPtr& level : _levels->Levels())
        if (level != target && level->BlockGUID == dto.ToBlockGUID) ++others;
    // The target is not counted among the others, so the last place is others + 1: with three
    // other levels a wanted place of 9 becomes 4.
    const int32_t destination = std::min(dto.ToOrder, others + 1);
    // Closes the gap in the old block before the next loop opens one in the new block. This
    // matters when both are the same: with five levels, moving 2 to 4 first turns 3, 4, 5 into 2,
    // 3, 4, and then the level now at 4 goes to 5.
    for (const LevelPtr& level : _levels->Levels()) {
        if (level->BlockGUID == dto.FromBlockGUID && level->Order > dto.FromOrder)
            level->Sort(level->BlockGUID, level->Order - 1);
    }
    for (const LevelPtr& level : _levels->Levels()) {
        if (level->BlockGUID == dto.ToBlockGUID && level->Order >= destination)
            level->Sort(level->BlockGUID, level->Order + 1);
    }
    // Set last, because the second loop may have shifted the target as well.
    target->Sort(dto.ToBlockGUID, destination);
    _levels->SortLevels();
    _levels->Commit();
    _levels->ClearCaches();
    Raise<LevelBlocksChangedSignal>();
    if (const BlockPtr from = _levels->FindBlock(dto.FromBlockGUID)) Raise<BlockChangedSignal>(from);
    if (const BlockPtr to = _levels->FindBlock(dto.ToBlockGUID)) Raise<BlockChangedSignal>(to);
}

void ChangeBlockIdCommand::Execute(Guid guid, std::string newId) {
    const BlockPtr block = _levels->FindBlock(guid);
    if (!block) return;
    block->Name = newId;
    block->Commit();
    Raise<BlockChangedSignal>(block);
}

void UpdatedBlocksIdsCommand::Execute() {
    _levels->ClearBlockIndexesCache();
    for (const BlockPtr& block : _levels->Blocks()) Raise<BlockChangedSignal>(block);
}

}  // namespace hv::editor
