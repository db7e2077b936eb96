#pragma once

#include <string_view>
#include "engine/host/BaseService.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::engine {

class LevelConfigService;

/// The board's sprites by name, kept from level to level.
class SpriteServices : public BaseService {
public:
    static SpriteServices& Instance();

    /// Logs an error and gives no sprite when there is none of that name.
    Sprite GetSprite(std::string_view name);
    void LoadSpriteWithConfig(LevelConfigService& config);
};

}  // namespace hv::engine
