#pragma once

#include "framework/context/Manager.hpp"
#include "framework/events/OneListener.hpp"

namespace hv {
class ITimer;
}
namespace hv::game {
class GameState;
class IGameStateManager;
class IHVLocalizationManager;
}  // namespace hv::game
namespace hv::ui {
class WelcomeScreenComponent;
}

namespace hv::system {

/// The progress of the start screen's preloader, which it shows while the game initialises.
class PreloaderManager final : public Manager {
public:
    static constexpr int START_VALUE = 5;

    void Dispose() override;

    bool IsCompleted() const;
    int PercentValue() const { return _percentValue; }
    void SetPercentValue(int value) { SetValue(value); }
    void Restart();
    /// Ignored once it has reached 100; clamped to 0..100.
    void SetValue(int value);
    void SetHintText(const std::string& text);

    OneListener<> COMPLETE;

private:
    void Validate();
    void OnStateChanged(const game::GameState&) { Validate(); }
    void OnSecond();

    Inject<ui::WelcomeScreenComponent> _preloaderComponent{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<ITimer> _timerManager{this};
    int _percentValue = 0;
};

}  // namespace hv::system
