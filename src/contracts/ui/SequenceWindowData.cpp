#include "contracts/ui/SequenceWindowData.hpp"

namespace hv::ui {

void SequenceWindowData::SetWindow(WindowId windowId) const {
    if (Sequence) Sequence->SetWindow(windowId);
}

void SequenceWindowData::SetPendingLevelStart(WindowId initiatorWindowId) const {
    if (Sequence) Sequence->SetPendingLevelStart(initiatorWindowId);
}

// The callbacks are copied, because one may end the flow and free the sequence.

void SequenceWindowData::RaiseOnSequenceAborted() const {
    if (Sequence) Callback{Sequence->ABORTED}();
}

void SequenceWindowData::RaiseOnSequenceCompleted() const {
    if (Sequence) Callback{Sequence->COMPLETED}();
}

}  // namespace hv::ui
