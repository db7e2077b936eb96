#include "engine/views/SpriteServices.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/config/LevelConfigService.hpp"
#include "engine/model/LogChannel.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(SpriteServices);

namespace {
PerRun<SpriteServices> instance;
}

SpriteServices& SpriteServices::Instance() { return *instance; }

Sprite SpriteServices::GetSprite(std::string_view name) {
    if (const auto cached = _pool.find(name); cached != _pool.end()) return cached->second;
    Log::Info(Channel::Sprite, fmt::format("Loading sprite {}", name));
    Sprite sprite = Load(name);
    if (!sprite) Log::Error(Channel::Error, fmt::format("ScriptableObject of sprite {} not found!", name));
    return sprite;
}

void SpriteServices::LoadSpriteWithConfig(const LevelConfigService& config) {
    if (!config.IsLoaded() || config.LevelOptions().ColorOption.empty()) return;
    std::vector<std::string> names;
    for (const OptionColor& option : config.LevelOptions().ColorOption) AddToSpritesToLoad(names, option.color);
    // Any element can become a cube of any colour.
    const bool hasElements = std::ranges::any_of(config.GetFillElements(), [](const auto& row) {
        return std::ranges::any_of(row, [](const auto& element) { return element != nullptr; });
    });
    for (const ElementColors color : EnumValues<ElementColors>()) {
        if (IsCubeColor(color) && hasElements) AddToSpritesToLoad(names, color);
    }
    for (const SettingsElements& obstacle : config.LevelOptions().ObstacleSettings)
        names.push_back(EnumName(obstacle.type));

    for (const std::string& name : names) {
        if (_pool.contains(name)) continue;
        Log::Info(Channel::Sprite, name);
        if (!Load(name)) Log::Warning(Channel::Sprite, name);
    }
}

void SpriteServices::AddToSpritesToLoad(std::vector<std::string>& sprites, ElementColors color) {
    for (const char* kind : {"Cell", "RangeCell", "LineCell", "ColorCell"}) sprites.push_back(kind + EnumName(color));
}

Sprite SpriteServices::Load(std::string_view name) {
    Sprite sprite = Sprite::Find(fmt::format("{}/{}", SPRITE_PATH, name));
    if (sprite) _pool.emplace(name, sprite);
    return sprite;
}

}  // namespace hv::engine
