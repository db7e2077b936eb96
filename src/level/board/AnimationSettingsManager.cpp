/*
 * Reads a fixed list of configuration files into memory and answers later requests from there.
 * Load walks the mapped paths and files each result either as a cached value or as a stored error,
 * and Read returns the one or throws the other. Initialize triggers the first load, so Read finds
 * nothing before it.
 */
#include "level/board/AnimationSettingsManager.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/storage/Resources.hpp"

namespace hv::level {

AnimationSettingsManager::AnimationSettingsManager()
    : _map{
          "UIElements/AchieveReward/Coins/CoinsAchievePreferences",
          "UIElements/AchieveReward/Boosters/BoostersAchievePreferences",
          "UIElements/AchieveReward/Stars/StarsAchievePreferences",
          "UIElements/AchieveReward/Postcard/PostcardAchievePreferences",
          "Zirur2/LevelAbilityAnimationPreferences",
          "Zirur2/GoalAnimationPreferences",
          "Zirur2/PowerUpsAnimationPreferences",
          "UIElements/AchieveReward/TopScoresTickets/FallbackTopScoresTicketsAchievePreferences",
      } {}

void AnimationSettingsManager::Initialize() {
    Manager::Initialize();
    Load();
}

void AnimationSettingsManager::Load() {
    for (const std::string& path : _map) {
        // A broken tuning stops only the animation that asks for it, not the start of the game.
        try {
            // A successful read also drops the path's earlier error, so Load may be called again.
            if (auto settings = Resources::ReadJson(ResourceKind::Config, path)) {
                _settingsCache.insert_or_assign(path, *settings);
                _failures.erase(path);
            } else {
                _failures.insert_or_assign(path,
                                           DataError(fmt::format("there are no animation settings \"{}\"", path)));
            }
        } catch (const DataError& error) {
            _failures.insert_or_assign(path, error);
        }
    }
}

// The mapped paths stay, so a later Load can fill the cache again.
void AnimationSettingsManager::UnLoad() {
    _settingsCache.clear();
    _failures.clear();
}

// Only lists the path. Its tuning can be read after the next Load, and until then Read throws.
void AnimationSettingsManager::Map(std::string path) {
    if (std::ranges::find(_map, path) != _map.end())
        throw std::logic_error(fmt::format("the animation settings \"{}\" are mapped already", path));
    _map.push_back(std::move(path));
}

Value AnimationSettingsManager::Read(std::string_view path) const {
    // The cache is asked first, so a value loaded earlier outlives a failed reload.
    if (const auto cached = _settingsCache.find(path); cached != _settingsCache.end()) return cached->second;
    if (const auto failed = _failures.find(path); failed != _failures.end()) throw DataError(failed->second);
    throw DataError(fmt::format("the animation settings \"{}\" are not loaded", path));
}

}  // namespace hv::level
