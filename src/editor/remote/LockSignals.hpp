#pragma once

#include <cstdint>

#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// The user asked to open a sorting period, after confirming.
struct RequestStartLevelsSortingSignal final : Signal<> {};
/// The user, or the countdown at expiry, asked to end the sorting period.
struct RequestCompleteLevelsSortingSignal final : Signal<> {};
/// The level blocks are being sorted until the lock's expiry time (Unix seconds); the settings column stays locked.
struct SortingBlockLevelsStartedSignal final : Signal<int64_t> {};
struct SortingBlockLevelsCompletedSignal final : Signal<> {};

}  // namespace hv::editor
