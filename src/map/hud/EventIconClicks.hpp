#pragma once

#include "contracts/ui/WindowData.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/actions/ActionBase.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::game {
class GameState;
class IGameStateManager;
}  // namespace hv::game

namespace hv::events {
class ITreasureChestManager;
}  // namespace hv::events

namespace hv::level {
class IZirur2Manager;
}  // namespace hv::level

namespace hv::ui {
class IWindowsManager;
}  // namespace hv::ui

namespace hv::map {

/// An event's window opened over another window, which comes back with its data when the event's window closes.
class EventIconClickHierarchy : public ActionBase {
public:
    EventIconClickHierarchy(ui::WindowId reopenWindow, ui::WindowDataPtr reopenWindowData)
        : _reopenWindow(reopenWindow), _reopenWindowData(std::move(reopenWindowData)) {}

protected:
    bool Do() override;
    virtual ui::WindowId EventWindow() const = 0;
    virtual ui::WindowDataPtr EventWindowData() = 0;

    Inject<ui::IWindowsManager> _windowsManager{this};

private:
    void OnClose(ui::WindowId id);
    void OnLevelLeft();
    void StopListening();

    Inject<game::IGameStateManager> _gameStateManager{this};
    /// Absent where no level is ever played.
    Inject<level::IZirur2Manager> _zirur2Manager{this};
    ui::WindowId _reopenWindow;
    ui::WindowDataPtr _reopenWindowData;
    /// The state that the covered window belongs to, one of the game's states.
    const game::GameState* _coveredIn = nullptr;
    /// The level under the covered window was finished or begun again while the event's window was open.
    bool _isLevelLeft = false;
};

class CrownRushIconClickHierarchy final : public EventIconClickHierarchy {
public:
    using EventIconClickHierarchy::EventIconClickHierarchy;

private:
    ui::WindowId EventWindow() const override { return ui::WindowId::CROWN_RUSH; }
    ui::WindowDataPtr EventWindowData() override;
};

class TreasureChestIconClickHierarchy final : public EventIconClickHierarchy {
public:
    using EventIconClickHierarchy::EventIconClickHierarchy;

private:
    ui::WindowId EventWindow() const override { return ui::WindowId::TREASURE_CHEST; }
    ui::WindowDataPtr EventWindowData() override;

    Inject<events::ITreasureChestManager> _treasureChestManager{this};
};

}  // namespace hv::map
