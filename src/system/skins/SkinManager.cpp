/*
 * Swaps prefab and sprite names for their royal rush counterparts, asking the royal rush manager
 * afresh on every request. SkinOf works out the name that is right at this moment, and
 * NeedSkinUpdate compares it with the one last handed out, so a caller can tell when a prefab has
 * gone stale. Names outside the table come back unchanged.
 */
#include "system/skins/SkinManager.hpp"

namespace hv::system {

namespace {

constexpr std::pair<std::string_view, std::string_view> RoyalVariants[] = {
    {"LEVELRETRY - BODY", "LEVELROYALRETRY - BODY"},   {"TOPPANEL - WINDOWNAME", "TOPPANEL - ROYALWINDOWNAME"},
    {"LEVELSTARTWINDOW", "LEVELROYALSTARTWINDOW"},     {"LEVELCOMPLETED - POPUP", "LEVELROYALCOMPLETED - POPUP"},
    {"LEVELQUIT - POPUP", "LEVELROYALQUIT - POPUP"},   {"BOTTOMPANEL - INVITE", "BOTTOMPANEL - ROYALINVITE"},
    {"NOMOREMOVES - BODY", "ROYALNOMOREMOVES - BODY"},
};

}  // namespace

bool SkinManager::NeedSkinUpdate(const std::string& name) const {
    const auto last = _lastReceivedSkins.find(name);
    // A name that was never requested through GetPrefabSkin counts as needing an update.
    return last == _lastReceivedSkins.end() || last->second != SkinOf(name);
}

shell::AsyncSpritePtr SkinManager::GetSpriteSkin(const std::string& name) {
    // The button depends on IsActive and the prefabs on NeedToShowAlternativeUI, so the two need
    // not switch together.
    const bool isRoyal = name == "HUD_BTN_PLAY" && _royalRushManager->IsActive();
    return _spriteManager->GetSprite(isRoyal ? "HUD_BTN_PLAY_ROYAL" : name);
}

std::string SkinManager::SkinOf(const std::string& name) const {
    for (const auto& [plain, royal] : RoyalVariants) {
        if (name == plain && _royalRushManager->NeedToShowAlternativeUI()) return std::string(royal);
    }
    return name;
}

}  // namespace hv::system
