#pragma once

#include "engine/match/IvyService.hpp"

namespace hv::engine {
class GameBoardEventsServices;
class ItemViewsService;
}  // namespace hv::engine

namespace hv::level {

/// Ivy rustles when an element passes beneath it.
class KestruneIvyService final : public engine::IvyService {
    void Initialize() override;
    void CheckElementFallingUnderIvy(Vec2i position);

    Inject<engine::GameBoardEventsServices> _events{this};
    Inject<engine::ItemViewsService> _views{this};
};

}  // namespace hv::level
