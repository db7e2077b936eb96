#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/level/IAnimationSettingsManager.hpp"
#include "framework/context/Manager.hpp"

namespace hv::level {

/// Loads the built-in tuning of the reward flights and of the board's goal, power-up and level-ability animations
/// once, as it starts, and hands it out from then on without reading a file again.
class AnimationSettingsManager final : public Manager, public virtual IAnimationSettingsManager {
public:
    AnimationSettingsManager();

    void Initialize() override;

    /// Reads every mapped tuning into the cache. A file that is missing or malformed is named when it is asked for.
    void Load();
    void UnLoad();
    /// Adds a tuning to load; a path that is mapped already is an error.
    void Map(std::string path);

    /// The cached tuning. Throws DataError for a tuning that is not mapped, not loaded or not readable.
    Value Read(std::string_view path) const override;

private:
    std::vector<std::string> _map;
    /// Copies of their own, so that the files' parsed documents can go as the rest of the content's do.
    std::map<std::string, Value, std::less<>> _settingsCache;
    std::map<std::string, DataError, std::less<>> _failures;
};

}  // namespace hv::level
