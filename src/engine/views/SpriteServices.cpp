/*
 * Keeps a pool of sprites by name, filled ahead of a level or on demand. Both ways go through
 * Load, which adds to the pool when it succeeds; GetSprite reports failures as errors, while
 * preloading just warns and goes on.
 */
#include "engine/views/SpriteServices.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/config/LevelConfigService.hpp"
#include "engine/model/LogChannel.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(SpriteServices);

namespace {
PerRun<SpriteServices> instance;
}

SpriteServices& SpriteServices::Instance() { return *instance; }

// A failed name is not remembered, so the next request tries to load it again and logs again.
Sprite SpriteServices::GetSprite(std::string_view name) {
    if (const auto cached = _pool.find(name); cached != _pool.end()) return cached->second;
    Log::Info(Channel::Sprite, fmt::format("Loading sprite {}", name));
    const Loaded loaded = Load(name);
    if (loaded.outcome == Outcome::NoRecord)
        Log::Error(Channel::Error, fmt::format("ScriptableObject of sprite {} not found!", name));
    if (loaded.outcome == Outcome::NoSprite) Log::Error(Channel::Error, fmt::format("Sprite {} not found!", name));
    return loaded.sprite;
}

void SpriteServices::LoadSpriteWithConfig(const LevelConfigService& config) {
    // Without colour options nothing is preloaded, obstacles included; those sprites then load
    // when GetSprite first asks for them.
    if (!config.IsLoaded() || config.LevelOptions().ColorOption.empty()) return;
    std::vector<std::string> names;
    for (const OptionColor& option : config.LevelOptions().ColorOption) AddToSpritesToLoad(names, option.color);
    // True when all four names of the colour are in the list already. It sees names added later,
    // as it holds the list by reference.
    const auto isListed = [&names](ElementColors color) {
        std::vector<std::string> four;
        AddToSpritesToLoad(four, color);
        return std::ranges::all_of(
            four, [&names](const std::string& name) { return std::ranges::find(names, name) != names.end(); });
    };
    // Any element can become a cube of any colour; one of a colour that is drawn later names that colour's cubes too.
    for (const auto& row : config.GetFillElements()) {
        for (const auto& element : row) {
            if (!element) continue;
            // The first element present adds every cube colour still absent, so for later elements
            // this adds nothing. An empty board keeps to the option colours.
            for (const ElementColors color : EnumValues<ElementColors>()) {
                if (IsCubeColor(color) && !isListed(color)) AddToSpritesToLoad(names, color);
            }
            if (element->Color != ElementColors::None && !isListed(element->Color)) {
                Console::Warning(" v.color {}", EnumName(element->Color));
                AddToSpritesToLoad(names, element->Color);
            }
        }
    }
    for (const SettingsElements& obstacle : config.LevelOptions().ObstacleSettings)
        names.push_back(EnumName(obstacle.type));

    for (const std::string& name : names) {
        // Skips sprites kept from earlier levels, and also a name listed twice, once its first
        // load has succeeded.
        if (_pool.contains(name)) continue;
        Log::Info(Channel::Sprite, name);
        if (!Load(name).sprite) Log::Warning(Channel::Sprite, name);
    }
}

// Blue, for example, adds CellBlue, RangeCellBlue, LineCellBlue and ColorCellBlue.
void SpriteServices::AddToSpritesToLoad(std::vector<std::string>& sprites, ElementColors color) {
    for (const char* kind : {"Cell", "RangeCell", "LineCell", "ColorCell"}) sprites.push_back(kind + EnumName(color));
}

SpriteServices::Loaded SpriteServices::Load(std::string_view name) {
    const std::string path = fmt::format("{}/{}", SPRITE_PATH, name);
    Sprite sprite;
    try {
        sprite = Sprite::Find(path);
    } catch (const DataError&) {
        // A record whose picture cannot be had holds no sprite.
    }
    // A record that exists without a usable picture is told apart from no record at all, so that
    // GetSprite can log which it was.
    if (!sprite) return {{}, Resources::Exists(ResourceKind::Sprite, path) ? Outcome::NoSprite : Outcome::NoRecord};
    _pool.emplace(name, sprite);
    return {sprite, Outcome::Found};
}

}  // namespace hv::engine
