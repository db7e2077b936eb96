#pragma once

#include "engine/base/BaseService.hpp"
#include "platform/core/Math.hpp"

namespace hv::engine {

class LevelConfigService;

/// Knows where drop elements leave the board.
class DropDownService : public BaseService {
public:
    void Dispose() override;

    bool IsDropDownPoint(Vec2i cell) const;
    /// For a big drop element whose top-left cell this is.
    bool IsBigDropPoint(Vec2i parentPos) const;
    bool IsElementsStayInDropDownPoint() const;

protected:
    void Initialize() override;

private:
    Inject<LevelConfigService> _levelConfig{this};
    bool _isRunning = false;
};

}  // namespace hv::engine
