/*
 * Announces the states of a building location and keeps, apart from the constant states, one
 * changeable argument per state number. SetCurrent records a state and then announces it through
 * ChangeState; Initialize calls ChangeState directly, so Loading is announced while no state is
 * recorded.
 */
#include "ui/location/LocationStateManager.hpp"

#include <map>

#include "framework/log/EngineDebug.hpp"
#include "platform/core/PerRun.hpp"

namespace hv::ui {
namespace {

// Keyed by the state's number, which lets Arg hand out a writable value from a const state.
PerRun<std::map<int, std::any>> argumentsByState;

}  // namespace

const LocationState LocationState::Initialization{"initialization", 10};
const LocationState LocationState::Loading{"loading", 11};
const LocationState LocationState::Builder{"builder", 12};
const LocationState LocationState::SelectBuildBuilding{"SelectBuildBuilding", 13};
const LocationState LocationState::BuildBuilding{"buildBuilding", 14};
const LocationState LocationState::DrawPath{"drawPath", 15};
const LocationState LocationState::EditBuilding{"editBuilding", 16};
const LocationState LocationState::FriendBuilder{"friendBuilder", 17};
const LocationState LocationState::Disabled{"disabled", 18};
const LocationState LocationState::Disposed{"disposed", 19};
const LocationState LocationState::RemovePath{"removePath", 20};
const LocationState LocationState::SelectBuildCategory{"SelectBuildCategory", 21};
const LocationState LocationState::LoadingFriendStatistic{"loadingFriendStatistic", 22};

const LocationState& LocationState::GetLocationLoadingState(bool isNeedToResetCamera) {
    Loading.Arg() = isNeedToResetCamera;
    return Loading;
}

std::any& LocationState::Arg() const { return (*argumentsByState)[Value()]; }

void LocationStateManager::Initialize() {
    Manager::Initialize();
    ChangeState(LocationState::Loading);
}

void LocationStateManager::SetCurrent(const LocationState& state) {
    // Nothing is recorded before the first call, so a first SetCurrent(Loading) announces Loading
    // again after Initialize.
    if (_state && _state->Is(state)) return;
    // Recorded before the announcement, so a handler that reads Current sees the new state, and it
    // stays recorded if the handler throws. Only the address is kept, so the state must live on.
    _state = &state;
    SafeInvoke([&] { ChangeState(state); }, EngineDebug::Exception);
}

void LocationStateManager::ChangeState(const LocationState& state) {
    EngineDebug::LogDebug("Change location state " + std::string(state.Name()));
    STATE_CHANGE.Invoke(state);
}

}  // namespace hv::ui
