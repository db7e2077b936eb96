/*
 * Finds an element through its kind's layer in the catalogue. The Id is compared as well, because
 * different kinds can share a layer and the cell may hold another.
 */
#include "editor/linked/LinkedElements.hpp"

namespace hv::editor {

ElementModelPtr ElementOfKind(const FieldModel& field, const IElementsMetaService& catalogue, FieldPoint cell,
                              const std::string& id) {
    const CellModel* model = field.GetCell(cell);
    if (model == nullptr) return nullptr;
    const ElementMetaPtr meta = catalogue.GetElementByDeveloperId(id);
    if (meta == nullptr) return nullptr;
    ElementModelPtr element = model->GetElement(meta->LayerId());
    return element != nullptr && element->Id == id ? element : nullptr;
}

}  // namespace hv::editor
