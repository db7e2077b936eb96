#pragma once

#include "contracts/shell/IApplication.hpp"
#include "framework/context/Manager.hpp"
#include "platform/scene/Component.hpp"

namespace hv::shell {

/// Raises the events from the scene's own notifications, apart from `QUIT`, which the start behaviour asks for.
class VantorApplicationBehaviour final : public Component, public IApplication {
public:
    void FireApplicationQuit() { QUIT.Invoke(); }

    void Start() override { START.Invoke(); }
    void OnApplicationPause(bool paused) override { (paused ? PAUSE : RESUME).Invoke(); }
    void OnApplicationFocus(bool focused) override { FOCUS.Invoke(focused); }
};

/// The same events for a host without a scene, which calls these itself.
class ApplicationBehaviour : public Manager, public IApplication {
public:
    virtual void Pause() { OnPauseEvent(); }
    virtual void Resume() { OnResumeEvent(); }
    virtual void Start() { OnStartEvent(); }
    virtual void Quit() { OnQuitEvent(); }
    virtual void Focus(bool focused) { OnFocusEvent(focused); }

protected:
    virtual void OnPauseEvent() { PAUSE.Invoke(); }
    virtual void OnResumeEvent() { RESUME.Invoke(); }
    virtual void OnStartEvent() { START.Invoke(); }
    virtual void OnQuitEvent() { QUIT.Invoke(); }
    virtual void OnFocusEvent(bool focused) { FOCUS.Invoke(focused); }
};

}  // namespace hv::shell
