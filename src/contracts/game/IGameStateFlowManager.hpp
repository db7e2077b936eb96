#pragma once

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::game {

/// In the order in which the flow runs.
enum class GameFlowStates {
    Initialize,
    Initialized,
    ValidateQuickTip,
    UpdateSoundSettings,
    HideLoading,
    SubscribeOnTutorial,
    ShowGoals,
    Idle,
    Dispose,
    Disposed
};

/// Builds a level step by step whenever the game comes to one, and takes it down again.
class IGameStateFlowManager : public virtual Injectable {
public:
    virtual GameFlowStates State() const = 0;
    virtual void Load() = 0;
    virtual void UnLoad() = 0;

    OneListener<GameFlowStates> OnStateChangedEvent;
};

}  // namespace hv::game
