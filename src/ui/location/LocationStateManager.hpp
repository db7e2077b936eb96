#pragma once

#include <any>

#include "framework/context/Manager.hpp"
#include "framework/states/State.hpp"

namespace hv::ui {

/// What a building location is doing.
class LocationState final : public State {
public:
    using State::State;

    static const LocationState Initialization;
    static const LocationState Loading;
    static const LocationState Builder;
    static const LocationState SelectBuildBuilding;
    static const LocationState BuildBuilding;
    static const LocationState DrawPath;
    static const LocationState EditBuilding;
    static const LocationState FriendBuilder;
    static const LocationState Disabled;
    static const LocationState Disposed;
    static const LocationState RemovePath;
    static const LocationState SelectBuildCategory;
    static const LocationState LoadingFriendStatistic;

    /// Loading, with the flag as its argument.
    static const LocationState& GetLocationLoadingState(bool isNeedToResetCamera);

    /// Empty until it is set in this run.
    std::any& Arg() const;
};

class LocationStateManager final : public Manager {
public:
    /// Announces Loading.
    void Initialize() override;

    /// Loading until another state is set.
    const LocationState& Current() const { return _state ? *_state : LocationState::Loading; }
    /// Announces a state that differs from the last one set. What a handler throws is logged.
    void SetCurrent(const LocationState& state);
    /// Announces a state without making it the current one.
    void ChangeState(const LocationState& state);

    OneListener<const LocationState&> STATE_CHANGE;

private:
    const LocationState* _state = nullptr;
};

}  // namespace hv::ui
