#pragma once

#include "editor/common/EditorTypes.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/DynamicModel.hpp"
#include "editor/document/HandledCoordsModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Paints the chosen spawn element, or the chosen configuration index, into a cell, once per stroke. A cell that
/// already holds the chosen element keeps it, with its goal and settings.
class AddDynamicElementCommand final : public Command<FieldPoint> {
public:
    void Execute(FieldPoint position) override;

private:
    Inject<HandledCoordsModel> _handled{this};
    Inject<DynamicModel> _model{this};
    Inject<ActiveToolModel> _tool{this};
    Inject<IElementsMetaService> _elements{this};
};

/// Clears a cell's configuration index while no spawn element is chosen; else takes the chosen element out of it.
class RemoveDynamicElementCommand final : public Command<FieldPoint> {
public:
    void Execute(FieldPoint position) override;

private:
    Inject<DynamicModel> _model{this};
    Inject<ActiveToolModel> _tool{this};
};

}  // namespace hv::editor
