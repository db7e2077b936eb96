/*
 * Commands that bring level files into the library, copy levels out of it, and overwrite working
 * copies with picked files. Import and replacement share ReadLevelDocument, which turns a file
 * into either a document or an error text. The three commands that use the file picker retain
 * themselves first, check their life when it answers, and then take the files one by one; a file
 * that cannot be read does not stop the others. Import changes LevelsModel, export only reads it,
 * and replacement finds its targets in the library's JSON file instead.
 */
#include "editor/library/LibraryFiles.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <regex>

#include "contracts/devtools/IFilePicker.hpp"
#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/ContentDelivery.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryEditing.hpp"
#include "framework/util/Ordering.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor {
namespace {

// Sorts by the number LevelNameToInt gives for a path rather than by text. The sort is stable, so
// files with equal numbers keep the order in which they came.
void SortByLevelNumber(std::vector<std::string>& paths) {
    StableSortBy(paths, [](const std::string& path) { return FileSystemUtils::LevelNameToInt(path); });
}

void Join(std::string& into, const std::string& line) { into += (into.empty() ? "" : "\n") + line; }

/// A storage error names the file and may go on with its whole text; the report keeps the first line.
std::string FirstLine(const std::string& error) { return error.substr(0, error.find('\n')); }

}  // namespace

// Leaves exactly one of Document and Error set, so callers need to test only Document. The
// callback writes to a local by reference, so Load has to call it before returning.
ReadLevelFile ReadLevelDocument(ILocalStorageService& local, const std::string& path) {
    ReadLevelFile read;
    local.Load(path, [&](bool success, const std::string& error, const std::string& text) {
        if (!success) {
            read.Error = path + ": " + FirstLine(error);
            return;
        }
        // A parse failure becomes text here, so the exception does not pass through the storage
        // service and a broken file costs the caller only that file.
        try {
            LevelConfigDTO document = LevelConfigDTO::FromJson(text);
            if (!document.FillElements || !document.Moves)
                read.Error = path + ": the level has no field or no moves";
            else
                read.Document = std::move(document);
        } catch (const std::exception& failure) {
            read.Error = path + ": " + failure.what();
        }
    });
    // Covers a Load that returned without calling back, which would otherwise leave both fields
    // empty.
    if (!read.Document && read.Error.empty()) read.Error = path + ": the file cannot be read";
    return read;
}

// --- Import -----------------------------------------------------------------------------------------------------

void RequestImportLinearLevelsCommand::Execute() {
    // The modes are appended below, so those of the last request must go first. The block size of
    // 40 that Dispose sets holds only until the settings' value replaces it.
    _model->Dispose();
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    for (const GameModeDTO& mode : config.LevelBlocks.GameModes) _model->AvailableModes.push_back(mode.NarrativeName);
    if (_model->AvailableModes.empty()) {
        Raise<ReportOperationSignal>(
            OperationReport(OperationResultStatus::Failed, "Import Levels", "The settings name no game mode"));
        return Fail();
    }
    _model->SelectedMode = _model->AvailableModes.front();
    _model->LevelsInBlockCount = config.LevelBlocks.LevelsInRegularBlock;
    Raise<ImportLinearLevelsRequestedSignal>();
}

void SelectImportLevelsModeCommand::Execute(std::string mode) {
    // ImportLinearLevelsCommand reads the choice from the model only after files are picked, so a
    // change made before then still counts.
    _model->SelectedMode = mode;
    Raise<ImportLevelsModeChangedSignal>(mode);
}

void ChangeImportLevelsLevelsInBlockCountCommand::Execute(int32_t count) {
    _model->LevelsInBlockCount = count;
    Raise<ImportLevelsLevelsInBlockCountChangedSignal>(count);
}

void ImportLinearLevelsCommand::Execute() {
    Retain();
    _picker->GetFiles(
        _local->PersistentPath(""),
        [this, life = Life()](devtools::FilePickerStatus status, const std::vector<std::string>& paths) {
            if (!life.IsAlive()) return;
            if (status != devtools::FilePickerStatus::Successful || paths.empty()) {
                Raise<ContiniousOperationCompletedSignal>();
                Raise<ReportOperationSignal>(
                    OperationReport(OperationResultStatus::Failed, "Import Levels", "Files not selected"));
                return Fail();
            }
            Import(paths);
        },
        ".json");
}

void ImportLinearLevelsCommand::Import(std::vector<std::string> paths) {
    SortByLevelNumber(paths);
    const std::string mode = _model->SelectedMode;
    const int32_t blockSize = _model->LevelsInBlockCount;
    int32_t order = _levels->GetNewBlockOrder(mode);
    // Holds order by reference, so each call uses its value at that time: the loop raises order
    // first and then calls this for the next block.
    const auto makeBlock = [&] {
        auto block = std::make_shared<BlockModel>(NewGuid(), "", order);
        block->GameMode = mode;
        _levels->AddBlock(block);
        return block;
    };
    BlockPtr block = makeBlock();
    int32_t position = 0;
    int32_t number = 1;
    std::string problems;
    for (const std::string& path : paths) {
        // A full block is followed by a new one only when another file comes, so with a size of
        // 40, 80 readable files make two blocks, and 85 make blocks of 40, 40 and 5.
        if (position == blockSize) {
            ++order;
            block = makeBlock();
            position = 0;
            number = 1;
        }
        ReadLevelFile read = ReadLevelDocument(*_local, path);
        // An unreadable file moves neither position nor number, so the next file takes its place
        // and the numbers in a block have no gaps.
        if (!read.Document) {
            Join(problems, read.Error);
            continue;
        }
        const Guid guid = NewGuid();
        // The level joins the library before its save, and a failed save does not take it out
        // again: it keeps its number and the failure goes into the report.
        _levels->AddLevel(std::make_shared<LevelModel>(guid, block->GUID, number));
        _repository->SaveLevel(guid, *read.Document, [&](bool saved, const std::string& error) {
            if (!saved) Join(problems, path + ": " + FirstLine(error));
        });
        ++position;
        ++number;
    }
    _levels->SortBlocks(SettingsGameModes(*_configs));
    _levels->SortLevels();
    _levels->Commit();
    _levels->ClearCaches();
    Raise<LevelBlocksChangedSignal>();
    if (!problems.empty())
        Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Import Levels", problems));
    Release();
}

// --- Export -----------------------------------------------------------------------------------------------------

void RequestExportLevelsCommand::Execute() {
    _model->Dispose();
    Raise<ExportLevelsRequestedSignal>();
}

void SelectExportLevelCommand::Execute(Guid guid, bool included) {
    // SelectedLevels is a set, so choosing a level twice or dropping one that was not chosen
    // changes nothing; the signal is raised all the same.
    if (included)
        _model->SelectedLevels.insert(guid);
    else
        _model->SelectedLevels.erase(guid);
    Raise<ExportLevelSelectedSignal>(guid, included);
}

void SelectAllExportLevelsCommand::Execute(bool included) {
    // Sends the same signal per level as a single choice does, so listeners need no separate case.
    // Links are selected here too and left out later by the export.
    for (const LevelPtr& level : _levels->Levels()) {
        if (included)
            _model->SelectedLevels.insert(level->LevelGUID);
        else
            _model->SelectedLevels.erase(level->LevelGUID);
        Raise<ExportLevelSelectedSignal>(level->LevelGUID, included);
    }
}

void ExportLevelsCommand::Execute() {
    Retain();
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    _picker->GetFolder(_local->PersistentPath(""), [this, life = Life(), config](devtools::FilePickerStatus status,
                                                                                 const std::string& folder) {
        if (!life.IsAlive()) return;
        if (status != devtools::FilePickerStatus::Successful || folder.empty()) {
            Raise<ContiniousOperationCompletedSignal>();
            Raise<ReportOperationSignal>(
                OperationReport(OperationResultStatus::Failed, "Export Levels", "Files not selected"));
            return Fail();
        }
        std::string problems;
        for (const Guid& guid : _model->SelectedLevels) {
            // The selection holds GUIDs, not levels, so one that no longer names a level in the
            // library is skipped.
            const LevelPtr level = _levels->FindLevel(guid);
            // A link of the CDN block has no working copy of its own.
            if (!level || level->SymLinkLevelGUID) continue;
            // The exported file is named by the level's index, not its GUID, so a level moved
            // since the last export may get another name.
            const int index = _levels->CalculateLevelIndex(guid, false);
            const std::optional<std::string> working = LevelsRepository::WorkingCopyPath(*_configs, guid);
            if (!working) {
                Join(problems, LevelsRepository::OutsideError(guid));
                continue;
            }
            const std::string source = _local->PersistentPath(*working);
            const std::string target = FileSystemUtils::CombinePath(
                folder, FormatLevelFileName(config.OldLevelFileNameFormat, std::to_string(index)));
            if (const std::string error = CopyLevelFile(source, target); !error.empty()) Join(problems, error);
        }
        if (!problems.empty())
            Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Export Levels", problems));
        Release();
    });
}

// --- Replacement --------------------------------------------------------------------------------------------------

std::pair<int, int> ReplaceLevelsCommand::MapFileNumber(int number) {
    // File numbers start at 0 and the first block holds 20 levels: 0 gives block 1, level 1, and
    // 19 gives block 1, level 20.
    if (number < LevelsInFirstEpisode) return {1, number + 1};
    // Adding 20 counts the short first block as a full one of 40, so the division falls on block
    // borders. 20 gives 40 / 40 + 1 = 2 and level 1; 59 gives 79 / 40 + 1 = 2 and level 40; 60
    // gives block 3, level 1.
    return {(number + LevelsInFirstEpisode) / LevelsInEpisode + 1,
            (number - LevelsInFirstEpisode) % LevelsInEpisode + 1};
}

void ReplaceLevelsCommand::DispatchFail(const std::string& message) {
    Raise<ContiniousOperationCompletedSignal>();
    Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Replace Levels", message));
    Fail();
}

void ReplaceLevelsCommand::Execute() {
    Retain();
    // The library's file is loaded and checked before the picker opens, so nobody is asked to
    // choose files when there is nothing to match them with.
    const std::string dumpPath = FileSystemUtils::CombinePath(_configs->GetLevelEditorConfig().LevelBlocksConfigPath,
                                                              LevelsConfigDTO::DefaultJsonName);
    std::optional<std::string> text;
    _local->Load(dumpPath, [&](bool success, const std::string&, const std::string& read) {
        if (success) text = read;
    });
    if (!text) return DispatchFail("Level Blocks file not loaded.");
    LevelsConfigDTO dump;
    try {
        dump = FromJson<LevelsConfigDTO>(*text);
        dump.CheckGuids();
    } catch (const std::exception& failure) {
        return DispatchFail(std::string("Level Blocks file not loaded. ") + failure.what());
    }
    _picker->GetFiles(
        _local->PersistentPath(""),
        [this, life = Life(), dump](devtools::FilePickerStatus status, const std::vector<std::string>& paths) {
            if (!life.IsAlive()) return;
            if (status != devtools::FilePickerStatus::Successful || paths.empty())
                return DispatchFail("Files not selected");
            Replace(paths, dump);
        },
        FilesExtension);
}

void ReplaceLevelsCommand::Replace(std::vector<std::string> paths, const LevelsConfigDTO& dump) {
    SortByLevelNumber(paths);
    // Finds digits directly before .json, and the lookahead keeps the extension out of the match.
    // In pack3/level12.json it finds 12, as the 3 is not followed by .json.
    static const std::regex digits(R"(\d+(?=\.json))");
    const auto fail = [this](const std::string& result) {
        Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Replace Levels", result));
    };
    for (const std::string& path : paths) {
        std::smatch match;
        if (!std::regex_search(path, match, digits)) {
            fail(path + " has no level number.");
            continue;
        }
        const int number = std::stoi(match.str());
        const std::pair<int, int> place = MapFileNumber(number);
        const int blockNumber = place.first;
        const int levelNumber = place.second;
        // Only the first entry of Changes decides the order here. The empty test has to come
        // before front(), and a block without entries cannot match. The level search below works
        // the same way and also compares the block's GUID.
        const auto block = std::find_if(dump.Blocks.begin(), dump.Blocks.end(), [&](const BlockConfigDTO& b) {
            return !b.Changes.empty() && b.Changes.front().Order == blockNumber;
        });
        if (block == dump.Blocks.end()) continue;
        const auto level = std::find_if(dump.Levels.begin(), dump.Levels.end(), [&](const BlockLevelConfigDTO& l) {
            return !l.Changes.empty() && l.Changes.front().BlockGUID == block->GUID &&
                   l.Changes.front().Order == levelNumber;
        });
        if (level == dump.Levels.end()) {
            fail("Level " + std::to_string(number) + " not found to replace.");
            continue;
        }
        ReadLevelFile read = ReadLevelDocument(*_local, path);
        if (!read.Document) {
            fail(read.Error);
            continue;
        }
        // The document is saved under the GUID of the level already there, so its block and order
        // stay and only its content changes.
        const Guid guid = level->GUID;
        _repository->SaveLevel(guid, *read.Document, [&](bool saved, const std::string& error) {
            if (saved)
                Raise<LevelChangedSignal>(guid);
            else
                fail(guid + " not replaced. " + FirstLine(error));
        });
    }
    Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Success, "Replace Levels", "Done"));
    Release();
}

}  // namespace hv::editor
