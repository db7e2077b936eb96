#include "game/startup/ContentDelivery.hpp"

#include <fmt/ranges.h>

#include <filesystem>

#include "contracts/game/GenericActions.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "game/startup/Downloads.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Files.hpp"

namespace hv::game {
namespace {

using namespace persistence;
constexpr int FirstFailure = 400;

std::string WithVersion(std::string_view address) {
    std::string text(address);
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, AppInfo::Version());
    return text;
}

std::string ManifestPath() {
    return LocalPathConstants::JSON() + "/" + LocalPathConstants::CDN_MANIFEST + LocalPathConstants::ModelsJsonFormat;
}

bool IsManifestFile(const FileDTO& file) {
    return std::filesystem::path(file.Path).stem().string().ends_with("Manifest");
}

/// Where a listed file is kept, or nothing for a path that would leave the folder of downloads.
std::optional<std::filesystem::path> LocalFile(const FileDTO& file) {
    return files::JoinInside(LocalPathConstants::JSON(), file.Path);
}

/// The text hashes as the manifest says, as the game would hash the file once it is kept.
bool IsAsListed(std::string_view text, const FileDTO& file) {
    try {
        return CryptoHelper::CreateMD5OfAscii(text) == file.Hash;
    } catch (const std::exception& error) {
        Console::Warning("Cannot hash \"{}\": {}", file.Path, error.what());
        return false;
    }
}

}  // namespace

std::optional<CDNManifestDTO> ReadLocalManifest(ILocalDataManager& localDataManager) {
    return localDataManager.Deserialize<CDNManifestDTO>(localDataManager.LoadData(LocalPathConstants::CDN_MANIFEST));
}

bool DownloadCDNManifestAction::Do() {
    const std::string url =
        WithVersion(ServerConstants::CDN_MANIFEST_PATH.Url()) + "?jj=" + std::to_string(Clock::UtcNow().UnixSeconds());
    _networkManager->SendRequest(url, {this, &DownloadCDNManifestAction::OnAnswer});
    if (_isStart) _wait.Begin(*_timer, [this] { Complete(true); });  // The copy at hand stays.
    return false;
}

void DownloadCDNManifestAction::OnAnswer(const ExtendedResponseData& response) {
    if (!_wait.Answer()) return;
    if (response.StatusCode >= FirstFailure) return Complete(true);
    if (!IsRecordWith(response.Json, {"RevisionNumber", "Files"}) ||
        !_localDataManager->Deserialize<CDNManifestDTO>(response.Json)) {
        Console::Warning("The content manifest from the server is not one; the old copy stays");
        return Complete(true);
    }
    // The steps after this one record the revision of the manifest they read, which must be the one on the disk: a
    // revision recorded for a manifest that never got there would make the old one a new revision again at a start
    // without the server, and reset its event caches once more.
    if (!_localDataManager->SaveData(ManifestPath(), response.Json, false,
                                     {this, &DownloadCDNManifestAction::OnWritten}))
        Complete(true);
}

void DownloadCDNManifestAction::OnWritten(bool isWritten) {
    if (!isWritten)
        Console::Warning("The content manifest could not be kept; the old copy stays, and the next start asks again");
    Complete(true);
}

bool ForceCleanCDNFilesAction::Do() {
    *_seen = ReadLocalManifest(*_localDataManager);
    const std::optional<CDNManifestDTO>& manifest = *_seen;
    if (manifest && manifest->IsForce && manifest->RevisionNumber != _playerPrefsManager->LastCDNRevision())
        _localDataManager->DeleteAllFilesLoadedFromCDN();
    return true;
}

bool CDNResetEventCacheAction::Do() {
    // The manifest as it was before the clean-up, which deletes the downloaded one with the other copies.
    const std::optional<CDNManifestDTO> manifest = _seen->has_value() ? *_seen : ReadLocalManifest(*_localDataManager);
    if (!manifest || manifest->RevisionNumber == _playerPrefsManager->LastCDNRevision()) return true;
    for (const ResetEventCache& entry : manifest->ResetEventCaches) _cdnManager->AddEventToResetCache(entry);
    return true;
}

bool DownloadCDNFilesAction::Do() {
    const std::optional<CDNManifestDTO> manifest = ReadLocalManifest(*_localDataManager);
    if (!manifest || manifest->Files.empty() || manifest->RevisionNumber != _playerPrefsManager->LastCDNRevision()) {
        Console::Info(" !!! IsManifestValid NO ");
        if (manifest) _playerPrefsManager->SetLastCDNRevision(manifest->RevisionNumber);
        return true;
    }
    Console::Info(" !!! IsManifestValid YES ");
    _revision = manifest->RevisionNumber;

    // Manifests first, each group in the manifest's order.
    std::vector<FileDTO> wanted;
    for (const bool manifests : {true, false}) {
        for (const FileDTO& file : manifest->Files) {
            if (IsManifestFile(file) == manifests && MustDownload(file)) wanted.push_back(file);
        }
    }
    _totalFiles = static_cast<int>(wanted.size());
    _requiredFiles = static_cast<int>(std::ranges::count_if(wanted, IsManifestFile));
    const bool isFinished = _isWaitForCompletion ? _totalFiles == 0 : _requiredFiles == 0;
    // Past the start's time for the servers, a file still on its way is written when it comes, for the next read.
    if (!isFinished && _isStart) _wait.Begin(*_timer, [this] { Complete(true); });

    const std::string folder = WithVersion(ServerConstants::CDN_PATH.Url());
    for (const FileDTO& file : wanted) {
        const auto self = std::static_pointer_cast<DownloadCDNFilesAction>(shared_from_this());
        _networkManager->SendRequest(folder + file.Path + "?jj=" + file.Hash + "s",
                                     {this, [self, file](const ExtendedResponseData& answer) {
                                          self->OnFileEnded(file, IsManifestFile(file), answer);
                                      }});
    }
    return isFinished;
}

bool DownloadCDNFilesAction::MustDownload(const FileDTO& file) {
    if (!file.Path.ends_with(".json")) return false;
    if (!LocalFile(file)) {
        Console::Warning("The content manifest lists \"{}\", which lies outside the folder of downloads; it is skipped",
                         file.Path);
        return false;
    }
    try {
        return CryptoHelper::CreateMD5OfAscii(_localDataManager->LoadData(file.Path)) != file.Hash;
    } catch (const std::exception& error) {
        Console::Warning("Cannot compare \"{}\" with the content manifest: {}", file.Path, error.what());
        return false;
    }
}

void DownloadCDNFilesAction::OnFileEnded(const FileDTO& file, bool isManifest, const ExtendedResponseData& answer) {
    if (answer.StatusCode >= FirstFailure) {
        // A file that cannot be had keeps its old copy; the next start asks for it again, since its hash still differs.
        Console::Warning("The content file \"{}\" could not be downloaded ({}); the old copy stays", file.Path,
                         answer.StatusCode);
    } else if (!IsAsListed(answer.Json, file)) {
        // Cut short on the way, or a page of some other server's: kept, it would hide the good copy until it changed.
        Console::Warning("The content file \"{}\" that came differs from the manifest's hash; the old copy stays",
                         file.Path);
    } else if (const auto path = LocalFile(file); path && !answer.Json.empty()) {
        _localDataManager->SaveData(*path, answer.Json);
    }
    ++_loadedFiles;
    if (isManifest) ++_loadedRequiredFiles;
    if (_loadedFiles == _totalFiles) _playerPrefsManager->SetLastCDNRevision(_revision);
    if (IsComplete() || _wait.HasGoneOn()) return;
    if (_isWaitForCompletion ? _loadedFiles == _totalFiles : _loadedRequiredFiles == _requiredFiles) {
        _wait.Answer();
        Complete(true);
    }
}

bool ReloadCDNAction::Do() {
    AddActions({std::make_shared<DownloadCDNManifestAction>(), std::make_shared<DownloadCDNFilesAction>(true),
                std::make_shared<CallbackAction>(_doneCallback)});
    return true;
}

bool RequireMapContentAction::Do() {
    if (!_mapMetaManager || _mapMetaManager->MissingFiles().empty()) return true;
    Stop();
    return false;
}

void RequireMapContentAction::Stop() {
    Console::Error("The map cannot be loaded: no copy of {} can be read",
                   fmt::join(_mapMetaManager->MissingFiles(), ", "));
    if (!_confirmationWindowService) {
        Console::Warning("The map cannot be loaded, and there is no window to say so");
        return;
    }
    _confirmationWindowService->OpenFailedWindowOverlay("MAP_LOAD_FAILED_TXT", "TITLE_FAILED",
                                                        {this, &RequireMapContentAction::TryAgain});
}

void RequireMapContentAction::TryAgain() {
    AddNewQueue(std::make_shared<ReloadCDNAction>(Callback(this, &RequireMapContentAction::OnReloaded)));
}

void RequireMapContentAction::OnReloaded() {
    _mapMetaManager->EarlyInit();
    if (_mapMetaManager->MissingFiles().empty())
        Complete(true);
    else
        Stop();
}

bool CDNState::Do() {
    const auto seen = std::make_shared<std::optional<CDNManifestDTO>>();
    AddActions({std::make_shared<DownloadCDNManifestAction>(true), std::make_shared<ForceCleanCDNFilesAction>(seen),
                std::make_shared<CDNResetEventCacheAction>(seen), std::make_shared<DownloadCDNManifestAction>(true),
                std::make_shared<DownloadCDNFilesAction>(true, true),
                std::make_shared<SwitchGameStateAction>(GameState::Initialization)});
    return true;
}

}  // namespace hv::game
