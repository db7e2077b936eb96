#include "framework/tasks/TaskCompositions.hpp"

#include <algorithm>

#include "framework/tasks/TaskScheduler.hpp"

namespace hv {

TaskComposition::TaskComposition(std::vector<TaskPtr> children) : _children(std::move(children)) {
    if (std::ranges::count(_children, nullptr) > 0) throw std::invalid_argument("A composition was given no task");
}

void TaskComposition::StartChild(const TaskPtr& child) {
    // A running child keeps the composition alive, which is what lets an aborted queue go on.
    const TaskAction onEnded = [this, self = shared_from_this()](Task& ended) {
        const auto position = std::ranges::find(_children, &ended, &TaskPtr::get);
        if (position != _children.end()) _children.erase(position);
        OnChildEnded();
    };
    child->Complete.Add(onEnded);
    child->Aborted.Add(onEnded);
    Scheduler()->RunTask(child);
}

TaskQueue::TaskQueue(std::vector<TaskPtr> tasks) : TaskComposition(std::move(tasks)) { SetRoutine(Run()); }

TaskRoutine TaskQueue::Run() {
    NextTask();
    while (!IsEmpty()) co_yield NextPass;
}

void TaskQueue::NextTask() {
    if (!IsEmpty()) StartChild(_children.front());
}

TaskParallel::TaskParallel(std::vector<TaskPtr> tasks) : TaskComposition(std::move(tasks)) { SetRoutine(Run()); }

TaskRoutine TaskParallel::Run() {
    co_yield NextPass;
    for (const TaskPtr& child : _children) StartChild(child);
    while (!IsEmpty()) co_yield NextPass;
}

TaskSequenceBuilder& TaskSequenceBuilder::Add(TaskPtr task) {
    _openNodes.back().children.push_back(std::move(task));
    return *this;
}

TaskSequenceBuilder& TaskSequenceBuilder::Add(TaskAction action) {
    return Add(TaskPtr(std::make_shared<ActionTask>(std::move(action))));
}

TaskSequenceBuilder& TaskSequenceBuilder::BeginNode(bool isParallel) {
    _openNodes.push_back({isParallel, {}});
    return *this;
}

TaskSequenceBuilder& TaskSequenceBuilder::EndNode() {
    if (_openNodes.size() == 1) throw std::logic_error("A task sequence was ended more often than begun");
    TaskPtr task = _openNodes.back().ToTask();
    _openNodes.pop_back();
    return Add(std::move(task));
}

TaskPtr TaskSequenceBuilder::Build() {
    if (!_result) {
        while (_openNodes.size() > 1) EndNode();
        _result = _openNodes.front().ToTask();
    }
    return _result;
}

TaskPtr TaskSequenceBuilder::TaskNode::ToTask() {
    if (isParallel) return std::make_shared<TaskParallel>(std::exchange(children, {}));
    return std::make_shared<TaskQueue>(std::exchange(children, {}));
}

}  // namespace hv
