#pragma once

#include <string_view>
#include <vector>

#include "engine/base/BaseService.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::engine {

class LevelConfigService;

/// The board's sprites by name, in any letter case, kept from level to level.
class SpriteServices : public BaseService {
public:
    static constexpr std::string_view SPRITE_PATH = "Zirur2/ScriptableZirur2";

    static SpriteServices& Instance();

    /// Logs an error and gives no sprite when there is none of that name.
    Sprite GetSprite(std::string_view name);
    /// Loads the cubes of the level's colours and its obstacles ahead of play.
    void LoadSpriteWithConfig(const LevelConfigService& config);
    /// Appends the names of a colour's plain cube and of its three power-up hints.
    static void AddToSpritesToLoad(std::vector<std::string>& sprites, ElementColors color);

private:
    enum class Outcome { Found, NoRecord, NoSprite };
    struct Loaded {
        Sprite sprite;
        Outcome outcome = Outcome::Found;
    };
    Loaded Load(std::string_view name);

    StringMap<Sprite> _pool;
};

}  // namespace hv::engine
