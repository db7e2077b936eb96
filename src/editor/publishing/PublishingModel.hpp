#pragma once

#include <string>
#include <vector>

#include "editor/library/LevelsConfigDTO.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// One changed level of the publishing list, ticked or not.
class PublishingLevel {
public:
    explicit PublishingLevel(Guid levelGuid) : LevelGUID(std::move(levelGuid)) {}
    void SetSelected(bool state) { IsSelected = state; }

    Guid LevelGUID;
    bool IsSelected = false;
};

/// The changed episode levels that can be published, in the order the pop-up shows them.
class PublishingModel final : public virtual Injectable {
public:
    const std::vector<PublishingLevel>& Levels() const { return _levels; }
    void ClearAllLevels() { _levels.clear(); }
    void AddLevel(PublishingLevel level) { _levels.push_back(std::move(level)); }
    /// Null when the level is not listed.
    PublishingLevel* FindLevel(const Guid& guid);
    /// Copies of the ticked entries, in list order.
    std::vector<PublishingLevel> GetSelectedLevels() const;
    /// Removes the ticked entries; the others stay in place.
    void ClearSelectedLevels();
    /// Removes the entry of the level.
    void RemoveLevel(const Guid& guid);

private:
    std::vector<PublishingLevel> _levels;
};

}  // namespace hv::editor
