#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/tuning/ColorShares.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// The share of each colour among the cubes that the board generates.
class GeneratorsModel final : public virtual Injectable, public ColorShares {};

/// The level's chargeable ability: the weight of each colour its compass may take, and the charge it needs, which the
/// document keeps as its ability value.
class LevelAbilityModel final : public virtual Injectable, public ColorShares {
public:
    int32_t BoostersCount() const { return _boostersCount; }
    void SetBoostersCount(int32_t count) { _boostersCount = count; }

private:
    int32_t _boostersCount = 0;
};

/// The level's moves and the scores of its three stars.
class OptionsModel final : public virtual Injectable {
public:
    OptionsModel() { ClearStarsScore(); }

    int32_t Moves() const { return _moves; }
    void SetMoves(int32_t moves) { _moves = moves; }

    /// Star 1 first.
    const std::vector<int32_t>& StarsScore() const { return _starsScore; }
    /// Star 1 is the first score; a star outside 1 to 3 changes nothing.
    void SetStarScore(int32_t star, int32_t score);
    void SetStarsScore(std::vector<int32_t> scores) { _starsScore = std::move(scores); }
    void ClearStarsScore() { _starsScore.assign(3, 0); }

private:
    int32_t _moves = 0;
    std::vector<int32_t> _starsScore;
};

/// Named whole-number properties of one power-up kind, in the order they were added.
class PowerUpSetting {
public:
    /// The property that holds the kind's chance in percent.
    static constexpr const char* Percent = "Percent";

    const std::vector<std::pair<std::string, int32_t>>& Properties() const { return _properties; }
    /// 0 when the property is absent.
    int32_t GetProperty(const std::string& id) const;
    /// Replaces the value, or adds the property when absent.
    void SetProperty(const std::string& id, int32_t value);

private:
    std::vector<std::pair<std::string, int32_t>> _properties;
};

/// One property change of a power-up setting.
struct PowerUpSettingPropertyDTO {
    std::string SettingId;
    std::string PropertyId;
    int32_t Value = 0;

    bool operator==(const PowerUpSettingPropertyDTO&) const = default;
};

using PowerUpSettings = std::vector<std::pair<std::string, std::shared_ptr<PowerUpSetting>>>;

/// The power-up settings of the level by power-up id (an element type's name such as "LineHor"), in insertion order.
class PowerUpSettingsModel final : public virtual Injectable {
public:
    /// Chance of each line direction when a level has no settings of its own.
    static constexpr int32_t DefaultLinePowerUpChance = 50;
    /// What the chances of all settings must add up to.
    static constexpr int32_t HundredPercent = 100;

    /// The same setting objects, in order.
    const PowerUpSettings& Settings() const { return _settings; }
    /// Null for an id without a setting.
    std::shared_ptr<PowerUpSetting> Get(const std::string& id) const;
    /// Adds a setting; an id that is present already keeps its setting.
    void Add(const std::string& id, std::shared_ptr<PowerUpSetting> setting);
    bool IsExists(const std::string& id) const { return Get(id) != nullptr; }
    void Remove(const std::string& id);
    void Clear() { _settings.clear(); }

private:
    PowerUpSettings _settings;
};

}  // namespace hv::editor
