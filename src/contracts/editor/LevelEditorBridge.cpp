/*
 * Holds the shared bridge and passes control between editor and game.
 */
#include "contracts/editor/LevelEditorBridge.hpp"

#include "platform/core/PerRun.hpp"

namespace hv::editor {
namespace {

PerRun<LevelEditorBridge> bridge;

}  // namespace

LevelEditorBridge& LevelEditorBridge::Instance() { return *bridge; }

void LevelEditorBridge::RaiseOnPlay() {
    // Set before the event, so that listeners already see the new state.
    IsEditorPlaying = true;
    OnPlayEvent.Invoke();
}

void LevelEditorBridge::RaiseOnEdit() {
    IsEditorPlaying = false;
    OnEditEvent.Invoke();
}

}  // namespace hv::editor
