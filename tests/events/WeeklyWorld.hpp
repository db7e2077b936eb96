#pragma once

#include <memory>
#include <string>

#include "stubs/IHillClimbManager.hpp"
#include "tests/events/EventWorld.hpp"

// The world of the weekly events, the treasure chest and the crown rush: a Hill Climb that says whether its level is
// played, and the server's record of the week.
namespace hv::events::fakes {

struct HillClimb : IHillClimbManagerStub {
    using Contract = IHillClimbManager;
    bool IsHillClimbGame() const override { return isHillClimb; }
    bool isHillClimb = false;
};

struct Weekly : EventWorld {
    Weekly() { Link(hillClimb); }
    template <class T>
    void Link(const std::shared_ptr<T>& object) {
        context->Injector().Map<typename T::Contract>().ToValue(*object);
    }
    /// The server's record of this week, then whatever the event asks.
    void Serve(const std::string& path, const std::string& record) {
        network->answers[path] = {.Json = record, .StatusCode = 200};
    }
    std::shared_ptr<HillClimb> hillClimb = std::make_shared<HillClimb>();
};

}  // namespace hv::events::fakes
