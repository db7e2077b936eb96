#pragma once

#include "editor/document/LevelSignals.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

class FieldModel;
class IElementsMetaService;

/// Switches one cell on or off from the head of its chain.
struct LoadCellStateFromConfigSignal final : Signal<ElementPtr, FieldPoint> {};
/// Places one entry of a cell's chain, then the rest of the chain.
struct LoadElementFromConfigSignal final : Signal<ElementPtr, FieldPoint> {};

/// Rebuilds the field from the document's grid, cell by cell, each with its whole chain.
class LoadFieldFromConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
};

/// A disabled head switches the cell off; any other head, and a cell without one, switches it on. A head of a
/// colour group's cube leaves the cell as it is.
class LoadCellStateFromConfigCommand final : public Command<ElementPtr, FieldPoint> {
public:
    void Execute(ElementPtr element, FieldPoint coord) override;
};

/// Places the entry on its catalogue layer, then raises the same signal for its child. Nothing is read behind an
/// entry that stands for no element or is coloured `Super`.
class LoadElementFromConfigCommand final : public Command<ElementPtr, FieldPoint> {
public:
    void Execute(ElementPtr element, FieldPoint coord) override;

private:
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _meta{this};
};

/// Writes the whole field into a fresh grid: each cell's elements in ascending layer order, a cell without elements
/// as one entry that says whether it is switched on.
class SaveFieldToConfigCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _meta{this};
};

}  // namespace hv::editor
