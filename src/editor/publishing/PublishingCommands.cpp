/*
 * Takes the levels changed on this device into the game in steps joined by signals and by the
 * shared PublishingModel. Preparing fills that list with changed episode levels in game order, the
 * select commands tick entries, and publishing hands each ticked level to the repository and drops
 * from the list those that succeeded. Preparing has to come first, since ticking a level that is
 * not listed changes nothing. Results come back through callbacks, so a publish ends when the last
 * one has reported, not when its loop ends. A separate command copies linear level files into the
 * built-in data folder through InstallBuiltInLevel.
 */
#include "editor/publishing/PublishingCommands.hpp"

#include "contracts/editor/LevelEditorBridge.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/IncomingFiles.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/library/LevelCommands.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/SyncRecord.hpp"
#include "editor/publishing/PublishingModel.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::editor {

// The pointer leads into the vector itself, so a later AddLevel, RemoveLevel or ClearAllLevels can
// leave it dangling. Use it at once and look the level up again afterwards.
PublishingLevel* PublishingModel::FindLevel(const Guid& guid) {
    const auto found = std::find_if(_levels.begin(), _levels.end(),
                                    [&](const PublishingLevel& level) { return level.LevelGUID == guid; });
    return found == _levels.end() ? nullptr : &*found;
}

// The result is independent of the list, so PublishSelectedLevelsCommand can go on walking it
// while RemoveLevel shrinks the model.
std::vector<PublishingLevel> PublishingModel::GetSelectedLevels() const {
    std::vector<PublishingLevel> selected;
    std::copy_if(_levels.begin(), _levels.end(), std::back_inserter(selected),
                 [](const PublishingLevel& level) { return level.IsSelected; });
    return selected;
}

void PublishingModel::ClearSelectedLevels() {
    std::erase_if(_levels, [](const PublishingLevel& level) { return level.IsSelected; });
}

// A level that is not listed is no error: nothing matches and the list stays as it is.
void PublishingModel::RemoveLevel(const Guid& guid) {
    std::erase_if(_levels, [&](const PublishingLevel& level) { return level.LevelGUID == guid; });
}

std::filesystem::path BuiltInDataFolder() {
    const std::string folder = Settings::Get("editor.data-folder");
    return folder.empty() ? Folders::Data() / "resources" : std::filesystem::path(folder);
}

// The steps run in the order read, check, write, tell the running game. Each failure returns
// before the next step, so a refused text does not reach the target file and a failed write leaves
// the loaded resource alone.
bool InstallBuiltInLevel(const std::filesystem::path& file, const std::string& folder, std::string& error) {
    // For a file "7.json" and the folder "Json" the name is "Json/7" and the target is
    // "Json/7.level" under the data folder.
    const std::string name = folder + "/" + file.stem().string();
    const std::filesystem::path target = BuiltInDataFolder() / (name + ".level");
    // What is written is what was read and checked: a file changed in between cannot slip past the check.
    std::string text;
    try {
        text = files::Read(file);
    } catch (const std::exception& failure) {
        error = file.string() + ": " + failure.what();
        return false;
    }
    // The result holds the reason when the text is refused and is empty when it is accepted.
    if (const std::optional<std::string> refusal = IncomingFiles::RefusalAsLevel(text)) {
        error = fmt::format("{} was not put among the game's levels, which keep their own {}: {}", file.string(), name,
                            *refusal);
        return false;
    }
    try {
        files::Write(target, text);
    } catch (const std::exception& failure) {
        error = target.string() + ": " + failure.what();
        return false;
    }
    // The game knows its built-in files by the names it found at start: a new one, or a changed one, is told.
    Resources::Put(ResourceKind::Level, name, std::move(text));
    return true;
}

// A level of order 5 has the key 5 in block 0, 5 + 40 - 20 = 25 in block 1 and 5 + 80 - 20 = 65 in
// block 2. The subtraction allows for a first episode of 20 levels instead of 40; without the
// separate case, block 0 would give -15.
int PrepareLevelsToPublishCommand::OrderKey(int blockOrder, int levelOrder) {
    if (blockOrder == 0) return levelOrder;
    return levelOrder + LevelsInEpisode * blockOrder - LevelsInFirstEpisode;
}

void PrepareLevelsToPublishCommand::ReportLevelsWithoutCopy() {
    const StoredLevels copies = _repository->WorkingCopyLevels();
    std::vector<std::string> lines;
    std::optional<LevelSyncRecordDTO> record;
    for (const LevelPtr& level : _levels->Levels()) {
        // Levels outside the episode blocks are passed over, since Execute would not list them
        // even with a working copy.
        if (copies.contains(level->LevelGUID) || !_levels->IsEpisodeBlock(level->BlockGUID)) continue;
        // The sync record is loaded at the first level that lacks a copy and reused for the rest,
        // so nothing is read when no level is missing.
        if (!record) record = LevelSyncRecordDTO::Load(*_local);
        const BlockPtr block = _levels->FindBlock(level->BlockGUID);
        std::string line = fmt::format("Level {} ({}_{}) is not listed: this device has no working copy of it",
                                       _levels->CalculateLevelIndex(level->LevelGUID, false) + 1,
                                       block->GameMode.value_or(""), _levels->CalculateBlockIndex(block->GUID, false));
        if (const RefusedLevelDTO* refused = record->FindRefused(level->LevelGUID)) {
            line += ", since the last sync did not take the store's copy (" + refused->Reason +
                    "). Sync again once the store holds a good copy.";
        } else {
            line += ".";
        }
        lines.push_back(std::move(line));
    }
    if (lines.empty()) return;
    std::string text;
    // All lines go into one report, with a line break between them but none before the first.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Publishing", text));
}

void PrepareLevelsToPublishCommand::Execute() {
    // Cleared before any check, so each early return below leaves an empty list instead of the
    // entries of an earlier run.
    _publishing->ClearAllLevels();
    // A level with nothing here to publish is named, not left out without a word.
    ReportLevelsWithoutCopy();
    StoredLevels dirty = _repository->GetDirtyLevels();
    // A working copy that could not be read has nothing to publish, and must not replace a good copy.
    for (const auto& [guid, document] : StoredLevels(dirty)) {
        if (document) continue;
        Console::Warning("The working copy of level {} cannot be read and is not published", guid);
        dirty.erase(guid);
    }
    // Tested after the unreadable copies are gone, so a device whose changed copies are all
    // unreadable ends here as well.
    if (dirty.empty()) {
        Raise<ReportOperationSignal>(
            OperationReport(OperationResultStatus::Failed, "Publishing", "There is no any dirty levels!"));
        return;
    }
    const BlockPtr sandbox = _levels->FindSandboxBlock();
    if (!sandbox) {
        Raise<ReportOperationSignal>(
            OperationReport(OperationResultStatus::Failed, "Publishing", "The library has no Sandbox block"));
        return;
    }
    const std::vector<LevelPtr> sandboxLevels = _levels->FindBlockLevels(sandbox->GUID);
    std::vector<std::pair<int, PublishingLevel>> listed;
    for (const auto& [guid, document] : dirty) {
        const LevelPtr level = _levels->FindLevel(guid);
        if (!level) {
            DebugLogger::LogError("Level not found in levels model: " + guid);
            continue;
        }
        // Sandbox levels are recognised by the block's own list of levels, before the BlockGUID of
        // the level is looked at.
        if (std::any_of(sandboxLevels.begin(), sandboxLevels.end(),
                        [&](const LevelPtr& loose) { return loose->LevelGUID == guid; }))
            continue;
        if (!_levels->IsEpisodeBlock(level->BlockGUID)) continue;
        const BlockPtr block = _levels->FindBlock(level->BlockGUID);
        // The key is worked out once here and kept beside the entry for the sort.
        listed.emplace_back(OrderKey(block ? block->Order : 0, level->Order), PublishingLevel(guid));
    }
    // Two levels with one key keep the order in which the repository lists them.
    std::vector<size_t> order(listed.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return listed[a].first != listed[b].first ? listed[a].first < listed[b].first : a < b;
    });
    for (const size_t i : order) _publishing->AddLevel(listed[i].second);
    // Raised even when every changed level was filtered out above; the pop-up then opens on an
    // empty list.
    Raise<LevelsPublishingReadySignal>();
}

// The model changes before the signal goes out, so a listener finds the new state there. A level
// that is not listed sends no signal.
void SelectPublishingLevelCommand::Execute(Guid levelGuid, bool state) {
    PublishingLevel* level = _publishing->FindLevel(levelGuid);
    if (!level) return;
    level->SetSelected(state);
    Raise<PublishingLevelSelectedSignal>(levelGuid, state);
}

void SelectAllPublishingLevelsCommand::Execute(bool state) {
    // The loop walks a copy, because a listener of the signal may change the list. Each entry is
    // looked up again for the same reason, so no pointer is kept across a signal.
    for (const PublishingLevel& level : std::vector<PublishingLevel>(_publishing->Levels())) {
        if (PublishingLevel* listed = _publishing->FindLevel(level.LevelGUID)) listed->SetSelected(state);
        Raise<PublishingLevelSelectedSignal>(level.LevelGUID, state);
    }
}

void PublishSelectedLevelsCommand::Execute() {
    // Retain is paired with one Release on each way out: the two early returns and `finish`.
    Retain();
    const std::vector<PublishingLevel> selected = _publishing->GetSelectedLevels();
    if (selected.empty()) {
        Raise<ReportOperationSignal>(
            OperationReport(OperationResultStatus::Failed, "Publish", "Configs to publish are not selected"));
        return Release();
    }
    if (!_levels->FindSandboxBlock()) {
        Raise<ReportOperationSignal>(
            OperationReport(OperationResultStatus::Failed, "Publish", "The library has no Sandbox block"));
        return Release();
    }
    const std::vector<GameModeDTO> modes = _configs->GetLevelEditorConfig().LevelBlocks.GameModes;
    // The counter holds the full number before the loop starts, so a level refused at once cannot
    // end the run while others wait. With three selected and the first refused it goes from 3 to
    // 2, and `finish` waits for the other two. It is shared because callbacks may run after
    // Execute has returned.
    auto remaining = std::make_shared<int>(static_cast<int>(selected.size()));
    // Runs after the last level has reported, also when some or all of them failed.
    const auto finish = [this, life = Life()] {
        if (!life.IsAlive()) return;
        _levels->PublishRevision();
        Raise<SelectedLevelsPublishedSignal>();
        Release();
    };
    for (const PublishingLevel& entry : selected) {
        const Guid guid = entry.LevelGUID;
        // Each selected level has to reach this once, directly when it is refused below or through
        // PublishLevel; a missed call would leave the command retained. Life is tested before any
        // member is touched, since the callback may outlast the command. A failed level keeps its
        // entry and its tick, so it can be tried again.
        const auto done = [this, life = Life(), guid, remaining, finish](bool success, const std::string& error) {
            if (!life.IsAlive()) return;
            if (success) {
                _publishing->RemoveLevel(guid);
            } else {
                Raise<ReportOperationSignal>(
                    OperationReport(OperationResultStatus::Failed, "Publish",
                                    fmt::format("The level {} was not published: {}", guid, error)));
            }
            if (--*remaining <= 0) finish();
        };
        const LevelPtr level = _levels->FindLevel(guid);
        const BlockPtr block = level ? _levels->FindBlock(level->BlockGUID) : nullptr;
        // Without a block nothing matches, which is why the missing block is tested first below
        // and gets its own message.
        const auto mode = std::find_if(modes.begin(), modes.end(), [&](const GameModeDTO& candidate) {
            return block && block->GameMode == candidate.NarrativeName;
        });
        if (!block) {
            done(false, "it is not in the library");
        } else if (mode == modes.end() || mode->LinearProgressName.empty()) {
            done(false, "the game mode " + block->GameMode.value_or("") + " has no linear folder in the settings");
        } else {
            // The index goes to the repository and the lesson check as it is, and is raised by one
            // only in the texts for the designer.
            const int index = _levels->CalculateLevelIndex(guid, false);
            // When there is no working copy to read, both checks below are skipped and
            // PublishLevel is still called.
            const StoredLevel working = _repository->GetWorkingCopyLevel(guid);
            // Published all the same, as asked; the designer hears which level no player can win.
            if (const std::string refusal = working ? WinRefusal(*working) : std::string(); !refusal.empty()) {
                Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Publish",
                                                             fmt::format("Level {}: {}", index + 1, refusal)));
            }
            // The game's own levels ("Json") are those the map's lessons stand on.
            const auto& lessonMisfit = LevelEditorBridge::Instance().LessonMisfit;
            // The bridge's function may be unset, so it is tested before the call. An empty answer
            // means there is nothing to report.
            if (mode->LinearProgressName == "Json" && lessonMisfit && working) {
                if (const std::string misfit = lessonMisfit(index, working->ToJson()); !misfit.empty()) {
                    Raise<ReportOperationSignal>(OperationReport(
                        OperationResultStatus::Failed, "Publish",
                        fmt::format("Level {}: {}; players are not shown that lesson", index + 1, misfit)));
                }
            }
            // Only this call settles the level's outcome, through `done`; the reports above do not
            // touch the counter.
            _repository->PublishLevel(guid, mode->LinearProgressName, index, done);
        }
    }
}

void OverrideLinearLevelsInStreamingAssetsCommand::Execute() {
    Retain();
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    std::string pattern = config.OldLevelFileNameFormat;
    // Turns the name format into a search pattern: "level_{0}.json" becomes "level_*.json". Each
    // pass removes one placeholder, so the loop ends.
    for (size_t at; (at = pattern.find("{0}")) != std::string::npos;) pattern.replace(at, 3, "*");
    _local->GetFiles(config.PublishedLinearLevelsPath, pattern,
                     [this](bool success, const std::string& error, const std::vector<std::string>& files) {
                         if (!success) {
                             DebugLogger::LogError(error);
                             return;
                         }
                         std::string failures;
                         for (const std::string& file : files) {
                             const std::filesystem::path path(file);
                             std::string failure;
                             // The directory that holds the file names the subfolder, so
                             // "Json/7.json" goes to "Json". Failures are gathered, so one bad
                             // file does not stop the others.
                             if (!InstallBuiltInLevel(path, path.parent_path().filename().string(), failure))
                                 failures += failure + "\n";
                         }
                         if (!failures.empty()) {
                             Raise<ReportOperationSignal>(
                                 OperationReport(OperationResultStatus::Failed, "Publish Levels", failures));
                         }
                         DebugLogger::Log("Pull published levels complete!");
                     });
    Release();
}

}  // namespace hv::editor
