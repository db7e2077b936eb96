/*
 * Keeps a level's colour set-ups in one vector and addresses them by position, with a separate
 * integer marking the active one. Position lookups pass through one range check and answer null
 * outside the list, so callers must test the result. Adding, removing and sorting leave that
 * integer alone, so whoever changes the list also picks the new active position. Pointers handed
 * out point into the vector and must not be kept across such a change.
 */
#include "editor/configurations/AlternativeConfigurationsModel.hpp"

#include <algorithm>

namespace hv::editor {

void AlternativeConfiguration::ReplaceGenerators(const ColorShares& shares) {
    for (const auto& [color, percent] : shares.ColorsPercentage()) Generators.SetPercentage(color, percent);
}

void AlternativeConfiguration::ReplaceLevelAbility(const ColorShares& shares, int32_t boostersCount) {
    for (const auto& [color, percent] : shares.ColorsPercentage()) LevelAbility.SetPercentage(color, percent);
    BoostersCount = boostersCount;
}

void AlternativeConfiguration::RemoveConfiguration(int32_t index) {
    // Erases every entry with this index, not just the first; an index that is absent changes
    // nothing.
    std::erase_if(ConfigurationsList, [&](const Configuration& configuration) { return configuration.Index == index; });
}

void AlternativeConfiguration::RemoveCondition(int32_t conditionIndex) {
    std::erase_if(ConditionsList, [&](const Condition& condition) { return condition.Index == conditionIndex; });
}

int32_t AlternativeConfiguration::MaxConditionIndex() const {
    int32_t highest = 0;
    for (const Condition& condition : ConditionsList) highest = std::max(highest, condition.Index);
    return highest;
}

AlternativeConfiguration* AlternativeConfigurationsModel::Active() { return At(_activeIndex); }

AlternativeConfiguration* AlternativeConfigurationsModel::At(int32_t position) {
    if (position < 0 || position >= ConfigurationsCount()) return nullptr;
    return &_configurations[static_cast<size_t>(position)];
}

std::vector<int32_t> AlternativeConfigurationsModel::AvailableConfigurationAttempts() const {
    std::vector<int32_t> attempts;
    attempts.reserve(_configurations.size());
    for (const AlternativeConfiguration& configuration : _configurations)
        attempts.push_back(configuration.AttemptsToActivate);
    return attempts;
}

void AlternativeConfigurationsModel::Clear() {
    _configurations.clear();
    _activeIndex = 0;
}

void AlternativeConfigurationsModel::AddConfiguration(AlternativeConfiguration configuration) {
    _configurations.push_back(std::move(configuration));
}

void AlternativeConfigurationsModel::RemoveActiveConfiguration() {
    if (Active() == nullptr) return;
    // The active index stays, so it now names the entry that followed; after removing the last
    // entry it lies past the end and `Active` answers null.
    _configurations.erase(_configurations.begin() + _activeIndex);
}

int32_t AlternativeConfigurationsModel::SortConfigurations(int32_t follow) {
    // An insertion sort: stable, and the list holds a handful.
    std::vector<size_t> order;
    // Builds an order of positions first and leaves the entries in place. Attempts 5, 1, 5 give
    // the order 1, 0, 2: the strict comparison keeps equal attempts in their old sequence, and
    // following position 0 answers 1.
    for (size_t position = 0; position < _configurations.size(); ++position) {
        // Taken afresh each round, because the insertion below invalidates iterators into `order`.
        auto place = order.end();
        while (place != order.begin() &&
               _configurations[*(place - 1)].AttemptsToActivate > _configurations[position].AttemptsToActivate)
            --place;
        order.insert(place, position);
    }
    std::vector<AlternativeConfiguration> sorted;
    sorted.reserve(order.size());
    int32_t followed = -1;
    for (size_t position : order) {
        // The size before the push is the position this entry is about to take.
        if (static_cast<int32_t>(position) == follow) followed = static_cast<int32_t>(sorted.size());
        sorted.push_back(std::move(_configurations[position]));
    }
    _configurations = std::move(sorted);
    return followed;
}

}  // namespace hv::editor
