#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// The spawn settings of one element type of the spawn row: named numbers, kept in the order they were first added.
class DynamicSetting {
public:
    using PropertyList = std::vector<std::pair<std::string, float>>;

    /// 0 when the setting has no such property.
    float GetProperty(const std::string& id) const;
    /// Replaces the value, or appends the property when it is missing.
    void SetProperty(const std::string& id, float value);
    /// A copy, in the order of first addition.
    PropertyList Properties() const { return _properties; }

private:
    PropertyList _properties;
};

/// The spawn settings of every element type in the spawn row, keyed by the element's developer id, in the order the
/// ids were added.
class DynamicSettingsModel final : public virtual Injectable {
public:
    using SettingList = std::vector<std::pair<std::string, std::shared_ptr<DynamicSetting>>>;

    /// A new list holding the model's own settings: changing a setting through it changes the model's.
    SettingList Settings() const { return _settings; }
    /// Null when the model holds no setting for the id.
    std::shared_ptr<DynamicSetting> Get(const std::string& id) const;
    bool IsExists(const std::string& id) const { return Get(id) != nullptr; }
    /// The id must not be held yet; a second add for it is ignored.
    void Add(const std::string& id, std::shared_ptr<DynamicSetting> setting);
    void Remove(const std::string& id);
    void Clear() { _settings.clear(); }

private:
    SettingList _settings;
};

/// The settings a newly placed spawn element starts with, all zero.
struct DynamicSettingFactory {
    static inline const std::string Frequency = "Frequency";
    static inline const std::string MaxCount = "MaxCount";
    static inline const std::string Total = "Total";

    /// "Frequency" and "MaxCount"; fireworks also get "Total".
    static std::shared_ptr<DynamicSetting> CreateSettingByDeveloperId(const std::string& id);
};

/// One edit of a spawn setting, from the settings panel.
struct DynamicSettingPropertyDTO {
    std::string SettingId;
    std::string PropertyId;
    float Value = 0;

    bool operator==(const DynamicSettingPropertyDTO&) const = default;
};

}  // namespace hv::editor
