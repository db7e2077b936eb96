#pragma once

#include "editor/base/LevelEditorConfig.hpp"

namespace hv::editor::test {

/// The folders and file names of a level library below a test's profile: the working copy, the published levels in
/// both forms, the blocks, and a file a level.
inline void UseTestLibraryLayout(LevelEditorConfigDTO& config) {
    config.WorkingCopyLevelsPath = "WorkingCopy";
    config.PublishedLevelsPath = "Published";
    config.PublishedLinearLevelsPath = "Linear";
    config.LevelBlocksConfigPath = "Blocks";
    config.NewLevelFileNameFormat = "{0}.json";
    config.OldLevelFileNameFormat = "level_{0}.json";
}

}  // namespace hv::editor::test
