/*
 * Creates, selects and removes billboards, and ties painted pieces to them. A piece carries the
 * number of its billboard in `ExtraIndex` while the billboard lists the piece's cell, so both are
 * set when a piece joins. The active number in the shared model decides which billboard that is.
 */
#include "editor/linked/BillboardCommands.hpp"

#include "editor/document/FieldSignals.hpp"
#include "editor/linked/LinkedElements.hpp"
#include "editor/linked/LinkedSignals.hpp"

namespace hv::editor {

void AddBillboardCommand::Execute() {
    const int32_t index = _model->GetMaxBillboardIndex() + 1;
    _model->AddBillboard(index, Billboard{});
    Raise<BillboardAddedSignal>(index, *_model->GetBillboard(index));
}

void RemoveBillboardCommand::Execute() {
    // With no billboards the highest number is 0 too, so the lookup gives null and nothing is
    // raised.
    if (_model->ActiveBillboardIndex == 0) _model->ChangeActiveBillboardIndex(_model->GetMaxBillboardIndex());
    const int32_t index = _model->ActiveBillboardIndex;
    const Billboard* billboard = _model->GetBillboard(index);
    if (billboard == nullptr) return;
    // `Points()` returns a copy, so the loop holds even if handling the signal takes cells out of
    // the billboard.
    for (const FieldPoint cell : billboard->Points())
        Raise<RemoveElementSignal>(cell, std::string(BillboardsModel::DeveloperId));
    _model->RemoveBillboard(index);
    Raise<BillboardRemovedSignal>(index);
    _model->ChangeActiveBillboardIndex(0);
}

void ChangeActiveElementToBillboardCommand::Execute(int32_t index) {
    _model->ChangeActiveBillboardIndex(index);
    Raise<ChangeActiveElementSignal>(std::string(BillboardsModel::DeveloperId));
    Raise<ChangeActiveElementColorSignal>(ElementColor::None);
}

void AppendBillboardElementCommand::Execute(FieldPoint coord, std::string id, ElementColor /*color*/, bool /*force*/) {
    if (id != BillboardsModel::DeveloperId) return;
    const ElementModelPtr element = ElementOfKind(*_field, *_catalogue, coord, id);
    if (element == nullptr) return;
    const Billboard* current = _model->GetBillboard(element->ExtraIndex);
    // Painting again over a piece its billboard already lists leaves it there, even when another
    // billboard is active.
    if (current != nullptr && current->Contains(coord)) return;
    Billboard* billboard = _model->GetBillboard(_model->ActiveBillboardIndex);
    if (billboard == nullptr) {
        Raise<RemoveElementSignal>(coord, id);
        return;
    }
    // Written before the signal, so listeners get the piece with its new number.
    element->ExtraIndex = _model->ActiveBillboardIndex;
    billboard->AddPoint(coord);
    Raise<ElementChangedSignal>(coord, element);
}

void RemoveBillboardElementCommand::Execute(FieldPoint coord, ElementModelPtr element) {
    if (element == nullptr || element->Id != BillboardsModel::DeveloperId) return;
    if (Billboard* billboard = _model->GetBillboard(element->ExtraIndex)) billboard->RemovePoint(coord);
}

}  // namespace hv::editor
