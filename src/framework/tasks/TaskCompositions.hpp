#pragma once

#include "framework/tasks/Task.hpp"

namespace hv {

/// A task made of others, which it starts on its own scheduler. An aborted child counts as done. Aborting the
/// composition ends only itself: its children go on, and a queue still starts the rest.
class TaskComposition : public Task {
public:
    /// The children that have not ended.
    int Count() const { return static_cast<int>(_children.size()); }
    bool IsEmpty() const { return _children.empty(); }

protected:
    explicit TaskComposition(std::vector<TaskPtr> children);

    void StartChild(const TaskPtr& child);
    virtual void OnChildEnded() {}

    std::vector<TaskPtr> _children;
};

/// Runs its children one after another; each is started in the pass in which the one before it ends.
class TaskQueue final : public TaskComposition {
public:
    explicit TaskQueue(std::vector<TaskPtr> tasks);

private:
    TaskRoutine Run();
    void NextTask();
    void OnChildEnded() override { NextTask(); }
};

/// Starts all its children in its second step and completes when they have ended.
class TaskParallel final : public TaskComposition {
public:
    explicit TaskParallel(std::vector<TaskPtr> tasks);

private:
    TaskRoutine Run();
};

/// Turns nested begin and end calls into a tree of queues and parallel tasks. The top level is a queue.
class TaskSequenceBuilder {
public:
    TaskSequenceBuilder& Add(TaskPtr task);
    /// Adds an `ActionTask`.
    TaskSequenceBuilder& Add(TaskAction action);

    TaskSequenceBuilder& BeginQueued() { return BeginNode(false); }
    TaskSequenceBuilder& BeginParallel() { return BeginNode(true); }
    /// All three close the innermost open node; with none open they throw std::logic_error.
    TaskSequenceBuilder& EndQueued() { return EndNode(); }
    TaskSequenceBuilder& EndParallel() { return EndNode(); }
    TaskSequenceBuilder& EndNode();

    /// Closes what is still open and starts nothing. Later calls return the same task.
    TaskPtr Build();

private:
    struct TaskNode {
        TaskPtr ToTask();

        bool isParallel = false;
        std::vector<TaskPtr> children;
    };

    TaskSequenceBuilder& BeginNode(bool isParallel);

    std::vector<TaskNode> _openNodes = std::vector<TaskNode>(1);
    TaskPtr _result;
};

}  // namespace hv
