/*
 * Keeps the shared tool model in step with what the designer picks and announces each change by
 * signal. Choosing a kind also requests a behaviour and a colour through signals, rather than
 * writing those two fields itself. Choosing the cell behaviour leads back to the element choice
 * with an empty id.
 */
#include "editor/field/ActiveToolCommands.hpp"

#include <algorithm>

namespace hv::editor {

void ChangeActiveElementCommand::Execute(std::string id) {
    // Stored before the signals go out, so a listener that reads the model finds the new id. An id
    // the catalogue does not know is stored too, but leaves behaviour and colour alone.
    _tool->ActiveElementId = id;
    if (const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(id)) {
        Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::AddElement);
        // A colour chosen before the kind stays when the kind comes in it, so that a colour, a kind and a stroke
        // paint in that colour.
        const ElementColor chosen = _tool->ActiveElementColor;
        const std::vector<ElementColor> offered = meta->AvailableColors();
        // All three conditions must hold. With Blue chosen, a kind that offers Blue is painted
        // Blue, one that changes colour but lacks Blue falls back to `Rnd`, and one without colour
        // change gets `None`. Values ordered before Blue do not count as a choice.
        const bool keepsChosen =
            meta->ColorChange() && chosen >= ElementColor::Blue && std::ranges::find(offered, chosen) != offered.end();
        Raise<ChangeActiveElementColorSignal>(keepsChosen           ? chosen
                                              : meta->ColorChange() ? ElementColor::Rnd
                                                                    : ElementColor::None);
    }
    // The element, the dynamic and the condition are reset together, and all three announcements
    // wait until the model holds its final values.
    _tool->ActiveDynamicId.clear();
    _tool->ActiveConditionIndex = 0;
    Raise<ActiveElementChangedSignal>(_tool->ActiveElementId);
    Raise<ActiveDynamicChangedSignal>(_tool->ActiveDynamicId);
    Raise<ActiveConditionChangedSignal>(0);
}

void ChangeActiveElementColorCommand::Execute(ElementColor color) {
    SetAndRaise<ActiveElementColorChangedSignal>(_tool->ActiveElementColor, color);
}

void ChangeActiveCellStateCommand::Execute(CellState state) {
    SetAndRaise<ActiveCellStateChangedSignal>(_tool->ActiveCellState, state);
}

void ChangeEditorBehaviourCommand::Execute(EditorBehaviour behaviour) {
    SetAndRaise<EditorBehaviourChangedSignal>(_tool->ActiveBehaviour, behaviour);
    // `ChangeActiveElementCommand` answers a known kind with `AddElement`, which does not enter
    // this branch, so the two commands do not call each other endlessly.
    if (behaviour == EditorBehaviour::ChangeCell) Raise<ChangeActiveElementSignal>(std::string());
}

}  // namespace hv::editor
