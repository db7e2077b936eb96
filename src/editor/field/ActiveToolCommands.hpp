#pragma once

#include <string>

#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/wiring/Wiring.hpp"

namespace hv::editor {

/// Puts a kind in the designer's hand, with the add behaviour and its default colour when the catalogue knows it.
class ChangeActiveElementCommand final : public Command<std::string> {
public:
    void Execute(std::string id) override;

private:
    Inject<ActiveToolModel> _tool{this};
    Inject<IElementsMetaService> _catalogue{this};
};

class ChangeActiveElementColorCommand final : public Command<ElementColor> {
public:
    void Execute(ElementColor color) override;

private:
    Inject<ActiveToolModel> _tool{this};
};

class ChangeActiveCellStateCommand final : public Command<CellState> {
public:
    void Execute(CellState state) override;

private:
    Inject<ActiveToolModel> _tool{this};
};

/// The cell tool puts no kind in the hand.
class ChangeEditorBehaviourCommand final : public Command<EditorBehaviour> {
public:
    void Execute(EditorBehaviour behaviour) override;

private:
    Inject<ActiveToolModel> _tool{this};
};

}  // namespace hv::editor
