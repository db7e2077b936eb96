#pragma once

#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

/// Every element of one layer with the positions its footprint covers, keyed by its origin in scan order.
class SearchRegionsCommand final : public Command<int32_t> {
public:
    void Execute(int32_t layer) override;

private:
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// The footprint a kind would have at an origin, with every element of its layer that overlaps it.
class SearchIntersectedCellsCommand final : public Command<FieldPoint, std::string> {
public:
    void Execute(FieldPoint position, std::string id) override;

private:
    Inject<IElementsMetaService> _catalogue{this};
};

/// Raises the search and returns its answer, which comes before the search's dispatch returns.
RegionMap SearchIntersectedCells(SignalHub& hub, Tracked* owner, FieldPoint position, const std::string& id);

}  // namespace hv::editor
