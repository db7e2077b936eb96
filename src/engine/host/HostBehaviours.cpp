/*
 * Passes the callbacks of the frame and the application on to a level's services.
 * VantorTickBehaviour drives the timer's TickManager with three beats, Tick, FixedTick and
 * PostTick, while VantorApplicationBehaviour forwards start, pause, resume, focus and quit.
 * Initialize binds the service, and a callback that comes earlier is dropped, not kept for later.
 */
#include "engine/host/HostBehaviours.hpp"

#include "engine/base/TimerService.hpp"
#include "engine/host/ApplicationBehaviourService.hpp"
#include "platform/core/Frame.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(ApplicationBehaviourService);

void VantorTickBehaviour::Initialize(TimerService& timer) { _timer = timer; }

void VantorTickBehaviour::ForceUpdate() {
    if (_timer) _timer->TickManager.Tick();
}

// The beat comes before the frame's tweens, and so before the pipeline: the rules of boosters rely on that order.
void VantorTickBehaviour::OnEnable() { Frame::Subscribe(FramePhase::Tick, {this, &VantorTickBehaviour::ForceUpdate}); }

void VantorTickBehaviour::OnDisable() {
    // Has to name the same phase, object and method as OnEnable for the two to match.
    Frame::Unsubscribe(FramePhase::Tick, {this, &VantorTickBehaviour::ForceUpdate});
}

void VantorTickBehaviour::FixedUpdate() {
    if (_timer) _timer->TickManager.FixedTick();
}

void VantorTickBehaviour::LateUpdate() {
    if (_timer) _timer->TickManager.PostTick();
}

void VantorApplicationBehaviour::Initialize(ApplicationBehaviourService& service) { _service = service; }

// Initialize does not make up for a missed start, so the service has to be bound by now to hear
// it.
void VantorApplicationBehaviour::Start() {
    if (_service) _service->OnStart();
}

void VantorApplicationBehaviour::OnApplicationPause(bool paused) {
    if (!_service) return;
    if (paused) {
        _service->OnPause();
    } else {
        _service->OnResume();
    }
}

void VantorApplicationBehaviour::OnApplicationFocus(bool focused) {
    if (_service) _service->OnFocus(focused);
}

void VantorApplicationBehaviour::OnApplicationQuit() {
    if (_service) _service->OnQuit();
}

}  // namespace hv::engine
