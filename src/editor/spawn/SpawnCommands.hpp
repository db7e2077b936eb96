#pragma once

#include <string>

#include "editor/common/EditorTypes.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/DynamicModel.hpp"
#include "editor/document/HandledCoordsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Sends a tap on the spawn row to adding or removing, by the tool's behaviour; changing cells does nothing here.
class HandleDynamicCellTapCommand final : public Command<FieldPoint> {
public:
    void Execute(FieldPoint position) override;

private:
    Inject<ActiveToolModel> _tool{this};
};

class ChangeDynamicEditStateCommand final : public Command<bool> {
public:
    void Execute(bool state) override;

private:
    Inject<DynamicModel> _model{this};
    Inject<HandledCoordsModel> _handled{this};
};

/// Chooses the spawn element to paint with, putting the field's element and the configuration index down.
class ChangeActiveDynamicCommand final : public Command<std::string> {
public:
    void Execute(std::string id) override;

private:
    Inject<ActiveToolModel> _tool{this};
};

}  // namespace hv::editor
