#include "framework/context/BaseExtensions.hpp"

#include "framework/context/TimerManager.hpp"
#include "framework/states/StateDispatcher.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"

namespace hv {

void TimerExtension::Extend(IContext& context) {
    const auto tick = std::make_shared<TickManager>();
    context.Install(
        {Link::To<ITick>(tick), std::make_shared<TimerManager>(*tick), Link::Create<TimerManager, ITimer>()});
}

void TaskExtension::Extend(IContext& context) {
    context.Install({Link::Create<TaskScheduler, ITaskScheduler>("taskScheduler"), TypeOf<TaskScheduler>()});
}

void StateExtensions::Extend(IContext& context) {
    context.Install({Link::Create<StateDispatcher, IStateDispatcher>("stateDispatcher"),
                     Link::Create<StateDispatcher, IStateListener>("stateListener")});
}

}  // namespace hv
