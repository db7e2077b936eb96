#pragma once

#include "editor/tuning/TuningSignals.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// The user asked to open a sorting period, after confirming.
struct RequestStartLevelsSortingSignal final : Signal<> {};
/// The user, or the countdown at expiry, asked to end the sorting period.
struct RequestCompleteLevelsSortingSignal final : Signal<> {};

}  // namespace hv::editor
