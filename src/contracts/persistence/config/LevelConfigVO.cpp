/*
 * Names the keys for an older level file's episode and level.
 */
#include "contracts/persistence/config/LevelConfigVO.hpp"

namespace hv::persistence {

void LevelNameVO::Describe(Fields<LevelNameVO>& f) {
    f("e", &LevelNameVO::episode);
    f("l", &LevelNameVO::level);
}

void LevelConfigVO::Describe(Fields<LevelConfigVO>& f) {
    // Brings in the inherited members' keys; "ln" adds to them.
    f.Base<engine::LegacyLevelConfig>();
    f("ln", &LevelConfigVO::levelName);
}

}  // namespace hv::persistence
