#pragma once

#include "contracts/ui/WindowData.hpp"
#include "platform/core/Delegate.hpp"

namespace hv::ui {

/// What the windows of one flow share with the flow.
struct SequenceData {
    void SetWindow(WindowId id) { PreviousWindow = std::exchange(CurrentWindow, id); }
    void SetPendingLevelStart(WindowId initiatorWindowId) { LevelStartInitiatorWindow = initiatorWindowId; }

    /// The window that asked for the level-start window to follow.
    WindowId LevelStartInitiatorWindow = WindowId::UNDEFINED;
    WindowId PreviousWindow = WindowId::UNDEFINED;
    WindowId CurrentWindow = WindowId::UNDEFINED;
    /// The player turned the current window away.
    Callback ABORTED;
    /// The current window has done its job.
    Callback COMPLETED;
};

/// The data of a window that may be a step of a flow. Without a sequence its operations do nothing.
struct SequenceWindowData : WindowData {
    SequenceWindowData() = default;
    explicit SequenceWindowData(std::shared_ptr<SequenceData> sequence) : Sequence(std::move(sequence)) {}
    /// Shares the sequence of the other, which may be null.
    explicit SequenceWindowData(const SequenceWindowData* other) : Sequence(other ? other->Sequence : nullptr) {}

    void SetWindow(WindowId windowId) const;
    void SetPendingLevelStart(WindowId initiatorWindowId) const;
    void RaiseOnSequenceAborted() const;
    void RaiseOnSequenceCompleted() const;

    std::shared_ptr<SequenceData> Sequence;
};

}  // namespace hv::ui
