/*
 * Places, removes and alters elements in field cells, and keeps the look of clays and barrels in
 * line with what shares their cell. A placement runs through several commands with the same
 * arguments: the barrel insertion leaves its new model in the field's `BarrelInsert`, the append
 * command consumes it, and the variant commands then redraw the holder. Removal passes the removed
 * model along, from which the last two variant commands decide whether to reset the holder.
 * Changes are announced by signals that carry the position and the model.
 */
#include "editor/field/ElementCommands.hpp"

#include <algorithm>
#include <array>

#include "platform/core/Strings.hpp"

namespace hv::editor {
namespace {

const std::string Barrel = "Barrel";
const std::string Clay = "ClayEmpty";
const std::string Teleport = "Teleport";

// Accepts null so that callers can pass the result of `ElementOnLayerOf` unchecked. The signal
// goes out even when the variant already had this value.
void SetVariant(SignalHub& hub, FieldPoint position, const ElementModelPtr& element, int32_t variant) {
    if (element == nullptr) return;
    element->Variant = variant;
    hub.Get<ElementChangedSignal>().Dispatch(position, element);
}

}  // namespace

// Compares letter case exactly, unlike the catalogue's own lookup: "Bomb" matches and "bomb" does
// not.
bool IsPowerUpId(const std::string& id) {
    static const std::array<std::string_view, 4> powerUps{"Bomb", "LineVert", "LineHor", "ColorBomb"};
    return std::ranges::find(powerUps, id) != powerUps.end();
}

void InsertElementInBarrelCommand::Execute(FieldPoint position, std::string id, ElementColor color, bool /*force*/) {
    CellModel* cell = _field->GetCell(position);
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(id);
    // None of these exits calls `Fail`, because a placement that is not meant for a barrel still
    // has to reach `AppendElementCommand`.
    if (cell == nullptr || meta == nullptr || !IsPowerUpId(id) || !cell->IsElementExists(Barrel)) return;
    if (!cell->IsLayerFree(meta->LayerId())) return;
    const ElementModelPtr element = MakeElement(id, color, meta->InitialGradation());
    cell->AddElement(element, meta->LayerId());
    // Leaves a mark for `AppendElementCommand`, which would otherwise take the power-up for one
    // that was in the cell before.
    _field->BarrelInsert = element;
    Raise<ElementAppendedSignal>(position, element);
}

void AppendElementCommand::Execute(FieldPoint position, std::string id, ElementColor color, bool /*force*/) {
    // Takes the mark and clears it before any exit, so it cannot be mistaken for part of a later
    // placement.
    const ElementModelPtr inserted = std::exchange(_field->BarrelInsert, nullptr);
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(id);
    CellModel* cell = _field->GetCell(position);
    if (meta == nullptr || cell == nullptr) {
        Fail();
        return;
    }
    if (const ElementModelPtr present = cell->FindElement(id)) {
        // Compares the model itself, not its id. The power-up just put into the barrel passes and
        // the sequence goes on; one that was there earlier differs from the mark, or the mark is
        // null, and the placement fails.
        if (present != inserted) Fail();
        return;
    }
    const ElementModelPtr element = MakeElement(id, color, meta->InitialGradation());
    // A refused add fails the command, so no append signal is sent for an element that is not in
    // the cell.
    if (!cell->AddElement(element, meta->LayerId())) {
        Fail();
        return;
    }
    Raise<ElementAppendedSignal>(position, element);
}

void ReplaceClayByBusyVariantCommand::Execute(FieldPoint position, std::string id, ElementColor /*color*/,
                                              bool /*force*/) {
    if (!EqualsIgnoreCase(id, Clay)) return;
    const CellModel* cell = _field->GetCell(position);
    // The clay itself counts as one element, so at least two are needed before it has something to
    // hold.
    if (cell == nullptr || cell->ElementsCount() < 2 || cell->IsElementExists(Teleport)) return;
    SetVariant(*_hub, position, ElementOnLayerOf(position, Clay), 2);
}

void ReplaceElementUnderClayCommand::Execute(FieldPoint position, std::string id, ElementColor /*color*/,
                                             bool /*force*/) {
    // Clay as the placed kind is left to `ReplaceClayByBusyVariantCommand`, which looks at what
    // the cell already holds.
    if (id == Clay || id == Teleport) return;
    const CellModel* cell = _field->GetCell(position);
    if (cell == nullptr || !cell->IsElementExists(Clay)) return;
    SetVariant(*_hub, position, ElementOnLayerOf(position, Clay), 2);
}

void ReplaceBarrelByBusyVariantCommand::Execute(FieldPoint position, std::string id, ElementColor /*color*/,
                                                bool /*force*/) {
    if (!IsPowerUpId(id)) return;
    const CellModel* cell = _field->GetCell(position);
    if (cell == nullptr || !cell->IsElementExists(Barrel)) return;
    SetVariant(*_hub, position, ElementOnLayerOf(position, Barrel), 2);
}

void ReplaceClayByEmptyVariantCommand::Execute(FieldPoint position, ElementModelPtr removed) {
    // When the clay itself was taken out there is no look left to change.
    if (removed == nullptr || removed->Id == Clay) return;
    const CellModel* cell = _field->GetCell(position);
    if (cell == nullptr || !cell->IsElementExists(Clay)) return;
    SetVariant(*_hub, position, ElementOnLayerOf(position, Clay), 1);
}

void ReplaceBarrelByFreeVariantCommand::Execute(FieldPoint position, ElementModelPtr removed) {
    // The removed model can be the barrel itself, and then there is nothing to redraw.
    if (removed == nullptr || removed->Id == Barrel) return;
    const CellModel* cell = _field->GetCell(position);
    if (cell == nullptr || !cell->IsElementExists(Barrel)) return;
    SetVariant(*_hub, position, ElementOnLayerOf(position, Barrel), 1);
}

void ChangeElementColorCommand::Execute(FieldPoint position) {
    const CellModel* cell = _field->GetCell(position);
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(_tool->ActiveElementId);
    if (cell == nullptr || meta == nullptr) return;
    // Found by layer alone, so the element recoloured may be of another kind than the active one
    // if both use the same layer.
    const ElementModelPtr element = cell->GetElement(meta->LayerId());
    if (element == nullptr) return;
    element->Color = _tool->ActiveElementColor;
    Raise<ElementChangedSignal>(position, element);
}

void ChangeElementGradationCommand::Execute(FieldPoint position, std::string id, ElementColor color,
                                            EditorBehaviour behaviour) {
    const CellModel* cell = _field->GetCell(position);
    if (cell == nullptr) return;
    // Id and colour must both match, so a stroke in another colour leaves the element's gradation
    // alone.
    const ElementModelPtr element = cell->GetElement(id, color);
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(id);
    if (element == nullptr || meta == nullptr) return;
    if (behaviour == EditorBehaviour::RemoveElement) {
        // With a limit of 3, adding steps 2 to 3 and then does nothing, while removing steps 2 to
        // 1. At 1 the next removal takes the element out, so gradation is not stepped below 1
        // here.
        if (element->Gradation > 1) {
            --element->Gradation;
            Raise<ElementChangedSignal>(position, element);
        } else {
            // Asks for the removal by signal instead of editing the cell, and sends no change
            // signal for an element that is about to go.
            Raise<RemoveElementSignal>(position, id);
        }
    } else if (behaviour == EditorBehaviour::AddElement && element->Gradation < meta->GradationsCount()) {
        ++element->Gradation;
        Raise<ElementChangedSignal>(position, element);
    }
}

void RemoveElementCommand::Execute(FieldPoint position, std::string id) {
    CellModel* cell = _field->GetCell(position);
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(id);
    if (cell == nullptr || meta == nullptr) return;
    // Fetched before the removal, because the signal below still has to hand the model to its
    // listeners.
    const ElementModelPtr element = cell->GetElement(meta->LayerId());
    // Nothing on the layer: nothing left, so nothing to tell.
    if (element == nullptr) return;
    cell->RemoveElement(meta->LayerId());
    Raise<ElementRemovedSignal>(position, element);
}

}  // namespace hv::editor
