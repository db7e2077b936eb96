#pragma once

#include <string>

#include "editor/common/Guid.hpp"
#include "editor/document/LevelConfigDTO.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// Which level is open, and the meta values that the next save writes into it.
class ActiveLevelModel final : public virtual Injectable {
public:
    /// Whether a level is open.
    bool HasLevel() const { return !LevelGUID.empty() && LevelGUID != EmptyGuid; }
    /// Leaves no level open.
    void Clear() { LevelGUID = std::string(EmptyGuid); }

    Guid LevelGUID{EmptyGuid};
    /// The attempt that a test play stands for; not part of the document.
    int Attempts = 0;
    int Version = 0;
    DateTime ModifyDate;
    editor::LevelDifficulty LevelDifficulty = LevelDifficulty::Default;
};

}  // namespace hv::editor
