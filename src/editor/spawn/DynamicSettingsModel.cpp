/*
 * Keeps spawn settings and their properties as lists of pairs searched from the front, so the
 * order of first addition survives, which a hash map would not give. The factory relies on this by
 * setting its defaults in a fixed order.
 */
#include "editor/spawn/DynamicSettingsModel.hpp"

#include <algorithm>

namespace hv::editor {

float DynamicSetting::GetProperty(const std::string& id) const {
    for (const auto& [name, value] : _properties)
        if (name == id) return value;
    return 0;
}

void DynamicSetting::SetProperty(const std::string& id, float value) {
    for (auto& [name, held] : _properties) {
        if (name != id) continue;
        held = value;
        return;
    }
    _properties.emplace_back(id, value);
}

std::shared_ptr<DynamicSetting> DynamicSettingsModel::Get(const std::string& id) const {
    for (const auto& [key, setting] : _settings)
        if (key == id) return setting;
    return nullptr;
}

void DynamicSettingsModel::Add(const std::string& id, std::shared_ptr<DynamicSetting> setting) {
    // Keeps ids unique and settings non-null, which lets a null from Get mean that the id is not
    // held.
    if (IsExists(id) || !setting) return;
    _settings.emplace_back(id, std::move(setting));
}

void DynamicSettingsModel::Remove(const std::string& id) {
    std::erase_if(_settings, [&](const auto& entry) { return entry.first == id; });
}

std::shared_ptr<DynamicSetting> DynamicSettingFactory::CreateSettingByDeveloperId(const std::string& id) {
    auto setting = std::make_shared<DynamicSetting>();
    setting->SetProperty(Frequency, 0);
    setting->SetProperty(MaxCount, 0);
    // Set last, so it comes third in the property list.
    if (id == "Fireworks") setting->SetProperty(Total, 0);
    return setting;
}

}  // namespace hv::editor
