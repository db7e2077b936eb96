#pragma once

#include "editor/document/LevelSignals.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

class ActiveLevelModel;
class GoalsModel;
class ILevelEditorConfigsService;
class ILevelsRepository;
class ILocalStorageService;
class LevelsModel;

/// A command whose work shows in the editor's progress bar. `Refuse` ends it before its work begins: it reports the
/// operation as failed with the reason, closes the progress bar and ends the command's sequence.
class ContinuousOperationCommand : public Command<> {
protected:
    void Refuse(const char* operation, const std::string& reason);
};

/// Adds a blank level to the Sandbox block, stores it and opens it.
class CreateLevelCommand final : public ContinuousOperationCommand {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _levels{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// Fills every editing model from the level's working copy. A level without one is reported, and no level is open
/// afterwards.
class LoadLevelCommand final : public Command<Guid> {
public:
    void Execute(Guid guid) override;

private:
    Inject<ActiveLevelModel> _active{this};
    Inject<ILevelsRepository> _repository{this};
};

/// Writes every editing model into a fresh document and stores it as the open level's working copy.
class SaveLevelCommand final : public ContinuousOperationCommand {
public:
    void Execute() override;

private:
    Inject<ActiveLevelModel> _active{this};
    Inject<ILevelsRepository> _repository{this};
};

/// Why no player could win a level of this document, as the test play's check of its goals says it once the level
/// is loaded; empty when it can be won.
std::string WinRefusal(const LevelConfigDTO& document);

/// A test play needs an open level with at least one active goal.
class ValidateLevelCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<GoalsModel> _goals{this};
    Inject<ActiveLevelModel> _active{this};
};

/// Hands the open level, as last saved, to the game and waits until the game gives control back. A document that
/// the game would not play is reported instead.
class PlayLevelCommand final : public ContinuousOperationCommand {
public:
    void Execute() override;

private:
    Inject<LevelsModel> _levels{this};
    Inject<ActiveLevelModel> _active{this};
    Inject<ILevelsRepository> _repository{this};
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _local{this};
};

/// Moves the difficulty to the next one, after `SuperHard` back to `Default`.
class UpdateLevelDifficultyCommand final : public Command<LevelDifficulty> {
public:
    void Execute(LevelDifficulty difficulty) override;

private:
    Inject<ActiveLevelModel> _active{this};
};

class UpdateLevelVersionCommand final : public Command<int> {
public:
    void Execute(int version) override;

private:
    Inject<ActiveLevelModel> _active{this};
};

class UpdateLevelDateCommand final : public Command<DateTime> {
public:
    void Execute(DateTime date) override;

private:
    Inject<ActiveLevelModel> _active{this};
};

class UpdateLevelAttemptsCommand final : public Command<int> {
public:
    void Execute(int attempts) override;

private:
    Inject<ActiveLevelModel> _active{this};
};

/// A step kept for the save chain's checks of drop elements; it checks nothing yet and no table binds it.
class ValidateSaveDropDownElementsCommand final : public Command<> {
public:
    void Execute() override {}
};

}  // namespace hv::editor
