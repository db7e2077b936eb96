#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

struct Element;
class ItemEntityService;
class LevelControllerService;

class CageService : public BaseService {
public:
    /// Smashes a cage at once. Only power-ups and what must drop out survive inside it.
    void ForceDestroy(GameEntity* cage);

private:
    void SmashContent(const Element& content, Vec2i cell);
    void Count(ElementTypes type);

    Inject<ItemEntityService> _factory{this};
    Inject<LevelControllerService> _levelController{this};
};

}  // namespace hv::engine
