/*
 * Lists the stages of the map flow and declares the interface that runs it. Load and UnLoad drive
 * the flow, State tells the stage it is in, and OnStateChangedEvent hands a stage to whoever
 * follows along.
 */
#pragma once

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/records/Enum.hpp"

namespace hv::game {

/// In the order in which the flow runs.
enum class MainFlowStates {
    Initialize,
    CheckUserIdentity,
    LoadMap,
    Initialized,
    FirstStart,
    DefaultStart,
    GenericHierarchyPopUpsOpen,
    GenerateMapOverlays,
    CheckAvailableBooster,
    UpdateInfoPointsAvailability,
    DispatchAccumulatedPostcards,
    SendProgressToServer,
    CheckTutorials,
    HierarchyPopUpsOpen,
    // Values follow position from 0, which makes this 14; a stage inserted above shifts it and
    // those after it.
    Idle,
    Dispose,
    UnloadMap,
    Disposed
};
// Holds the same names in the same order as the enum, so a new stage goes into both.
HV_ENUM(MainFlowStates, Initialize, CheckUserIdentity, LoadMap, Initialized, FirstStart, DefaultStart,
        GenericHierarchyPopUpsOpen, GenerateMapOverlays, CheckAvailableBooster, UpdateInfoPointsAvailability,
        DispatchAccumulatedPostcards, SendProgressToServer, CheckTutorials, HierarchyPopUpsOpen, Idle, Dispose,
        UnloadMap, Disposed)

/// Builds the map step by step whenever the game comes to it.
class IMainStateFlowManager : public virtual Injectable {
public:
    virtual MainFlowStates State() const = 0;
    virtual void Load() = 0;
    virtual void UnLoad() = 0;

    OneListener<MainFlowStates> OnStateChangedEvent;
};

}  // namespace hv::game
