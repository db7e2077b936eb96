/*
 * Numbers rockets as they are placed, stores their counts and drops their records when they leave
 * the field. Each command changes the model before raising its signal, so listeners read the new
 * state.
 */
#include "editor/linked/SpaceRocketCommands.hpp"

#include "editor/document/FieldSignals.hpp"
#include "editor/linked/LinkedElements.hpp"
#include "editor/linked/LinkedSignals.hpp"

namespace hv::editor {

void AppendSpaceRocketElementCommand::Execute(FieldPoint coord, std::string id, ElementColor /*color*/,
                                              bool /*force*/) {
    if (!SpaceRocketsModel::IsRocketId(id)) return;
    const ElementModelPtr element = ElementOfKind(*_field, *_catalogue, coord, id);
    if (element == nullptr) return;
    // The rocket recorded here was not placed again.
    if (_model->IsElementExists(coord) && _model->GetIndex(coord) == element->ExtraIndex) return;
    // The number goes into both the element and the record, because removal finds the record by
    // ExtraIndex and not by cell. The count starts at 0 until ChangeSpaceRocketCountCommand sets
    // it.
    const int number = _model->MoveIndexNext();
    element->ExtraIndex = number;
    _model->PushElement(coord, number, SpaceRocketsModel::DeveloperIdToDirection(id), 0);
    Raise<ElementChangedSignal>(coord, element);
    Raise<SpaceRocketsChangedSignal>();
}

void ChangeSpaceRocketCountCommand::Execute(RocketCount count) {
    _model->UpdateRocketCount(count.Item1, count.Item2);
    Raise<SpaceRocketCountChangedSignal>(count);
}

void RemoveSpaceRocketElementCommand::Execute(FieldPoint /*coord*/, ElementModelPtr element) {
    if (element == nullptr || !SpaceRocketsModel::IsRocketId(element->Id)) return;
    _model->PopElement(element->ExtraIndex);
    Raise<SpaceRocketsChangedSignal>();
}

}  // namespace hv::editor
