#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/model/ElementTypes.hpp"
#include "platform/core/Math.hpp"
#include "platform/records/Value.hpp"

namespace hv::tools {

enum class Outcome { playing, won, lost };
HV_ENUM(Outcome, playing, won, lost)

/// The element on one cell, as a player sees it.
struct CellSnapshot {
    bool IsCovered(engine::ElementTypes cover) const;

    Vec2i cell{0};
    /// The cell of a large element's head; otherwise `cell`.
    Vec2i head{0};
    engine::ElementTypes type = engine::ElementTypes::None;
    engine::ElementColors color = engine::ElementColors::None;
    std::optional<int> layers;
    /// The lamps of a coloured lantern that still burn.
    std::vector<engine::ElementColors> lamps;
    /// A cell of a billboard that has had its hit.
    bool isLit = false;
    /// A diamond whose case is shut, or a generator that has been switched off.
    bool isClosed = false;
    /// What shows inside a cage or clay.
    engine::ElementTypes content = engine::ElementTypes::None;
    /// Ivy, then a bubble.
    std::vector<engine::ElementTypes> covers;
};

struct GoalSnapshot {
    engine::ElementTypes type = engine::ElementTypes::None;
    engine::ElementColors color = engine::ElementColors::None;
    int left = 0;
};

/// What a player sees of the running level.
struct BoardSnapshot {
    /// Throws unless a level is running.
    static BoardSnapshot Take();

    /// Null for a cell without an element.
    const CellSnapshot* At(Vec2i cell) const;

    /// The object that halvane-board prints.
    Value ToValue(Outcome outcome, int64_t frames) const;

    int moves = 0;
    int score = 0;
    std::vector<GoalSnapshot> goals;
    /// Row by row.
    std::vector<CellSnapshot> cells;
};

}  // namespace hv::tools
