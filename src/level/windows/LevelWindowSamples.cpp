#include "level/windows/LevelWindowSamples.hpp"

#include "contracts/game/ILevelConfigHandler.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::level {

void ChooseSampleLevel(IInjector& injector) {
    constexpr int SampleLevelIndex = 11;
    auto& bridge = injector.Require<IZirur2Bridge>();
    bridge.SetZirur2SelectedIndex(SampleLevelIndex);
    if (!bridge.GoalsLevel().empty()) return;
    // Without a map the bridge chooses nothing; the board's configuration then takes the level directly, from the
    // campaign or else from the levels that every build carries.
    auto config = injector.Require<game::ILevelConfigHandler>().Get(SampleLevelIndex, Zirur2GameType::Normal);
    if (!config) {
        const auto text = Resources::Read(ResourceKind::Level, "QuickPlay/level_11");
        if (!text) return;
        config = std::make_shared<engine::LevelConfig>(engine::LevelConfig::Read(*text));
    }
    engine::Zirur2Events::Instance().SetConfig(std::move(config), false);
}

}  // namespace hv::level
