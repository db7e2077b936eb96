#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

/// The application's comings and goings, as the running level hears them.
class ApplicationBehaviourService final : public BaseService {
public:
    void OnPause() { PAUSE.Invoke(); }
    void OnResume() { RESUME.Invoke(); }
    void OnStart() { START.Invoke(); }
    void OnQuit() { QUIT.Invoke(); }
    void OnFocus(bool hasFocus) { FOCUS.Invoke(hasFocus); }

    OneListener<> PAUSE;
    OneListener<> RESUME;
    OneListener<> START;
    OneListener<> QUIT;
    OneListener<bool> FOCUS;
};

}  // namespace hv::engine
