#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "editor/common/EditorTypes.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class Button;
}  // namespace hv

namespace hv::editor {

namespace ViewUtils {
/// The colour that a cube of that colour shows in the editor; white for the colourless ones.
Color ConvertElementColorToVantor(ElementColor color);
/// "#3A88FF"; every channel 0 when it does not parse.
Color ParseHexColor(std::string_view hex);
/// 0 when it does not parse.
int ParseInt(std::string_view text);
std::string FormatPercentage(int value);
/// Wires or unwires a click handler; a missing button is skipped.
void Wire(const Handle<Button>& button, const Tracked* owner, std::function<void()> handler, bool on);
}  // namespace ViewUtils

}  // namespace hv::editor
