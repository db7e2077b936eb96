#pragma once

#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/HandledCoordsModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

/// Routes a tap on the field to the tool in hand, once per cell and stroke.
class HandleCellTapCommand final : public Command<FieldPoint> {
public:
    void Execute(FieldPoint position) override;

private:
    Inject<FieldModel> _field{this};
    Inject<ActiveToolModel> _tool{this};
    Inject<HandledCoordsModel> _handled{this};
};

/// Places the kind in hand with its origin at the tapped cell, under the catalogue's rules for every element its
/// footprint meets.
class HandleAddElementCommand final : public Command<FieldPoint> {
public:
    void Execute(FieldPoint position) override;

private:
    Inject<FieldModel> _field{this};
    Inject<ActiveToolModel> _tool{this};
    Inject<HandledCoordsModel> _handled{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// Takes the kind in hand, a gradation at a time, from the tapped cell.
class HandleRemoveElementCommand final : public Command<FieldPoint> {
public:
    void Execute(FieldPoint position) override;

private:
    Inject<FieldModel> _field{this};
    Inject<ActiveToolModel> _tool{this};
    Inject<HandledCoordsModel> _handled{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// Switches a cell on or off; either way the cell is cleared.
class HandleChangeCellStateCommand final : public Command<FieldPoint, CellState> {
public:
    void Execute(FieldPoint position, CellState state) override;

private:
    Inject<FieldModel> _field{this};
};

/// Tells whether a kind could be placed at an origin with the wanted action towards what lies on its layer.
class ValidateFieldActionCommand final : public Command<FieldPoint, std::string, FieldAction> {
public:
    void Execute(FieldPoint position, std::string id, FieldAction action) override;

private:
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

}  // namespace hv::editor
