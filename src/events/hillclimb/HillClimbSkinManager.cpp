/*
 * Turns default prefab names and text keys into those of the running event's theme, which it reads
 * from the Hill Climb manager at the time of the call and does not store. The China theme keeps
 * the plain names. Text lookup builds on the key change and falls back to the plain key.
 */
#include "events/hillclimb/HillClimbSkinManager.hpp"

#include <algorithm>
#include <cctype>

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"

namespace hv::events {
namespace {

std::string Upper(std::string text) {
    // Taking the character as unsigned keeps std::toupper defined for bytes above 127.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

HillClimbSkin HillClimbSkinManager::Skin() const {
    return _hillClimbManager ? _hillClimbManager->Skin() : HillClimbSkin::China;
}

shell::AsyncSpritePtr HillClimbSkinManager::LiveIcon() {
    return _iconService ? _iconService->GetHillClimbLivesIcon(Skin()) : nullptr;
}

std::string HillClimbSkinManager::GetValidSkin(const std::string& defaultPrefabName) const {
    return GetValidSkinForType(defaultPrefabName, Skin());
}

std::string HillClimbSkinManager::GetValidSkinForType(const std::string& defaultPrefabName, HillClimbSkin type) const {
    if (Skin() == HillClimbSkin::China) return defaultPrefabName;
    return defaultPrefabName + Upper(EnumName(type));
}

std::string HillClimbSkinManager::GetSkinLocalizeKey(const std::string& defaultKey) const {
    const HillClimbSkin skin = Skin();
    if (skin == HillClimbSkin::China) return defaultKey;
    static const std::string Default = "CHINA";
    const std::string name = Upper(EnumName(skin));
    std::string key = defaultKey;
    // The search goes on behind the inserted name, so that name is not scanned again. In
    // TXT_HC_CHINA_FREE_LIVES the match is at 7, and the next search starts at 7 plus the new
    // name's length.
    for (size_t at = key.find(Default); at != std::string::npos; at = key.find(Default, at + name.size())) {
        key.replace(at, Default.size(), name);
    }
    return key;
}

std::string HillClimbSkinManager::GetLocalizationFor(const std::string& key, game::LocalesCategory category) const {
    if (!_localization) return key;
    const std::string themed = GetSkinLocalizeKey(key);
    std::string text = _localization->Localize(themed, category);
    // An empty text, or the themed key handed back, counts as no themed text.
    if (text.empty() || text == themed) return _localization->Localize(key, category);
    return text;
}

}  // namespace hv::events
