/*
 * Creates, selects and removes colour groups, ticks their colours and ties painted cells to them.
 * Both ways of removing a group settle its number through `ChosenGroup` and clear the active
 * number before they announce the removal. A painted element stores its group's number in
 * `ExtraIndex`, and the group stores the element's cell.
 */
#include "editor/linked/GroupCommands.hpp"

#include "editor/document/FieldSignals.hpp"
#include "editor/linked/LinkedElements.hpp"
#include "editor/linked/LinkedSignals.hpp"

namespace hv::editor {

namespace {

/// The active group, or the highest one, which then becomes active; 0 when there is none.
int32_t ChosenGroup(GroupsModel& model) {
    if (model.ActiveGroupIndex == 0) model.ChangeActiveGroupIndex(model.GetMaxGroupIndex());
    return model.ActiveGroupIndex;
}

}  // namespace

void AddGroupCommand::Execute() {
    // With groups 1 and 3 the new one is 4: a gap is not filled, but the number of a removed
    // highest group is used again.
    const int32_t index = _model->GetMaxGroupIndex() + 1;
    _model->AddGroup(index, Group{});
    Raise<GroupAddedSignal>(index, *_model->GetGroup(index));
}

void DeleteGroupCommand::Execute() {
    const int32_t index = ChosenGroup(*_model);
    if (!_model->IsGroupExists(index)) return;
    _model->RemoveGroup(index);
    _model->ChangeActiveGroupIndex(0);
    Raise<GroupRemovedSignal>(index);
}

void RemoveGroupCommand::Execute() {
    const int32_t index = ChosenGroup(*_model);
    const Group* group = _model->GetGroup(index);
    if (group == nullptr) return;
    // The cells are a copy, so the group may lose them while the signals are handled.
    for (const FieldPoint cell : group->Positions())
        Raise<RemoveElementSignal>(cell, std::string(GroupsModel::DeveloperId));
    _model->RemoveGroup(index);
    _model->ChangeActiveGroupIndex(0);
    Raise<GroupRemovedSignal>(index);
}

void ChangeActiveElementToGroupCommand::Execute(int32_t index) {
    _model->ChangeActiveGroupIndex(index);
    Raise<ChangeActiveElementSignal>(std::string(GroupsModel::DeveloperId));
    Raise<ChangeActiveElementColorSignal>(ElementColor::None);
}

void ChangeGroupColorStateCommand::Execute(int32_t index, ElementColor color, bool on) {
    Group* group = _model->GetGroup(index);
    if (group == nullptr) return;
    if (color == ElementColor::None) {
        // Walks a copy, since each pass shrinks the group's own list. Two ticked colours give two
        // signals.
        for (const ElementColor each : group->Colors()) {
            group->RemoveColor(each);
            Raise<GroupColorsChangedSignal>(index, each, false);
        }
        return;
    }
    // `AddColor` would take a repeat and `RemoveColor` drops one occurrence, so a colour is added
    // only when absent.
    if (!on)
        group->RemoveColor(color);
    else if (!group->ContainsColor(color))
        group->AddColor(color);
    // Raised even when the colour already was in the asked state.
    Raise<GroupColorsChangedSignal>(index, color, on);
}

void AppendGroupElementCommand::Execute(FieldPoint coord, std::string id, ElementColor /*color*/, bool /*force*/) {
    if (id != GroupsModel::DeveloperId) return;
    const ElementModelPtr element = ElementOfKind(*_field, *_catalogue, coord, id);
    if (element == nullptr) return;
    const Group* current = _model->GetGroup(element->ExtraIndex);
    // A cell its group already lists stays as it is, whichever group is active.
    if (current != nullptr && current->Contains(coord)) return;
    Group* group = _model->GetGroup(_model->ActiveGroupIndex);
    if (group == nullptr) {
        Raise<RemoveElementSignal>(coord, id);
        return;
    }
    element->ExtraIndex = _model->ActiveGroupIndex;
    group->AddPosition(coord);
    Raise<ElementChangedSignal>(coord, element);
}

void RemoveElementGroupCommand::Execute(FieldPoint coord, ElementModelPtr element) {
    if (element == nullptr || element->Id != GroupsModel::DeveloperId) return;
    if (Group* group = _model->GetGroup(element->ExtraIndex)) group->RemovePosition(coord);
}

}  // namespace hv::editor
