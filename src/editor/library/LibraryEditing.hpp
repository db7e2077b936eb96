#pragma once

#include <string>
#include <vector>

#include "editor/library/LevelsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

class ActiveLevelModel;
class ILevelEditorConfigsService;
class ILevelsRepository;

/// What the create-block pop-up offers and what the next block gets. The count keeps the last value entered.
class CreateBlockModel final : public virtual Injectable {
public:
    std::vector<std::string> AvailableModes;
    std::string SelectedMode;
    int32_t InitialLevelsCount = 0;
};

struct RequestCreateBlockSignal final : Signal<> {};
struct CreateBlockRequestedSignal final : Signal<> {};
struct SelectCreateBlockModeSignal final : Signal<std::string> {};
struct CreateBlockModeChangedSignal final : Signal<std::string> {};
struct ChangeCreateBlockInitialLevelsCountSignal final : Signal<int32_t> {};
struct CreateBlockInitialLevelsCountChangedSignal final : Signal<int32_t> {};
struct CreateBlockSignal final : Signal<> {};
struct OrderBlockSignal final : Signal<BlockOrderDTO> {};
struct OrderBlockLevelSignal final : Signal<BlockLevelOrderDTO> {};

/// The game modes of the settings, as the library sorts its blocks by them.
std::vector<GameModeName> SettingsGameModes(const ILevelEditorConfigsService& configs);

/// Offers the settings' game modes, the first one chosen. Without any game mode it reports and stops.
class RequestCreateBlockCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<CreateBlockModel> _model{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

class SelectCreateBlockModeCommand final : public Command<std::string> {
public:
    void Execute(std::string mode) override;

private:
    Inject<CreateBlockModel> _model{this};
};

class ChangeCreateBlockInitialLevelsCountCommand final : public Command<int32_t> {
public:
    void Execute(int32_t count) override;

private:
    Inject<CreateBlockModel> _model{this};
};

/// Adds a block of the chosen game mode with its empty levels, and waits until every level is saved. A level
/// that could not be saved is reported; the block is made all the same.
class CreateBlockCommand final : public Command<> {
public:
    void Execute() override;

private:
    void Finish();

    Inject<LevelsModel> _levels{this};
    Inject<CreateBlockModel> _model{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<ILevelEditorConfigsService> _configs{this};
    int _waiting = 0;
    std::string _problems;
};

/// Moves a block to another place; the blocks then go back into their game modes' groups.
class OrderBlockCommand final : public Command<BlockOrderDTO> {
public:
    void Execute(BlockOrderDTO dto) override;

private:
    Inject<LevelsModel> _levels{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// Moves a level within its block or into another one; a place past the end is the end.
class OrderLevelCommand final : public Command<BlockLevelOrderDTO> {
public:
    void Execute(BlockLevelOrderDTO dto) override;

private:
    Inject<LevelsModel> _levels{this};
};

/// Renames a block and commits it alone.
class ChangeBlockIdCommand final : public Command<Guid, std::string> {
public:
    void Execute(Guid guid, std::string newId) override;

private:
    Inject<LevelsModel> _levels{this};
};

/// Drops the block numbers, so that every block row shows its number anew.
class UpdatedBlocksIdsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _levels{this};
};

}  // namespace hv::editor
