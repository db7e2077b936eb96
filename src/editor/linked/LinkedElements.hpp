#pragma once

#include <string>

#include "editor/document/ElementModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"

namespace hv::editor {

/// The element of the kind `id` on its layer at the cell, or null: a cell off the field, a kind the catalogue
/// lacks and a layer free or holding another kind all give null.
ElementModelPtr ElementOfKind(const FieldModel& field, const IElementsMetaService& catalogue, FieldPoint cell,
                              const std::string& id);

}  // namespace hv::editor
