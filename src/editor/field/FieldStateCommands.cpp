/*
 * Carries out changes to the paint stroke and to the shown layers. Each command writes its model
 * first and raises its signal after, so a listener that reads the model finds the new state.
 */
#include "editor/field/FieldStateCommands.hpp"

#include <algorithm>

namespace hv::editor {

void ChangeFieldEditStateCommand::Execute(bool state) {
    if (!state) _handled->ClearHandledCoords();
    _field->IsEditing = state;
    Raise<FieldEditStateChangedSignal>(state);
}

void ChangeFieldLayerStateCommand::Execute(int32_t layer, bool shown) {
    _layers->SetLayer(layer, shown);
    Raise<FieldLayerStateChangedSignal>(layer, shown);
}

void UpdateFieldLayersCommand::Execute() {
    _layers->ClearLayers();
    for (const ElementMetaPtr& meta : _catalogue->GetAvailableElements()) _layers->SetLayer(meta->LayerId(), true);
    // Starts only once the model is complete, and walks a copy of it, so listeners may change the
    // layers meanwhile.
    for (const auto& [layer, shown] : _layers->Layers()) Raise<FieldLayerStateChangedSignal>(layer, shown);
}

void ChangeDefaultFieldLayersStateCommand::Execute(int32_t visible) {
    const std::vector<int32_t> layers = _configs->GetLevelEditorConfig().LayersToDisable;
    const std::optional<int32_t> threshold = NextVisibleLayers(layers, visible);
    if (!threshold) return;
    for (const int32_t layer : layers) {
        _layers->SetLayer(layer, *threshold >= layer);
        Raise<FieldLayerStateChangedSignal>(layer, *threshold >= layer);
    }
    Raise<DefaultFieldLayersStateChangedSignal>(*threshold);
}

// For layers 3, 4 and 5, a level of 5 gives 3, which leaves only layer 3 shown; 3 gives 2, which
// hides all three; 2 lies below the lowest and gives 5, which shows all.
std::optional<int32_t> NextVisibleLayers(const std::vector<int32_t>& layersToDisable, int32_t visible) {
    if (layersToDisable.empty()) return std::nullopt;
    const auto [lowest, highest] = std::ranges::minmax(layersToDisable);
    if (visible < lowest) return highest;
    if (visible == highest) return lowest;
    return visible - 1;
}

}  // namespace hv::editor
