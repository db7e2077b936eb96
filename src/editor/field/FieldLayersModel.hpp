#pragma once

#include <cstdint>

#include "framework/injection/Inject.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::editor {

/// Which layers of the field are shown, in the order each was first set.
class FieldLayersModel final : public virtual Injectable {
public:
    OrderedMap<int32_t, bool> Layers() const { return _layers; }
    void SetLayer(int32_t layer, bool shown) { _layers[layer] = shown; }
    /// False for a layer never set.
    bool GetLayerState(int32_t layer) const {
        const bool* shown = _layers.Find(layer);
        return shown != nullptr && *shown;
    }
    void ClearLayers() { _layers = {}; }

private:
    OrderedMap<int32_t, bool> _layers;
};

}  // namespace hv::editor
