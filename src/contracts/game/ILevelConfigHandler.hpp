#pragma once

#include <memory>

#include "contracts/level/LevelResult.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::engine {
struct LevelConfig;
}

namespace hv::game {

/// Reads the configuration of one level, and keeps the last one read.
class ILevelConfigHandler : public virtual Injectable {
public:
    /// Null when it cannot be read. Asked twice for one level and type, it gives the same object, except for Debug.
    virtual std::shared_ptr<engine::LevelConfig> Get(int levelIndex, level::Zirur2GameType gameType) = 0;
};

}  // namespace hv::game
