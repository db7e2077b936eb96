#pragma once

#include <set>

#include "editor/common/EditorTypes.hpp"
#include "editor/document/RegionMap.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// The positions already handled in the current paint stroke, so that a drag handles each once.
class HandledCoordsModel final : public virtual Injectable {
public:
    bool IsCoordHandled(FieldPoint position) const { return _coords.contains(position); }
    void SetCoordHandled(FieldPoint position) { _coords.insert(position); }
    void SetRegionsHandled(const RegionMap& regions) {
        for (const auto& [_, positions] : regions) _coords.insert(positions.begin(), positions.end());
    }
    void ClearHandledCoords() { _coords.clear(); }
    int Count() const { return static_cast<int>(_coords.size()); }

private:
    std::set<FieldPoint> _coords;
};

}  // namespace hv::editor
