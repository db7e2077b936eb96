/*
 * Keeps the content-delivery set as a block of the levels library whose entries are links: each is
 * a level of its own that names the real level in SymLinkLevelGUID. Commands that change the
 * block's content announce it by signal, and the mapping at the end puts the permission request
 * before them and, for release, adding and removal, the saving of the library after them. Export
 * leaves the library as it is and copies the real levels' files.
 */
#include "editor/library/ContentDelivery.hpp"

#include <algorithm>
#include <filesystem>

#include "contracts/devtools/IFilePicker.hpp"
#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/OperationCommands.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/users/AuthCommands.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor {

// The error_code overloads turn a missing source or a failed copy into text instead of an
// exception, so a caller can go on with the next file.
std::string CopyLevelFile(const std::string& from, const std::string& to) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error)) return "There is no file " + from;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    return error ? "Cannot copy " + from + " to " + to + ": " + error.message() : "";
}

void RegisterCDNCommand::Execute() {
    _model->Register();
    if (!_levels->FindCDNBlock()) {
        // The new block goes last: with 4 blocks in the library it gets order 5. The check above
        // keeps a second registration from adding another block.
        _levels->AddBlock(std::make_shared<BlockModel>(NewGuid(), BlockModel::CDNBlock, _levels->BlocksCount() + 1));
        Raise<LevelBlocksChangedSignal>();
    }
    Raise<CDNRegisteredSignal>();
}

void ReleaseCDNCommand::Execute() {
    // The signal takes the GUID of the real level, not the link's own, so a link without a target
    // has nothing to send and is passed over.
    for (const LevelPtr& link : _levels->FindCDNLevels())
        if (const std::optional<Guid>& target = link->SymLinkLevelGUID) Raise<RemoveLevelFromCDNSignal>(*target);
    _model->Release();
    Raise<CDNReleasedSignal>();
}

void AddLevelToCDNCommand::Execute(Guid levelGuid) {
    const BlockPtr cdn = _levels->FindCDNBlock();
    if (!cdn) return;
    int32_t order = 0;
    // The highest order is used, not the number of links, because removal leaves gaps: with orders
    // 1 and 3 left, the new link gets 4, where a count would give 3 again. An empty set starts at
    // 1.
    for (const LevelPtr& link : _levels->FindCDNLevels()) order = std::max(order, link->Order);
    _levels->AddLevel(std::make_shared<LevelModel>(NewGuid(), cdn->GUID, order + 1, levelGuid));
    Raise<LevelBlocksChangedSignal>();
    Raise<CDNChagnedSignal>();
}

void RemoveLevelFromCDNCommand::Execute(Guid levelGuid) {
    for (const LevelPtr& link : _levels->FindCDNLevels()) {
        // A link without a target never equals a GUID, so it is skipped here too.
        if (link->SymLinkLevelGUID != levelGuid) continue;
        _levels->RemoveLevel(link);
        Raise<LevelBlocksChangedSignal>();
        Raise<CDNChagnedSignal>();
        return;
    }
}

void ExportCDNCommand::Execute() {
    Retain();
    const std::vector<LevelPtr> links = _levels->FindCDNLevels();
    const LevelEditorConfigDTO config = _configs->GetLevelEditorConfig();
    // The folder may be chosen after Execute has returned, hence Retain() above and the links and
    // config captured by value. Life() is checked before any member is touched, as the command may
    // be gone by then.
    _picker->GetFolder(_local->PersistentPath(""), [this, life = Life(), links, config](
                                                       devtools::FilePickerStatus status, const std::string& folder) {
        if (!life.IsAlive()) return;
        if (status != devtools::FilePickerStatus::Successful || folder.empty()) {
            // Giving up ends the running operation here; after a finished export that is left to
            // CompleteContiniousOperationCommand, the next step of the sequence.
            Raise<ContiniousOperationCompletedSignal>();
            return Fail();
        }
        std::string problems;
        for (const LevelPtr& link : links) {
            const std::optional<Guid>& linked = link->SymLinkLevelGUID;
            const LevelPtr level = linked ? _levels->FindLevel(*linked) : nullptr;
            if (!level) continue;
            // The index is that of the real level, not of its link, and becomes part of the file
            // name.
            const int index = _levels->CalculateLevelIndex(level->LevelGUID, false);
            const std::optional<std::string> working = LevelsRepository::WorkingCopyPath(*_configs, level->LevelGUID);
            if (!working) {
                problems += (problems.empty() ? "" : "\n") + LevelsRepository::OutsideError(level->LevelGUID);
                continue;
            }
            const std::string source = _local->PersistentPath(*working);
            const std::string target = FileSystemUtils::CombinePath(
                folder, FormatLevelFileName(config.OldLevelFileNameFormat, std::to_string(index)));
            if (const std::string error = CopyLevelFile(source, target); !error.empty())
                problems += (problems.empty() ? "" : "\n") + error;
        }
        // A level that cannot be copied does not stop the others: the problems are gathered, one
        // per line, and reported together, and CDNExportedSignal follows either way.
        if (!problems.empty())
            Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "Export CDN", problems));
        Raise<CDNExportedSignal>();
        Release();
    });
}

void CDNCommandsMapping::Map() {
    // CDNRegisteredSignal, CDNReleasedSignal, CDNChagnedSignal and CDNExportedSignal are plain signals of the context.
    commandBinder.Bind<RegisterCDNSignal>()
        .To<RequestAuthPermissionManageCDNCommand>()
        .To<RegisterCDNCommand>()
        .InSequence();
    // Saving stands last so that it writes the library with the change already made.
    commandBinder.Bind<ReleaseCDNSignal>()
        .To<RequestAuthPermissionManageCDNCommand>()
        .To<ReleaseCDNCommand>()
        .To<SaveLevelBlocksCommand>()
        .InSequence();
    commandBinder.Bind<AddLevelToCDNSignal>()
        .To<RequestAuthPermissionManageCDNCommand>()
        .To<AddLevelToCDNCommand>()
        .To<SaveLevelBlocksCommand>()
        .InSequence();
    commandBinder.Bind<RemoveLevelFromCDNSignal>()
        .To<RequestAuthPermissionManageCDNCommand>()
        .To<RemoveLevelFromCDNCommand>()
        .To<SaveLevelBlocksCommand>()
        .InSequence();
    commandBinder.Bind<ExportCDNSignal>()
        .To<StartContiniousOperationCommand>()
        .To<ExportCDNCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    commandBinder.Bind<CreateCDNSignal>().To<CreateCDNCommand>();
}

}  // namespace hv::editor
