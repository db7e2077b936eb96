#include "game/composition/HalvaneStartBehaviour.hpp"

#include "game/composition/HalvaneContext.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/BackgroundWork.hpp"
#include "platform/core/Console.hpp"
#include "platform/device/Device.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/scene/Template.hpp"
#include "shell/startup/ApplicationBehaviour.hpp"
#include "ui/scene/Cameras.hpp"
#include "ui/scene/PreloaderComponent.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/windows/Backdrop.hpp"

namespace hv::game {

HV_COMPONENT(HalvaneUILayers);
HV_COMPONENT(HalvaneStartBehaviour);

BaseStartBehaviour::DeviceTuning BaseStartBehaviour::TuningFor(int memoryMegabytes) {
    constexpr int SlowDeviceMegabytes = 1024;
    constexpr int SmallDeviceMegabytes = 512;
    return {.targetFrameRate = memoryMegabytes <= SlowDeviceMegabytes ? 30 : 60,
            .halfResolutionTextures = memoryMegabytes <= SmallDeviceMegabytes};
}

void BaseStartBehaviour::Awake() {
    // The window never waits for the display's refresh (the loop keeps the pace), and SDL keeps the screen awake.
    const DeviceTuning tuning = TuningFor(Device::MemoryMegabytes());
    Application::SetTargetFrameRate(tuning.targetFrameRate);
    if (tuning.halfResolutionTextures) Graphics::SetHalfResolutionTextures(true);
    VantorStartBehaviour::Awake();
}

void BaseStartBehaviour::PreinitializeContext() {
    _initialized = false;
    // The game's loading and writing in the background give way to its frames, and the game goes on while another
    // window is in use.
    BackgroundWork::SetLoadingPriority(ThreadPriority::Low);
    Application::SetRunInBackground(true);
}

void BaseStartBehaviour::PostInitializeContext() {
    _initialized = true;
    INITIALIZED.Invoke();
}

void BaseStartBehaviour::OnApplicationQuit() {
    if (!GetContext()) return;
    // Whatever fails here, the quit goes on.
    Console::Guard([this] { GetContext()->Require<shell::VantorApplicationBehaviour>().FireApplicationQuit(); });
    Console::Guard([this] { GetContext()->Dispose(); });
}

HalvaneStartBehaviour& HalvaneStartBehaviour::Launch() {
    return Template::Load("Scenes/Halvane").Instantiate<HalvaneStartBehaviour>();
}

std::unique_ptr<shell::BaseGameContext> HalvaneStartBehaviour::ContextFactory() {
    return std::make_unique<HalvaneContext>();
}

void HalvaneStartBehaviour::PreinitializeContext() {
    BaseStartBehaviour::PreinitializeContext();
    InstallSceneComponents<HalvaneUILayers, ui::BlurComponent, ui::FadeComponent, ui::LoadingComponent,
                           ui::TutorialCameraComponent, ui::UIPoolComponent, ui::WelcomeScreenComponent>();
    PreNetSettings();
}

}  // namespace hv::game
