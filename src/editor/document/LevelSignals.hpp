#pragma once

#include <memory>

#include "editor/common/Guid.hpp"
#include "editor/document/LevelConfigDTO.hpp"
#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// The document that a load reads from or a save writes into; the conversions change it in place.
using LevelDocument = std::shared_ptr<LevelConfigDTO>;

struct CreateLevelSignal final : Signal<> {};
struct SelectLevelSignal final : Signal<Guid> {};
struct LevelSelectedSignal final : Signal<Guid> {};
struct LoadLevelSignal final : Signal<Guid> {};
/// Every component of the editor fills its models from the document.
struct LoadLevelComponentsSignal final : Signal<LevelDocument> {};
struct LevelLoadedSignal final : Signal<Guid> {};
struct SaveLevelSignal final : Signal<> {};
/// Every component of the editor writes its part of the level into the document.
struct SaveLevelComponentsSignal final : Signal<LevelDocument> {};
struct LevelSavedSignal final : Signal<Guid> {};
/// A level's document changed; its row in the library refreshes.
struct LevelChangedSignal final : Signal<Guid> {};
struct RemoveLevelSignal final : Signal<Guid> {};
struct PlayLevelSignal final : Signal<> {};
/// Carries the difficulty shown now; the next one is taken.
struct ChangeLevelDifficultySignal final : Signal<LevelDifficulty> {};
struct LevelDifficultyChangedSignal final : Signal<LevelDifficulty> {};
struct UpdateLevelVersionSignal final : Signal<int> {};
struct LevelVersionUpdatedSignal final : Signal<int> {};
struct UpdateLevelDateSignal final : Signal<DateTime> {};
struct LevelDateUpdatedSignal final : Signal<DateTime> {};
struct UpdateLevelAttemptsSignal final : Signal<int> {};

}  // namespace hv::editor

namespace hv::editor {

/// Raised by a save conversion that meets an element id which names no element type; the save then writes
/// nothing and reports the id.
struct LevelSaveFailedSignal final : Signal<std::string> {};

}  // namespace hv::editor
