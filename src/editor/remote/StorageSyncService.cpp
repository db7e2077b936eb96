/*
 * Compares a folder's manifest on the device with the one on the store, and carries out a chosen
 * list of changes between them. Both jobs start from LoadManifests. Resolving goes in a fixed
 * chain: deletions on the device, deletions on the store, downloads, uploads, then the two
 * manifests. Each transfer stage is a Step that starts the next only when it succeeded, so a
 * failed stage ends the chain before either manifest is written. The stages share one Resolve
 * object, which holds the manifests as edited so far and what was refused or replaced on the way.
 */
#include "editor/remote/StorageSyncService.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/common/Guid.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor {
namespace {

using FileSystemUtils::CombinePath;

ManifestDTO FreshManifest() { return ManifestDTO{1, std::vector<FileDTO>{}}; }

// Creates the list when the manifest has none, so callers can read or append without testing the
// optional.
std::vector<FileDTO>& FilesOf(ManifestDTO& manifest) {
    if (!manifest.Files) manifest.Files.emplace();
    return *manifest.Files;
}

/// The manifest in the text, or the reason why it is none.
std::optional<ManifestDTO> ParseManifest(const std::string& text, const std::string& where, std::string& error) {
    ManifestDTO manifest;
    try {
        manifest = FromJson<ManifestDTO>(text);
    } catch (const std::exception& failure) {
        error = "The manifest " + where + " cannot be read: " + failure.what();
        return std::nullopt;
    }
    // One bad path rejects the whole manifest, so the code that takes a parsed manifest can rely
    // on each entry passing IsSafeEntryPath.
    for (const FileDTO& file : FilesOf(manifest)) {
        if (StorageSyncService::IsSafeEntryPath(file.Path)) continue;
        error = "The manifest " + where + " names a file outside its folder: \"" + file.Path + "\"";
        return std::nullopt;
    }
    return manifest;
}

// A file whose name without extension is a GUID keeps that GUID in lower case. Any other name gets
// a new one at each call, so such an id does not match between two comparisons.
std::string GuidOfFile(const std::string& path) {
    const std::string stem = std::filesystem::path(path).stem().string();
    return IsGuid(stem) ? ToLowerAscii(stem) : NewGuid();
}

// The pointer leads into the given list and holds only while that list is not changed. Of
// duplicates the first is returned.
const FileDTO* FindByPath(const std::vector<FileDTO>& files, const std::string& path) {
    const auto found = std::ranges::find(files, path, &FileDTO::Path);
    return found == files.end() ? nullptr : &*found;
}

void ErasePath(ManifestDTO& manifest, const std::string& path) {
    std::erase_if(FilesOf(manifest), [&](const FileDTO& file) { return file.Path == path; });
}

/// Runs one transfer a file, all at once; the step ends at the first failure, or when every one succeeded.
class Step : public std::enable_shared_from_this<Step> {
public:
    using Finished = std::function<void(bool success, const std::string& error)>;
    using StartOne = std::function<void(const FileDTO& file, Finished done)>;

    // An empty list finishes at once with success, which lets the chain pass through stages that
    // have nothing to do. The Step has no other owner than the callbacks given to the transfers,
    // which keep it alive until the last of them is gone.
    static void Run(const std::vector<FileDTO>& files, const StartOne& start, Finished finished) {
        if (files.empty()) return finished(true, "");
        auto step = std::make_shared<Step>();
        // The full count is set before the first start, because a transfer may report back before
        // `start` returns. Counting up in the loop would let the first quick one end the step
        // early.
        step->_left = files.size();
        step->_finished = std::move(finished);
        for (const FileDTO& file : files) {
            start(file, [step](bool success, const std::string& error) { step->Complete(success, error); });
        }
    }

private:
    void Complete(bool success, const std::string& error) {
        // After a failure the other transfers still run, but their results are dropped here. With
        // three files, of which the second to report fails, `_left` goes 3, 2, 1, the step ends
        // with that error, and the third report changes nothing.
        if (_isOver) return;
        --_left;
        // Set before `_finished` is called, so the end is reported once even if another result
        // arrives during that call.
        if (!success || _left == 0) _isOver = true;
        if (!success) return _finished(false, error);
        if (_left == 0) _finished(true, "");
    }

    size_t _left = 0;
    bool _isOver = false;
    Finished _finished;
};

}  // namespace

std::string IStorageSyncService::StandInText(const StandIn& standIn) {
    return "\"" + standIn.path +
           "\" is missing on the store; the device took in its place the copy that an upload kept, " +
           (standIn.isTheEntry ? "the one its manifest entry describes: "
                               : "the newest, none being the one its manifest entry describes: ") +
           standIn.copy;
}

std::string IStorageSyncService::RefusalText(const std::string& path, bool isKeptHere, const std::string& reason) {
    return "\"" + path + "\" on the store was not taken" +
           (isKeptHere ? ", and the device keeps its own: " : ", and this device has no copy of it: ") + reason;
}

// Entry paths come from manifests and must stay below the folder they are joined to. Only whole
// parts equal to ".." are refused by the last test: "a/../b" fails it although it would end
// inside, while "a..b" passes it.
bool StorageSyncService::IsSafeEntryPath(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\\') != std::string_view::npos) return false;
    if (!FileSystemUtils::CombineInside("", std::string(path))) return false;
    return std::ranges::none_of(Split(path, '/'), [](const std::string& part) { return part == ".."; });
}

// A manifest that does not exist, on either side, counts as an empty one. One that exists but
// cannot be read or parsed is an error, and the callback then gets two empty manifests that must
// not be used.
void StorageSyncService::LoadManifests(const std::string& directory, ManifestsLoaded callback) {
    const std::string path = CombinePath(directory, FileSystemUtils::DefaultManifestName);
    ManifestDTO local = FreshManifest();
    std::string error;
    if (_local->IsLocalFileExists(path)) {
        bool isRead = false;
        // The callback captures locals by reference and `isRead` is tested right after the call,
        // so this relies on the local load calling back before it returns.
        _local->Load(path, [&](bool success, const std::string& reason, const std::string& text) {
            if (!success) {
                error = "The manifest " + path + " on the device cannot be read: " + reason;
                return;
            }
            if (auto parsed = ParseManifest(text, path + " on the device", error)) {
                local = std::move(*parsed);
                isRead = true;
            }
        });
        if (!isRead) return callback(false, error, {}, {});
    }
    _remote->Load(path, [callback = std::move(callback), path, local, life = Life()](
                            bool success, const std::string& reason, const std::string& text) {
        // The answer may come after this service has gone. It is then dropped, and the caller's
        // callback is not called.
        if (!life.IsAlive()) return;
        if (!success && IRemoteStorageService::IsNotFound(reason)) return callback(true, "", local, FreshManifest());
        // This must not pass for an empty manifest: each device entry would be reported as having
        // no file on the store, which ResolveChangedFiles turns into a deletion on the device.
        if (!success)
            return callback(false, "The manifest " + path + " on the store cannot be read: " + reason, {}, {});
        std::string error;
        auto remote = ParseManifest(text, path + " on the store", error);
        if (!remote) return callback(false, error, {}, {});
        callback(true, "", local, std::move(*remote));
    });
}

// Reports each path whose checksum differs or that only one side has. Each change is marked
// Remote, which ResolveChangedFiles reads as taking the store's state; one marked Local goes the
// other way. With a(1), b(2), d(5) on the device and a(1), b(3), c(4) on the store, the changes
// are b with both files, d with only the local file and c with only the remote one.
void StorageSyncService::RequestChangedFiles(const std::string& directory, ChangesFound callback) {
    LoadManifests(directory, [callback](bool success, const std::string& error, ManifestDTO local, ManifestDTO remote) {
        if (!success) {
            Console::Warning("Cannot compare the manifests: {}", error);
            return callback(false, error, {});
        }
        FileChanges changes;
        std::vector<FileDTO> remoteLeft = FilesOf(remote);
        for (const FileDTO& file : FilesOf(local)) {
            const auto found = std::ranges::find(remoteLeft, file.Path, &FileDTO::Path);
            // A matching entry stays in `remoteLeft`; the second loop meets it again and skips it
            // by the same checksum test.
            if (found != remoteLeft.end() && found->Checksum == file.Checksum) continue;
            auto state = std::make_shared<FileStateDTO>(FileStateDTO{GuidOfFile(file.Path), file, std::nullopt});
            if (found != remoteLeft.end()) {
                state->remoteFile = *found;
                // The entry is already copied into the state. It is taken out so that the second
                // loop does not report the same path again.
                remoteLeft.erase(found);
            }
            changes.emplace_back(std::move(state), VCSChangesStatus::Remote);
        }
        for (const FileDTO& file : remoteLeft) {
            const FileDTO* localFile = FindByPath(FilesOf(local), file.Path);
            if (localFile && localFile->Checksum == file.Checksum) continue;
            // The local file is normally absent here. It is present only when the store's manifest
            // lists the path more than once.
            changes.emplace_back(
                std::make_shared<FileStateDTO>(FileStateDTO{
                    GuidOfFile(file.Path), localFile ? std::optional<FileDTO>(*localFile) : std::nullopt, file}),
                VCSChangesStatus::Remote);
        }
        callback(true, "", changes);
    });
}

// Status and present files together choose the action. Remote with a store file downloads it, and
// Remote with only a device file deletes that one; Local with a device file uploads it, and Local
// with only a store file deletes it there. A change with neither file does nothing.
void StorageSyncService::ResolveChangedFiles(const std::string& directory, const FileChanges& changes,
                                             const Check& check, Resolved resolved) {
    const auto complete = [resolved](bool success, const std::string& error) { resolved(success, error, {}); };
    std::vector<FileDTO> downloads;
    std::vector<FileDTO> localDeletions;
    std::vector<FileDTO> uploads;
    std::vector<FileDTO> remoteDeletions;
    for (const auto& [state, status] : changes) {
        const std::optional<FileDTO>& local = state->localFile;
        const std::optional<FileDTO>& remote = state->remoteFile;
        if (status == VCSChangesStatus::Remote && remote) downloads.push_back(*remote);
        if (status == VCSChangesStatus::Remote && !remote && local) localDeletions.push_back(*local);
        if (status == VCSChangesStatus::Local && local) uploads.push_back(*local);
        if (status == VCSChangesStatus::Local && !local && remote) remoteDeletions.push_back(*remote);
    }
    // All lists are checked before anything is touched, so one bad path stops the whole call with
    // no file removed or transferred.
    for (const auto& list : {downloads, localDeletions, uploads, remoteDeletions}) {
        for (const FileDTO& file : list) {
            if (!IsSafeEntryPath(file.Path))
                return complete(false, "A change names a file outside its folder: \"" + file.Path + "\"");
        }
    }

    // Shared by the callbacks of all stages. The manifests here are edited in memory while the
    // stages run and reach the device and the store only in `saveManifests`.
    struct Resolve {
        std::string directory;
        ManifestDTO local;
        ManifestDTO remote;
        Resolved complete;
        /// The files of the store that were refused, and why each was not taken.
        std::vector<RefusedFile> refused;
        /// The line of the error that names each of them.
        std::vector<std::string> lines;
        /// The missing files of the store that were taken from a kept copy.
        std::vector<StandIn> standIns;

        void Complete(bool success, const std::string& error) const { complete(success, error, {refused, standIns}); }
    };
    // The manifests are loaded afresh, and only the paths named in the changes are edited, so all
    // other entries are written back as they were read.
    LoadManifests(directory, [=, this, life = Life()](bool success, const std::string& error, ManifestDTO local,
                                                      ManifestDTO remote) {
        if (!success) return complete(false, error);
        auto resolve =
            std::make_shared<Resolve>(Resolve{directory, std::move(local), std::move(remote), resolved, {}, {}, {}});
        // Every path was checked above; a name that still leaves the folder reaches no file.
        const auto fileOf = [directory](const FileDTO& file) {
            return FileSystemUtils::CombineInside(directory, file.Path).value_or(std::string());
        };

        for (const FileDTO& file : localDeletions) {
            _local->RemoveFile(fileOf(file));
            ErasePath(resolve->local, file.Path);
        }
        // Last stage. The device's manifest is written first, and the store's is uploaded only
        // when that succeeded. Refused files do not prevent either write; they turn the final
        // result into a failure with one line for each file.
        const auto saveManifests = [this, resolve, life] {
            const std::string path = CombinePath(resolve->directory, FileSystemUtils::DefaultManifestName);
            _local->Save(path, ToJson(resolve->local), [this, resolve, path, life](bool saved, const std::string& why) {
                if (!saved) return resolve->Complete(false, "The manifest on the device was not written: " + why);
                _remote->Upload(path, ToJson(resolve->remote), [resolve, life](bool uploaded, const std::string& why) {
                    if (!life.IsAlive()) return;
                    if (!uploaded) return resolve->Complete(false, "The manifest on the store was not written: " + why);
                    if (!resolve->lines.empty()) return resolve->Complete(false, Join(resolve->lines, "\n"));
                    resolve->Complete(true, "");
                });
            });
        };
        const auto runUploads = [=, this] {
            for (const FileDTO& file : uploads) {
                // Erasing before adding keeps the path listed once, whether or not the store had
                // it.
                ErasePath(resolve->remote, file.Path);
                FilesOf(resolve->remote).push_back(file);
            }
            Step::Run(
                uploads,
                [=, this](const FileDTO& file, const Step::Finished& done) {
                    _local->Load(fileOf(file), [=, this](bool read, const std::string& why, const std::string& text) {
                        if (!read) return done(false, why);
                        _remote->Upload(fileOf(file), text, [done, life](bool uploaded, const std::string& why) {
                            if (life.IsAlive()) done(uploaded, why);
                        });
                    });
                },
                [=](bool stepDone, const std::string& why) {
                    if (!stepDone) return resolve->Complete(false, why);
                    saveManifests();
                });
        };
        const auto runDownloads = [=, this] {
            // The device's entries as they were, for the files whose copy from the store is refused.
            auto before = std::make_shared<std::vector<FileDTO>>(FilesOf(resolve->local));
            for (const FileDTO& file : downloads) {
                ErasePath(resolve->local, file.Path);
                FilesOf(resolve->local).push_back(file);
            }
            Step::Run(
                downloads,
                [=, this](const FileDTO& file, const Step::Finished& done) {
                    // The file is what its entry says: one larger is refused by its size, unread.
                    _remote->LoadEntry(
                        fileOf(file), file,
                        [=, this](bool loaded, const std::string& why, const std::string& text,
                                  const IRemoteStorageService::KeptCopy& keptCopy) {
                            if (!life.IsAlive()) return;
                            // A file that is too large is refused by itself further down; any
                            // other load error fails the whole stage.
                            if (!loaded && !IRemoteStorageService::IsTooLarge(why)) return done(false, why);
                            std::optional<std::string> refusal;
                            // If the entry says 500 bytes and the store's file has 800, the
                            // refusal names the 500 bytes. The caller's check sees only text that
                            // was loaded, and an empty check accepts everything.
                            if (!loaded) {
                                refusal = fmt::format(
                                    "it is larger than the {} bytes of its entry in the manifest ({})", file.Size, why);
                            } else if (check) {
                                refusal = check(text);
                            }
                            if (refusal) {
                                const FileDTO* kept = FindByPath(*before, file.Path);
                                const std::string path = CombinePath(resolve->directory, file.Path);
                                resolve->refused.push_back({path, *refusal});
                                resolve->lines.push_back(RefusalText(path, kept != nullptr, *refusal));
                                // The new entry is replaced by the device's former one, or dropped
                                // if there was none. The manifest thus keeps describing what the
                                // device really holds, and a later comparison still sees the
                                // store's differing checksum.
                                ErasePath(resolve->local, file.Path);
                                if (kept) FilesOf(resolve->local).push_back(*kept);
                                // Reported as success so that the remaining downloads and the
                                // uploads go on; the refusal comes back through `lines` at the
                                // very end.
                                return done(true, "");
                            }
                            // A name here means that the text came from a kept copy and not from
                            // the file itself. It is recorded only after the check has accepted
                            // the text.
                            if (!keptCopy.name.empty()) {
                                resolve->standIns.push_back(
                                    {CombinePath(resolve->directory, file.Path), keptCopy.name, keptCopy.isTheEntry});
                            }
                            _local->Save(fileOf(file), text, done);
                        });
                },
                [=](bool stepDone, const std::string& why) {
                    if (!stepDone) return resolve->Complete(false, why);
                    runUploads();
                });
        };
        // The chain starts here, with the stages defined above called in the order deletions,
        // downloads, uploads, manifests. The entries leave only the manifest in memory, so a
        // deletion that fails leaves the store's manifest as it was.
        for (const FileDTO& file : remoteDeletions) ErasePath(resolve->remote, file.Path);
        Step::Run(
            remoteDeletions,
            [=, this](const FileDTO& file, const Step::Finished& done) {
                _remote->Delete(fileOf(file), [done, life](bool deleted, const std::string& why) {
                    // A file that is already gone is as good as deleted.
                    if (life.IsAlive()) done(deleted || IRemoteStorageService::IsNotFound(why), why);
                });
            },
            [=](bool stepDone, const std::string& why) {
                if (!stepDone) return resolve->Complete(false, why);
                runDownloads();
            });
    });
}

}  // namespace hv::editor
