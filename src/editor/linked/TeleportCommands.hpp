#pragma once

#include <string>

#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/linked/TeleportModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Switches the teleport tool to entrances or exits and makes it the active tool.
class ChangeActiveElementToTeleportCommand final : public Command<TeleportMode> {
public:
    void Execute(TeleportMode mode) override;

private:
    Inject<TeleportModel> _model{this};
};

/// Numbers a placed teleport end: the lowest number of its kind that no end carries, so that the n-th entrance
/// pairs with the n-th exit and two ends of one kind never share a number.
class AppendTeleportElementCommand final : public Command<FieldPoint, std::string, ElementColor, bool> {
public:
    void Execute(FieldPoint coord, std::string id, ElementColor color, bool force) override;

private:
    Inject<TeleportModel> _model{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// A teleport end left the field: the end its picture shows leaves the model; its partner stays.
class RemoveTeleportElementCommand final : public Command<FieldPoint, ElementModelPtr> {
public:
    void Execute(FieldPoint coord, ElementModelPtr element) override;

private:
    Inject<TeleportModel> _model{this};
};

}  // namespace hv::editor
