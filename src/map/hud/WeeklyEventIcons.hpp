#pragma once

#include "contracts/persistence/ids/ChestType.hpp"
#include "ui/hud/IconViews.hpp"

namespace hv {
class ActionManager;
}
namespace hv::events {
class ICrownRushManager;
class ITreasureChestManager;
}  // namespace hv::events
namespace hv::tutorials {
class IGameTutorialManager;
class IHintManager;
class IMapTutorialManager;
}  // namespace hv::tutorials
namespace hv::ui {
class IWindowsManager;
}

namespace hv::map {

/// The crown rush in the icon column of the level windows; it has no countdown.
class CrownRushPanelMediator final : public ui::BaseIconPanelMediator {
public:
    void Show() override;

private:
    std::string ResourceId() const override { return "ICONINNER - CROWNRUSH"; }
    void OnClickReact() override;
    int64_t TimeLeft() const override;

    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<events::ICrownRushManager> _crownRushManager{this};
    Inject<ActionManager> _actionManager{this};
    Inject<tutorials::IMapTutorialManager> _lessons{this};
    Inject<tutorials::IGameTutorialManager> _levelLessons{this};
    Inject<tutorials::IHintManager> _hints{this};
};

/// The treasure chest in the icon column of the level windows: the chest being played for and the time left.
class TreasureChestPanelMediator final : public ui::BaseIconPanelMediator {
public:
    void Show() override;

private:
    std::string ResourceId() const override { return "ICONINNER - TREASURECHEST"; }
    Component* InnerViewType(SceneObject& content) const override;
    void OnClickReact() override;
    int64_t TimeLeft() const override;

    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<events::ITreasureChestManager> _treasureChestManager{this};
    Inject<ActionManager> _actionManager{this};
    Inject<tutorials::IMapTutorialManager> _lessons{this};
    Inject<tutorials::IGameTutorialManager> _levelLessons{this};
    Inject<tutorials::IHintManager> _hints{this};
};

}  // namespace hv::map
