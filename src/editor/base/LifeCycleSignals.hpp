#pragma once

#include "editor/wiring/Signal.hpp"

namespace hv::editor {

/// Raised once the context has made its bindings: it runs the start chain.
struct StartSignal final : Signal<> {};
/// Raised every frame while the editor's root lives; commands that wait listen to it.
struct UpdateSignal final : Signal<> {};
/// Raised when the editor's root is destroyed, after its mediators have gone.
struct DisposeSignal final : Signal<> {};
/// The start chain has loaded everything: the panels fill themselves.
struct LevelEditorReadySignal final : Signal<> {};
/// The sync button: pulls the element mechanics from the sheets and loads the catalogue and sprites again.
struct SyncLevelEditorSignal final : Signal<> {};

}  // namespace hv::editor
