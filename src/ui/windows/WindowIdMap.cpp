/*
 * Looks up registered windows and logs why one cannot be opened.
 */
#include "ui/windows/WindowIdMap.hpp"

#include "platform/core/Console.hpp"

namespace hv::ui {

const WindowIdMap::WindowTypeInfo* WindowIdMap::GetInfo(WindowId id) const {
    const auto found = _infos.find(id);
    if (found != _infos.end()) return &found->second;
    Console::Error("The window table has no row for {}", EnumName(id));
    return nullptr;
}

std::optional<WindowType> WindowIdMap::GetWindowType(WindowId id) const {
    const WindowTypeInfo* info = GetInfo(id);
    if (!info) return std::nullopt;
    // A row without a Type is known but cannot be opened; its own message tells it in the log from
    // an id without a row.
    if (info->Type) return info->Kind;
    Console::Error("The window {} has no mediator in this program", EnumName(id));
    return std::nullopt;
}

}  // namespace hv::ui
