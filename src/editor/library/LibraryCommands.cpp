/*
 * Commands that load, generate, save and change the level library, telling the rest of the editor
 * about it through signals. At start the library is read from the device; when that is impossible,
 * a signal asks for a generated one and the loading command waits for the change signal. Commands
 * change the shared model first and raise signals afterwards, so listeners see the new state. The
 * manifest commands share UpdateManifest, which replaces damaged manifests instead of giving up.
 */
#include "editor/library/LibraryCommands.hpp"

#include <filesystem>
#include <stdexcept>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/FolderManifest.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "platform/core/Console.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor {

void CheckActiveCDNCommand::Execute() {
    if (!_levels->FindCDNLevels().empty()) Raise<RegisterCDNSignal>();
}

// Refuses a known key instead of overwriting it, unlike SetProperty. LoadProgressionMappingConfig
// therefore throws if it meets a key the model already holds.
void LevelProgressionMappingModel::AddProperty(const std::string& key, bool flag) {
    if (_properties.contains(key)) throw std::logic_error("The progression mapping has " + key + " already");
    _properties[key] = flag;
}

void LoadProgressionMappingConfig::Execute() {
    for (const auto& [key, flag] : _configs->GetLevelEditorConfig().ProgressionFlowSheet.Properties) {
        _model->AddProperty(key, flag);
        Raise<LevelProgressionMappingPropertyChangedSignal>(key, flag);
    }
}

// Retains the command on entry; it is released directly after a good load, or by Generate once a
// new library is announced.
void LoadLocalLevelBlocksCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Load Level Blocks"), 0.0F);
    _model->ClearBlocks();
    const std::string file = LevelBlocksService::ConfigPath(*_configs);
    // A missing file is an ordinary first start, so it is not reported as a failure.
    if (!_local->IsLocalFileExists(_local->PersistentPath(file))) {
        Raise<ContiniousOperationProgressChangedSignal>(std::string("Load Level Blocks"), 90.0F);
        return Generate();
    }
    std::string problem;
    // The callback writes to a local by reference, and the result is judged right below, so Load
    // has to call back before it returns.
    _local->Load(file, [&](bool success, const std::string& error, const std::string& bytes) {
        if (!success) {
            problem = error;
            return;
        }
        try {
            // Decoding finishes before the model is touched, so bytes that cannot be decoded
            // change nothing in it.
            const LevelsConfigDTO config = LevelsConfigDTO::FromBinary(bytes);
            _model->ApplyConfigDTO(config);
        } catch (const std::exception& failure) {
            problem = failure.what();
        }
    });
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Load Level Blocks"), 90.0F);
    if (problem.empty()) {
        Raise<LevelBlocksChangedSignal>();
        return Release();
    }
    // Keep what could not be read, so that a designer can still recover its levels.
    const std::filesystem::path path = _local->PersistentPath(file);
    std::error_code error;
    // The move comes before Generate because SaveLevelBlocksCommand writes to this same path. The
    // overload with an error code does not throw for a failed move, so the report and the
    // generation still follow.
    std::filesystem::rename(path, path.string() + ".bad", error);
    Raise<ReportOperationSignal>(OperationReport(
        OperationResultStatus::Failed, "Load Level Blocks",
        "The level library cannot be read and was kept as " + path.filename().string() + ".bad: " + problem));
    Generate();
}

void LoadLocalLevelBlocksCommand::Generate() {
    // Subscribes before raising, since the change signal may arrive while the request is still
    // being raised; the other order could miss it and never release the command.
    SignalOf<LevelBlocksChangedSignal>().AddOnce(this, [this] { Release(); });
    Raise<GenerateLevelBlocksSignal>();
}

void GenerateLevelBlocksCommand::Execute() {
    _model->ClearBlocks();
    // The blocks were just cleared, so the count is 0 and the Sandbox block gets order 1, the
    // first in the numbering from 1.
    _model->AddBlock(std::make_shared<BlockModel>(NewGuid(), BlockModel::SandboxBlock, _model->BlocksCount() + 1));
    _model->Commit();
    Raise<LevelBlocksChangedSignal>();
}

void SaveLevelBlocksCommand::Execute() {
    // Both files are made from one record, so they describe the same state of the library.
    const LevelsConfigDTO config = _model->GenerateConfigDTO();
    std::string problems;
    const auto noting = [&](bool success, const std::string& error) {
        if (!success) problems += error;
    };
    _local->Save(LevelBlocksService::ConfigPath(*_configs), config.ToBinary(), noting);
    // Runs even when the first write failed; the errors of both are joined into a single report.
    _local->Save(LevelBlocksService::JsonPath(*_configs), config.ToJson(), noting);
    if (!problems.empty())
        Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Save Level Blocks", problems));
}

void SelectLevelCommand::Execute(Guid guid) {
    // Set before the signals, so that their listeners already find the new level as the active
    // one.
    _active->LevelGUID = guid;
    Raise<LevelSelectedSignal>(guid);
    Raise<LoadLevelSignal>(guid);
}

// A GUID the library does not know still has its working copy deleted and is still closed if open.
void RemoveLevelCommand::Execute(Guid guid) {
    const LevelPtr level = _model->FindLevel(guid);
    if (level) {
        // Looked up before the removal, for the signal below; a level whose block is not found
        // raises only the signal for the whole library.
        const BlockPtr block = _model->FindBlock(level->BlockGUID);
        _model->RemoveLevel(level);
        Raise<LevelBlocksChangedSignal>();
        if (block) Raise<BlockChangedSignal>(block);
    }
    _repository->DeleteLevel(guid);
    if (_active->LevelGUID == guid) _active->Clear();
}

namespace {

/// Whether the file holds a record of that kind; a missing file does.
template <class T>
bool Readable(const std::string& file, std::string& problem) {
    // Reads the whole file and drops the result. The problem text is written only on failure, so
    // it means something only after a false answer.
    try {
        (void)FileSystemUtils::ReadFile<T>(file);
        return true;
    } catch (const std::exception& failure) {
        problem = failure.what();
        return false;
    }
}

}  // namespace

// Each of the two manifests is checked on its own, so a damaged one is removed without losing the
// other. This has to happen before the update, which works on the same folder.
void UpdateManifest(ILocalStorageService& local, const std::string& folder) {
    const std::string path = local.PersistentPath(folder);
    const std::string manifest = FileSystemUtils::CombinePath(path, FileSystemUtils::DefaultManifestName);
    const std::string changes = FileSystemUtils::CombinePath(path, FileSystemUtils::LocalChangesManifestName);
    std::string problem;
    if (!Readable<ManifestDTO>(manifest, problem)) {
        Console::Warning("The manifest {} cannot be read and is made afresh: {}", manifest, problem);
        local.RemoveFile(manifest);
    }
    if (!Readable<LocalChangesManifestDTO>(changes, problem)) {
        Console::Warning("The manifest {} cannot be read and is made afresh: {}", changes, problem);
        local.RemoveFile(changes);
    }
    try {
        FileSystemUtils::UpdateFolderManifest(path);
    } catch (const std::exception& failure) {
        // Logged and not passed on, so a caller with several folders goes on to the next one.
        Console::Error("The manifest of {} cannot be written: {}", path, failure.what());
    }
}

void UpdateWorkingCopyLevelsManifestsCommand::Execute() {
    UpdateManifest(*_local, _configs->GetLevelEditorConfig().WorkingCopyLevelsPath);
}

void UpdatePublishedLevelsManifestsCommand::Execute() {
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    UpdateManifest(*_local, config.PublishedLinearLevelsPath);
    UpdateManifest(*_local, config.PublishedLevelsPath);
}

}  // namespace hv::editor
