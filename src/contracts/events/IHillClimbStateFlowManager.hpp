#pragma once

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/records/Enum.hpp"

namespace hv::events {

/// In the order in which the flow runs.
enum class HillClimbFlowStates {
    Initialize,
    DownloadBundles,
    LoadMap,
    Initialized,
    SetLevel,
    AnimateLevelPointer,
    SetWindowsQueue,
    Idle,
    Dispose,
    Disposed
};
HV_ENUM(HillClimbFlowStates, Initialize, DownloadBundles, LoadMap, Initialized, SetLevel, AnimateLevelPointer,
        SetWindowsQueue, Idle, Dispose, Disposed)

/// Builds the Hill Climb map step by step whenever the game comes to it.
class IHillClimbStateFlowManager : public virtual Injectable {
public:
    virtual HillClimbFlowStates State() const = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;

    OneListener<HillClimbFlowStates> OnStateChangedEvent;
};

}  // namespace hv::events
