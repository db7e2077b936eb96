#pragma once

#include <map>
#include <optional>
#include <stdexcept>

#include "contracts/ui/WindowId.hpp"
#include "framework/injection/TypeId.hpp"

namespace hv::ui {

/// What the window system knows of each registered window.
class WindowIdMap {
public:
    struct WindowTypeInfo {
        /// The mediator's class; none while the program does not hold it.
        std::optional<TypeId> Type;
        WindowType Kind;
        /// A pop-up's PopupAnimation, 1 for a dialog and 0 for a window.
        int Size;
        WindowBackgroundType BackgroundType;
    };

    /// Replaces an earlier entry.
    void Map(WindowId id, const WindowTypeInfo& info) { _infos.insert_or_assign(id, info); }
    /// Logs an error and gives null for an id without an entry.
    const WindowTypeInfo* GetInfo(WindowId id) const;
    /// The mediator's class; throws when there is none.
    TypeId Get(WindowId id) const {
        const std::optional<TypeId>& type = _infos.at(id).Type;
        if (!type) throw std::logic_error("The window has no mediator's class");
        return *type;
    }
    /// Logs an error and gives none for a window that cannot be opened.
    std::optional<WindowType> GetWindowType(WindowId id) const;
    /// Whether the window has a row and a mediator in this program; logs nothing.
    bool HasMediator(WindowId id) const {
        const auto found = _infos.find(id);
        return found != _infos.end() && found->second.Type;
    }

private:
    std::map<WindowId, WindowTypeInfo> _infos;
};

}  // namespace hv::ui
