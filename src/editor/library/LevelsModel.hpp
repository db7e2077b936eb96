#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/library/LevelsConfigDTO.hpp"
#include "editor/wiring/Signal.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// One block of the library. Its order is a working value until the next commit.
class BlockModel {
public:
    /// One committed position of the block.
    struct ChangesSnapshot {
        Guid Revision;
        int32_t Order = 0;
    };

    static constexpr const char* SandboxBlock = "Sandbox";
    static constexpr const char* CDNBlock = "CDN";
    static constexpr const char* EpisodeGameMode = "Episode";

    /// Without a game mode; commits once.
    BlockModel(Guid guid, std::string name, int32_t order);
    /// Takes the position of the record's newest snapshot. Throws DataError for a record without snapshots.
    explicit BlockModel(const BlockConfigDTO& config);

    /// Keeps the oldest snapshot and a new one of the current order.
    void Commit();
    /// Leaves one snapshot of the current order.
    void ClearHistory();
    void SetOrder(int32_t order) { Order = order; }

    bool IsSandbox() const { return Name == SandboxBlock; }
    bool IsCDN() const { return Name == CDNBlock; }
    bool IsEpisode() const { return GameMode && *GameMode == EpisodeGameMode; }

    const Guid& Revision() const { return _changes.back().Revision; }
    /// Newest first.
    std::vector<ChangesSnapshot> Changes() const { return {_changes.rbegin(), _changes.rend()}; }
    BlockConfigDTO GenerateConfigDTO() const;

    Guid GUID;
    std::string Name;
    int32_t Order = 0;
    std::optional<std::string> GameMode;

private:
    /// Oldest first; the back is the top.
    std::vector<ChangesSnapshot> _changes;
};

/// One level of the library: which block it lies in and where.
class LevelModel {
public:
    /// One committed position of the level.
    struct ChangesSnapshot {
        Guid Revision;
        Guid BlockGUID;
        int32_t Order = 0;
    };

    LevelModel(Guid levelGuid, Guid blockGuid, int32_t order, std::optional<Guid> symLinkGuid = std::nullopt);
    /// Takes the position of the record's newest snapshot. Throws DataError for a record without snapshots.
    explicit LevelModel(const BlockLevelConfigDTO& config);

    void Sort(Guid blockGuid, int32_t order) {
        BlockGUID = std::move(blockGuid);
        Order = order;
    }
    void Commit();
    void ClearHistory();

    const Guid& Revision() const { return _changes.back().Revision; }
    std::vector<ChangesSnapshot> Changes() const { return {_changes.rbegin(), _changes.rend()}; }
    BlockLevelConfigDTO GenerateConfigDTO() const;

    Guid LevelGUID;
    std::optional<Guid> SymLinkLevelGUID;
    Guid BlockGUID;
    int32_t Order = 0;

private:
    std::vector<ChangesSnapshot> _changes;
};

using BlockPtr = std::shared_ptr<BlockModel>;
using LevelPtr = std::shared_ptr<LevelModel>;

/// A game mode as the editor settings name it.
struct GameModeName {
    std::string NarrativeName;
    std::string LinearProgressName;
};

/// The level library: every block of every game mode, and every level with its place.
class LevelsModel final : public virtual Injectable {
public:
    std::vector<BlockPtr> Blocks() const { return _blocks; }
    std::vector<LevelPtr> Levels() const { return _levels; }
    int BlocksCount() const { return static_cast<int>(_blocks.size()); }

    /// Inserts the block at its order; blocks at that order and after it move up by one.
    void AddBlock(BlockPtr block);
    void ClearBlocks() { _blocks.clear(); }
    /// A new level at the end of the Sandbox block; null, changing nothing, when there is no Sandbox block.
    LevelPtr AddLevel(const Guid& levelGuid);
    void AddLevel(LevelPtr level) { _levels.push_back(std::move(level)); }
    /// Closes the gap in the level's block and commits the library.
    void RemoveLevel(const LevelPtr& level);

    BlockPtr FindBlock(const Guid& guid) const;
    LevelPtr FindLevel(const Guid& guid) const;
    /// In ascending order.
    std::vector<LevelPtr> FindBlockLevels(const Guid& blockGuid) const;
    BlockPtr FindSandboxBlock() const;
    BlockPtr FindCDNBlock() const;
    /// Empty when there is no Sandbox block.
    std::vector<LevelPtr> FindSandboxLevels() const;
    std::vector<LevelPtr> FindCDNLevels() const;
    bool IsCDNLevel(const Guid& levelGuid) const;
    bool IsEpisodeBlock(const Guid& blockGuid) const;

    int32_t GetNewBlockOrder(const std::optional<std::string>& gameMode) const;
    /// Regular blocks by game mode, then the Sandbox block, then the CDN block, numbered from 1.
    void SortBlocks(const std::vector<GameModeName>& modes);
    void SortLevels();
    void Commit();
    /// Clears the histories of every block and of every level outside the Sandbox block.
    void PublishRevision();

    /// The level's place among the levels of its game mode, from 0; 0 with an error line when it has none.
    int CalculateLevelIndex(const Guid& levelGuid, bool force);
    /// The block's place among the blocks of its game mode, from 1; 0 with an error line when it has none.
    int CalculateBlockIndex(const Guid& blockGuid, bool force);
    void ClearCaches() { _levelIndexesCache.reset(); }
    void ClearBlockIndexesCache() { _blockIndexesCache.reset(); }

    LevelsConfigDTO GenerateConfigDTO() const;
    /// Replaces the library by the record. Throws DataError, leaving the library empty, for an entry without
    /// snapshots.
    void ApplyConfigDTO(const LevelsConfigDTO& config);
    void Dispose();

private:
    /// Each makes its cache anew and hands it back.
    const std::unordered_map<Guid, int>& RebuildLevelIndexes();
    const std::unordered_map<Guid, int>& RebuildBlockIndexes();
    /// Every game mode's blocks in ascending order, the modes in the order of their first block.
    std::vector<std::vector<BlockPtr>> BlocksByGameMode() const;

    std::vector<BlockPtr> _blocks;
    std::vector<LevelPtr> _levels;
    std::optional<std::unordered_map<Guid, int>> _levelIndexesCache;
    std::optional<std::unordered_map<Guid, int>> _blockIndexesCache;
};

/// A block dragged from one place of the library to another (orders from 1).
struct BlockOrderDTO {
    Guid BlockGUID;
    int32_t FromOrder = 0;
    int32_t ToOrder = 0;
};

/// A level dragged from one place to another, in its block or into another one (orders from 1).
struct BlockLevelOrderDTO {
    Guid LevelGUID;
    Guid FromBlockGUID;
    Guid ToBlockGUID;
    int32_t FromOrder = 0;
    int32_t ToOrder = 0;
};

/// A level came into the library, or left it.
struct LevelCreatedSignal final : Signal<LevelPtr> {};
struct LevelRemovedSignal final : Signal<LevelPtr> {};
/// The library was loaded, generated or restructured.
struct LevelBlocksChangedSignal final : Signal<> {};
/// The set of blocks changed.
struct BlocksChangedSignal final : Signal<> {};
struct BlockCreatedSignal final : Signal<Guid> {};
/// One block's data or index changed.
struct BlockChangedSignal final : Signal<BlockPtr> {};
struct ChangeBlockIdSignal final : Signal<Guid, std::string> {};
/// Asks for a library with a lone Sandbox block.
struct GenerateLevelBlocksSignal final : Signal<> {};

}  // namespace hv::editor
