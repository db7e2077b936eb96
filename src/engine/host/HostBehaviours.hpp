#pragma once

#include "platform/scene/Component.hpp"

// The components through which the frame and the application reach a level. Unbound, they do nothing.
namespace hv::engine {

class ApplicationBehaviourService;
class TimerService;

class VantorTickBehaviour final : public Component {
public:
    void Initialize(TimerService& timer);
    void Dispose() { _timer = nullptr; }
    /// One beat, as at the start of a frame.
    void ForceUpdate();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    Handle<TimerService> _timer;
};

class VantorApplicationBehaviour final : public Component {
public:
    void Initialize(ApplicationBehaviourService& service);
    void Dispose() { _service = nullptr; }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    Handle<ApplicationBehaviourService> _service;
};

}  // namespace hv::engine
