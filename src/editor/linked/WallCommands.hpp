#pragma once

#include <cstdint>
#include <string>

#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/linked/DetonatorWallsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// A new empty wall under the highest number plus one.
class AddWallCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<DetonatorWallsModel> _model{this};
};

/// Takes the active wall, or the highest one when none is active, off the field with its detonator.
class RemoveWallCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<DetonatorWallsModel> _model{this};
};

class ChangeWallColorCommand final : public Command<int32_t, ElementColor> {
public:
    void Execute(int32_t index, ElementColor color) override;

private:
    Inject<DetonatorWallsModel> _model{this};
};

class ChangeWallElementsCountCommand final : public Command<int32_t, int64_t> {
public:
    void Execute(int32_t index, int64_t count) override;

private:
    Inject<DetonatorWallsModel> _model{this};
};

/// Makes the picked wall the one that wall pieces join, and the wall the tool.
class ChangeActiveElementToWallCommand final : public Command<int32_t> {
public:
    void Execute(int32_t index) override;

private:
    Inject<DetonatorWallsModel> _model{this};
};

/// A command on an element just placed on the field, which joins a wall or is taken off again.
class PlacedWallPartCommand : public Command<FieldPoint, std::string, ElementColor, bool> {
protected:
    Inject<DetonatorWallsModel> _model{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// Joins a painted wall piece to the active wall; with no active wall the piece is taken off again.
class AppendWallElementCommand final : public PlacedWallPartCommand {
public:
    void Execute(FieldPoint coord, std::string id, ElementColor color, bool force) override;
};

/// Gives a placed detonator to the wall under it, if that wall has none yet; otherwise takes it off again.
class AppendDetonatorElementCommand final : public PlacedWallPartCommand {
public:
    void Execute(FieldPoint coord, std::string id, ElementColor color, bool force) override;
};

/// A detonator recoloured on a wall cell keeps its wall's colour.
class ChangeDetonatorElementColorCommand final : public Command<FieldPoint> {
public:
    void Execute(FieldPoint coord) override;

private:
    Inject<DetonatorWallsModel> _model{this};
    Inject<ActiveToolModel> _tool{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// A wall piece left the field: its cell leaves its wall.
class RemoveWallElementCommand final : public Command<FieldPoint, ElementModelPtr> {
public:
    void Execute(FieldPoint coord, ElementModelPtr element) override;

private:
    Inject<DetonatorWallsModel> _model{this};
};

/// A detonator left the field: its wall may take another.
class RemoveDetonatorElementCommand final : public Command<FieldPoint, ElementModelPtr> {
public:
    void Execute(FieldPoint coord, ElementModelPtr element) override;

private:
    Inject<DetonatorWallsModel> _model{this};
};

}  // namespace hv::editor
