#pragma once

#include <functional>
#include <string>

#include "editor/vcs/VCSChanges.hpp"

namespace hv::editor {

class ILevelBlocksService;
class ILevelEditorConfigsService;
class ILocalStorageService;

/// The library's side of a sync: pairs the device's and the store's blocks and levels, and applies the sides chosen.
class LevelBlocksChanges {
public:
    using Requested = std::function<void(bool success, const std::string& error, const VCSChangesSnapshotDTO& changes)>;
    using Done = std::function<void(bool success, const std::string& error)>;

    LevelBlocksChanges(ILevelBlocksService& service, ILocalStorageService& local,
                       const ILevelEditorConfigsService& configs)
        : _service(service), _local(local), _configs(configs) {}

    /// Every block and level of both libraries, paired by GUID, each at Remote. A library that is not there counts
    /// as a new one; one that cannot be read fails the request.
    void RequestChanges(Requested callback);
    /// Applies the chosen sides to both libraries and writes them: the store's, then the device's with its JSON twin.
    void ResolveChanges(const VCSChangesSnapshotDTO& changes, Done callback);

    /// Applies the chosen sides to the two records.
    static void Apply(const VCSChangesSnapshotDTO& changes, LevelsConfigDTO& local, LevelsConfigDTO& remote);
    /// The side a block is applied from: the one chosen, unless that removes the block from a side on which a level
    /// kept in it stays. Then the block stays there as well, so that no library holds a level without its block.
    static VCSChangesStatus AppliedSide(const VCSBlockChangesDTO& block, VCSChangesStatus chosen,
                                        const ChangeSet<VCSLevelChangesDTO>& levels);

private:
    ILevelBlocksService& _service;
    ILocalStorageService& _local;
    const ILevelEditorConfigsService& _configs;
};

}  // namespace hv::editor
