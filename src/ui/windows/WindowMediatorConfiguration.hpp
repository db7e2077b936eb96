#pragma once

#include "contracts/ui/WindowId.hpp"
#include "framework/context/Processors.hpp"

namespace hv::events {
class IRoyalRushManager;
}
namespace hv::game {
class ISkinManager;
}
namespace hv::shell {
class WindowMediatorManager;
}

namespace hv::ui {

class IWindowsManager;
class WindowIdMap;
struct WindowRow;

/// Registers the rows of the window table, and lets the level-start window follow its skin.
class WindowMediatorConfiguration final : public IConfigurable, public Tracked {
public:
    void Config(IContext& context) override;

private:
    void MapRow(const WindowRow& row);
    void UpdateConfiguration();
    void SwapSkinIfReleased();

    Inject<shell::WindowMediatorManager> _mediatorManager{this};
    Inject<WindowIdMap> _idMap{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<game::ISkinManager> _skinManager{this};
    Inject<IWindowsManager> _windowsManager{this};
    /// The template that the level-start window takes once its present mediator is released.
    std::optional<std::string> _pendingSkin;
};

}  // namespace hv::ui
