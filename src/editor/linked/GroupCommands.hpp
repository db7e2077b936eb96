#pragma once

#include <cstdint>
#include <string>

#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/linked/GroupsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// A new group without colours or cells under the highest number plus one.
class AddGroupCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<GroupsModel> _model{this};
};

/// Drops the active group, or the highest one when none is active; its cells stay on the field.
class DeleteGroupCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<GroupsModel> _model{this};
};

/// Takes the active group, or the highest one when none is active, off the field with its cells.
class RemoveGroupCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<GroupsModel> _model{this};
};

class ChangeActiveElementToGroupCommand final : public Command<int32_t> {
public:
    void Execute(int32_t index) override;

private:
    Inject<GroupsModel> _model{this};
};

/// Ticks or unticks one colour of a group; `None` unticks them all.
class ChangeGroupColorStateCommand final : public Command<int32_t, ElementColor, bool> {
public:
    void Execute(int32_t index, ElementColor color, bool on) override;

private:
    Inject<GroupsModel> _model{this};
};

/// Joins a painted cell to the active group; with no active group the cell is taken off again.
class AppendGroupElementCommand final : public Command<FieldPoint, std::string, ElementColor, bool> {
public:
    void Execute(FieldPoint coord, std::string id, ElementColor color, bool force) override;

private:
    Inject<GroupsModel> _model{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

class RemoveElementGroupCommand final : public Command<FieldPoint, ElementModelPtr> {
public:
    void Execute(FieldPoint coord, ElementModelPtr element) override;

private:
    Inject<GroupsModel> _model{this};
};

}  // namespace hv::editor
