#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

class ItemViewsService;
class LevelControllerService;

class BubbleService : public BaseService {
public:
    /// Bursts the bubble on the cell, if there is one.
    void DestroyBubleByPosition(Vec2i cell);

private:
    TaskRoutine IDestroyBubleByPosition(Vec2i cell);

    Inject<ItemViewsService> _views{this};
    Inject<LevelControllerService> _levelController{this};
};

}  // namespace hv::engine
