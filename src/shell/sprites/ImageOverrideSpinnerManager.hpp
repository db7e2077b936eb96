#pragma once

#include "framework/context/Manager.hpp"
#include "platform/render/Sprite.hpp"

namespace hv {
class ITimer;
}

namespace hv::shell {

class ImageOverride;

/// Turns one spinner, in step, on all the images that wait for their sprites.
class ImageOverrideSpinnerManager final : public Manager {
public:
    /// Seconds and steps of one turn.
    static constexpr double PreloaderCycle = 0.6;
    static constexpr int Frames = 6;
    static constexpr std::string_view PreloaderPath = "Gui/ImagePreloader/preloader_00";

    void Initialize() override;
    void Dispose() override;

    void Show(ImageOverride& image);
    void Hide(ImageOverride& image);

private:
    void TimerOnPostTick();

    Inject<ITimer> _timer{this};
    Sprite _sprite;
    std::vector<Handle<ImageOverride>> _spinners;
};

}  // namespace hv::shell
