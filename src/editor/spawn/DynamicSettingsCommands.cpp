/*
 * Guards changes to the spawn settings: each command asks the model about the id first, and raises
 * its signal only after passing that check and changing the model.
 */
#include "editor/spawn/DynamicSettingsCommands.hpp"

#include "editor/spawn/DynamicSettingsSignals.hpp"

namespace hv::editor {

void AddDynamicSettingCommand::Execute(std::string id) {
    if (_model->IsExists(id)) return;
    _model->Add(id, DynamicSettingFactory::CreateSettingByDeveloperId(id));
    Raise<DynamicSettingsChangedSignal>();
}

void RemoveDynamicSettingCommand::Execute(std::string id) {
    if (!_model->IsExists(id)) return;
    _model->Remove(id);
    Raise<DynamicSettingsChangedSignal>();
}

void ChangeDynamicSettingPropertyCommand::Execute(DynamicSettingPropertyDTO property) {
    const std::shared_ptr<DynamicSetting> setting = _model->Get(property.SettingId);
    // The panel only offers held settings; a stale edit after a reload changes nothing.
    if (!setting) return;
    setting->SetProperty(property.PropertyId, property.Value);
    // Raised after the value is stored; the set of ids is the same, so the list need not be
    // rebuilt.
    Raise<DynamicSettingPropertyChangedSignal>(property);
}

}  // namespace hv::editor
