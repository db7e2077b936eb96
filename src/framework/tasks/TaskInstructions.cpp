#include "framework/tasks/TaskInstructions.hpp"

#include "platform/core/Time.hpp"

namespace hv {

TaskWait::TaskWait(TaskDelay delay) : _finishTime(Clock::Milliseconds() + delay.milliseconds) {}

int64_t TaskWait::RemainigTime() const { return std::max<int64_t>(_finishTime - Clock::Milliseconds(), 0); }

}  // namespace hv
