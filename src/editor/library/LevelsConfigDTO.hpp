#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/common/Guid.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::editor {

struct BlockChangesSnapshotConfigDTO {
    static void Describe(Fields<BlockChangesSnapshotConfigDTO>& f);
    Guid Revision;
    int32_t Order = 0;
};

struct BlockConfigDTO {
    static void Describe(Fields<BlockConfigDTO>& f);
    Guid GUID;
    std::string Name;
    /// Newest first; the first entry gives the block's order.
    std::vector<BlockChangesSnapshotConfigDTO> Changes;
    /// Absent and empty are different values.
    std::optional<std::string> GameMode;
};

struct BlockLevelChangesSnapshotConfigDTO {
    static void Describe(Fields<BlockLevelChangesSnapshotConfigDTO>& f);
    Guid Revision;
    Guid BlockGUID;
    int32_t Order = 0;
};

struct BlockLevelConfigDTO {
    static void Describe(Fields<BlockLevelConfigDTO>& f);
    /// Newest first; the first entry gives the level's block and order.
    std::vector<BlockLevelChangesSnapshotConfigDTO> Changes;
    Guid GUID;
    /// On link levels only: the level that the link stands for.
    std::optional<Guid> SymLinkGUID;
};

struct LevelRevisionDTO {
    static void Describe(Fields<LevelRevisionDTO>& f);
    Guid LevelGUID;
    Guid Revision;
};

struct BlockRevisionDTO {
    static void Describe(Fields<BlockRevisionDTO>& f);
    Guid BlockGUID;
    Guid Revision;
};

/// The level library as it is stored: "LevelsConfig.dat" in the binary form, "LevelBlocksDump.json" as JSON.
struct LevelsConfigDTO {
    static constexpr const char* DefaultName = "LevelsConfig.dat";
    static constexpr const char* DefaultJsonName = "LevelBlocksDump.json";

    static void Describe(Fields<LevelsConfigDTO>& f);

    /// No longer used; kept so that older files keep their content.
    std::optional<std::vector<LevelRevisionDTO>> LevelsPublishedRevision;
    std::optional<std::vector<BlockRevisionDTO>> BlocksPublishedRevision;
    std::vector<BlockLevelConfigDTO> Levels;
    std::vector<BlockConfigDTO> Blocks;

    /// One compact line under the short keys, absent values as null.
    std::string ToJson() const;
    /// The versioned binary form that docs/editor.md describes.
    std::string ToBinary() const;
    /// Throws DataError on bytes that are not a library of a known version, or whose GUIDs are not all GUIDs.
    static LevelsConfigDTO FromBinary(std::string_view bytes);
    /// Throws DataError, naming it, when a level, link or block is known by something other than a GUID: those
    /// name files and folders, so a library from the device or the store is checked before anything is done with
    /// it.
    void CheckGuids() const;
};

/// Makes fresh library records.
struct LevelBlocksFactory {
    /// Four empty lists; with `withSandbox` one block "Sandbox" of empty game mode at order 1.
    static LevelsConfigDTO CreateLevelsConfig(bool withSandbox);
};

}  // namespace hv::editor
