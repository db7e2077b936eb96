/*
 * Answers two searches over the field by signal: the regions of a layer, and the regions that a
 * new element would overlap. The second raises the first for the layer of its kind and filters the
 * answer. Whoever asks must listen before raising, because the answer comes during the dispatch.
 */
#include "editor/field/SearchCommands.hpp"

namespace hv::editor {

void SearchRegionsCommand::Execute(int32_t layer) {
    RegionMap regions;
    _field->ForeachCells([&](int32_t x, int32_t y, CellModel& cell) {
        // The cell that holds the element is taken as the origin of its footprint.
        const ElementModelPtr element = cell.GetElement(layer);
        if (element == nullptr) return;
        const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(element->Id);
        // A kind the catalogue lacks covers its own cell.
        const ElementSize size = meta != nullptr ? meta->Size() : ElementSize{1, 1};
        AddPositions(regions[{x, y}], FootprintOf({x, y}, size));
    });
    Raise<RegionsFoundSignal>(regions);
}

void SearchIntersectedCellsCommand::Execute(FieldPoint position, std::string id) {
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(id);
    if (meta == nullptr) {
        RegionMap result;
        // A kind without a record has neither size nor layer, so the answer is its own cell and no
        // overlap is looked for.
        AddPositions(result[position], {position});
        Raise<IntersectedCellsFoundSignal>(result);
        return;
    }
    RegionMap regions;
    SignalOf<RegionsFoundSignal>().AddOnce(this, [&regions](const RegionMap& found) { regions = found; });
    Raise<SearchRegionsSignal>(meta->LayerId());
    // The listener writes to a local variable. If no answer came it would still be waiting, and a
    // later search would write to a variable that is gone.
    SignalOf<RegionsFoundSignal>().RemoveListener(this);

    const ElementSize size = meta->Size();
    RegionMap result;
    for (const auto& [origin, positions] : regions) {
        const bool overlaps =
            std::ranges::any_of(positions, [&](const FieldPoint& each) { return IsInBounds(position, size, each); });
        if (overlaps) result[origin] = positions;
    }
    // An element already at this origin shares its entry with the new footprint.
    AddPositions(result[position], FootprintOf(position, size));
    Raise<IntersectedCellsFoundSignal>(result);
}

// Gives an empty map when nothing answers the search; the listener is removed before the local
// answer goes out of scope.
RegionMap SearchIntersectedCells(SignalHub& hub, Tracked* owner, FieldPoint position, const std::string& id) {
    RegionMap answer;
    auto& found = hub.Get<IntersectedCellsFoundSignal>();
    found.AddOnce(owner, [&answer](const RegionMap& regions) { answer = regions; });
    hub.Get<SearchIntersectedCellsSignal>().Dispatch(position, id);
    found.RemoveListener(owner);
    return answer;
}

}  // namespace hv::editor
