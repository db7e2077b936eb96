/*
 * Keeps the teleport elements on the field and the numbered ends in the model in step. The active
 * mode decides which kind a newly placed end becomes; the command writes the variant and number on
 * the element and records the same number in the model. Removal reads both back from the element
 * to find the record.
 */
#include "editor/linked/TeleportCommands.hpp"

#include "editor/document/FieldSignals.hpp"
#include "editor/linked/LinkedElements.hpp"

namespace hv::editor {

namespace {

constexpr int EntranceVariant = 1;
constexpr int ExitVariant = 2;

}  // namespace

void ChangeActiveElementToTeleportCommand::Execute(TeleportMode mode) {
    _model->SwitchMode(mode);
    Raise<ChangeActiveElementSignal>(std::string(TeleportModel::DeveloperId));
    Raise<ChangeActiveElementColorSignal>(ElementColor::None);
}

void AppendTeleportElementCommand::Execute(FieldPoint coord, std::string id, ElementColor /*color*/, bool /*force*/) {
    if (id != TeleportModel::DeveloperId) return;
    const ElementModelPtr element = ElementOfKind(*_field, *_catalogue, coord, id);
    if (element == nullptr) return;
    // An end recorded here already was not placed again.
    if ((element->Variant == EntranceVariant && _model->IsIn(coord)) ||
        (element->Variant == ExitVariant && _model->IsOut(coord)))
        return;
    if (_model->ActiveMode == TeleportMode::Out) {
        // The number is taken before PushOut makes it occupied. With exits 1 and 3 recorded, the
        // new one gets 2; MoveOutNext only raises the counter and does not choose the number.
        const int number = _model->LowestFreeOut();
        _model->MoveOutNext();
        element->Variant = ExitVariant;
        element->ExtraIndex = number;
        _model->PushOut(coord, number);
    } else {
        const int number = _model->LowestFreeIn();
        _model->MoveInNext();
        element->Variant = EntranceVariant;
        element->ExtraIndex = number;
        _model->PushIn(coord, number);
    }
    // Raised last, so that listeners find the variant, the number and the model's record already
    // in place.
    Raise<ElementChangedSignal>(coord, element);
}

// A cell without a recorded end gives -1, which matches no number handed out here, since those
// start at 1.
void RemoveTeleportElementCommand::Execute(FieldPoint coord, ElementModelPtr element) {
    if (element == nullptr || element->Id != TeleportModel::DeveloperId) return;
    // Only the end recorded at this cell goes: another end may carry the same number after a load.
    if (element->Variant == EntranceVariant && _model->GetInIndex(coord) == element->ExtraIndex)
        _model->PopIn(element->ExtraIndex);
    else if (element->Variant == ExitVariant && _model->GetOutIndex(coord) == element->ExtraIndex)
        _model->PopOut(element->ExtraIndex);
}

}  // namespace hv::editor
