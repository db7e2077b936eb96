#pragma once

#include "engine/base/BaseService.hpp"

namespace hv::engine {

/// The application's comings and goings, as events and as hooks for a subclass.
class ApplicationBehaviour : public BaseService {
public:
    void OnPause() { OnPauseEvent(); }
    void OnResume() { OnResumeEvent(); }
    void OnStart() { OnStartEvent(); }
    void OnQuit() { OnQuitEvent(); }
    void OnFocus(bool hasFocus) { OnFocusEvent(hasFocus); }

    OneListener<> PAUSE;
    OneListener<> RESUME;
    OneListener<> START;
    OneListener<> QUIT;
    OneListener<bool> FOCUS;

protected:
    virtual void OnPauseEvent() { PAUSE.Invoke(); }
    virtual void OnResumeEvent() { RESUME.Invoke(); }
    virtual void OnStartEvent() { START.Invoke(); }
    virtual void OnQuitEvent() { QUIT.Invoke(); }
    virtual void OnFocusEvent(bool hasFocus) { FOCUS.Invoke(hasFocus); }
};

/// The one through which the running level hears them.
class ApplicationBehaviourService final : public ApplicationBehaviour {};

}  // namespace hv::engine
