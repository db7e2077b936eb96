#pragma once

#include "contracts/ui/IWindowsManager.hpp"
#include "framework/context/Manager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/widgets/controls/Control.hpp"
#include "shell/audio/IAudioManager.hpp"

namespace hv::system {

/// Gives the whole interface its sounds without any widget asking: it follows each tap, and each window's opening.
class UISoundManager final : public Manager {
public:
    void Initialize() override;
    void Dispose() override;

    /// A wait that outlasts two seconds becomes audible.
    void StartTimer();
    void StopTimer();

private:
    /// What the one finger came down on. The flags hold for the whole press so far.
    struct Press {
        int fingerId = 0;
        Vec2 position{0};
        Handle<SceneObject> target;
        Handle<Control> control;
        bool isVisible = true;
        bool isEnabled = true;
        bool hasMoved = false;
    };

    void OnTick();
    void OnSecond();
    void OnWindowOpen(ui::WindowId id, const ui::WindowDataPtr& data);
    /// Empty for silence.
    static std::string SoundOfTap(const Press& press, Vec2 position);

    Inject<shell::IAudioManager> _audioManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<ITimer> _timer{this};

    std::optional<Press> _press;
    /// Several fingers were down, and not all are lifted yet.
    bool _isIgnoring = false;
    std::optional<double> _timerStartTime;
    bool _timerPlaying = false;
};

}  // namespace hv::system
