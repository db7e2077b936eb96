/*
 * Timed waits compare the clock with a finish time fixed at construction, so the time left is
 * worked out afresh on each call.
 */
#include "framework/tasks/TaskInstructions.hpp"

#include <fmt/format.h>

#include "platform/core/Time.hpp"

namespace hv {

TaskWait::TaskWait(TaskDelay delay) : _finishTime(Clock::Milliseconds() + delay.milliseconds) {}

int64_t TaskWait::RemainigTime() const { return std::max<int64_t>(_finishTime - Clock::Milliseconds(), 0); }

std::string TaskWait::ToString() const { return fmt::format("TaskWait:{}", RemainigTime()); }

}  // namespace hv
