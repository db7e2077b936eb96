/*
 * Runs the editor's level operations: creating, loading, saving, checking and test-playing a
 * level, and small edits of its metadata. The commands share the active-level model, which says
 * what level is open, and the repository of working copies. Loading and saving hand one document
 * to the listeners of a signal, which read or fill it. Commands that wait for a storage answer or
 * for the game call Retain first and Release once the answer has come; refusals go through Refuse.
 * A test play reads the stored working copy, so edits must be saved before they show in it.
 */
#include "editor/library/LevelCommands.hpp"

#include <limits>

#include "contracts/editor/LevelEditorBridge.hpp"
#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/goals/GoalsConversions.hpp"
#include "editor/goals/GoalsModel.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "engine/config/LevelConfig.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor {
namespace {

// Replaces only the first "{0}", whose three characters are the 3 in the call. A format without it
// comes back unchanged: "{0}.json" with "ab" gives "ab.json".
std::string FileName(const std::string& format, const std::string& argument) {
    std::string name = format;
    if (const size_t at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, argument);
    return name;
}

OperationReport Failed(std::string description, std::string result) {
    return {OperationResultStatus::Failed, std::move(description), std::move(result)};
}

constexpr const char* NoLevelOpen = "No level is open";

}  // namespace

// It does not leave the caller's Execute by itself, so callers write "return Refuse(...)" to skip
// the rest of their work.
void ContinuousOperationCommand::Refuse(const char* operation, const std::string& reason) {
    Raise<ReportOperationSignal>(Failed(operation, reason));
    Raise<ContiniousOperationCompletedSignal>();
    Fail();
}

void CreateLevelCommand::Execute() {
    // Checked first because AddLevel returns null without a Sandbox block, and the record is
    // handed to listeners below.
    if (!_levels->FindSandboxBlock()) return Refuse("Create level", "The library has no Sandbox block");
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Creating Level"), 50.0F);
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    const LevelConfigDTO level = LevelFactory::CreateLevel(config.FieldWidth, config.FieldHeight);
    const Guid guid = NewGuid();
    const LevelPtr record = _levels->AddLevel(guid);

    // The library hears of the new level before it opens, whenever the write answers.
    struct Outcome {
        bool handed = false;
        std::function<void()> finish;
    };
    // Shared between Execute and the write's callback, since either may be the last to need it.
    // Whichever comes second runs finish: the callback when handed is already true, otherwise
    // Execute after its signal.
    auto outcome = std::make_shared<Outcome>();
    _repository->SaveLevel(guid, level, [this, life = Life(), outcome, guid](bool success, const std::string& error) {
        outcome->finish = [this, life, guid, success, error] {
            // The write can answer after this command is gone, so nothing of it is touched before
            // this test.
            if (!life.IsAlive()) return;
            Raise<ReportOperationSignal>(
                success ? OperationReport(OperationResultStatus::Success, "Create level", "Created")
                        : Failed("Create level", error));
            if (success) Raise<SelectLevelSignal>(guid);
            Release();
        };
        if (outcome->handed) outcome->finish();
    });
    // Set before the signal is raised. On an immediate answer finish is already stored and runs
    // below, so the level is selected only after LevelCreatedSignal has gone out.
    outcome->handed = true;
    Raise<LevelCreatedSignal>(record);
    if (outcome->finish) outcome->finish();
}

void LoadLevelCommand::Execute(Guid guid) {
    const StoredLevel level = _repository->GetWorkingCopyLevel(guid);
    if (!level) {
        // Clearing the model makes HasLevel false for the commands that follow, so a save cannot
        // write the previous level's content.
        _active->Clear();
        Raise<ReportOperationSignal>(Failed("Load level", "Failed to load config from storage"));
        return;
    }
    if (const LevelOptionsConfigDTO* options = IfPresent(level->LevelOptions)) {
        if (const MetaConfigDTO* change = IfPresent(options->FileChangeData)) {
            _active->Version = change->Version;
            _active->ModifyDate = change->Date;
        }
        _active->LevelDifficulty = options->LevelDifficulty;
    }
    // Listeners get a clone, so what they change in it does not reach the repository's document.
    // The active model's metadata is set before this signal, so they can already read it.
    Raise<LoadLevelComponentsSignal>(std::make_shared<LevelConfigDTO>(level->Clone()));
    Raise<LevelLoadedSignal>(guid);
}

void SaveLevelCommand::Execute() {
    if (!_active->HasLevel()) return Refuse("Save level", NoLevelOpen);
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Saving level"), 50.0F);
    auto document = std::make_shared<LevelConfigDTO>(LevelConfigFactory::CreateDefaultConfig());
    std::string unknown;
    // Keeps the first unknown id only. The lambda refers to a local variable, so the listener has
    // to be removed before this method returns; the signal between the two calls is where the
    // models fill the document.
    SignalOf<LevelSaveFailedSignal>().AddListener(this, [&unknown](const std::string& id) {
        if (unknown.empty()) unknown = id;
    });
    Raise<SaveLevelComponentsSignal>(document);
    SignalOf<LevelSaveFailedSignal>().RemoveListener(this);
    if (!unknown.empty()) return Refuse("Save level", "No element type is named " + unknown);
    LevelOptionsConfigDTO& options = EnsurePresent(document->LevelOptions);
    // Difficulty, date and version live in the active model rather than in the document the
    // listeners fill, so they are copied by hand, the reverse of what the load does.
    options.LevelDifficulty = _active->LevelDifficulty;
    MetaConfigDTO& change = EnsurePresent(options.FileChangeData);
    change.Date = _active->ModifyDate;
    change.Version = _active->Version;
    // Copied now, so the signals after the write name the level that was saved even if another has
    // been opened meanwhile.
    const Guid guid = _active->LevelGUID;
    _repository->SaveLevel(guid, *document, [this, life = Life(), guid](bool success, const std::string& error) {
        if (!life.IsAlive()) return;
        if (!success) Raise<ReportOperationSignal>(Failed("Save level", error));
        Raise<LevelChangedSignal>(guid);
        Raise<LevelSavedSignal>(guid);
        Release();
    });
}

void ValidateLevelCommand::Execute() {
    if (!_active->HasLevel()) {
        Raise<ReportOperationSignal>(Failed("Validate Level", NoLevelOpen));
        return Fail();
    }
    const std::string refusal = _goals->WinRefusal();
    // An empty refusal means the goals can be won; returning without Fail lets the sequence go on
    // to its next command.
    if (refusal.empty()) return;
    Raise<ReportOperationSignal>(Failed("Validate Level", refusal));
    Fail();
}

// Reads the document's goals into a throwaway model and asks it the same question as
// ValidateLevelCommand asks the live one, so the open level's goals stay untouched.
std::string WinRefusal(const LevelConfigDTO& document) {
    GoalsModel goals;
    // The load's limit only caps how many goals count, never whether one does.
    goals.SetGoalsMaxCount(std::numeric_limits<int32_t>::max());
    ReadGoals(document, goals, nullptr);
    return goals.WinRefusal();
}

void PlayLevelCommand::Execute() {
    const Guid guid = _active->LevelGUID;
    const StoredLevel level = _active->HasLevel() ? _repository->GetWorkingCopyLevel(guid) : nullptr;
    if (!level) return Refuse("Play level", _active->HasLevel() ? "The level has not been saved" : NoLevelOpen);
    // The same text is test-read here and handed to the game below, so what was checked is what
    // gets played.
    const std::string json = level->ToJson();
    try {
        (void)engine::LevelConfig::Read(json);
    } catch (const std::exception& refusal) {
        return Refuse("Play level", refusal.what());
    }
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    // The GUID becomes part of a file name, so the combined path is accepted only if CombineInside
    // yields one for the working-copy folder.
    const std::optional<std::string> path =
        FileSystemUtils::CombineInside(config.WorkingCopyLevelsPath, FileName(config.NewLevelFileNameFormat, guid));
    if (!path) return Refuse("Play level", "The level's GUID names no file of the working copies");
    // The command stays retained for the whole test play; the game's edit event releases it.
    Retain();
    LevelEditorBridge& bridge = LevelEditorBridge::Instance();
    bridge.SelectedLevelIndex = _levels->CalculateLevelIndex(guid, false);
    bridge.Attempts = _active->Attempts;
    bridge.ConfigName = FileName(config.NewLevelFileNameFormat, guid);
    bridge.ConfigJson = json;
    bridge.ConfigPath = _local->PersistentPath(*path);
    bridge.RaiseOnPlay();
    bridge.OnEditEvent.Add(this, [this] {
        LevelEditorBridge::Instance().OnEditEvent.RemoveAll(this);
        Release();
    });
}

void UpdateLevelDifficultyCommand::Execute(LevelDifficulty difficulty) {
    const int next = static_cast<int>(difficulty) + 1;
    // SuperHard plus one is past the last value and gives Default. A negative result does too: an
    // input of -5 gives -4, which names no difficulty.
    const LevelDifficulty value = next > static_cast<int>(LevelDifficulty::SuperHard) || next < 0
                                      ? LevelDifficulty::Default
                                      : static_cast<LevelDifficulty>(next);
    SetAndRaise<LevelDifficultyChangedSignal>(_active->LevelDifficulty, value);
}

void UpdateLevelVersionCommand::Execute(int version) {
    SetAndRaise<LevelVersionUpdatedSignal>(_active->Version, version);
}

void UpdateLevelDateCommand::Execute(DateTime date) { SetAndRaise<LevelDateUpdatedSignal>(_active->ModifyDate, date); }

// Raises no signal, unlike the other updates; the value is picked up when PlayLevelCommand fills
// the bridge.
void UpdateLevelAttemptsCommand::Execute(int attempts) { _active->Attempts = attempts; }

}  // namespace hv::editor
