#pragma once

#include <string>

#include "editor/spawn/DynamicSettingsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Gives a spawn element type its default settings; an id that has settings keeps its values.
class AddDynamicSettingCommand final : public Command<std::string> {
public:
    void Execute(std::string id) override;

private:
    Inject<DynamicSettingsModel> _model{this};
};

/// Drops the settings of an id; an id without settings raises nothing.
class RemoveDynamicSettingCommand final : public Command<std::string> {
public:
    void Execute(std::string id) override;

private:
    Inject<DynamicSettingsModel> _model{this};
};

/// Stores one typed value, as typed, and tells the panel.
class ChangeDynamicSettingPropertyCommand final : public Command<DynamicSettingPropertyDTO> {
public:
    void Execute(DynamicSettingPropertyDTO property) override;

private:
    Inject<DynamicSettingsModel> _model{this};
};

}  // namespace hv::editor
