/*
 * Implements the lookups and edits of the tuning models. Properties and settings are kept as
 * vectors of id and value pairs and searched from the front, which preserves the order of
 * insertion at the price of a linear search.
 */
#include "editor/tuning/TuningModels.hpp"

#include <algorithm>

namespace hv::editor {

void OptionsModel::SetStarScore(int32_t star, int32_t score) {
    // Testing the lower bound first keeps star 0 from becoming a huge index in the cast below;
    // star 3 of three writes index 2.
    if (star < 1 || star > static_cast<int32_t>(_starsScore.size())) return;
    _starsScore[static_cast<size_t>(star - 1)] = score;
}

int32_t PowerUpSetting::GetProperty(const std::string& id) const {
    const auto property = std::ranges::find(_properties, id, &std::pair<std::string, int32_t>::first);
    return property == _properties.end() ? 0 : property->second;
}

void PowerUpSetting::SetProperty(const std::string& id, int32_t value) {
    const auto property = std::ranges::find(_properties, id, &std::pair<std::string, int32_t>::first);
    // A replaced value keeps its place, and a new property goes to the end.
    if (property == _properties.end())
        _properties.emplace_back(id, value);
    else
        property->second = value;
}

// The caller shares the stored object, so a change made through the result is a change in the
// model.
std::shared_ptr<PowerUpSetting> PowerUpSettingsModel::Get(const std::string& id) const {
    const auto setting = std::ranges::find(_settings, id, &PowerUpSettings::value_type::first);
    return setting == _settings.end() ? nullptr : setting->second;
}

void PowerUpSettingsModel::Add(const std::string& id, std::shared_ptr<PowerUpSetting> setting) {
    // Null is refused because IsExists takes a null result from Get to mean that the id is absent.
    if (IsExists(id) || !setting) return;
    _settings.emplace_back(id, std::move(setting));
}

// An id without a setting changes nothing, and a setting still shared elsewhere outlives its
// removal here.
void PowerUpSettingsModel::Remove(const std::string& id) {
    std::erase_if(_settings, [&](const auto& setting) { return setting.first == id; });
}

}  // namespace hv::editor
