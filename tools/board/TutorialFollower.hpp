#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class ActionBase;
class Button;
}  // namespace hv
namespace hv::ui {
class UILinkStorageManager;
}

namespace hv::tools {

/// What a lesson waits for the player to tap: a cell of the board, or a button.
struct TutorialMove {
    std::optional<Vec2i> cell;
    Handle<Button> button;
    /// The lesson waits for the windows that it opened to be closed, as a player does with the back key.
    bool closeWindows = false;
};

/// Reads the running step of a level's or the map's tutorial script and says what a player who follows it would tap
/// now: the cell that the hand points at or the board allows, the power-up that the step waits for, or the button
/// that it points at, or the windows to close. None while the step waits for something else (a pop-up showing, a move
/// playing out).
std::optional<TutorialMove> NextTutorialMove(const ActionBase& script, const ui::UILinkStorageManager& links);

/// The kind of step that the script is waiting in, for a message that says where a lesson stuck.
std::string RunningStepName(const ActionBase& script);

}  // namespace hv::tools
