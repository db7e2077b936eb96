/*
 * Keeps the level library in memory as a list of blocks and a list of levels, where each level
 * names its block by GUID. Blocks and levels carry a current position and a short history of
 * committed ones; changes to a position enter the history through Commit. ApplyConfigDTO fills the
 * model from the stored record and GenerateConfigDTO turns it back, reversing each history on the
 * way, as the record lists the newest first and the model lists it last. Display indexes are
 * worked out per game mode and cached until a lookup misses or asks for a rebuild.
 */
#include "editor/library/LevelsModel.hpp"

#include <algorithm>

#include "editor/common/Optionals.hpp"
#include "framework/util/Ordering.hpp"
#include "platform/core/Console.hpp"
#include "platform/storage/Guid.hpp"

namespace hv::editor {
namespace {

// Keeps the oldest entry and replaces all after it, so a history never holds more than two entries
// after a commit. From empty it becomes A, then A B, and the next commit makes it A C: A stays as
// the base until ClearHistory.
template <class Snapshot, class Make>
void CommitTo(std::vector<Snapshot>& changes, Make make) {
    if (changes.size() > 1) changes.resize(1);
    changes.push_back(make());
}

void LookupFailed(const Guid& guid) { Console::Error("The library has no index for the entry | {}", guid); }

}  // namespace

BlockModel::BlockModel(Guid guid, std::string name, int32_t order)
    : GUID(std::move(guid)), Name(std::move(name)), Order(order) {
    // Gives a new block its first history entry, so that its stored form has a position.
    Commit();
}

BlockModel::BlockModel(const BlockConfigDTO& config) : GUID(config.GUID), Name(config.Name), GameMode(config.GameMode) {
    // Without this test, back() below would read from an empty list.
    if (config.Changes.empty()) throw DataError("the block " + config.GUID + " has no position");
    // Walks the stored list backwards, so the newest entry ends up last, where Commit appends.
    for (auto it = config.Changes.rbegin(); it != config.Changes.rend(); ++it)
        _changes.push_back({it->Revision, it->Order});
    Order = _changes.back().Order;
}

void BlockModel::Commit() {
    CommitTo(_changes, [&] { return ChangesSnapshot{NewGuid(), Order}; });
}

// Drops the old base and commits at once, which leaves one entry with a new revision at the
// current order. The history must not stay empty, or the stored block would be refused at the next
// load.
void BlockModel::ClearHistory() {
    _changes.clear();
    Commit();
}

BlockConfigDTO BlockModel::GenerateConfigDTO() const {
    BlockConfigDTO config{.GUID = GUID, .Name = Name, .Changes = {}, .GameMode = GameMode};
    // Reversed again, back to the newest-first order of the stored record.
    for (auto it = _changes.rbegin(); it != _changes.rend(); ++it) config.Changes.push_back({it->Revision, it->Order});
    return config;
}

LevelModel::LevelModel(Guid levelGuid, Guid blockGuid, int32_t order, std::optional<Guid> symLinkGuid)
    : LevelGUID(std::move(levelGuid)),
      SymLinkLevelGUID(std::move(symLinkGuid)),
      BlockGUID(std::move(blockGuid)),
      Order(order) {
    Commit();
}

LevelModel::LevelModel(const BlockLevelConfigDTO& config)
    : LevelGUID(config.GUID), SymLinkLevelGUID(config.SymLinkGUID) {
    if (config.Changes.empty()) throw DataError("the level " + config.GUID + " has no position");
    for (auto it = config.Changes.rbegin(); it != config.Changes.rend(); ++it)
        _changes.push_back({it->Revision, it->BlockGUID, it->Order});
    // The newest entry gives the current block and order; older entries stay only as history.
    BlockGUID = _changes.back().BlockGUID;
    Order = _changes.back().Order;
}

// A level's snapshot also records its block, so a move between blocks shows in the history as well
// as a change of order.
void LevelModel::Commit() {
    CommitTo(_changes, [&] { return ChangesSnapshot{NewGuid(), BlockGUID, Order}; });
}

void LevelModel::ClearHistory() {
    _changes.clear();
    Commit();
}

BlockLevelConfigDTO LevelModel::GenerateConfigDTO() const {
    BlockLevelConfigDTO config{.Changes = {}, .GUID = LevelGUID, .SymLinkGUID = SymLinkLevelGUID};
    for (auto it = _changes.rbegin(); it != _changes.rend(); ++it)
        config.Changes.push_back({it->Revision, it->BlockGUID, it->Order});
    return config;
}

// Inserts the block before the one that holds its order and moves that one and all later ones up
// by one. With orders 1, 2, 3, a new block of order 2 gives 1, 2, 3, 4. If no block has that
// order, the new one goes to the end of the list.
void LevelsModel::AddBlock(BlockPtr block) {
    auto at = std::find_if(_blocks.begin(), _blocks.end(), [&](const BlockPtr& b) { return b->Order == block->Order; });
    // Taken before the orders change and before the insertion, while the found place still
    // matches.
    const auto index = at - _blocks.begin();
    for (const BlockPtr& b : _blocks) {
        if (b->Order >= block->Order) b->SetOrder(b->Order + 1);
    }
    _blocks.insert(_blocks.begin() + index, std::move(block));
}

// Places the level after the Sandbox level listed last: if that has order 3, the new one gets 4,
// and in an empty Sandbox it gets 1. Returns null and adds nothing when there is no Sandbox block.
LevelPtr LevelsModel::AddLevel(const Guid& levelGuid) {
    const BlockPtr sandbox = FindSandboxBlock();
    if (!sandbox) return nullptr;
    int32_t order = 1;
    for (auto it = _levels.rbegin(); it != _levels.rend(); ++it) {
        if ((*it)->BlockGUID == sandbox->GUID) {
            order = (*it)->Order + 1;
            break;
        }
    }
    auto level = std::make_shared<LevelModel>(levelGuid, sandbox->GUID, order);
    _levels.push_back(level);
    return level;
}

void LevelsModel::RemoveLevel(const LevelPtr& level) {
    // Collected while the orders are still unchanged; then each level behind the removed one moves
    // down by one. Removing order 2 from 1, 2, 3, 4 leaves 1, 2, 3. Levels of other blocks keep
    // their orders.
    std::vector<LevelPtr> later;
    for (const LevelPtr& l : _levels) {
        if (l != level && l->BlockGUID == level->BlockGUID && l->Order > level->Order) later.push_back(l);
    }
    std::erase(_levels, level);
    for (const LevelPtr& l : later) l->Sort(l->BlockGUID, l->Order - 1);
    SortLevels();
    // Puts the closed-up positions into the histories. The caches go too, since the levels behind
    // the removed one now have other indexes.
    Commit();
    ClearCaches();
}

BlockPtr LevelsModel::FindBlock(const Guid& guid) const {
    for (const BlockPtr& block : _blocks) {
        if (block->GUID == guid) return block;
    }
    return nullptr;
}

LevelPtr LevelsModel::FindLevel(const Guid& guid) const {
    for (const LevelPtr& level : _levels) {
        if (level->LevelGUID == guid) return level;
    }
    return nullptr;
}

std::vector<LevelPtr> LevelsModel::FindBlockLevels(const Guid& blockGuid) const {
    std::vector<LevelPtr> levels;
    for (const LevelPtr& level : _levels) {
        if (level->BlockGUID == blockGuid) levels.push_back(level);
    }
    // The sort is stable, so levels of equal order keep their sequence in the library.
    StableSortBy(levels, [](const LevelPtr& level) { return level->Order; });
    return levels;
}

BlockPtr LevelsModel::FindSandboxBlock() const {
    for (const BlockPtr& block : _blocks) {
        if (block->IsSandbox()) return block;
    }
    return nullptr;
}

BlockPtr LevelsModel::FindCDNBlock() const {
    for (const BlockPtr& block : _blocks) {
        if (block->IsCDN()) return block;
    }
    return nullptr;
}

std::vector<LevelPtr> LevelsModel::FindSandboxLevels() const {
    const BlockPtr sandbox = FindSandboxBlock();
    return sandbox ? FindBlockLevels(sandbox->GUID) : std::vector<LevelPtr>{};
}

std::vector<LevelPtr> LevelsModel::FindCDNLevels() const {
    const BlockPtr cdn = FindCDNBlock();
    return cdn ? FindBlockLevels(cdn->GUID) : std::vector<LevelPtr>{};
}

// The CDN block's entries are links with GUIDs of their own, so the level is compared with what
// each link stands for. An entry without a link never matches.
bool LevelsModel::IsCDNLevel(const Guid& levelGuid) const {
    for (const LevelPtr& link : FindCDNLevels()) {
        if (link->SymLinkLevelGUID == levelGuid) return true;
    }
    return false;
}

bool LevelsModel::IsEpisodeBlock(const Guid& blockGuid) const {
    const BlockPtr block = FindBlock(blockGuid);
    return block && block->IsEpisode();
}

// One above the highest order among the mode's blocks: orders 2 and 5 give 6. A mode without
// blocks gets the count of all blocks plus one. An absent mode and an empty one count as different
// modes.
int32_t LevelsModel::GetNewBlockOrder(const std::optional<std::string>& gameMode) const {
    std::optional<int32_t> highest;
    for (const BlockPtr& block : _blocks) {
        if (block->GameMode == gameMode) highest = std::max(highest.value_or(block->Order), block->Order);
    }
    return highest ? *highest + 1 : BlocksCount() + 1;
}

void LevelsModel::SortBlocks(const std::vector<GameModeName>& modes) {
    std::vector<BlockPtr> regular;
    for (const BlockPtr& block : _blocks) {
        if (!block->IsSandbox() && !block->IsCDN()) regular.push_back(block);
    }
    // Modes rank by their place in the list; a block whose mode is not listed gets -1 and so comes
    // before all listed ones.
    const auto rank = [&](const BlockPtr& block) {
        for (size_t i = 0; i < modes.size(); ++i) {
            if (block->GameMode == modes[i].NarrativeName) return static_cast<int>(i);
        }
        return -1;
    };
    StableSortBy(regular, [&](const BlockPtr& block) { return std::pair(rank(block), block->Order); });
    if (const BlockPtr sandbox = FindSandboxBlock()) regular.push_back(sandbox);
    if (const BlockPtr cdn = FindCDNBlock()) regular.push_back(cdn);
    // Renumbers from 1 without gaps, over all modes together. With modes A and B, blocks of B, A
    // and an unlisted mode end up as unlisted 1, A 2, B 3, then Sandbox 4 and CDN 5.
    for (size_t i = 0; i < regular.size(); ++i) regular[i]->SetOrder(static_cast<int32_t>(i + 1));
    _blocks = std::move(regular);
}

void LevelsModel::SortLevels() {
    // Orders count within a block, so levels of different blocks end up interleaved here;
    // FindBlockLevels picks out those of one block.
    StableSortBy(_levels, [](const LevelPtr& level) { return level->Order; });
}

void LevelsModel::Commit() {
    for (const LevelPtr& level : _levels) level->Commit();
    for (const BlockPtr& block : _blocks) block->Commit();
}

// Makes the current positions the new base for all blocks and for levels outside the Sandbox.
// Sandbox levels keep their history.
void LevelsModel::PublishRevision() {
    std::vector<Guid> sandboxLevels;
    for (const LevelPtr& level : FindSandboxLevels()) sandboxLevels.push_back(level->LevelGUID);
    for (const LevelPtr& level : _levels) {
        if (std::find(sandboxLevels.begin(), sandboxLevels.end(), level->LevelGUID) == sandboxLevels.end())
            level->ClearHistory();
    }
    for (const BlockPtr& block : _blocks) block->ClearHistory();
}

std::vector<std::vector<BlockPtr>> LevelsModel::BlocksByGameMode() const {
    // The two lists run in parallel: the mode at an index owns the group at the same index. Groups
    // come in the order in which their modes first appear among the blocks.
    std::vector<std::optional<std::string>> modes;
    std::vector<std::vector<BlockPtr>> groups;
    for (const BlockPtr& block : _blocks) {
        auto at = std::find(modes.begin(), modes.end(), block->GameMode);
        if (at == modes.end()) {
            modes.push_back(block->GameMode);
            groups.emplace_back();
            // Adding to the list can invalidate the iterator, so it is set anew before its index
            // is used.
            at = modes.end() - 1;
        }
        groups[static_cast<size_t>(at - modes.begin())].push_back(block);
    }
    for (std::vector<BlockPtr>& group : groups) {
        StableSortBy(group, [](const BlockPtr& block) { return block->Order; });
    }
    return groups;
}

// Numbers levels from 0 through all blocks of a game mode, in block order: a block of three levels
// gets 0 to 2 and the next block starts at 3. The emplace call replaces the old cache with an
// empty map first.
const std::unordered_map<Guid, int>& LevelsModel::RebuildLevelIndexes() {
    auto& cache = _levelIndexesCache.emplace();
    const BlockPtr cdn = FindCDNBlock();
    for (const std::vector<BlockPtr>& group : BlocksByGameMode()) {
        int counter = 0;
        for (const BlockPtr& block : group) {
            // The CDN block is left out, so its links get no index and do not shift the count of
            // the others.
            if (cdn && block->GUID == cdn->GUID) continue;
            for (const LevelPtr& level : FindBlockLevels(block->GUID)) {
                const auto [at, added] = cache.emplace(level->LevelGUID, counter);
                // A GUID listed twice keeps its first index, but the second entry still uses up a
                // number.
                if (!added)
                    Console::Error("Index: {}, Error: the level {} is listed twice", at->second, level->LevelGUID);
                ++counter;
            }
        }
    }
    return cache;
}

const std::unordered_map<Guid, int>& LevelsModel::RebuildBlockIndexes() {
    auto& cache = _blockIndexesCache.emplace();
    for (const std::vector<BlockPtr>& group : BlocksByGameMode()) {
        // Blocks count from 1 within their game mode, unlike levels, and the CDN block is counted
        // too.
        int counter = 1;
        for (const BlockPtr& block : group) {
            const auto [at, added] = cache.emplace(block->GUID, counter);
            if (!added) Console::Error("Index: {}, Error: the block {} is listed twice", at->second, block->GUID);
            ++counter;
        }
    }
    return cache;
}

int LevelsModel::CalculateLevelIndex(const Guid& levelGuid, bool force) {
    const std::unordered_map<Guid, int>* cached = IfPresent(_levelIndexesCache);
    // A GUID missing from the cache causes a rebuild even without force, so a level just added by
    // AddLevel is found.
    const std::unordered_map<Guid, int>& indexes =
        cached && !force && cached->contains(levelGuid) ? *cached : RebuildLevelIndexes();
    if (const auto found = indexes.find(levelGuid); found != indexes.end()) return found->second;
    LookupFailed(levelGuid);
    // An unknown level gets 0, which is also the index of a mode's first level; only the logged
    // error tells them apart.
    return 0;
}

int LevelsModel::CalculateBlockIndex(const Guid& blockGuid, bool force) {
    const std::unordered_map<Guid, int>* cached = IfPresent(_blockIndexesCache);
    const std::unordered_map<Guid, int>& indexes =
        cached && !force && cached->contains(blockGuid) ? *cached : RebuildBlockIndexes();
    if (const auto found = indexes.find(blockGuid); found != indexes.end()) return found->second;
    LookupFailed(blockGuid);
    // Block indexes start at 1, so 0 here stands for no known block.
    return 0;
}

LevelsConfigDTO LevelsModel::GenerateConfigDTO() const {
    LevelsConfigDTO config;
    for (const BlockPtr& block : _blocks) config.Blocks.push_back(block->GenerateConfigDTO());
    for (const LevelPtr& level : _levels) config.Levels.push_back(level->GenerateConfigDTO());
    return config;
}

// Replaces the whole content; the old library is gone even if the new one is refused.
void LevelsModel::ApplyConfigDTO(const LevelsConfigDTO& config) {
    Dispose();
    try {
        for (const BlockConfigDTO& block : config.Blocks) _blocks.push_back(std::make_shared<BlockModel>(block));
        for (const BlockLevelConfigDTO& level : config.Levels) _levels.push_back(std::make_shared<LevelModel>(level));
    } catch (const DataError&) {
        // Empties the model before passing the error on, so a record that fails halfway leaves no
        // partly loaded library behind.
        Dispose();
        throw;
    }
}

void LevelsModel::Dispose() {
    _blocks.clear();
    _levels.clear();
    _levelIndexesCache.reset();
}

}  // namespace hv::editor
