#pragma once

#include <cstdint>
#include <memory>

#include "contracts/game/ILevelConfigHandler.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"

namespace hv::game {

/// A level's file, read once and kept while the same level of the same kind is asked for again and the resources
/// have not changed (as when the editor publishes a level while the game runs).
class LevelConfigHandler final : public ILevelConfigHandler {
public:
    std::shared_ptr<engine::LevelConfig> Get(int levelIndex, level::Zirur2GameType gameType) override;

private:
    std::shared_ptr<engine::LevelConfig> Load(int levelIndex, level::Zirur2GameType gameType);

    Inject<persistence::ILocalDataManager> _localDataManager{this};
    std::shared_ptr<engine::LevelConfig> _config;
    level::Zirur2GameType _loadedConfigType = level::Zirur2GameType::Default;
    int _loadedLevelIndex = 0;
    uint64_t _loadedResourcesVersion = 0;
};

}  // namespace hv::game
