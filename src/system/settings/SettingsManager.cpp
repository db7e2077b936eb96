/*
 * Keeps the player's settings and passes changes on to sound, localization and the listeners of
 * OnChange. A loaded save replaces just the record; Init then hands the music and sound values to
 * the sound manager.
 */
#include "system/settings/SettingsManager.hpp"

#include "engine/host/Zirur2Events.hpp"

namespace hv::system {

void SettingsManager::SetMusic(bool isOn) {
    // Exchange stores the new value and returns the old one, so setting the same value again
    // notifies nobody.
    if (std::exchange(_settings.Music, isOn) == isOn) return;
    _soundManager->SetIsMusicEnabled(isOn);
    OnChange.Invoke();
}

void SettingsManager::SetSound(bool isOn) {
    if (std::exchange(_settings.Sound, isOn) == isOn) return;
    _soundManager->SetIsSoundEnabled(isOn);
    // Must follow SetIsSoundEnabled, because it reads the state back from the sound manager.
    UpdateZirur2Sound();
    OnChange.Invoke();
}

void SettingsManager::SetNotifications(bool isOn) {
    if (std::exchange(_settings.Notifications, isOn) != isOn) OnChange.Invoke();
}

void SettingsManager::SetLanguage(SystemLanguage language) {
    // A failed font download changes the texts' language without the setting.
    if (language == Language() && language == _localizationManager->Language()) return;
    _settings.SystemLanguage = language;
    _localizationManager->SetLanguage(language);
    OnChange.Invoke();
}

void SettingsManager::UpdateZirur2Sound() {
    engine::Zirur2Events::Instance().SetIsSoundsMuted(!_soundManager->IsSoundEnabled());
}

void SettingsManager::Init() {
    _soundManager->SetIsMusicEnabled(Music());
    _soundManager->SetIsSoundEnabled(Sound());
}

void SettingsManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* saved = save.As<SettingsSaveDTO>();
    // A record of another type, or none, leads to the defaults.
    if (!saved) return Reset();
    _settings = *saved;
}

}  // namespace hv::system
