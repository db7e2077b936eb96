/*
 * Finds a file's entry by GUID to change its chosen side, resets the model between syncs, and
 * reads the current placement from the front of a history.
 */
#include "editor/vcs/VCSModel.hpp"

#include <algorithm>

namespace hv::editor {

void VCSModel::SetFileChangesStatus(const Guid& guid, VCSChangesStatus status) {
    const auto found = std::ranges::find_if(_files, [&](const auto& entry) { return entry.first->GUID == guid; });
    if (found != _files.end()) found->second = status;
}

void VCSModel::ClearChanges() {
    _localLevelBlocksModel.reset();
    _remoteLevelBlocksModel.reset();
    _blocks.clear();
    _levels.clear();
    _files.clear();
    _store.reset();
    _syncRecord = {};
}

// A block without history counts as order 0, so comparing or sorting by order needs no special
// case.
int32_t CurrentOrder(const BlockConfigDTO& block) { return block.Changes.empty() ? 0 : block.Changes.front().Order; }
int32_t CurrentOrder(const BlockLevelConfigDTO& level) {
    return level.Changes.empty() ? 0 : level.Changes.front().Order;
}
Guid CurrentBlock(const BlockLevelConfigDTO& level) {
    return level.Changes.empty() ? Guid(EmptyGuid) : level.Changes.front().BlockGUID;
}

}  // namespace hv::editor
