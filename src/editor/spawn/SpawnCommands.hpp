#pragma once

#include <string>

#include "editor/common/EditorTypes.hpp"
#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/field/ActiveToolModel.hpp"
#include "editor/field/HandledCoordsModel.hpp"
#include "editor/spawn/DynamicModel.hpp"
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

/// Resets the index of every column whose configuration is gone or switched off.
class UpdateDynamicConfigurationIndexesCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<DynamicModel> _model{this};
    Inject<AlternativeConfigurationsModel> _configurations{this};
};

}  // namespace hv::editor
