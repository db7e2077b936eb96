/*
 * Picks the tip for a loading screen and returns the data to show with it. The constructor fills a
 * table by key; GetLevelStartLoadingTip chooses a key from the selected level and the player's
 * progress, and GetLoadingData looks that key up. GAMELOGO is the fallback throughout, so its
 * entry must stay in the table.
 */
#include "system/services/LoadingTipsService.hpp"

#include <algorithm>

#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Random.hpp"

namespace hv::system {

namespace {

constexpr std::string_view GameLogo = "GAMELOGO";
constexpr std::string_view LevelAbility = "TIP_LEVEL_ABILITY";
/// The first four levels always show these.
constexpr std::string_view FirstLevels[] = {"GAMELOGO", "TIP_ROCKET", "TIP_BOMB", "TIP_COMPAS"};

}  // namespace

LoadingTipsService::LoadingTipsService() {
    // The key is also the tip's text, and each key gets one data object that later lookups share.
    const auto add = [this](const std::string& key, bool decor, std::string additional = {}) {
        auto data = std::make_shared<LoadingWindowData>();
        data->loadingTip = key;
        data->enableDecor = decor;
        data->additionalTip = std::move(additional);
        _loadingDataList[key] = std::move(data);
    };
    add("GAMELOGO", false);
    add("TIP_BOMB", true);
    add("TIP_COMPAS", true);
    add("TIP_MIX_BOMBS", true);
    add("TIP_ROCKET", true);
    add("TIP_ROCKET_ROTATES", true, "TXT_ROCKET_ROTATION");
    add("TIP_LEVEL_ABILITY", true);
}

std::string LoadingTipsService::GetLevelStartLoadingTip() {
    std::vector<std::string> candidates;
    for (const auto& [key, data] : _loadingDataList) candidates.push_back(key);
    const int level = _playerManager->Level();
    const int abilityLevel = _localDataManager->Config().levelAbilityTutorial;
    // The logo is a random candidate only up to level 1; later it can still come from the fixed
    // choices or as the fallback.
    if (level > 1) std::erase(candidates, GameLogo);
    // With an ability level of 10, a player at level 9 cannot draw this tip, and one at level 10
    // can.
    if (level < abilityLevel) {
        std::erase(candidates, LevelAbility);
    } else if (std::ranges::find(candidates, LevelAbility) == candidates.end()) {
        candidates.emplace_back(LevelAbility);
    }

    const int index = _zirur2Bridge->Zirur2SelectedIndex();
    // The index counts from zero: 0 gives GAMELOGO, 1 TIP_ROCKET, 3 TIP_COMPAS, and 4 goes on to
    // the checks below. A negative index goes on too.
    if (index >= 0 && index < static_cast<int>(std::size(FirstLevels))) return std::string(FirstLevels[index]);
    if (level >= abilityLevel && index == abilityLevel) return std::string(LevelAbility);
    if (candidates.empty()) return std::string(GameLogo);
    // The size is passed as the upper bound, so Range has to exclude it: six candidates have the
    // indices 0 to 5.
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

std::shared_ptr<LoadingWindowData> LoadingTipsService::GetLoadingData() {
    // A tip is not worth a failed loading screen, so an exception while choosing is logged and the
    // logo is shown.
    try {
        return GetSpecificLoadingTip(GetLevelStartLoadingTip());
    } catch (const std::exception& error) {
        Console::Warning("No loading tip could be chosen: {}", error.what());
        return GetSpecificLoadingTip(std::string(GameLogo));
    }
}

std::shared_ptr<LoadingWindowData> LoadingTipsService::GetSpecificLoadingTip(const std::string& key) {
    const auto* found = _loadingDataList.Find(key);
    // An unknown key gives the logo's data; at would throw if that entry were gone.
    return found ? *found : _loadingDataList.at(std::string(GameLogo));
}

}  // namespace hv::system
