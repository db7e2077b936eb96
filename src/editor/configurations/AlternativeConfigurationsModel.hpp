#pragma once

#include <cstdint>
#include <vector>

#include "editor/configurations/Configuration.hpp"
#include "editor/tuning/ColorShares.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// A complete colour set-up of the level and the attempt from which the game plays it. Copies are deep.
struct AlternativeConfiguration {
    /// 1 for a new configuration; one below 1 is never played.
    int32_t AttemptsToActivate = 1;
    ColorShares Generators;
    /// The level ability's colour weights; its charge is `BoostersCount`.
    ColorShares LevelAbility;
    int32_t BoostersCount = 0;
    Configurations ConfigurationsList;
    Conditions ConditionsList;

    void ReplaceAttemptsToActivate(int32_t attempts) { AttemptsToActivate = attempts; }
    /// Sets, colour by colour, the shares of the given table; colours it lacks keep theirs.
    void ReplaceGenerators(const ColorShares& shares);
    void ReplaceLevelAbility(const ColorShares& shares, int32_t boostersCount);
    void ReplaceConfigurations(const Configurations& list) { ConfigurationsList = list; }
    void ReplaceConditions(const Conditions& list) { ConditionsList = list; }
    void AddConfiguration(Configuration configuration) { ConfigurationsList.push_back(std::move(configuration)); }
    void AddCondition(Condition condition) { ConditionsList.push_back(std::move(condition)); }
    void RemoveConfiguration(int32_t index);
    void RemoveCondition(int32_t conditionIndex);
    int32_t MaxConfigurationIndex() const { return MaxIndexOf(ConfigurationsList); }
    int32_t MaxConditionIndex() const;
};

/// The level's colour set-ups by attempt. The first is the level's own, kept in step with the main generator and
/// level-ability models; the panels show and edit the active one.
class AlternativeConfigurationsModel final : public virtual Injectable {
public:
    const std::vector<AlternativeConfiguration>& Configurations() const { return _configurations; }
    int32_t ActiveIndex() const { return _activeIndex; }
    /// Null when `ActiveIndex` lies outside the list.
    AlternativeConfiguration* Active();
    AlternativeConfiguration* FirstConfiguration() {
        return _configurations.empty() ? nullptr : &_configurations.front();
    }
    AlternativeConfiguration* LastConfiguration() {
        return _configurations.empty() ? nullptr : &_configurations.back();
    }
    AlternativeConfiguration* At(int32_t position);
    int32_t ConfigurationsCount() const { return static_cast<int32_t>(_configurations.size()); }
    /// The attempt numbers, in list order.
    std::vector<int32_t> AvailableConfigurationAttempts() const;

    void Clear();
    void ChangeActiveIndex(int32_t index) { _activeIndex = index; }
    void AddConfiguration(AlternativeConfiguration configuration);
    void RemoveActiveConfiguration();
    /// A stable sort by attempt number; `ActiveIndex` is left as it is. Answers where the configuration that stood
    /// at `follow` stands now (-1 for a position outside the list).
    int32_t SortConfigurations(int32_t follow = -1);

private:
    std::vector<AlternativeConfiguration> _configurations;
    int32_t _activeIndex = 0;
};

}  // namespace hv::editor
